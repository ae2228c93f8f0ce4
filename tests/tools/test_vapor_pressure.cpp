// The vapor pressure table: every line of the result box for a table of
// inputs, the pressures from the Antoine equation computed here from the
// vapor's constants, the row cap, the refused inputs and the chart.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "../common/page_checks.h"
#include "../common/recorded_prints.h"
#include "chart_texts.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/page_device.h"
#include "platform/printout.h"
#include "properties/vapor_database.h"
#include "platform/formatting.h"
#include "platform/installation_texts.h"
#include "tools/vapor_pressure.h"

namespace tools {
namespace {

class PsatEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(properties::ReadPSAT(platform::FindNoCase(KESTROVA_PGMFILES_DIR, "PSAT.DTA"), platform::Sink()));
  }
};
[[maybe_unused]] ::testing::Environment* const kEnv =
    ::testing::AddGlobalTestEnvironment(new PsatEnvironment);

// The pressure in mmHgA of data-base vapor k at a temperature in deg F,
// from its constants: 10^(A - B / (C + t)), t in deg C; at and below the
// equation's pole (C + t not above 0), where it gives no pressure, 0.
float Antoine(int k, float tempF) {
  using namespace properties;
  const float tc = static_cast<float>((tempF - 32.0) * 5.0 / 9.0);
  const double a = PsatData(k, kPsatA), b = PsatData(k, kPsatB), c = PsatData(k, kPsatC);
  if (c + tc <= 0) return 0;
  return static_cast<float>(std::pow(10.0, a - b / (c + tc)));
}

std::string Row(float t, float p, bool mark) {
  const double spec = p < 1e-6f ? 20.8 : p < 1.0f ? 20.6 : 20.4;
  return std::string(10, ' ') + platform::FormatFixed(t, 12.1) + platform::FormatFixed(p, spec) + (mark ? " (*)" : "");
}

struct Case {
  const char* what;
  VaporPressureInput in;
  std::vector<std::string> heading;  // empty: the index was refused
  double first = 0, step = 0;        // the table's temperatures: first + k * step
  int rows = 0;
  double valid_lo = 0, valid_hi = 0;  // the vapor's valid range in the table's unit
  int beeps = 0;
  bool failed = false;
};

const std::vector<std::string> kFormaldehydeF = {
    "     Vapor ID# 1", "     FORMALDEHYDE    CH2O    MW: 30.02598",
    "     T-min=-133.6\u00B0F        T-max= 176\u00B0F",
    "                 Temp\u00B0F      Vapor Pressure (mmHgA)"};
const std::vector<std::string> kFormaldehydeC = {
    "     Vapor ID# 1", "     FORMALDEHYDE    CH2O    MW: 30.02598",
    "     T-min=-92\u00B0C        T-max= 80\u00B0C",
    "                 Temp\u00B0C      Vapor Pressure (mmHgA)"};
const std::vector<std::string> kBenzeneF = {
    "     Vapor ID# 34", "     BENZENE    C6H6    MW: 78.11184",
    "     T-min= 44.33\u00B0F        T-max= 213.53\u00B0F",
    "                 Temp\u00B0F      Vapor Pressure (mmHgA)"};
const std::vector<std::string> kBenzeneC = {
    "     Vapor ID# 34", "     BENZENE    C6H6    MW: 78.11184",
    "     T-min= 6.85\u00B0C        T-max= 100.85\u00B0C",
    "                 Temp\u00B0C      Vapor Pressure (mmHgA)"};
const std::vector<std::string> kNitroglycerinF = {
    "     Vapor ID# 2", "     NITROGLYCERIN*    C3H5N3O9    MW: 227.0865",
    "     T-min= 67.73\u00B0F        T-max= 211.73\u00B0F",
    "                 Temp\u00B0F      Vapor Pressure (mmHgA)"};

VaporPressureInput In(const char* id, const char* start, const char* end, const char* step,
                      bool celsius = false) {
  return VaporPressureInput{id, start, end, step, celsius};
}

