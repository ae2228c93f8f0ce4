#pragma once
// The user-defined vapors: up to 50 vapors that the user defines by three
// points of their vapor pressure curve, kept in the text file UDV.DTA.
// Headless file and data part; the editor window is built on it.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/array1.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"

namespace properties {

using platform::Int16;

// Room in the data base, in vapors, and the width of a name.
inline constexpr int kUDVMax = 50;
inline constexpr int kUDVNameWidth = 20;

// Columns of UDVData.
enum UDVColumn : int {
  kUDVId = 0,       // ID, minus the row number
  kUDVT1 = 1,       // lowest temperature, deg C
  kUDVP1 = 2,       // vapor pressure at T1, mmHg absolute
  kUDVT2 = 3,       // middle temperature, deg C
  kUDVP2 = 4,       // vapor pressure at T2, mmHg absolute
  kUDVT3 = 5,       // highest temperature, deg C
  kUDVP3 = 6,       // vapor pressure at T3, mmHg absolute
  kUDVMW = 7,       // molecular weight
  kUDVAlcohol = 8,  // 1 alcohol, 0 not an alcohol
};

// The shared data base: rows 1..UDVCount are the vapors; rows above it may
// hold old values and are never read. These are read-only views of the copy
// that only ReadUDV and the editor's StoreUDVRow and DeleteUDVRow write.
// The vapor in row r has the ID -r.
extern const Int16& UDVCount;
extern const platform::Array2<float, 1, kUDVMax, 0, 8>& UDVData;
// Names, left-justified and padded with blanks to 20 characters (UTF-8 in
// memory, the Windows code page in the file).
extern const platform::Vec1<std::string, kUDVMax>& UDVName;

// One row's values by UDVColumn, kUDVId to kUDVAlcohol.
using UDVRowValues = std::array<float, 9>;

// The editor's changes to the vapors (the file changes only with WriteUDV):
// StoreUDVRow puts the values, as given, and the name (through UDVNameField)
// into row `row`; a row one past UDVCount adds a vapor. False, and nothing
// changed, for a row outside 1..UDVCount + 1 or above 50.
bool StoreUDVRow(int row, const UDVRowValues& values, std::string_view name);
// Removes row `row` (1..UDVCount): the rows after it move up one and take
// the IDs of their new rows. False, and nothing changed, for another row.
bool DeleteUDVRow(int row);

// A name as a row stores it: cut to or padded with blanks to 20 characters.
std::string UDVNameField(std::string_view name);

// Reads the vapors from `path` (the program's pgmfiles/UDV.DTA).
//   - A missing or unreadable file changes nothing and shows no message
//     (a new installation has no file); returns false.
//   - Otherwise the rows read whole are adopted, rows above them are left as
//     they were, and UDVCount becomes the number of rows read (never above
//     50). Each row keeps the ID it was written with.
//   - A first line that gives no count, or a count below the number of
//     whole rows that follow it, is a damaged count line, not damaged rows:
//     every whole row after it is read (up to 50, skipping blank lines, up
//     to the first line that is no whole row), so that no vapor is dropped
//     and no ID is given twice. Without a count, a first line that is itself
//     a whole row is read as the first vapor.
//   - A file that holds fewer rows than its first line announces, more than
//     50, a damaged count line, lines after the rows read that are no
//     rows, or a field that is not a number, is damaged: the rows before the
//     damage are kept, a message names the file and says what was read and
//     what was not (and the name it will be kept under before it is next
//     saved), and the result is false.
// Its message goes to `sink`.
bool ReadUDV(const std::filesystem::path& path, platform::MessageSink& sink);

// Writes rows 1..UDVCount to `path`, replacing the file only when the whole
// file has been written. Numbers are written in the shortest form that reads
// back as the same 32-bit value. A failed write (a write-protected file among
// them) leaves the old file, shows a message with the failure's number and
// description, and returns false. The first write over a file that ReadUDV
// found damaged first keeps that file whole beside it, under the first free
// name of NAME.bak, NAME.1.bak, NAME.2.bak, ... (an earlier copy is never
// replaced); when it cannot be kept, nothing is written, a message says so
// and the result is false. Its messages go to `sink`.
bool WriteUDV(const std::filesystem::path& path, platform::MessageSink& sink);

// The text of the file WriteUDV writes (CR LF line ends, Windows code page).
std::string UDVFileText();

}  // namespace properties
