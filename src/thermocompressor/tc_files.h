#pragma once
// Thermo-compressor case files (.QTC): Windows-1252 text of 23 lines, each
// ended by CR LF, holding the input window's controls as they stand.
//
//   1      layout version " 2.01 "
//   2..4   heading boxes: item, description, engineer
//   5..16  for each operating value 0..5 the standard box, then the metric box
//   17, 18 units option buttons: -1 selected, 0 not
//   19..23 list positions: suction chamber, steam nozzle, steam chest,
//          nozzle plate, construction code
//
// Number lines hold the number with a blank before it when it is not
// negative and a blank after it. A line break inside a text is written as a
// blank. A file is parsed whole into a staging record and adopted only when
// it passes. A row in step (PairInStep: as the window leaves it, typed into
// either column) keeps both texts as written; in any other row the column of
// the file's units stands as written and the other follows it by
// conversion. Writes replace the old file only when complete.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/message_sink.h"
#include "thermocompressor/tc_input.h"

namespace thermocompressor {

struct TCDocument;

inline constexpr std::string_view kTCFileVersion = "2.01";
inline constexpr int kTCFileLines = 23;

// Why a read or write failed: a number and a description.
struct TCFileError {
  int number = 0;
  std::string description;
};

// The bytes of the file of a case.
std::string TCFileImage(const TCInputRecord& rec);

// Parses the bytes of a file into `staging`. Refused (with the reason) when
// the file has fewer than 23 lines, a number line is not a number, or a list
// position lies outside its list; `staging` may then be half-filled and the
// caller drops it.
std::optional<TCFileError> ParseTCFile(const std::string& bytes, TCInputRecord& staging);

// Writes the case to `path`; on failure (a write-protected file among them)
// shows "WriteTCFile Error:" with the failure's number and description and
// the path through sink, keeps the old file and returns false.
bool WriteTCFile(const std::filesystem::path& path, const TCInputRecord& rec, platform::MessageSink& sink);
// The document's case to its TCData.TCFileName; success clears TCChanged.
bool WriteTCFile(TCDocument& doc, platform::MessageSink& sink);

// Reads `path` into `rec` when the whole file passes; otherwise shows
// "ReadTCFile Error:" with the reason and the path through sink, leaves
// `rec` as it was and returns false.
bool ReadTCFile(const std::filesystem::path& path, TCInputRecord& rec, platform::MessageSink& sink);
// The document's TCData.TCFileName into its case; success clears TCChanged.
bool ReadTCFile(TCDocument& doc, platform::MessageSink& sink);

// The captions of both thermo-compressor windows, with a file and after New.
inline constexpr std::string_view kTCNewCaption = "Kestrova-Thermo Compressor Design ";
std::string TCFileCaption(const std::string& title);

}  // namespace thermocompressor
