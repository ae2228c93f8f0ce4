#pragma once
// The user-defined vapor editor, headless: the checks of its input boxes and
// of a whole vapor before it is stored, storing a vapor into the data base,
// deleting one, the chart of a vapor's vapor pressure curve, and the two
// printouts (one vapor with its chart, a table of all vapors).
#include <array>
#include <string>
#include <vector>

#include "platform/printout.h"
#include "properties/udv_database.h"
#include "tools/chart.h"

namespace platform {
class MessageSink;
}

namespace tools {

// The editor's messages for a vapor that cannot be stored: the data base's
// (the checks of a stored vapor), and a temperature beyond a 32-bit value.
using properties::kUDVCurveMessage;
using properties::kUDVNameMessage;
using properties::kUDVPositiveMessage;
using properties::kUDVPressureMessage;
using properties::kUDVSteepensMessage;
using properties::kUDVTemperatureMessage;
inline constexpr const char* kUDVTemperatureRangeMessage =
    "ERROR: Temperatures must lie between -3.402823E+38 and 3.402823E+38!";

// The labels of the edit view's boxes, by box: the window shows them, and
// a box's message names it by its label.
inline constexpr const char* kUDVBoxLabels[9] = {"User Defined Vapor ID#",    "Temperature #1",
                                                 "Vapor Press. # 1  (mmHgA)", "Temperature #2",
                                                 "Vapor Press. # 2  (mmHgA)", "Temperature #3",
                                                 "Vapor Press. # 3  (mmHgA)", "Vapor Molecular Weight",
                                                 "Vapor Name"};

// The edit view's boxes as typed: 0 the ID, 1 T1, 2 P1, 3 T2, 4 P2, 5 T3,
// 6 P3, 7 the molecular weight, 8 the name; and the vapor type.
struct UDVBoxes {
  std::array<std::string, 9> text;
  bool alcohol = false;
};

// A vapor ready to be stored: temperatures in deg C.
struct UDVVapor {
  float T1 = 0, P1 = 0, T2 = 0, P2 = 0, T3 = 0, P3 = 0;
  float MW = 0;
  float alcohol = 0;
  std::string name;  // trimmed (an untouched name: as stored, less its trailing blanks)
};

// The boxes as they show the vapor in row `row` (1..UDVCount): its ID, its
// values (the temperatures in the unit in use, deg F rounded to 0.01), its
// name trimmed and its type.
UDVBoxes UDVRowBoxes(int row, bool celsius);

// Checks a vapor as typed, with its temperatures in deg F (`celsius`
// false) or deg C, in this order: no temperature is a number beyond a
// 32-bit value; the temperatures are numbers and ascend; the pressures and
// the molecular weight are numbers above 0 that a 32-bit value holds; no
// two pressures are equal; the name is not blank; then the data base's
// checks of the vapor as it would be stored (properties::UDVVaporFault: the
// temperatures still ascend once converted, the three points give a curve
// whose pressure rises with the temperature). Returns the message of the
// first check that fails, or nullptr; `out` then holds the vapor with its
// temperatures in deg C.
// The boxes may show the vapor of row `shown_row` (1..UDVCount; 0 for
// none): a value, the name or the type that still shows what UDVRowBoxes
// gives it was not touched, and is stored as the row holds it, not as its
// text reads back (a temperature shown in deg F, rounded to 0.01, or a
// value of more digits than its text shows, would otherwise change).
const char* CheckUDVInput(const UDVBoxes& boxes, bool celsius, UDVVapor& out, int shown_row = 0);

// Whether the focus may leave box `index` with `text` in it: boxes 0 and 8
// always; boxes 1 to 7 when empty, or when they hold one number that a
// 32-bit value holds (as Update Database reads it) and that is, for a
// temperature (1, 3, 5), not 0, for a pressure or the molecular weight (2,
// 4, 6, 7), above 0. So a value Update Database refuses on its own is
// refused when its box is left.
bool UDVBoxPasses(int index, const std::string& text);
// Why box `index` (1 to 7) does not let the focus go: the box by its label,
// and what it takes, with the range that Update Database names for it
// (kUDVTemperatureRangeMessage, kUDVPositiveMessage).
std::string UDVBoxMessage(int index);

// The data base's file: in the program's data folder, or the user's data
// folder's copy where the program keeps one (platform::ReadableFile and
// WritableFile).
inline constexpr const char* kUDVFileName = "UDV.DTA";
// Reads the vapors from the file the program keeps them in (ReadUDV).
bool LoadUDV(platform::MessageSink& sink);
// Writes the vapors where the program keeps them (WriteUDV). When that is
// no longer the file they are read from (the program's data folder cannot
// be written, so the file goes to the user's data folder), a message says
// where they are saved now, that they are read from there from now on, and
// that the file of the program's data folder is left as it was: once, since
// the next save finds the file where it is read.
bool SaveUDV(platform::MessageSink& sink);

// Stores the vapor under the ID `id` (the name cut or padded to 20
// characters): over the vapor that has it, or, for the ID a new vapor takes
// (NewUDVID), as a new vapor in the row after the last. False, and nothing
// changed, for another ID or a data base without room.
bool StoreUDV(int id, const UDVVapor& vapor);

// Deletes row `row` (1..UDVCount): the rows after it move up one, each
// keeping its ID, and the count falls by one. False for another row.
bool DeleteUDV(int row);

// The text of a temperature box: a value in deg C shown in deg F (rounded to
// 0.01) or as it is.
std::string UDVTemperatureText(float celsius_value, bool celsius);
// A temperature box's number converted to the other unit and rounded to
// 0.01, as text; a box that holds no number is returned as it is.
std::string ConvertUDVTemperatureText(const std::string& text, bool to_celsius);

// The chart of the vapor in row `row`, 41 points and more from T1 to just
// above T3, in deg F or deg C, with the notes of the vapor data base on its
// points.
struct UDVGraph {
  // False when nothing can be plotted: no such row, T1 not below T3, or a
  // curve that does not rise (a note then says so, with the message Update
  // Database gives such points).
  bool plotted = false;
  bool beep = false;  // no such row, or T1 not below T3
  ChartRecord chart;
  // What the window tells the user of the curve, each text once, in the
  // order the points raised them.
  std::vector<std::string> notes;
};
UDVGraph GraphVaporPoints(int row, bool celsius);

// The chart's texts of the vapor in row `row` (the title names its ID).
std::string UDVGraphTitle(int row);
std::string UDVGraphFootnote(int row, bool celsius);

inline constexpr const char* kUDVPrintTitle = "Kestrova User Defined Vapor Pressure";

// The first words of the printouts' failures; the error follows them.
inline constexpr const char* kUDVTablePrintError = "The table of user defined vapors could not be printed. ";
inline constexpr const char* kUDVCurrentPrintError = "The user defined vapor could not be printed. ";

// Prints the table of all vapors as a print job on the device `context`
// opens, with the context's date: the page header, four lines a vapor and
// the page footer, over as many pages as the vapors need, each with the
// header and the footer; a vapor's four lines stand on one page, all above
// the footer. A device that is missing or fails is named in the outcome.
platform::PrintoutOutcome PrintUDVTable(const platform::PrintContext& context);

// Prints the vapor in row `row` as a print job on the device `context`
// opens, with the context's date: its lines, then its chart below them at
// the width / height `aspect` (without a chart when its curve cannot be
// plotted), and the page footer. The curve's notes are the outcome's; a
// device that is missing or fails is named in it.
platform::PrintoutOutcome PrintUDVCurrent(int row, bool celsius, double aspect, const platform::PrintContext& context);

}  // namespace tools
