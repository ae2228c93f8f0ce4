#pragma once
// The user-defined vapors: up to 50 vapors that the user defines by three
// points of their vapor pressure curve, kept in the text file UDV.DTA.
// Headless file and data part; the editor window is built on it.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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
  kUDVId = 0,       // the vapor's ID, -1 to -32767 (IsUDVID)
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
// that only ReadUDV, ClearUDV and the editor's StoreUDVRow and DeleteUDVRow
// write. The row is only where a vapor is kept: a vapor is named by its ID
// (column kUDVId), in the editor, the design input, its check, the design
// and the printouts alike, and keeps it for good; look it up with
// UDVRowOfID.
extern const Int16& UDVCount;
extern const platform::Array2<float, 1, kUDVMax, 0, 8>& UDVData;
// Names, left-justified and padded with blanks to 20 characters (UTF-8 in
// memory, the Windows code page in the file).
extern const platform::Vec1<std::string, kUDVMax>& UDVName;

// The IDs a user-defined vapor can have: whole numbers from -1 to -32767
// (a design case carries them as 16-bit numbers; 0 and above name water and
// the built-in vapors). No two vapors of the data base have the same ID.
inline constexpr int kUDVLowestID = -32767;
bool IsUDVID(double id);

// The row (1..UDVCount) of the vapor whose ID is `id`; 0 when no vapor has
// that ID.
int UDVRowOfID(double id);

// The ID a vapor added now takes: one below the lowest ID a vapor has or
// the file last read named (see ReadUDV), so that a new vapor never takes
// an ID that a saved case may name for another vapor. When that would pass
// -32767, the first ID from -1 down that is free in both senses; 0 when
// there is none.
int NewUDVID();

// The IDs as a text in the order given, runs of neighbours (-1, -2, -3)
// joined: "-1 to -3, -5". At most `max_pieces` pieces, then ", ...".
std::string UDVIDRanges(const std::vector<int>& ids, std::size_t max_pieces = 50);

// One row's values by UDVColumn, kUDVId to kUDVAlcohol.
using UDVRowValues = std::array<float, 9>;

// The vapor editor's messages for a vapor it refuses to store.
inline constexpr const char* kUDVTemperatureMessage =
    "ERROR: Temperatures may not be equal and must be in ascending order!";
inline constexpr const char* kUDVPressureMessage = "ERROR: Pressures may not be equal!";
inline constexpr const char* kUDVNameMessage = "ERROR: User defined vapors must be named!";
inline constexpr const char* kUDVPositiveMessage =
    "ERROR: Pressures and the molecular weight must be greater than 0 and at most 3.402823E+38!";
inline constexpr const char* kUDVCurveMessage =
    "ERROR: These three points give no vapor pressure curve that rises with temperature!";
inline constexpr const char* kUDVSteepensMessage =
    "ERROR: The vapor pressure curve through these three points does not hold at their temperatures: its "
    "pressure must rise by a smaller factor per degree from the middle to the highest temperature than from "
    "the lowest to the middle!";

// The curve through a user-defined vapor's three points (deg C, mmHgA):
// log10 P = A - B / (C + t), or the straight line of log10 P against t when
// the points lie on one. `rises` is false when neither gives a pressure that
// rises with the temperature over T1..T3 on the side of the pole where the
// equation is a vapor pressure curve (C + t above 0 from T1 on). AntoineUDV
// reads it on every call.
//
// A, B and C are 32-bit values where those give the three points back to
// within 1 part in 100,000 (kUDVPointTolerance): the curves of ordinary
// data, so that what was designed with them keeps its figures. Where the
// points lie nearly on a straight line, A, B and C grow large (C may pass
// 10^7) and the equation takes their small difference; where the pole lies
// just below T1, a small change of C moves P1 far: there 32 bits lose the
// points, and the constants are kept in double, which gives them back.
// Points so nearly straight that even double would lose them take the
// straight line through the first and last point, where it passes the
// middle one as closely.
//
// An Antoine curve bends down in log10 P: the pressure rises by a smaller
// factor per degree the hotter it gets. Rising points that do the opposite
// (steeper from T2 to T3 than from T1 to T2) are fitted only by the far
// branch of the equation, C + t below 0 over all of T1..T3 with the pole
// above T3: there the "pressure" climbs without bound toward the pole, falls
// to nothing past it, and tends to 10^A, not 0, as the temperature falls.
// That branch is no vapor pressure curve, and AntoineUDV gives 0 at every
// temperature on it (as below the pole of any vapor), so such points are
// refused with what they would have to be (kUDVSteepensMessage).
inline constexpr double kUDVPointTolerance = 1e-5;
struct UDVCurve {
  bool rises = false;
  bool line = false;
  double slope = 0;            // the line's, log10 mmHg per deg C
  double t1 = 0, log_p1 = 0;   // the line's first point: T1 and log10 P1
  double a = 0, b = 0, c = 0;  // the equation's
  // The pressure in mmHgA at `t` deg C (a 32-bit value); 0 where C + t is
  // 0 or below, as for any vapor below its pole.
  float Pressure(double t) const;
};
UDVCurve FitUDV(double t1, double p1, double t2, double p2, double t3, double p3);

// Whether three points (deg C, mmHgA) give AntoineUDV a curve whose pressure
// rises with the temperature (AntoineUDV's RangeFlag 2 is the case where
// they do not).
bool UDVPointsGiveCurve(float T1, float P1, float T2, float P2, float T3, float P3);

