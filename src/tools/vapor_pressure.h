#pragma once
// The vapor pressure table of the vapor pressure window, headless: one vapor
// of the built-in data base over a range of temperatures in deg F or deg C,
// with the marks of temperatures outside the vapor's valid range, and the
// chart of the same points.
#include <string>
#include <vector>

#include "platform/printout.h"
#include "tools/chart.h"

namespace platform {
class MessageSink;
}

namespace tools {

// The labels of the window's four boxes, which the messages name them by.
inline constexpr const char* kVaporPressureBoxLabels[4] = {"Vapor ID#", "Starting Temperature",
                                                           "Ending Temperature", "Temperature Step"};

// The window's four boxes as typed, and its unit option.
struct VaporPressureInput {
  std::string id = "1";
  std::string start = "50";
  std::string end = "150";
  std::string step = "5";
  bool celsius = false;
};

struct VaporPressureTable {
  // The lines of the result box, without line ends. Empty when the vapor
  // index is not one of the data base.
  std::vector<std::string> lines;
  // The calculation stopped on a refused input or a failure (the lines
  // written so far stand).
  bool failed = false;
  // Beeps given: a refused input, a failure, the row cap.
  int beeps = 0;
  int rows = 0;
  // The chart of the rows; scaled and labelled when the table was finished.
  ChartRecord chart;
};

// At most this many steps from the start temperature, counted on the whole
// degrees of the span (end - start rounded down, divided by the step); a
// longer range is cut to start + kMaxTableSteps x step, with a beep. A span
// with a fraction of a degree left over (0 to 3.95 by 0.1) may so give more
// than kMaxTableSteps + 1 rows.
inline constexpr int kMaxTableSteps = 30;
// The most rows a table holds (its row count is a 16-bit number): a table
// that would have more stops there with a beep and fails.
inline constexpr int kMaxTableRows = 32767;

inline constexpr const char* kNoteLine =
    "     Note: (*) Indicates the value is outside the normal range of data.";

// The temperatures a table takes, in the unit of the window, from absolute
// zero to 1000 deg C: the hottest at which every vapor of the data base
// still has a pressure that fits its column beside the temperature (the
// steepest curve reaches 9.6E+13 mmHgA there, 19 characters with its four
// decimals). A step may be at most the width of that range either way.
struct TableTemperatureRange {
  double low = 0;
  double high = 0;
  double StepLimit() const { return high - low; }
};
inline constexpr TableTemperatureRange kTableRangeF{-459.67, 1832};
inline constexpr TableTemperatureRange kTableRangeC{-273.15, 1000};
inline constexpr const TableTemperatureRange& TableRange(bool celsius) {
  return celsius ? kTableRangeC : kTableRangeF;
}
// The first line of the message that refuses them; a line follows for each
// box beyond its range: "Starting Temperature -1e300: range -459.67 to
// 1832 deg F".
inline constexpr const char* kBeyondTheTable = "Beyond the range of the table:";

// Calculates the table. Runs to its end without processing events. A note
// of the vapor data base is shown through `sink` once per table, however
// many rows raise it. A start, end or step beyond the table's range (or
// beyond any number) is refused with one message through `sink` that names
// each such box as typed with its range: the table keeps its heading lines,
// and has no rows.
VaporPressureTable CalculateVaporPressures(const VaporPressureInput& in, platform::MessageSink& sink);

// The printout's title.
inline constexpr const char* kVaporPressurePrintTitle = "Kestrova Vapor Pressure Calculation";

// The first words of a failed table's message; the error follows them.
inline constexpr const char* kVaporPressurePrintError = "The vapor pressure table could not be printed. ";

// Prints the table and its chart as a print job of its own on the device
// `context` opens: the page header with the title and the context's date,
// the table's lines, the chart below them (when it has points) at the width
// / height `aspect`, and the page footer. A table longer than its page goes
// on to following pages, each with the header and the footer. Where the
// room under the table is less than a legible chart's least height, the
// chart goes on a page of its own, under the same header and above the same
// footer. A device that is missing or fails is named in the outcome.
platform::PrintoutOutcome PrintVaporPressureTable(const std::vector<std::string>& lines, const ChartRecord& chart,
                                                  double aspect, const platform::PrintContext& context);

// The result box's text: every line followed by CR LF.
std::string TableText(const std::vector<std::string>& lines);

}  // namespace tools
