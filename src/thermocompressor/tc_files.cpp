/*
 * Reads and writes .QTC case files. TCFileImage lays a record out as the file's lines, and
 * ParseTCFile reads them back in the same order into a staging record. ReadTCFile finds and reads
 * the file, parses it, and adopts the staging record only when the whole file passed. WriteTCFile
 * hands the whole image to platform::WriteFileAtomic. Both show failures through the sink, and
 * their document overloads clear TCChanged only on success.
 */
#include "thermocompressor/tc_files.h"

#include <system_error>
#include <vector>

#include "platform/file_errors.h"
#include "platform/files.h"
#include "platform/user_files.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "thermocompressor/tc_document.h"

namespace thermocompressor {

namespace {

// The refusals ParseTCFile returns; ReadTCFile shows their number and description.
const TCFileError kPastEnd{62, "Input past end of file"};
const TCFileError kTypeMismatch{13, "Type mismatch"};
const TCFileError kInvalidValue{380, "Invalid property value"};

using platform::NumberLine;
using platform::TextLine;

}  // namespace

std::string TCFileCaption(const std::string& title) {
  return "Kestrova-Thermo Compressor Design       Current File:" + title;
}

std::string TCFileImage(const TCInputRecord& rec) {
  std::string out;
  auto line = [&](const std::string& s) {
    out += s;
    out += "\r\n";
  };
  // The version goes between two blanks, as " 2.01 ".
  line(" " + std::string(kTCFileVersion) + " ");
  for (int i = 0; i <= 2; ++i) line(TextLine(rec.txtHeadingInput(i)));
  for (int i = 0; i <= 5; ++i) {
    line(TextLine(rec.txtInput(i)));
    line(TextLine(rec.txtInputA(i)));
  }
  // One line per button, -1 for the selected one: OptionUnits 1 writes 0 then -1, and -1 writes 0
  // twice.
  for (int i = 0; i <= 1; ++i) line(NumberLine(rec.OptionUnits == i ? -1 : 0));
  for (const TCListInfo& list : TCFileLists()) line(NumberLine(rec.*list.position));
  return out;
}

std::optional<TCFileError> ParseTCFile(const std::string& bytes, TCInputRecord& staging) {
  const std::vector<std::string> lines = platform::UserFileLines(bytes);
  // Checked before any indexing, so every lines[n++] below stays in range; lines past the 23rd are
  // never read.
  if (static_cast<int>(lines.size()) < kTCFileLines) return kPastEnd;
  std::size_t n = 0;
  if (!platform::NumberLineValue(lines[n++])) return kTypeMismatch;  // the version is not used
  for (int i = 0; i <= 2; ++i) staging.txtHeadingInput(i) = platform::Cp1252ToUtf8(lines[n++]);
  for (int i = 0; i <= 5; ++i) {
    staging.txtInput(i) = platform::Cp1252ToUtf8(lines[n++]);
    staging.txtInputA(i) = platform::Cp1252ToUtf8(lines[n++]);
  }
  for (int i = 0; i <= 1; ++i) {
    const std::optional<float> v = platform::NumberLineValue(lines[n++]);
    if (!v) return kTypeMismatch;
    // A nonzero line selects button i; a zero clears only the button already held. Starting from
    // 0, the lines "0" and "-1" give -1 and then 1, and "0", "0" leaves -1.
    if (*v != 0.0f) {
      staging.OptionUnits = static_cast<Int16>(i);
    } else if (staging.OptionUnits == i) {
      staging.OptionUnits = -1;
    }
  }
  for (const TCListInfo& list : TCFileLists()) {
    const std::optional<float> v = platform::NumberLineValue(lines[n++]);
    if (!v) return kTypeMismatch;
    // Rounded half to even, so 1.5 gives 2 and 2.5 gives 2; a position outside its list refuses
    // the whole file.
    const double pos = platform::RoundHalfEven(*v);
    if (pos < 0 || pos >= static_cast<double>(list.items.size())) return kInvalidValue;
    staging.*list.position = static_cast<Int16>(pos);
  }
  // A row in step is what the window left, typed into either column: both
  // texts stay as they stand, so that it designs the number typed (10 psia
  // saved with metric units selected does not come back as 10.0004). The
  // other column of any other row follows the column of the file's units,
  // as it does in the window.
  for (int i = 0; i <= 5; ++i) {
    if (!PairInStep(staging, i)) MoveVariables(staging, i);
  }
  return std::nullopt;
}

bool WriteTCFile(const std::filesystem::path& path, const TCInputRecord& rec, platform::MessageSink& sink) {
  const platform::FileWriteResult written = platform::WriteFileAtomic(path, TCFileImage(rec));
  if (written) return true;
  sink.Show("WriteTCFile Error: " + platform::ErrorNumberText(written.cause) + "  " + path.string(),
            platform::Buttons::OK, platform::kAppTitle);
  return false;
}

bool WriteTCFile(TCDocument& doc, platform::MessageSink& sink) {
  // On failure TCChanged keeps its value.
  if (!WriteTCFile(doc.TCData.TCFileName, doc.TCInput, sink)) return false;
  doc.TCData.TCChanged = 0;
  return true;
}

bool ReadTCFile(const std::filesystem::path& path, TCInputRecord& rec, platform::MessageSink& sink) {
  std::error_code ec;
  // An existing path, or one without a file name, is used as given; otherwise its name is looked
  // up in its folder through platform::FindNoCase.
  const std::filesystem::path found =
      std::filesystem::exists(path, ec) || !path.has_filename()
          ? path
          : platform::FindNoCase(path.parent_path(), path.filename().string());
  const platform::UserFileRead read = platform::ReadUserFile(found);
  std::optional<TCFileError> error;
  // The staging copy starts from rec, which the units lines rely on, and rec changes only after
  // the parse passed.
  TCInputRecord staging = rec;
  if (!read) {
    error = TCFileError{read.cause.number, std::string(read.cause.description)};
  } else {
    error = ParseTCFile(*read.bytes, staging);
  }
  if (error) {
    // The message names the path as given, not the one found.
    sink.Show("ReadTCFile Error: " + platform::ErrorNumberText({error->number, error->description}) + "  " +
                  path.string(),
              platform::Buttons::OK, platform::kAppTitle);
    return false;
  }
  rec = staging;
  return true;
}

bool ReadTCFile(TCDocument& doc, platform::MessageSink& sink) {
  if (!ReadTCFile(doc.TCData.TCFileName, doc.TCInput, sink)) return false;
  doc.TCData.TCChanged = 0;
  return true;
}

}  // namespace thermocompressor
