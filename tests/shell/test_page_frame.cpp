#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/page_checks.h"
#include "platform/page_device.h"
#include "platform/printout.h"
#include "platform/template_page.h"
#include "shell/page_frame.h"

namespace shell {
namespace {

using platform::RecordingDevice;

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// A recording device whose printable page has the given portrait size.
class Paper : public RecordingDevice {
 public:
  Paper(double w, double h) : w_(w), h_(h) {}

 protected:
  double PortraitWidthTwips() const override { return w_; }
  double PortraitHeightTwips() const override { return h_; }

 private:
  double w_, h_;
};

class PageFrame : public ::testing::Test {
 protected:
  // The tool page of the context's installation texts, dated `date`.
  platform::TemplatePage Page(platform::PageDevice& dev, const std::string& title, const std::string& file,
                              const std::string& date, const std::string& left) {
    context_.date = date;
    return ToolPage(dev, context_, title, file, left);
  }

  // Header lines 1 to 5, which do not depend on the file line.
  static std::vector<std::string> HeadLines(const std::string& heading, const std::string& titleLine) {
    return {"     ", "     ", Blanks(31) + heading, titleLine, "     "};
  }

  // The first page's lines of a frame without a body.
  std::vector<std::string> Framed(const std::string& title, const std::string& file, const std::string& date,
                                  const std::string& left) {
    RecordingDevice dev;
    platform::PrintPage(dev, Page(dev, title, file, date, left));
    return dev.pages[0].Lines();
  }

