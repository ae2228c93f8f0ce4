#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/page_device.h"

namespace platform {
namespace {

// Courier New 12 point in the device model: 144 twips a character, 271.92
// twips a line.
constexpr double kChar12 = 144.0;
constexpr double kLine12 = 12 * 20 * 1.133;

TEST(RecordingDevice, RecordsLinesAtTheirPositions) {
  RecordingDevice dev;
  dev.SetFont("Courier New", 12);
  dev.Print("first");
  dev.Print("ab", false);
  EXPECT_DOUBLE_EQ(dev.CurrentX(), 2 * kChar12);
  dev.Print("cd");
  dev.SetCurrentX(1440);
  dev.Print("indented");
  dev.Print("");

  const auto& page = dev.pages[0];
  EXPECT_EQ(page.Lines(), (std::vector<std::string>{"first", "abcd", "indented", ""}));
  ASSERT_EQ(page.texts.size(), 5u);
  EXPECT_DOUBLE_EQ(page.texts[0].y, 0);
  EXPECT_DOUBLE_EQ(page.texts[1].y, kLine12);
  EXPECT_DOUBLE_EQ(page.texts[2].x, 2 * kChar12);
  EXPECT_DOUBLE_EQ(page.texts[3].x, 1440);
  EXPECT_DOUBLE_EQ(page.texts[3].y, 2 * kLine12);
  EXPECT_DOUBLE_EQ(dev.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(dev.CurrentY(), 4 * kLine12);
  EXPECT_TRUE(dev.PageHasContent());
}

TEST(RecordingDevice, TextMetricsFollowTheFontSizeAndCountCharacters) {
  RecordingDevice dev;
  dev.SetFont("Courier New", 10);
  EXPECT_DOUBLE_EQ(dev.TextWidth("abc"), 3 * 120.0);
  EXPECT_DOUBLE_EQ(dev.TextWidth("\xC3\xA9t\xC3\xA9"), 3 * 120.0);  // UTF-8 "ete" with accents
  EXPECT_NEAR(dev.TextHeight(), 10 * 20 * 1.133, 1e-9);
}

// The charts' proportional family has each character's own width (those of
// Arial), bold its own; every other family, the printouts' fixed-pitch one
// among them, 0.6 em a character. A character the widths do not hold takes a
// digit's.
TEST(RecordingDevice, TheProportionalFamilyHasEachCharactersWidth) {
  const double em10 = 10 * 20;  // twips
  const struct {
    FontSpec font;
    std::string text;
    double twips;
  } cases[] = {
      {{kSansFontFamily, 10, false}, "i", em10 * 455 / 2048},
      {{kSansFontFamily, 10, false}, "W", em10 * 1933 / 2048},
      {{kSansFontFamily, 10, false}, "110", em10 * 3 * 1139 / 2048},
      {{kSansFontFamily, 10, false}, "\xC2\xB0" "F", em10 * (819 + 1251) / 2048},  // degree sign
      {{kSansFontFamily, 10, false}, "\xE2\x82\xAC", em10 * 1139 / 2048},        // euro sign: a digit's
      {{kSansFontFamily, 10, true}, "Water", em10 * (1933 + 1139 + 682 + 1139 + 797) / 2048},
      {{"LIBERATION SANS", 10, false}, "Water", em10 * (1933 + 1139 + 569 + 1139 + 682) / 2048},
      {{"Courier New", 10, false}, "iW", 2 * 0.6 * em10},
      {{"Courier New", 10, true}, "iW", 2 * 0.6 * em10},
  };
  for (const auto& c : cases) {
    RecordingDevice dev;
    dev.SetFont(c.font.name, c.font.size, c.font.bold);
    EXPECT_NEAR(dev.TextWidth(c.text), c.twips, 1e-9) << c.font.name << " " << c.text;
  }
}

TEST(RecordingDevice, NewPageAndEndDoc) {
  RecordingDevice dev;
  dev.Print("page one");
  dev.NewPage();
  EXPECT_FALSE(dev.PageHasContent());
  EXPECT_DOUBLE_EQ(dev.CurrentY(), 0);
  dev.Print("page two");
  EXPECT_TRUE(dev.EndDoc());
  ASSERT_EQ(dev.pages.size(), 2u);
  EXPECT_EQ(dev.pages[0].Lines(), std::vector<std::string>{"page one"});
  EXPECT_EQ(dev.pages[1].Lines(), std::vector<std::string>{"page two"});
  EXPECT_EQ(dev.documents_ended, 1);
  EXPECT_DOUBLE_EQ(dev.CurrentY(), 0);

  dev.fail_on_end = true;
  EXPECT_FALSE(dev.EndDoc());
  EXPECT_EQ(dev.documents_ended, 2);
}

TEST(RecordingDevice, OrientationAndScaleWindow) {
  RecordingDevice dev;
  EXPECT_EQ(dev.PageWidthTwips(), 11520);
  EXPECT_EQ(dev.PageHeightTwips(), 15120);
  dev.SetOrientation(2);
  EXPECT_EQ(dev.PageWidthTwips(), 15120);
  EXPECT_EQ(dev.PageHeightTwips(), 11520);
  dev.SetOrientation(7);  // anything else is portrait
  EXPECT_EQ(dev.Orientation(), 1);

  // A window of 100 by 100 units over the printable area, y running up.
  dev.SetScale(0, 100, 100, 0);
  EXPECT_EQ(dev.ScaleWidth(), 100);
  dev.Line(0, 100, 100, 0);
  dev.Circle(50, 50, 10);
  const auto& s = dev.pages[0].strokes;
  ASSERT_EQ(s.size(), 2u);
  EXPECT_DOUBLE_EQ(s[0].x1, 0);
  EXPECT_DOUBLE_EQ(s[0].y1, 0);
  EXPECT_DOUBLE_EQ(s[0].x2, 11520);
  EXPECT_DOUBLE_EQ(s[0].y2, 15120);
  EXPECT_EQ(s[1].kind, RecordingDevice::Stroke::kCircle);
  EXPECT_DOUBLE_EQ(s[1].x1, 5760);
  EXPECT_DOUBLE_EQ(s[1].y1, 7560);
  EXPECT_DOUBLE_EQ(s[1].x2, 1152);  // radius in x units

  // A degenerate window is refused; twips return with ScaleTwips.
  dev.SetScale(0, 0, 0, 10);
  EXPECT_EQ(dev.ScaleWidth(), 100);
  dev.ScaleTwips();
  EXPECT_EQ(dev.ScaleWidth(), 11520);
  dev.SetDrawWidth(3);
  dev.Line(0, 0, 10, 0);
  EXPECT_EQ(dev.pages[0].strokes.back().width, 3);
}

}  // namespace
}  // namespace platform