const Case kCases[] = {
    {"defaults", In("1", "50", "150", "5"), kFormaldehydeF, 50, 5, 21, -133.6, 176, 0, false},
    {"cap at 30 steps", In("1", "0", "100", "3"), kFormaldehydeF, 0, 3, 31, -133.6, 176, 1, false},
    {"descending", In("1", "150", "50", "-5"), kFormaldehydeF, 150, -5, 21, -133.6, 176, 0, false},
    {"start equal to end", In("1", "75", "75", "5"), kFormaldehydeF, 75, 5, 1, -133.6, 176, 0, false},
    {"step 0", In("1", "50", "150", "0"), kFormaldehydeF, 0, 0, 0, 0, 0, 1, true},
    {"index 0", In("0", "50", "150", "5"), {}, 0, 0, 0, 0, 0, 1, true},
    {"index past the data base (1344 vapors)", In("1345", "50", "150", "5"), {}, 0, 0, 0, 0, 0, 1, true},
    {"marks in deg F", In("34", "32", "230", "18"), kBenzeneF, 32, 18, 12, 44.33, 213.53, 0, false},
    {"marks in deg C", In("34", "0", "110", "10", true), kBenzeneC, 0, 10, 12, 6.85, 100.85, 0, false},
    {"4, 6 and 8 decimals", In("2", "-40", "300", "85"), kNitroglycerinF, -40, 85, 5, 67.73, 211.73, 0, false},
    // The steps are counted on the whole degrees of the span, rounded down.
    {"0 to 3.95 by 0.1: 3 / 0.1 = 30 steps, no cap", In("1", "0", "3.95", "0.1"), kFormaldehydeF, 0, 0.1, 40, -133.6, 176, 0, false},
    {"0 to 0.99 by 0.01: 0 steps, no cap", In("1", "0", "0.99", "0.01"), kFormaldehydeF, 0, 0.01, 100, -133.6, 176, 0, false},
    {"-16 to -20.748 by -0.16 in deg C: -5 / -0.16 = 31.25 steps, cut", In("1", "-16", "-20.748", "-0.16", true), kFormaldehydeC, -16, -0.16, 31, -92, 80, 1, false},
    {"0 to 3.1 by 0.1: 30 steps, no cap; the 32-bit sum stays below 3.1", In("1", "0", "3.1", "0.1"), kFormaldehydeF, 0, 0.1, 32, -133.6, 176, 0, false},
    {"0 to 4 by 0.1: 40 steps, cut", In("1", "0", "4", "0.1"), kFormaldehydeF, 0, 0.1, 31, -133.6, 176, 1, false},
    {"0 to 1 by 0.1: the 32-bit sum passes 1", In("1", "0", "1", "0.1"), kFormaldehydeF, 0, 0.1, 10, -133.6, 176, 0, false},
    {"no rows", In("1", "50", "150", "-5"), kFormaldehydeF, 0, 0, 0, 0, 0, 0, false},
    {"a step that no longer changes the temperature", In("1", "1800", "1832", "0.00001"), kFormaldehydeF, 1800, 0.00001, 1, -133.6, 176, 1, false},
    // Formaldehyde's pole lies at -420.5 deg F (C = 251.389): the rows at
    // -450 and -430 show 0.00000000 (*), and the table goes on.
    {"below the equation's pole", In("1", "-450", "150", "20"), kFormaldehydeF, -450, 20, 31, -133.6, 176, 0, false},
};

TEST(VaporPressureTable, EveryLineOfTheResultBox) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    platform::RecordingSink sink;
    const VaporPressureTable t = CalculateVaporPressures(c.in, sink);
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    std::vector<std::string> want = c.heading;
    bool any_mark = false;
    const int k = static_cast<int>(std::lround(platform::LeadingNumber(c.in.id)));
    // The temperature is a 32-bit sum, increased by the step after each row.
    float temp = static_cast<float>(c.first), last = temp;
    for (int r = 0; r < c.rows; ++r, temp = static_cast<float>(temp + static_cast<float>(c.step))) {
      last = temp;
      const float tempF = c.in.celsius ? static_cast<float>(temp * 1.8 + 32) : temp;
      const bool mark = temp < c.valid_lo || temp > c.valid_hi;
      any_mark = any_mark || mark;
      want.push_back(Row(temp, Antoine(k, tempF), mark));
    }
    if (any_mark) want.push_back(kNoteLine);
    EXPECT_EQ(t.lines, want);
    if (c.in.start == std::string("-450")) {
      ASSERT_GT(t.lines.size(), 5u);
      EXPECT_EQ(t.lines[4], "                -450.0          0.00000000 (*)");
    }
    EXPECT_EQ(t.rows, c.rows);
    EXPECT_EQ(t.beeps, c.beeps);
    EXPECT_EQ(t.failed, c.failed);
    // The chart holds the rows of this calculation only.
    ASSERT_EQ(t.chart.RowCount(), c.rows);
    if (c.rows > 0) {
      EXPECT_EQ(t.chart.Row(c.rows).x, last);
      EXPECT_EQ(t.chart.x_title, c.in.celsius ? "Temperature \u00B0C" : "Temperature \u00B0F");
    }
  }
}