  platform::PrintContext context_;
};

TEST_F(PageFrame, HeaderBodyAndFooterLineByLine) {
  context_.installation.CompanyAddressBlock = {"Line one of the address", "Line two", "Line three"};
  RecordingDevice dev;
  platform::TemplatePage page = Page(dev, "  Vapor Pressure Table ", "WATER.DTA", "Dec 03, 2026", "");
  EXPECT_EQ(page.Add("Body line 1"), kPageHeaderLines + 1);
  page.Add("Body line 2");
  platform::PrintPage(dev, page);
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
  // Header and body in Courier New 12 point, the company line and the title
  // bold.
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(t[i].font.name, "Courier New");
    EXPECT_EQ(t[i].font.size, 12.0);
    EXPECT_EQ(t[i].font.bold, i == 2 || i == 3) << "line " << i + 1;
    EXPECT_EQ(t[i].x, 0.0);
  }
  // Lines run down from the top of the page, one line height apart.
  EXPECT_EQ(t[0].y, 0.0);
  EXPECT_NEAR(t[5].y, 5 * 12 * 20 * 1.133, 1e-6);
  EXPECT_NEAR(t[7].y, 7 * 12 * 20 * 1.133, 1e-6);
  // Footer one inch above the bottom of the page, 10 point, its first line
  // one twip from the left edge.
  EXPECT_EQ(t[8].x, 1.0);
  EXPECT_EQ(t[8].y, dev.PageHeightTwips() - 1440);
  EXPECT_EQ(t[9].x, 0.0);
  EXPECT_NEAR(t[10].y, dev.PageHeightTwips() - 1440 + 2 * 10 * 20 * 1.133, 1e-6);
  for (std::size_t i = 8; i < 11; ++i) {
    EXPECT_EQ(t[i].font.name, "Courier New");
    EXPECT_EQ(t[i].font.size, 10.0);
    EXPECT_FALSE(t[i].font.bold);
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
    const auto lines = Framed("T", c.file, c.date, c.left);
    ASSERT_EQ(lines.size(), 6u + 3u);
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
    const std::string title(c.title_length, 'T');
    EXPECT_EQ(Framed(title, "", "", "")[3], Blanks(c.indent) + title) << c.title_length;
  }
}

TEST_F(PageFrame, UsesTheContextsInstallationTexts) {
  context_.installation.CompanyHeading = "Other Heading Text";
  context_.installation.CompanyAddressBlock = {"A", "B", "C"};
  const auto lines = Framed("Title", "", "", "");
  EXPECT_EQ(lines[2], Blanks(31) + "Other Heading Text");
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(PageFrame, PreparesAPortraitTwipsPage) {
  RecordingDevice dev;
  dev.SetOrientation(2);
  dev.SetScale(0, 0, 100, 100);
  dev.SetFont("Arial", 8, true);
  const platform::TemplatePage page = Page(dev, "Title", "F", "D", "");
  EXPECT_EQ(dev.Orientation(), 1);
  EXPECT_EQ(dev.ScaleWidth(), dev.PageWidthTwips());
  // The footer's place is the portrait page's.
  EXPECT_EQ(page.foot_top, dev.PageHeightTwips() - 1440);
  platform::PrintPage(dev, page);
  EXPECT_EQ(dev.pages[0].texts[0].x, 0.0);
  EXPECT_EQ(dev.pages[0].texts[0].y, 0.0);
  EXPECT_EQ(dev.pages[0].texts[0].font.name, "Courier New");
  EXPECT_FALSE(dev.pages[0].texts[0].font.bold);
}

// Printing the page leaves the job open: the printout ends it.
TEST_F(PageFrame, PrintingLeavesTheJobToThePrintout) {
  RecordingDevice dev;
  platform::PrintPage(dev, Page(dev, "Title", "", "", ""));
  EXPECT_EQ(dev.documents_ended, 0);
  EXPECT_EQ(dev.pages.size(), 1u);
}

// A body of `lines` numbered lines on a letter or an A4 page. Every page
// has the header at its top and the address block one inch above its
// bottom, with no body text reaching below the block's top; every body
// line stands once, in order, at its natural height. A body that fits one
// page above the block keeps the block there; one that reaches lower but
// fits the page pushes the block down below it, never under it.
TEST_F(PageFrame, ABodyGoesOnOverPagesEachWithTheHeaderAndTheFoot) {
  context_.installation.CompanyAddressBlock = {"Address one", "Address two", "Address three"};
  const struct {
    const char* paper;
    double w, h;
    int lines;
    std::size_t pages;
    bool closer;  // a one-page body set closer to end above the block
  } cases[] = {
      {"letter", 11520, 15120, 43, 1, false}, {"letter", 11520, 15120, 44, 1, true},
      {"letter", 11520, 15120, 140, 4, false}, {"A4", 11906, 16838, 49, 1, false},
      {"A4", 11906, 16838, 50, 1, true},      {"A4", 11906, 16838, 140, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.paper << ", " << c.lines << " lines");
    Paper dev(c.w, c.h);
    platform::TemplatePage page = Page(dev, "Title", "F.DTA", "Dec 03, 2026", "");
    for (int i = 1; i <= c.lines; ++i) page.Add("     Body " + std::to_string(i));
    platform::PrintPage(dev, page);
    ASSERT_EQ(dev.pages.size(), c.pages);
    const double foot_top = c.h - 1440;
    const auto first = dev.pages[0].Lines();
    std::vector<std::string> body;
    for (const auto& p : dev.pages) {
      const auto lines = p.Lines();
      ASSERT_GE(lines.size(), 6u + 3u);
      EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
                std::vector<std::string>(first.begin(), first.begin() + 6));
      const auto& t = p.texts;
      const auto& address = t[t.size() - 3];
      EXPECT_EQ(address.text, "Address one");
      EXPECT_EQ(t.back().text, "Address three");
      EXPECT_EQ(address.y, foot_top);
      // The body ends a blank line of the address block's size above it.
      for (std::size_t k = 6; k + 3 < t.size(); ++k) {
        EXPECT_LE(t[k].y + test_support::NaturalHeight(12), address.y - test_support::NaturalHeight(10) + 1e-6)
            << t[k].text;
        body.push_back(t[k].text);
      }
    }
    ASSERT_EQ(body.size(), static_cast<std::size_t>(c.lines));
    for (int i = 1; i <= c.lines; ++i) EXPECT_EQ(body[static_cast<std::size_t>(i - 1)], "     Body " + std::to_string(i));
    if (c.closer) {
      EXPECT_LT(test_support::LeastLinePitch(dev), 1.0);
      EXPECT_GE(test_support::LeastLinePitch(dev), platform::kLeastLinePitch);
    } else {
      EXPECT_NEAR(test_support::LeastLinePitch(dev), 1.0, 1e-9);
    }
    EXPECT_EQ(test_support::PastThePaper(dev, c.w, c.h), "");
  }
}

}  // namespace
}  // namespace shell
