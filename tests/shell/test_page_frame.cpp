#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/page_device.h"
#include "shell/page_frame.h"
#include "shell/settings.h"

namespace shell {
namespace {

using platform::RecordingDevice;

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

class PageFrame : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = Settings(); }
  void TearDown() override { Settings() = saved_; }

  // Header lines 1 to 5, which do not depend on the file line.
  static std::vector<std::string> HeadLines(const std::string& heading, const std::string& titleLine) {
    return {"     ", "     ", Blanks(31) + heading, titleLine, "     "};
  }

  InstallationSettings saved_;
};

TEST_F(PageFrame, HeaderBodyAndFooterLineByLine) {
  Settings().CompanyAddressBlock = {"Line one of the address", "Line two", "Line three"};
  RecordingDevice dev;
  PrintPageHeader(dev, "  Vapor Pressure Table ", "WATER.DTA", "Dec 03, 2026", "");
  dev.Print("Body line 1");
  dev.Print("Body line 2");
  PrintPageFooter(dev);
  ASSERT_TRUE(dev.EndDoc());

  std::vector<std::string> expected = HeadLines("Oxbrin Corporation", Blanks(30) + "Vapor Pressure Table");
  expected.push_back("File: WATER.DTA" + Blanks(41) + "Date: Dec 03, 2026" + Blanks(21));
  expected.push_back("Body line 1");
  expected.push_back("Body line 2");
  expected.push_back("Line one of the address");
  expected.push_back("Line two");
  expected.push_back("Line three");

  ASSERT_EQ(dev.pages.size(), 1u);
  EXPECT_EQ(dev.pages[0].Lines(), expected);
  EXPECT_EQ(dev.documents_ended, 1);

  const auto& t = dev.pages[0].texts;
  ASSERT_EQ(t.size(), expected.size());
  // Header in Courier New 12 point, the company line and the title bold.
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(t[i].font.name, "Courier New");
    EXPECT_EQ(t[i].font.size, 12.0);
    EXPECT_EQ(t[i].font.bold, i == 2 || i == 3) << "line " << i + 1;
  }
  // Lines run down from the top of the page, one line height apart.
  EXPECT_EQ(t[0].y, 0.0);
  EXPECT_NEAR(t[5].y, 5 * 12 * 20 * 1.133, 1e-6);
  EXPECT_EQ(t[6].font.size, 12.0);
  // Footer one inch above the bottom of the page, 10 point.
  EXPECT_EQ(t[8].x, 1.0);
  EXPECT_EQ(t[8].y, dev.PageHeightTwips() - 1440);
  EXPECT_EQ(t[9].x, 0.0);
  for (std::size_t i = 8; i < 11; ++i) {
    EXPECT_EQ(t[i].font.name, "Courier New");
    EXPECT_EQ(t[i].font.size, 10.0);
  }
}

TEST_F(PageFrame, FileLineVariants) {
  struct Case {
    std::string file, date, left, line;
  };
  const std::string date = "Date: Dec 03, 2026";
  const std::vector<Case> cases = {
      // No file name: only the left text before the date.
      {"", "Dec 03, 2026", "Temperature ", "Temperature " + Blanks(44) + date + Blanks(18)},
      {"   ", "Dec 03, 2026", "", Blanks(56) + date + Blanks(6)},
      // No date: the line stays as built.
      {"A.QDP", "", "", "File: A.QDP" + Blanks(80)},
      {"A.QDP", "  ", "x", "xFile: A.QDP" + Blanks(80)},
      // A name stops two blanks short of the date; a longer one is cut
      // there with its mark, or at the line's 80 columns without a date.
      {std::string(48, 'A'), "Dec 03, 2026", "", "File: " + std::string(48, 'A') + Blanks(2) + date + Blanks(60)},
      {std::string(49, 'A'), "Dec 03, 2026", "", "File: " + std::string(47, 'A') + "~" + Blanks(2) + date + Blanks(60)},
      {std::string(49, 'A'), "Dec 03, 2026", "     ",
       Blanks(5) + "File: " + std::string(42, 'A') + "~" + Blanks(2) + date + Blanks(60)},
      {std::string(74, 'A'), "", "", "File: " + std::string(74, 'A') + Blanks(80)},
      {std::string(90, 'A'), "", "", "File: " + std::string(73, 'A') + "~" + Blanks(80)},
  };
  for (const Case& c : cases) {
    RecordingDevice dev;
    PrintPageHeader(dev, "T", c.file, c.date, c.left);
    const auto lines = dev.pages[0].Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5], c.line) << "file '" << c.file << "' date '" << c.date << "'";
  }
}

TEST_F(PageFrame, TitleCentredOnEightyColumns) {
  struct Case {
    std::size_t title_length, indent;
  };
  // indent = 40 - n/2, halves to even, at least 1.
  for (const Case& c : {Case{1, 40}, Case{3, 38}, Case{5, 38}, Case{20, 30}, Case{77, 2}, Case{78, 1},
                        Case{79, 1}, Case{100, 1}}) {
    RecordingDevice dev;
    const std::string title(c.title_length, 'T');
    PrintPageHeader(dev, title, "", "", "");
    EXPECT_EQ(dev.pages[0].Lines()[3], Blanks(c.indent) + title) << c.title_length;
  }
}

TEST_F(PageFrame, UsesTheInstalledSettings) {
  Settings().CompanyHeading = "Other Heading Text";
  RecordingDevice dev;
  PrintPageHeader(dev, "Title", "", "", "");
  EXPECT_EQ(dev.pages[0].Lines()[2], Blanks(31) + "Other Heading Text");
}

TEST_F(PageFrame, PreparesAPortraitTwipsPageAndFooterIgnoresTheBodyScale) {
  RecordingDevice dev;
  dev.SetOrientation(2);
  dev.SetScale(0, 0, 100, 100);
  dev.SetFont("Arial", 8, true);
  PrintPageHeader(dev, "Title", "F", "D", "");
  EXPECT_EQ(dev.Orientation(), 1);
  EXPECT_EQ(dev.ScaleWidth(), dev.PageWidthTwips());
  EXPECT_EQ(dev.pages[0].texts[0].x, 0.0);
  EXPECT_EQ(dev.pages[0].texts[0].y, 0.0);
  EXPECT_FALSE(dev.Font().bold);
  EXPECT_EQ(dev.Font().name, "Courier New");

  // A body that draws in a scale of its own: the footer still lands one
  // inch above the bottom.
  dev.SetScale(0, 0, 10, 10);
  dev.Line(0, 0, 10, 10);
  PrintPageFooter(dev);
  const auto& t = dev.pages[0].texts;
  EXPECT_EQ(t[t.size() - 3].y, dev.PageHeightTwips() - 1440);
}

// The footer leaves the page open: the printout ends its page or its job.
TEST_F(PageFrame, FooterLeavesTheJobToThePrintout) {
  RecordingDevice dev;
  PrintPageHeader(dev, "Title", "", "", "");
  PrintPageFooter(dev);
  EXPECT_EQ(dev.documents_ended, 0);
  EXPECT_EQ(dev.pages.size(), 1u);
}

}  // namespace
}  // namespace shell