// A span under one degree counts no steps, so no cap cuts it: its rows run
// until the 16-bit row count would overflow, where the table stops with a
// beep as a failure does, its rows standing, without the chart's titles.
TEST(VaporPressureTable, ATableStopsWhereItsRowCountWouldPassSixteenBits) {
  platform::RecordingSink sink;
  const VaporPressureTable t = CalculateVaporPressures(In("1", "0", "0.99", "0.00001"), sink);
  EXPECT_TRUE(t.failed);
  EXPECT_EQ(t.beeps, 1);
  EXPECT_EQ(t.rows, kMaxTableRows);
  EXPECT_EQ(t.rows, 32767);
  EXPECT_EQ(t.lines.size(), 4u + 32767u);
  EXPECT_EQ(t.chart.RowCount(), 32767);
  EXPECT_EQ(t.chart.footnote, "");
  // A table within the count ends as usual.
  const VaporPressureTable whole = CalculateVaporPressures(In("1", "0", "0.3", "0.00001"), sink);
  EXPECT_FALSE(whole.failed);
  EXPECT_EQ(whole.beeps, 0);
  EXPECT_EQ(whole.rows, 29997);  // not 30001: the 32-bit sum runs ahead
  EXPECT_NE(whole.chart.footnote, "");
}

TEST(VaporPressureTable, ResultBoxTextEndsEveryLineWithCrLf) {
  EXPECT_EQ(TableText({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

// The chart's footnote gives the valid range rounded to a tenth of a degree
// (Int(t / 0.1 + 0.5) x 0.1 on the 32-bit figure), the table's heading the
// range as stored.
TEST(VaporPressureTable, ChartTitlesNameTheVaporAndItsRangeToATenth) {
  platform::RecordingSink sink;
  const struct {
    VaporPressureInput in;
    const char* footnote;
  } ranges[] = {
      {In("2", "50", "150", "5"), "T-min= 67.7\u00B0F    T-max= 211.7\u00B0F"},          // 67.73, 211.73
      {In("34", "50", "150", "5"), "T-min= 44.3\u00B0F    T-max= 213.5\u00B0F"},          // 44.33, 213.53
      {In("34", "50", "60", "5", true), "T-min= 6.8\u00B0C    T-max= 100.8\u00B0C"},      // 6.85, 100.85 as 32-bit figures: just below the half
      {In("1", "50", "150", "5"), "T-min=-133.6\u00B0F    T-max= 176\u00B0F"},            // -133.6, 176
  };
  for (const auto& r : ranges) {
    const VaporPressureTable v = CalculateVaporPressures(r.in, sink);
    EXPECT_EQ(v.chart.footnote, r.footnote) << v.lines[2];
  }
  VaporPressureTable t = CalculateVaporPressures(In("34", "50", "150", "5"), sink);
  EXPECT_EQ(t.chart.title, " ID# 34: BENZENE (C6H6) (MW: 78.11184)");
  EXPECT_EQ(t.chart.y_title, "Vapor Pressure (mmHgA)");
  EXPECT_TRUE(t.chart.x_axis.scaled);
  EXPECT_EQ(t.chart.x_axis.min, 50);
  EXPECT_EQ(t.chart.x_axis.max, 150);
  // A calculation without rows leaves an empty chart, with its titles.
  t = CalculateVaporPressures(In("34", "150", "50", "5"), sink);
  EXPECT_EQ(t.chart.RowCount(), 0);
  EXPECT_FALSE(t.chart.y_axis.scaled);
  EXPECT_EQ(t.chart.title, " ID# 34: BENZENE (C6H6) (MW: 78.11184)");
}

// The printout of a table and its chart: one job, one document, on a
// recording device.
std::vector<platform::RecordingDevice::Page> Printed(const VaporPressureTable& t, double aspect) {
  test_support::RecordedPrints print;
  EXPECT_TRUE(PrintVaporPressureTable(t.lines, t.chart, aspect, print.Context("Dec 14, 2026")).printed);
  EXPECT_EQ(print.Names(), std::vector<std::string>{kVaporPressurePrintTitle});
  EXPECT_EQ(print.DocumentsEnded(), 1);
  return print.Pages();
}

TEST(VaporPressureTable, PrintedPageHoldsHeaderTableChartAndFooter) {
  platform::RecordingSink sink;
  const VaporPressureTable t = CalculateVaporPressures(In("34", "50", "100", "5"), sink);
  const auto pages = Printed(t, 1.8);
  ASSERT_EQ(pages.size(), 1u);
  const auto lines = pages[0].Lines();
  auto at = [&](const std::string& s) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == s) return static_cast<int>(i);
    return -1;
  };
  const int title = [&] {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find("Kestrova Vapor Pressure Calculation") != std::string::npos) return static_cast<int>(i);
    return -1;
  }();
  ASSERT_GE(title, 0);
  const int first = at(t.lines.front());
  ASSERT_GT(first, title);
  for (std::size_t i = 0; i < t.lines.size(); ++i) EXPECT_EQ(lines[first + i], t.lines[i]);
  // The chart follows the table: its labels lie below the last table line.
  const auto& texts = pages[0].texts;
  double table_bottom = 0;
  for (const auto& x : texts)
    if (x.text == t.lines.back()) table_bottom = x.y;
  bool chart_title = false, axis_label = false;
  for (const auto& x : texts) {
    if (x.text == t.chart.title) chart_title = x.y > table_bottom;
    if (x.text == "150") axis_label = axis_label || x.y > table_bottom;
  }
  EXPECT_TRUE(chart_title);
  EXPECT_TRUE(axis_label);
  EXPECT_FALSE(pages[0].strokes.empty());

  // The valid range twice on the page: as stored in the table's heading,
  // to a tenth in the chart's footnote.
  const VaporPressureTable c = CalculateVaporPressures(In("2", "50", "100", "5"), sink);
  const auto ranged = Printed(c, 1.8);
  ASSERT_FALSE(ranged.empty());
  std::vector<std::string> ranges;
  for (const auto& x : ranged[0].texts)
    if (x.text.find("T-min=") != std::string::npos) ranges.push_back(x.text);
  EXPECT_EQ(ranges, (std::vector<std::string>{"     T-min= 67.73\u00B0F        T-max= 211.73\u00B0F",
                                              "T-min= 67.7\u00B0F    T-max= 211.7\u00B0F"}));

  // Without rows, no chart: the page has the table's texts only.
  const VaporPressureTable none = CalculateVaporPressures(In("34", "150", "50", "5"), sink);
  const auto bare = Printed(none, 1.8);
  ASSERT_FALSE(bare.empty());
  for (const auto& x : bare[0].texts) EXPECT_NE(x.text, none.chart.title);
}

// A start, end or step beyond the table's range (absolute zero to 1000 deg
// C, a step at most that wide), or beyond any number, is refused with one
// message that names each such box and the range in the window's unit: the
// heading stays, no row, no chart, no beep. The ends of the range are taken.
TEST(VaporPressureTable, StartEndOrStepBeyondTheTableAreRefusedWithTheirRange) {
  const std::string F = "\u00B0F", C = "\u00B0C";
  const auto start = [](const char* t) { return std::string("\r\nStarting Temperature ") + t; };
  const auto end = [](const char* t) { return std::string("\r\nEnding Temperature ") + t; };
  const auto step = [](const char* t) { return std::string("\r\nTemperature Step ") + t; };
  const std::string beyond = "Beyond the range of the table:";
  const std::string temps = ": range -459.67 to 1832 ";
  const std::string steps = ": range -2291.67 to 2291.67 ";
  const std::string temps_c = ": range -273.15 to 1000 ";
  const std::string steps_c = ": range -1273.15 to 1273.15 ";
  const struct {
    const char* what;
    VaporPressureInput in;
    std::string message;  // empty: taken
  } cases[] = {
      {"infinite as 32-bit numbers", In("1", "-1e300", "1e300", "1e299"),
       beyond + start("-1e300") + temps + F + end("1e300") + temps + F + step("1e299") + steps + F},
      {"start and end infinite, step 1", In("1", "1e300", "1e300", "1"),
       beyond + start("1e300") + temps + F + end("1e300") + temps + F},
      {"temperatures 40 characters wide", In("1", "1e38", "3e38", "1e37"),
       beyond + start("1e38") + temps + F + end("3e38") + temps + F + step("1e37") + steps + F},
      {"beyond any number", In("1", "50", "1e999", "5"), beyond + end("1e999") + temps + F},
      {"below absolute zero", In("1", "-459.68", "0", "5"), beyond + start("-459.68") + temps + F},
      {"just above 1000 deg C", In("1", "0", "1832.01", "5"), beyond + end("1832.01") + temps + F},
      {"a step wider than the range", In("1", "0", "100", "-2291.68"), beyond + step("-2291.68") + steps + F},
      {"deg C: below absolute zero", In("1", "-273.16", "0", "5", true), beyond + start("-273.16") + temps_c + C},
      {"deg C: above 1000", In("1", "0", " 1000.1 ", "5", true), beyond + end("1000.1") + temps_c + C},
      {"deg C: a step wider than the range", In("1", "0", "100", "1273.16", true),
       beyond + step("1273.16") + steps_c + C},
      {"the ends of the range", In("1", "-459.67", "1832", "2291.67"), ""},
      {"the ends of the range, descending", In("1", "1832", "-459.67", "-2291.67"), ""},
      {"deg C: the ends of the range", In("1", "-273.15", "1000", "1273.15", true), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::RecordingSink sink;
    const VaporPressureTable t = CalculateVaporPressures(c.in, sink);
    if (c.message.empty()) {
      EXPECT_TRUE(sink.messages.empty());
      EXPECT_GE(t.rows, 1);
      EXPECT_FALSE(t.failed);
      continue;
    }
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, c.message);
    EXPECT_EQ(t.lines, c.in.celsius ? kFormaldehydeC : kFormaldehydeF);
    EXPECT_EQ(t.rows, 0);
    EXPECT_EQ(t.chart.RowCount(), 0);
    EXPECT_TRUE(t.failed);
    EXPECT_EQ(t.beeps, 0);
  }
}

// Over the whole range every vapor's rows fit their columns: the
// temperature in its 12 characters, the pressure within its 20 with a blank
// before it, so that the two never run together (the steepest curves
// reach 1E+14 mmHgA a little above 1000 deg C).
TEST(VaporPressureTable, EveryVaporsRowsFitTheirColumnsOverTheWholeRange) {
  platform::RecordingSink sink;
  for (bool celsius : {false, true}) {
    const TableTemperatureRange& range = TableRange(celsius);
    for (double t : {range.low, range.high}) {
      const std::string at = platform::GeneralTextTrim(t);
      for (int k = 1; k <= properties::PsatCount; ++k) {
        const VaporPressureTable table = CalculateVaporPressures(In(std::to_string(k).c_str(), at.c_str(), at.c_str(), "1", celsius), sink);
        ASSERT_EQ(table.rows, 1) << k << " at " << at;
        const std::string& row = table.lines[4];
        EXPECT_LE(row.size(), 42u + 4u) << row;
        EXPECT_EQ(row.substr(0, 11), std::string(11, ' ')) << row;
        EXPECT_EQ(row[22], ' ') << row;
        EXPECT_NE(row[41], ' ') << row;
      }
    }
  }
  EXPECT_TRUE(sink.messages.empty());
  // Glycidol, the steepest: 9.5576E+13 mmHgA at 1000 deg C from its
  // constants, 14 whole digits.
  const VaporPressureTable steep = CalculateVaporPressures(In("787", "1832", "1832", "1"), sink);
  EXPECT_EQ(steep.lines[4].substr(22, 20), " 95575789797376.0000");
  EXPECT_NEAR(Antoine(787, 1832), 9.5576e13, 0.0001e13);
}

// A page's texts with the room each takes, as the device measures them.
std::vector<chart_texts::TextBox> Boxes(const platform::RecordingDevice::Page& page) {
  platform::RecordingDevice metrics;
  std::vector<chart_texts::TextBox> boxes;
  for (const auto& t : page.texts) {
    if (platform::Trim(t.text).empty()) continue;
    metrics.SetFont(t.font.name, t.font.size, t.font.bold);
    boxes.push_back({t.text, t.font.size, t.font.bold, t.x, t.y, t.x + metrics.TextWidth(t.text), t.y + metrics.TextHeight()});
  }
  return boxes;
}

// A table whose room below leaves less than the chart's size (21 rows, or
// 31 with the note line) has its chart on a second page, under the header
// and above the footer; a short table keeps its chart on its one page.
// Either way the chart keeps its size, as wide as the page leaves it:
// measured from the top of its title to the foot of its footnote (the
// margins above and below, 3 % of its height, left out), and no text meets
// another.
TEST(VaporPressurePrintout, ATableTooLongForTheChartUnderItHasItsChartOnASecondPage) {
  const struct {
    const char* what;
    VaporPressureInput in;
    int rows;
    std::size_t pages, flat_pages;  // at the design aspect, and with a flatter chart
  } cases[] = {
      {"31 rows", In("16", "-100", "1000", "30"), 31, 2, 2},
      {"31 rows in deg C", In("16", "-100", "500", "20", true), 31, 2, 2},
      {"21 rows", In("16", "50", "150", "5"), 21, 2, 1},
      {"a short table", In("16", "50", "100", "5"), 11, 1, 1},
  };
  platform::RecordingDevice device;
  PageChartCanvas canvas(device);
  const double footer_top = std::floor(device.PageHeightTwips()) - 1440;
  for (const auto& c : cases) {
    for (double aspect : {kDesignChartAspect, 2.3}) {
      SCOPED_TRACE(testing::Message() << c.what << " at " << aspect);
      platform::RecordingSink sink;
      const VaporPressureTable t = CalculateVaporPressures(c.in, sink);
      ASSERT_EQ(t.rows, c.rows);
      const double size = PlaceChartOnPage(device.PageWidthTwips(), device.PageHeightTwips(), 0, aspect, false).h;
      const auto pages = Printed(t, aspect);
      ASSERT_EQ(pages.size(), aspect == kDesignChartAspect ? c.pages : c.flat_pages);
      for (const auto& page : pages) {
        const auto lines = page.Lines();
        EXPECT_NE(lines[3].find(kVaporPressurePrintTitle), std::string::npos);
        EXPECT_NE(lines[5].find("Date: Dec 14, 2026"), std::string::npos);
        // The footer: the address block, one inch above the page bottom.
        std::vector<std::string> footer;
        for (const auto& x : page.texts) {
          if (x.font.name != "Courier New" || x.font.size != 10) continue;
          if (footer.empty()) {
            EXPECT_EQ(x.y, footer_top);
          }
          footer.push_back(x.text);
        }
        const auto address = platform::InstallationTexts{}.CompanyAddressBlock;
        EXPECT_EQ(footer, std::vector<std::string>(address.begin(), address.end()));
        chart_texts::ExpectApart(Boxes(page), canvas.TextWidth(" ", 9, false));
      }
      // The whole table on the first page, right under the header.
      const auto first = pages[0].Lines();
      ASSERT_GE(first.size(), 6 + t.lines.size());
      EXPECT_EQ(std::vector<std::string>(first.begin() + 6, first.begin() + 6 + static_cast<long>(t.lines.size())),
                t.lines);
      // The chart: its texts between the header (or the table) and the
      // footer, on the last page alone.
      double top = 1e9, foot = 0;
      int chart_texts = 0;
      for (std::size_t p = 0; p < pages.size(); ++p) {
        const auto boxes = Boxes(pages[p]);
        for (const auto& b : boxes) {
          const bool chart_text = b.y0 > 6 * 272 && b.y0 < footer_top && (b.bold || b.points < 12);
          if (!chart_text) continue;
          EXPECT_EQ(p, pages.size() - 1) << b.text;
          ++chart_texts;
          top = std::min(top, b.y0);
          foot = std::max(foot, b.y1);
        }
      }
      EXPECT_GT(chart_texts, 20);
      EXPECT_NEAR(foot - top, size * (1 - 2 * 0.03), 1);
      EXPECT_LE(foot, footer_top - test_support::NaturalHeight(10));
    }
  }
}

// A table longer than its page (0 to 0.99 deg F by 0.01: 100 rows, all
// outside the vapor's range, and the note) goes on over pages, on letter and
// on A4 paper: every page has the header at its top and the address block
// one inch above its bottom, no line of the table reaches below the block's
// top, and every line of the table stands once, in order; a following page
// repeats under the header the vapor's lines and the column captions. The
// chart follows on the last page, at its size, above the block.
TEST(VaporPressurePrintout, ATableLongerThanItsPageGoesOnOverPagesAndItsChartFollows) {
  platform::RecordingSink sink;
  const VaporPressureTable t = CalculateVaporPressures(In("16", "0", "0.99", "0.01"), sink);
  ASSERT_EQ(t.rows, 100);
  platform::RecordingDevice metrics;
  const auto address = platform::InstallationTexts{}.CompanyAddressBlock;
  for (const auto& c : test_support::kLetterAndA4) {
    for (double aspect : {kDesignChartAspect, 2.3}) {
      SCOPED_TRACE(testing::Message() << c.what << " at " << aspect);
      test_support::RecordedPrints print;
      print.paper = c.paper;
      ASSERT_TRUE(PrintVaporPressureTable(t.lines, t.chart, aspect, print.Context("Dec 14, 2026")).printed);
      EXPECT_EQ(print.DocumentsEnded(), 1);
      const auto pages = print.Pages();
      ASSERT_GE(pages.size(), 3u);
      const double foot_top = c.paper.height - 1440;
      std::vector<std::string> table;
      double top = 1e9, foot = 0;
      for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(testing::Message() << "page " << p + 1);
        const auto& texts = pages[p].texts;
        ASSERT_GT(texts.size(), 6u);
        for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(texts[k].text, pages[0].texts[k].text);
        std::size_t first = 6;
        // A following page that holds rows of the table.
        if (p > 0 && texts[first].font.name != kChartFontFamily && texts[first].font.size != 10) {
          ASSERT_GT(texts.size(), 10u);
          for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(texts[first + k].text, t.lines[k]);
          first += 4;
        }
        std::vector<std::string> footer;
        for (std::size_t k = first; k < texts.size(); ++k) {
          const auto& x = texts[k];
          if (x.font.name == kChartFontFamily) {
            EXPECT_EQ(p, pages.size() - 1) << x.text;
            metrics.SetFont(x.font.name, x.font.size, x.font.bold);
            top = std::min(top, x.y);
            foot = std::max(foot, x.y + metrics.TextHeight());
            continue;
          }
          if (x.font.size == 10) {
            if (footer.empty()) {
              EXPECT_EQ(x.y, foot_top);
            }
            footer.push_back(x.text);
            continue;
          }
          EXPECT_LE(x.y + 272, foot_top + 1e-6) << x.text;
          table.push_back(x.text);
        }
        EXPECT_EQ(footer, std::vector<std::string>(address.begin(), address.end()));
      }
      EXPECT_EQ(table, t.lines);
      const double size = PlaceChartOnPage(c.paper.width, c.paper.height, 0, aspect, false).h;
      EXPECT_NEAR(foot - top, size * (1 - 2 * 0.03), 1);
      EXPECT_LE(foot, foot_top);
      platform::RecordingDevice all;
      all.pages = pages;
      EXPECT_EQ(test_support::PastThePaper(all, c.paper.width, c.paper.height), "");
    }
  }
}

}  // namespace
}  // namespace tools
