// The user-defined vapor editor without a window: the checks of a vapor
// before it is stored and of a box the focus leaves, storing and deleting
// rows, the points and texts of a vapor's chart, and both printouts line by
// line on the recording device.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../common/page_checks.h"
#include "../common/recorded_prints.h"
#include "../common/udv_fixture.h"
#include "platform/message_sink.h"
#include "platform/page_device.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "platform/formatting.h"
#include "platform/installation_texts.h"
#include "tools/udv_editor.h"

namespace tools {
namespace {

using namespace properties;

UDVBoxes Boxes(std::array<const char*, 9> text, bool alcohol = false) {
  UDVBoxes b;
  for (std::size_t i = 0; i < 9; ++i) b.text[i] = text[i];
  b.alcohol = alcohol;
  return b;
}

// SOLVENT A: an ethanol-like alcohol.
const UDVVapor kSolventA{20, 44.5f, 50, 222, 78, 760, 46.07f, 1, "SOLVENT A"};

class UDVEditor : public ::testing::Test {
 protected:
  void SetUp() override { fixture::ClearUDV(); }
  void TearDown() override { fixture::ClearUDV(); }
  platform::RecordingSink sink_;
};

TEST_F(UDVEditor, ValidateInfoRefusesEachBadVaporWithItsMessage) {
  struct Case {
    const char* what;
    std::array<const char*, 9> boxes;
    const char* message;  // nullptr: stored
  };
  const Case cases[] = {
      {"two equal temperatures", {"-1", "10", "100", "10", "200", "20", "300", "50", "A"}, kUDVTemperatureMessage},
      {"temperatures out of order", {"-1", "30", "100", "20", "200", "40", "300", "50", "A"}, kUDVTemperatureMessage},
      {"a temperature that is no number", {"-1", "10", "100", "x", "200", "40", "300", "50", "A"}, kUDVTemperatureMessage},
      {"an empty temperature", {"-1", "-10", "100", "", "200", "40", "300", "50", "A"}, kUDVTemperatureMessage},
      {"0 and negative temperatures", {"-1", "-10", "100", "0", "200", "40", "300", "50", "A"}, nullptr},
      {"equal pressures", {"-1", "10", "100", "20", "100", "30", "300", "50", "A"}, kUDVPressureMessage},
      {"a blank name", {"-1", "10", "100", "20", "200", "30", "300", "50", "    "}, kUDVNameMessage},
      {"an empty molecular weight", {"-1", "10", "100", "20", "200", "30", "300", "", "A"}, kUDVPositiveMessage},
      {"a zero molecular weight", {"-1", "10", "100", "20", "200", "30", "300", "0", "A"}, kUDVPositiveMessage},
      {"an empty pressure", {"-1", "10", "", "20", "200", "30", "300", "50", "A"}, kUDVPositiveMessage},
      {"a zero pressure", {"-1", "10", "100", "20", "0", "30", "300", "50", "A"}, kUDVPositiveMessage},
      {"a negative pressure", {"-1", "10", "100", "20", "200", "30", "-300", "50", "A"}, kUDVPositiveMessage},
      // Numbers no 32-bit value holds: refused with the range they break.
      {"a pressure beyond 32 bits", {"-1", "10", "100", "20", "1e300", "30", "300", "50", "A"}, kUDVPositiveMessage},
      {"a molecular weight beyond 32 bits", {"-1", "10", "100", "20", "200", "30", "300", "3.5e38", "A"},
       kUDVPositiveMessage},
      {"a pressure that rounds to 0", {"-1", "10", "1e-50", "20", "200", "30", "300", "50", "A"}, kUDVPositiveMessage},
      {"a temperature beyond 32 bits", {"-1", "10", "100", "1e300", "200", "30", "300", "50", "A"},
       kUDVTemperatureRangeMessage},
      {"a temperature below -3.4e38", {"-1", "-1e39", "100", "20", "200", "30", "300", "50", "A"},
       kUDVTemperatureRangeMessage},
      {"the largest molecular weight there is", {"-1", "10", "100", "20", "200", "30", "300", "3.4e38", "A"}, nullptr},
      {"pressures that fall", {"-1", "10", "10", "20", "5", "30", "1", "50", "A"}, kUDVCurveMessage},
      // Rising by a larger factor per degree toward the highest temperature
      // (1.04 a degree, then 1.09): the curve through them has its pole at
      // 68.85 deg C, above them all.
      {"pressures that rise ever more steeply", {"-1", "-40", "1", "0.01", "5", "20", "30", "50", "A"},
       kUDVSteepensMessage},
      // By the same factor per degree: the straight line of log P.
      {"pressures that rise by one factor per degree", {"-1", "10", "10", "20", "100", "30", "1000", "50", "A"},
       nullptr},
      {"pressures that rise ever less steeply", {"-1", "-40", "1", "0.01", "5", "20", "8", "50", "A"}, nullptr},
      {"a good vapor", {"-1", "20", "44.5", "50", "222", "78", "760", "46.07", " SOLVENT A "}, nullptr},
  };
  for (const Case& c : cases) {
    UDVVapor v;
    const char* got = CheckUDVInput(Boxes(c.boxes), true, v);
    if (c.message == nullptr) {
      EXPECT_EQ(got, nullptr) << c.what << ": " << got;
    } else {
      ASSERT_NE(got, nullptr) << c.what;
      EXPECT_STREQ(got, c.message) << c.what;
    }
  }
  EXPECT_TRUE(sink_.messages.empty()) << "the fit is checked without AntoineUDV's message";
}

TEST_F(UDVEditor, AGoodVaporIsStoredInDegreesC) {
  UDVVapor v;
  // Typed in deg F: 68, 122 and 212 deg F are 20, 50 and 100 deg C.
  ASSERT_EQ(CheckUDVInput(Boxes({"-1", "68", "44.5", "122", "222", "212", "1690", "46.07", " SOLVENT A"}, true),
                          false, v),
            nullptr);
  EXPECT_EQ(v.T1, 20.0f);
  EXPECT_EQ(v.T2, 50.0f);
  EXPECT_EQ(v.T3, 100.0f);
  EXPECT_EQ(v.P3, 1690.0f);
  EXPECT_EQ(v.MW, 46.07f);
  EXPECT_EQ(v.alcohol, 1.0f);
  EXPECT_EQ(v.name, "SOLVENT A");
}

TEST_F(UDVEditor, LeavingABoxChecksItsValue) {
  // Why a box keeps the focus: the box by its label, with the range Update
  // Database names for it.
  EXPECT_EQ(UDVBoxMessage(3), "ERROR: Temperature #2 must be a number between -3.402823E+38 and 3.402823E+38, "
                              "and not 0!");
  EXPECT_EQ(UDVBoxMessage(6), "ERROR: Vapor Press. # 3 (mmHgA) must be a number greater than 0 and at most "
                              "3.402823E+38!");
  EXPECT_EQ(UDVBoxMessage(7), "ERROR: Vapor Molecular Weight must be a number greater than 0 and at most "
                              "3.402823E+38!");
  EXPECT_NE(std::string(kUDVPositiveMessage).find("greater than 0 and at most 3.402823E+38!"), std::string::npos);
  EXPECT_NE(std::string(kUDVTemperatureRangeMessage).find("-3.402823E+38 and 3.402823E+38!"), std::string::npos);

  struct Case {
    int box;
    const char* text;
    bool passes;
  } cases[] = {
      {1, "0", false}, {3, " 0 ", false}, {5, "0.0", false}, {1, "0.01", true}, {1, "-5", true},
      {3, "", true},   {2, "0", false},   {4, "-1", false},  {7, "0", false},   {6, "0.001", true},
      {7, "", true},   {2, "abc", false}, {1, "1,5", false}, {0, "abc", true},  {8, "", true},
      // What Update Database refuses in a box on its own: numbers no 32-bit
      // value holds, and pressures that round to 0 in one.
      {2, "1e300", false}, {4, "3.5e38", false}, {7, "1E+999", false}, {1, "1e300", false},
      {5, "-1e39", false}, {6, "1e-50", false}, {1, "1e-50", false}, {6, "3.4e38", true},
      {3, "-3.4e38", true}, {7, "1e-40", true},
  };
  for (const Case& c : cases) EXPECT_EQ(UDVBoxPasses(c.box, c.text), c.passes) << c.box << " '" << c.text << "'";
  // A pressure or molecular weight box that can be left holds what Update
  // Database takes there: put into a good vapor, it is never refused with
  // that box's own message.
  for (const Case& c : cases) {
    if (c.box < 2 || c.box == 3 || c.box == 5 || c.box > 7 || !c.passes || c.text[0] == '\0') continue;
    std::array<const char*, 9> boxes = {"-1", "10", "100", "20", "200", "30", "300", "50", "A"};
    boxes[static_cast<std::size_t>(c.box)] = c.text;
    UDVVapor v;
    const char* got = CheckUDVInput(Boxes(boxes), true, v);
    EXPECT_NE(got, kUDVPositiveMessage) << c.box << " '" << c.text << "'";
  }
}

// A vapor is stored under its ID: an edit over the vapor that has it, an
// add only under the ID a new vapor takes. A delete keeps every other
// vapor's ID, and the chart and the printouts name each vapor by it.
TEST_F(UDVEditor, StoreUnderTheIDAndDeleteKeepsTheOtherIDs) {
  EXPECT_FALSE(StoreUDV(-2, kSolventA));
  EXPECT_FALSE(StoreUDV(0, kSolventA));
  EXPECT_TRUE(StoreUDV(-1, kSolventA));
  EXPECT_EQ(UDVCount, 1);
  EXPECT_EQ(UDVName(1), "SOLVENT A           ");
  UDVVapor b = kSolventA;
  b.name = "B";
  UDVVapor c = kSolventA;
  c.name = "C";
  c.alcohol = 0;
  ASSERT_TRUE(StoreUDV(-2, b));
  ASSERT_TRUE(StoreUDV(-3, c));
  EXPECT_TRUE(StoreUDV(-2, c));  // an edit keeps the count
  EXPECT_EQ(UDVCount, 3);
  ASSERT_TRUE(DeleteUDV(1));
  EXPECT_EQ(UDVCount, 2);
  EXPECT_EQ(UDVData(1, kUDVId), -2.0f);
  EXPECT_EQ(UDVData(2, kUDVId), -3.0f);
  EXPECT_EQ(UDVName(2), UDVNameField("C"));
  EXPECT_EQ(UDVData(2, kUDVAlcohol), 0.0f);
  EXPECT_FALSE(DeleteUDV(3));
  // -1 is free again and no vapor has it: only a new vapor below the others
  // is added.
  EXPECT_EQ(NewUDVID(), -4);
  EXPECT_FALSE(StoreUDV(-1, kSolventA));
  EXPECT_TRUE(StoreUDV(-3, kSolventA));  // the edit of row 2
  EXPECT_EQ(UDVCount, 2);
  EXPECT_EQ(UDVName(2), UDVNameField("SOLVENT A"));

  EXPECT_EQ(UDVGraphTitle(2), " ID# -3: SOLVENT A   (MW: 46.07)");
  test_support::RecordedPrints one;
  ASSERT_TRUE(PrintUDVCurrent(2, true, 1.6, one.Context("Dec 14, 2026")).printed);
  EXPECT_EQ(one.Pages()[0].Lines()[7], "             ID#: -3");
  test_support::RecordedPrints all;
  ASSERT_TRUE(PrintUDVTable(all.Context("Dec 14, 2026")).printed);
  EXPECT_EQ(all.Pages()[0].Lines()[8].substr(0, 10), "        -2");
  EXPECT_EQ(all.Pages()[0].Lines()[12].substr(0, 10), "        -3");
}

TEST_F(UDVEditor, TemperatureTextsInEitherUnit) {
  EXPECT_EQ(UDVTemperatureText(20, false), "68");
  EXPECT_EQ(UDVTemperatureText(21.3f, false), "70.34");
  EXPECT_EQ(UDVTemperatureText(21.3f, true), "21.3");
  EXPECT_EQ(ConvertUDVTemperatureText("212", true), "100");
  EXPECT_EQ(ConvertUDVTemperatureText("-40", false), "-40");
  EXPECT_EQ(ConvertUDVTemperatureText("70.34", true), "21.3");
  EXPECT_EQ(ConvertUDVTemperatureText("abc", true), "abc");
}

TEST_F(UDVEditor, GraphVaporPlotsFromT1ToJustAboveT3) {
  UDVVapor v = kSolventA;
  v.T1 = 20;
  v.T2 = 25;
  v.T3 = 30;
  ASSERT_TRUE(StoreUDV(-1, v));
  UDVGraph g = GraphVaporPoints(1, true);
  ASSERT_TRUE(g.plotted);
  ASSERT_EQ(g.chart.RowCount(), 41);  // step 0.25
  EXPECT_EQ(g.chart.Row(1).x, 20.0f);
  EXPECT_EQ(g.chart.Row(41).x, 30.0f);
  EXPECT_EQ(g.chart.title, " ID# -1: SOLVENT A   (MW: 46.07)");
  EXPECT_EQ(g.chart.footnote, "T-min= 20\u00B0C    T-max= 30\u00B0C");
  EXPECT_EQ(g.chart.x_title, "Temperature \u00B0C");
  EXPECT_EQ(g.chart.y_title, "Vapor Pressure (mmHgA)");
  // Pressures rise through the given points.
  EXPECT_EQ(g.chart.Row(1).y, AntoineUDV(1, 68.0f).P);
  for (int r = 2; r <= 41; ++r) EXPECT_GT(g.chart.Row(r).y, g.chart.Row(r - 1).y);

  // In deg F the x values are rounded to 0.001.
  g = GraphVaporPoints(1, false);
  ASSERT_EQ(g.chart.RowCount(), 41);
  EXPECT_EQ(g.chart.Row(1).x, 68.0f);
  EXPECT_EQ(g.chart.Row(2).x, 68.45f);
  EXPECT_EQ(g.chart.footnote, "T-min= 68\u00B0F    T-max= 86\u00B0F");
  EXPECT_EQ(g.chart.x_title, "Temperature \u00B0F");

  // 20 to 22: step 0.05, so two points beyond T3, the last just below 22.1.
  v.T3 = 22;
  v.T2 = 21;
  ASSERT_TRUE(StoreUDV(-1, v));
  g = GraphVaporPoints(1, true);
  ASSERT_EQ(g.chart.RowCount(), 43);
  EXPECT_GT(g.chart.Row(43).x, 22.05f);
  EXPECT_LT(g.chart.Row(43).x, 22.1f);
  EXPECT_TRUE(g.notes.empty());
}

// The chart's footnote gives each limit in the general text of its number
// (a blank before one that is not negative), in the unit in use; the page
// of a vapor gives them with two decimals, as its data lines.
TEST_F(UDVEditor, TheFootnoteGivesTheLimitsAsPlainNumbers) {
  // T1's pressure set so that each vapor's curve rises.
  const struct {
    float T1, P1, T2, T3;
    bool celsius;
    const char* footnote;
  } cases[] = {
      {20, 44.5f, 50, 78, true, "T-min= 20\u00B0C    T-max= 78\u00B0C"},
      {20, 44.5f, 50, 78, false, "T-min= 68\u00B0F    T-max= 172.4\u00B0F"},
      {-12.5f, 7.5f, 50, 78, true, "T-min=-12.5\u00B0C    T-max= 78\u00B0C"},
      {0.25f, 12.5f, 50, 78, true, "T-min= .25\u00B0C    T-max= 78\u00B0C"},
      {-40, 2.2f, 50, 100.004f, false, "T-min=-40\u00B0F    T-max= 212.01\u00B0F"},
  };
  for (const auto& c : cases) {
    UDVVapor v = kSolventA;
    v.T1 = c.T1;
    v.P1 = c.P1;
    v.T2 = c.T2;
    v.T3 = c.T3;
    ASSERT_TRUE(StoreUDV(-1, v));
    EXPECT_EQ(UDVGraphFootnote(1, c.celsius), c.footnote);
    const UDVGraph g = GraphVaporPoints(1, c.celsius);
    ASSERT_TRUE(g.plotted) << c.footnote;
    EXPECT_EQ(g.chart.footnote, c.footnote);
  }
}

TEST_F(UDVEditor, GraphVaporRefusesRowsItCannotPlot) {
  ASSERT_TRUE(StoreUDV(-1, kSolventA));
  // No such row.
  UDVGraph g = GraphVaporPoints(2, true);
  EXPECT_FALSE(g.plotted);
  EXPECT_TRUE(g.beep);
  EXPECT_EQ(GraphVaporPoints(0, true).beep, true);
  // A hand-edited row with T1 not below T3: a beep and no points.
  fixture::SetUDVValue(1, kUDVT3, 20);
  g = GraphVaporPoints(1, true);
  EXPECT_FALSE(g.plotted);
  EXPECT_TRUE(g.beep);
  EXPECT_EQ(g.chart.RowCount(), 0);
  fixture::SetUDVValue(1, kUDVT3, 10);
  EXPECT_FALSE(GraphVaporPoints(1, true).plotted);
  // A range so narrow that the 32-bit step cannot move T ends at once.
  fixture::SetUDVValue(1, kUDVT1, 1.0e6f);
  fixture::SetUDVValue(1, kUDVT2, 1.0e6f + 0.0625f);
  fixture::SetUDVValue(1, kUDVT3, 1.0e6f + 0.125f);  // step 0.003: below the spacing
  g = GraphVaporPoints(1, true);
  EXPECT_LE(g.chart.RowCount(), 1);
  // Points that give no rising curve: AntoineUDV says so, nothing plotted.
  fixture::SetUDVValue(1, kUDVT1, 10);
  fixture::SetUDVValue(1, kUDVP1, 10);
  fixture::SetUDVValue(1, kUDVT2, 20);
  fixture::SetUDVValue(1, kUDVP2, 5);
  fixture::SetUDVValue(1, kUDVT3, 30);
  fixture::SetUDVValue(1, kUDVP3, 1);
  g = GraphVaporPoints(1, true);
  EXPECT_FALSE(g.plotted);
  EXPECT_FALSE(g.beep);
  // Why, as Update Database says it.
  ASSERT_EQ(g.notes.size(), 1u);
  EXPECT_EQ(g.notes[0], kUDVCurveMessage);
  // Points that rise ever more steeply likewise.
  for (const auto& [col, v] : {std::pair{kUDVT1, -40.0f}, {kUDVP1, 1.0f}, {kUDVT2, 0.01f}, {kUDVT3, 20.0f},
                               {kUDVP3, 30.0f}})
    fixture::SetUDVValue(1, col, v);
  g = GraphVaporPoints(1, true);
  EXPECT_FALSE(g.plotted);
  ASSERT_EQ(g.notes.size(), 1u);
  EXPECT_EQ(g.notes[0], kUDVSteepensMessage);
  EXPECT_TRUE(sink_.messages.empty());
}

// ---------------------------------------------------------------------------
// Printouts

const std::string kHeaderLeft(5, ' ');

std::vector<std::string> Body(const platform::RecordingDevice::Page& page, std::size_t count) {
  const std::vector<std::string> lines = page.Lines();
  // Below the six lines of the page header.
  return std::vector<std::string>(lines.begin() + 6,
                                  lines.begin() + 6 + static_cast<std::ptrdiff_t>(count));
}

TEST_F(UDVEditor, PrintCurrentVaporPrintsItsLinesAndItsChart) {
  ASSERT_TRUE(StoreUDV(-1, kSolventA));
  test_support::RecordedPrints dev;
  ASSERT_TRUE(PrintUDVCurrent(1, true, 1.6, dev.Context("Dec 14, 2026")).printed);
  EXPECT_EQ(dev.Names(), std::vector<std::string>{kUDVPrintTitle});
  ASSERT_EQ(dev.Pages().size(), 1u);
  EXPECT_EQ(dev.DocumentsEnded(), 1);
  const std::vector<std::string> lines = dev.Pages()[0].Lines();
  EXPECT_EQ(lines[3], std::string(22, ' ') + kUDVPrintTitle);
  EXPECT_NE(lines[5].find("Date: Dec 14, 2026"), std::string::npos);
  const std::string in(23, ' ');
  const std::vector<std::string> expected = {
      "      Vapor Name: SOLVENT A",
      "             ID#: -1",
      "              MW: 46.07",
      "            Type: Alcohol",
      " ",
      "      Valid temperature range:",
      "      T-min= 20.00\u00B0C    T-max= 78.00\u00B0C",
      " ",
      " ",
      "      Temperature & Vapor Pressure Data:",
      in + "      Temp(\u00B0C)   Vapor Press(mmHgA)",
      in + "        20.00         44.5000",
      in + "        50.00        222.0000",
      in + "        78.00        760.0000",
  };
  EXPECT_EQ(Body(dev.Pages()[0], expected.size()), expected);
  // The chart: its title among the texts, and its strokes.
  EXPECT_NE(std::find(lines.begin(), lines.end(), " ID# -1: SOLVENT A   (MW: 46.07)"), lines.end());
  EXPECT_GT(dev.Pages()[0].strokes.size(), 40u);

  // In deg F, a pressure below 1 and a non-alcohol.
  fixture::SetUDVValue(1, kUDVP1, 0.5f);
  fixture::SetUDVValue(1, kUDVAlcohol, 0);
  test_support::RecordedPrints f;
  ASSERT_TRUE(PrintUDVCurrent(1, false, 1.6, f.Context("Dec 14, 2026")).printed);
  const std::vector<std::string> body = Body(f.Pages()[0], 14);
  EXPECT_EQ(body[3], "            Type: Non-alcohol");
  EXPECT_EQ(body[6], "      T-min= 68.00\u00B0F    T-max= 172.40\u00B0F");
  EXPECT_EQ(body[10], in + "      Temp(\u00B0F)   Vapor Press(mmHgA)");
  EXPECT_EQ(body[11], in + "        68.00          0.5000");
  EXPECT_EQ(body[13], in + "       172.40        760.0000");
}

TEST_F(UDVEditor, PrintCurrentWithoutACurvePrintsNoChart) {
  ASSERT_TRUE(StoreUDV(-1, kSolventA));
  fixture::SetUDVValue(1, kUDVP2, 20);  // 44.5, 20, 760: no rising curve
  test_support::RecordedPrints dev;
  const platform::PrintoutOutcome printed = PrintUDVCurrent(1, true, 1.6, dev.Context("Dec 14, 2026"));
  ASSERT_TRUE(printed.printed);
  // Why there is no chart is the outcome's to tell, not a box of its own.
  EXPECT_EQ(printed.notes, GraphVaporPoints(1, true).notes.at(0));
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_TRUE(dev.Pages()[0].strokes.empty());
  const std::vector<std::string> lines = dev.Pages()[0].Lines();
  EXPECT_EQ(lines[6 + 13], std::string(23, ' ') + "        78.00        760.0000");
  // Then only the footer's address block.
  EXPECT_EQ(dev.DocumentsEnded(), 1);
  dev.fail_on_end = true;
  EXPECT_FALSE(PrintUDVCurrent(1, true, 1.6, dev.Context("Dec 14, 2026")).printed);
}

TEST_F(UDVEditor, PrintTableHasFourLinesAVaporAndBreaksThePage) {
  UDVVapor v = kSolventA;
  for (int r = 1; r <= 14; ++r) {
    v.name = "VAPOR " + std::to_string(r);
    v.alcohol = r % 2 == 1 ? 1.0f : 0.0f;
    v.P1 = r == 2 ? 0.5f : (r == 3 ? 5e-7f : 44.5f);
    ASSERT_TRUE(StoreUDV(-r, v));
  }
  const std::string heads =
      "       ID#   MW      T1\u00B0C  P1 mmHgA      T2\u00B0C  P2 mmHgA      T3\u00B0C  P3 mmHgA";
  {
    test_support::RecordedPrints dev;
    ASSERT_TRUE(PrintUDVTable(dev.Context("Dec 14, 2026")).printed);
    EXPECT_EQ(dev.Names(), std::vector<std::string>{kUDVPrintTitle});
    // One job. 6 header lines of 272 twips and 4 lines a vapor: 10 vapors
    // end a blank line of the address block's size above it, one inch above
    // the bottom of the letter page (15120 - 1440 twips), so the 11th goes
    // on a second page.
    ASSERT_EQ(dev.Pages().size(), 2u);
    EXPECT_EQ(dev.DocumentsEnded(), 1);
    const std::vector<std::string> first = {
        "      Vapor Name: VAPOR 1     Type: Alcohol",
        heads,
        "        -1   46     20.00   44.5000     50.00  222.0000     78.00  760.0000 ",
        " ",
        "      Vapor Name: VAPOR 2     Type: Non-alcohol",
        heads,
        "        -2   46     20.00    0.5000     50.00  222.0000     78.00  760.0000 ",
        " ",
        "      Vapor Name: VAPOR 3     Type: Alcohol",
        heads,
        "        -3   46     20.00 5.000E-07     50.00  222.0000     78.00  760.0000 ",
        " ",
    };
    EXPECT_EQ(Body(dev.Pages()[0], first.size()), first);
    EXPECT_EQ(Body(dev.Pages()[0], 40).back(), " ");
    EXPECT_EQ(dev.Pages()[0].Lines().size(), 6u + 40u + 3u);
    EXPECT_EQ(Body(dev.Pages()[1], 1)[0], "      Vapor Name: VAPOR 11     Type: Alcohol");
    EXPECT_EQ(dev.Pages()[1].Lines()[3], dev.Pages()[0].Lines()[3]);
  }
  {
    // With 11 vapors the last one's lines end a blank line above the
    // address block when set a little closer: one page, the block one inch
    // above its bottom.
    fixture::SetUDVCount(11);
    test_support::RecordedPrints dev;
    ASSERT_TRUE(PrintUDVTable(dev.Context("Dec 14, 2026")).printed);
    ASSERT_EQ(dev.Pages().size(), 1u);
    const auto texts = dev.Pages()[0].texts;
    ASSERT_EQ(texts.size(), 6u + 44u + 3u);
    EXPECT_EQ(texts[texts.size() - 3].y, 15120 - 1440);
  }
  {
    // The table is one job: a printer that does not take it fails the
    // table.
    test_support::RecordedPrints dev;
    dev.fail_on_end = true;
    const platform::PrintoutOutcome out = PrintUDVTable(dev.Context("Dec 14, 2026"));
    EXPECT_FALSE(out.printed);
    EXPECT_EQ(out.failure, std::string(kUDVTablePrintError) + "482 Printer error");
    EXPECT_EQ(dev.opened, 1);
    EXPECT_EQ(dev.DocumentsEnded(), 1);
  }
}

// The table of 50 vapors, on letter and on A4 paper: every page has the
// header at its top and the address block one inch above its bottom, no
// line of a vapor reaches below the block's top, each vapor's four lines
// stand together on one page, and every vapor stands once, in order.
TEST_F(UDVEditor, TheTableOfFiftyVaporsNeverPrintsOverTheAddressBlock) {
  UDVVapor v = kSolventA;
  for (int r = 1; r <= kUDVMax; ++r) {
    v.name = "VAPOR " + std::to_string(r);
    ASSERT_TRUE(StoreUDV(-r, v));
  }
  for (const auto& c : test_support::kLetterAndA4) {
    SCOPED_TRACE(c.what);
    test_support::RecordedPrints dev;
    dev.paper = c.paper;
    ASSERT_TRUE(PrintUDVTable(dev.Context("Dec 14, 2026")).printed);
    ASSERT_EQ(dev.jobs.size(), 1u);
    const auto pages = dev.Pages();
    ASSERT_GE(pages.size(), 4u);
    const double foot_top = c.paper.height - 1440;
    const auto address = platform::InstallationTexts{}.CompanyAddressBlock;
    std::vector<int> vapors;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      SCOPED_TRACE(testing::Message() << "page " << p + 1);
      const auto& t = pages[p].texts;
      ASSERT_GT(t.size(), 6u + 3u);
      for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(t[k].text, pages[0].texts[k].text);
      for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(t[t.size() - 3 + k].text, address[k]);
        EXPECT_EQ(t[t.size() - 3 + k].font.size, 10);
      }
      EXPECT_EQ(t[t.size() - 3].y, foot_top);
      // The body: whole vapors of four lines, every line above the block.
      const std::size_t body = t.size() - 6 - 3;
      EXPECT_TRUE(body % 4 == 0 || (p + 1 == pages.size() && body % 4 == 3)) << body;
      for (std::size_t k = 6; k < t.size() - 3; ++k) {
        EXPECT_LE(t[k].y + 272, foot_top + 1e-6) << t[k].text;
        if (t[k].text.rfind("      Vapor Name: VAPOR ", 0) == 0) {
          vapors.push_back(std::stoi(t[k].text.substr(24)));
          ASSERT_LE(k + 2, t.size() - 4);
          EXPECT_EQ(t[k + 2].text.substr(0, 10), "     " + platform::FormatFixed(-vapors.back(), 5.0));
        }
      }
    }
    ASSERT_EQ(vapors.size(), static_cast<std::size_t>(kUDVMax));
    for (int r = 1; r <= kUDVMax; ++r) EXPECT_EQ(vapors[static_cast<std::size_t>(r - 1)], r);
    platform::RecordingDevice all;
    all.pages = pages;
    EXPECT_EQ(test_support::PastThePaper(all, c.paper.width, c.paper.height), "");
    EXPECT_NEAR(test_support::LeastLinePitch(all), 1.0, 1e-9);
  }
}

}  // namespace
}  // namespace tools