// What the editor's checks find wrong with a vapor, in the order it checks
// them.
enum class UDVFault {
  kNone,
  kTemperatures,    // T1 < T2 < T3 does not hold
  kNotPositive,     // a pressure or the molecular weight is not above 0
  kEqualPressures,  // two of the three pressures are equal
  kNoName,          // the name is blank
  kNoCurve,         // the three points give no curve that rises (UDVPointsGiveCurve)
  kSteepens,        // the same for pressures that rise, ever more steeply (see UDVCurve)
};
// The editor's checks of a vapor as stored (temperatures in deg C): the
// first that fails, or kNone. Every vapor the editor stores passes them; a
// row of a file may not, and a design that names such a vapor is refused.
UDVFault UDVVaporFault(const UDVRowValues& values, std::string_view name);
// The same for the vapor in row `row` (1..UDVCount).
UDVFault UDVRowFault(int row);
// The editor's message for a fault (one of the messages above); nullptr for
// kNone.
const char* UDVFaultMessage(UDVFault fault);
// What a vapor with the fault has, for a sentence that names the vapor:
// "two equal pressures"; "" for kNone.
const char* UDVFaultText(UDVFault fault);

// The editor's changes to the vapors (the file changes only with WriteUDV):
// StoreUDVRow puts the values, as given, and the name (through UDVNameField)
// into row `row`; a row one past UDVCount adds a vapor. False, and nothing
// changed, for a row outside 1..UDVCount + 1 or above 50, or an ID that is
// no vapor ID (IsUDVID) or is another row's.
bool StoreUDVRow(int row, const UDVRowValues& values, std::string_view name);
// Removes row `row` (1..UDVCount): the rows after it move up one, each with
// its own ID. False, and nothing changed, for another row.
bool DeleteUDVRow(int row);

// No vapors, every row 0 with a blank name, no ID kept out of use, no line of
// a file kept and no damaged file remembered: the data base as the program
// starts.
void ClearUDV();

// A name as a row stores it: cut to or padded with blanks to 20 characters.
std::string UDVNameField(std::string_view name);

// Reads the vapors from `path` (the program's pgmfiles/UDV.DTA).
//   - A missing or unreadable file changes nothing and shows no message
//     (a new installation has no file); returns false.
//   - Otherwise every non-blank line after the count line that is a whole
//     row (an ID field, eight numbers, then the name) is a vapor, up to 50,
//     also after a line that is not; rows above the ones read are left as
//     they were, and UDVCount becomes the number of rows read. Without a
//     count, a first line that is itself a whole row is read as the first
//     vapor.
//   - Each vapor keeps the ID it was written with. One whose ID is no vapor
//     ID (a number that is none, an empty field, a text), or is the ID of a
//     vapor read before it, gets the ID of its position among the rows when
//     no line names that one, else a new one below every ID the file names.
//   - The IDs a line of the file names, read or not, stay out of use for new
//     vapors (NewUDVID) until the next read; so do the IDs of the positions
//     (up to 50) of a damaged line that names none.
//   - Nothing in the file that was not read is lost: the lines that are no
//     vapors (and whole rows beyond 50) are kept to be written back after
//     the vapors as they stand, a line that names no ID led by the ID of its
//     position and an empty field (so that it never reads as a row); so
//     their IDs stay out of use through every save, and every read names
//     them until they are mended or removed by hand. Rows the count
//     announces beyond the end of the file are in no line of it: nothing of
//     them is kept, and the next save writes the count of the vapors it
//     holds, so that the file then reads without a word.
//   - A file without a count line, whose count differs from its whole rows,
//     with more than 50 rows, with lines that are no whole rows, or with a
//     vapor whose ID had to change, is damaged: a message names the file,
//     says what was read and what was not, the IDs of vapors not read that
//     no new vapor will take, each vapor whose ID changed (with the ID it
//     had) and its ID now, that the lines not read are kept in the file
//     until they are mended or removed by hand, that rows the count
//     announces beyond its end are not in it, and, where the next save would
//     change the file, the name it will be kept under before it is next
//     saved. Vapors that the editor's checks refuse
//     (UDVRowFault) are read, and the message names each with what it has.
//     The result is then false.
// Its message goes to `sink`.
bool ReadUDV(const std::filesystem::path& path, platform::MessageSink& sink);

// Writes rows 1..UDVCount to `path`, then the lines of the file last read
// that were not read (see ReadUDV), replacing the file only when the whole
// file has been written. Numbers are written in the shortest form that reads
// back as the same 32-bit value. A failed write (a write-protected file among
// them) leaves the old file, shows a message with the failure's number and
// description, and returns false. The first write over a file that ReadUDV
// found damaged, and that the write would change, first keeps that file
// whole beside it, under the first free name of NAME.bak, NAME.1.bak,
// NAME.2.bak, ... (an earlier copy is never replaced); when it cannot be
// kept, nothing is written, a message says so and the result is false. Its
// messages go to `sink`.
bool WriteUDV(const std::filesystem::path& path, platform::MessageSink& sink);

// The text of the file WriteUDV writes (CR LF line ends, Windows code page):
// the count, the vapors, then the lines kept from the file last read.
std::string UDVFileText();

}  // namespace properties
