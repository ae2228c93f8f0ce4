// Lines set over as many pages as they need: one page where the lines need
// not come closer than 0.9 of their height, else following pages at the
// document's own pitch, each with the heading repeated at its top and the
// foot at its bottom, a block that goes on over lines kept on one page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/page_checks.h"
#include "platform/paged_lines.h"

namespace {

using platform::PageLine;
using platform::PagedLines;
using platform::RecordingDevice;

// A letter page's printable height and a 12-point line's natural height.
constexpr double kPage = 15120.0;
constexpr double k12 = 12 * 20 * 1.133;

PagedLines Numbered(int lines, std::size_t heading = 2) {
  PagedLines doc;
  for (int i = 1; i <= lines; ++i) doc.lines.push_back({"line " + std::to_string(i)});
  doc.heading = heading;
  return doc;
}

std::vector<std::string> PageTexts(const RecordingDevice& d, std::size_t page) {
  std::vector<std::string> out;
  for (const auto& t : d.pages[page].texts) out.push_back(t.text);
  return out;
}

TEST(PagedLines, OnePageAtItsPitchOrAsMuchCloserAsItNeeds) {
  // 50 lines fit at 0.94; 60 need a little less; 63 would need less than
  // 0.9 and go on to a second page at 0.94.
  struct Case {
    int lines;
    int pages;
    double least, most;
  } cases[] = {{50, 1, 0.94, 0.94}, {60, 1, 0.9, 0.94}, {63, 2, 0.94, 0.94}};
  for (const Case& c : cases) {
    RecordingDevice d;
    const platform::PagedLayout layout = platform::PrintPagedLines(d, Numbered(c.lines));
    EXPECT_EQ(layout.pages, c.pages) << c.lines;
    EXPECT_EQ(static_cast<int>(d.pages.size()), c.pages) << c.lines;
    EXPECT_GE(layout.pitch, c.least) << c.lines;
    EXPECT_LE(layout.pitch, c.most) << c.lines;
    EXPECT_NEAR(test_support::LeastLinePitch(d), layout.pitch, 1e-9) << c.lines;
    EXPECT_EQ(test_support::PastThePaper(d), "") << c.lines;
  }
}

TEST(PagedLines, AFootWithAPlaceStaysThereOnEveryPage) {
  // A foot one inch above the bottom (the tool pages'): a document whose
  // lines end a blank line of the foot's size above it at no less than 0.9
  // of their height is one page, the foot in its place; a longer one goes on
  // to a second page rather than push the foot down, the foot in its place
  // on both.
  const double top = kPage - 1440;
  for (int lines : {40, 54, 55, 70}) {
    PagedLines doc = Numbered(lines);
    doc.pitch = 1.0;
    doc.foot = {{"address 1", 10, false, false, false, 1}, {"address 2", 10, false, false, false, 1}};
    doc.foot_top = top;
    RecordingDevice d;
    const platform::PagedLayout layout = platform::PrintPagedLines(d, doc);
    EXPECT_EQ(layout.pages, lines <= 54 ? 1 : 2) << lines;
    for (const auto& page : d.pages) {
      ASSERT_GE(page.texts.size(), 2u);
      const auto& address = page.texts[page.texts.size() - 2];
      EXPECT_EQ(address.text, "address 1") << lines;
      EXPECT_EQ(address.y, top) << lines;
      EXPECT_EQ(address.x, 1) << lines;
      for (const auto& t : page.texts) {
        if (t.text.starts_with("line ")) {
          EXPECT_LE(t.y + k12, top - test_support::NaturalHeight(10) + 1e-6) << lines << " " << t.text;
        }
      }
    }
    EXPECT_GE(test_support::LeastLinePitch(d), platform::kLeastLinePitch) << lines;
  }
}

TEST(PagedLines, APitchAskedBelowTheLeastIsTheLeast) {
  // However close a document asks its lines to be set, they come no closer
  // than 0.9 of their height, on one page or several.
  for (int lines : {40, 200}) {
    PagedLines doc = Numbered(lines);
    doc.pitch = 0.5;
    RecordingDevice d;
    const platform::PagedLayout layout = platform::PrintPagedLines(d, doc);
    EXPECT_EQ(layout.pitch, platform::kLeastLinePitch) << lines;
    EXPECT_NEAR(test_support::LeastLinePitch(d), platform::kLeastLinePitch, 1e-9) << lines;
    EXPECT_EQ(test_support::PastThePaper(d), "") << lines;
  }
}

TEST(PagedLines, FollowingPagesRepeatTheHeadingAndCarryTheFoot) {
  PagedLines doc = Numbered(130, 3);
  doc.foot = {{" ", 10}, {"address 1", 10}, {"address 2", 10}};
  RecordingDevice d;
  const platform::PagedLayout layout = platform::PrintPagedLines(d, doc);
  ASSERT_GE(layout.pages, 3);
  EXPECT_GE(test_support::LeastLinePitch(d), platform::kLeastLinePitch);
  EXPECT_EQ(test_support::PastThePaper(d), "");
  for (std::size_t p = 0; p < d.pages.size(); ++p) {
    const std::vector<std::string> texts = PageTexts(d, p);
    ASSERT_GE(texts.size(), 6u);
    EXPECT_EQ(texts[0], "line 1") << p;
    EXPECT_EQ(texts[2], "line 3") << p;
    EXPECT_EQ(texts.back(), "address 2") << p;
    // The foot stands at the bottom of every page.
    EXPECT_GT(d.pages[p].texts.back().y, kPage - 3 * k12) << p;
  }
  // Every line once, the heading's repeats apart.
  const std::vector<std::string> texts = test_support::TextsWithoutRepeats(d);
  for (int i = 1; i <= 130; ++i)
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "line " + std::to_string(i)), 1) << i;
}

TEST(PagedLines, ABlockThatGoesOnOverLinesStaysOnOnePage) {
  PagedLines doc = Numbered(57, 0);
  // Lines 57 to 61 are one block: the first page has room for 59 lines, so
  // the whole block goes on to the second page.
  for (int i = 58; i <= 61; ++i) doc.lines.push_back({"line " + std::to_string(i), 12, false, true});
  doc.lines.push_back({"line 62"});
  doc.lines.push_back({"line 63"});
  RecordingDevice d;
  ASSERT_EQ(platform::PrintPagedLines(d, doc).pages, 2);
  EXPECT_EQ(PageTexts(d, 0).back(), "line 56");
  EXPECT_EQ(PageTexts(d, 1).front(), "line 57");
}

TEST(PagedLines, ALongBlockStartsWhereThePageStandsTwoLinesOnEachSide) {
  // A block of more than a third of a page after `before` lines: it starts
  // on the first page (59 lines have room there) and goes on over the break,
  // at least two of its lines on each side; where fewer than two would stand
  // on the first page, it starts on the second.
  struct Case {
    int before, block;
    int on_first;  // the block's lines on the first page
  } cases[] = {{40, 30, 19}, {40, 20, 18}, {57, 30, 2}, {58, 30, 0}, {10, 60, 49}};
  for (const Case& c : cases) {
    PagedLines doc = Numbered(c.before, 0);
    for (int i = 1; i <= c.block; ++i) doc.lines.push_back({"block " + std::to_string(i), 12, false, i > 1});
    for (int i = 1; i <= 5; ++i) doc.lines.push_back({"after " + std::to_string(i)});
    RecordingDevice d;
    ASSERT_GE(platform::PrintPagedLines(d, doc).pages, 2) << c.before;
    int first = 0;
    for (const std::string& t : PageTexts(d, 0)) first += t.starts_with("block ");
    EXPECT_EQ(first, c.on_first) << c.before << " " << c.block;
    EXPECT_EQ(PageTexts(d, 0).size(), static_cast<std::size_t>(c.before + c.on_first)) << c.before;
    EXPECT_EQ(test_support::PagesLeftEmpty(d), "") << c.before;
  }
}

TEST(PagedLines, WhatIsTooLongForAPageStillPrintsWholeAndEnds) {
  // A heading longer than a page (a text read from a file) and a block
  // longer than a page: everything is printed, once, on as many pages as it
  // takes; a following page repeats only as much heading as takes a third
  // of it.
  PagedLines doc;
  for (int i = 1; i <= 80; ++i) doc.lines.push_back({"head " + std::to_string(i), 12, false, i > 1});
  for (int i = 1; i <= 150; ++i) doc.lines.push_back({"body " + std::to_string(i), 10, false, i > 1});
  doc.heading = 80;
  doc.short_heading = 30;
  RecordingDevice d;
  const platform::PagedLayout layout = platform::PrintPagedLines(d, doc);
  EXPECT_GE(layout.pages, 4);
  EXPECT_GE(test_support::LeastLinePitch(d), platform::kLeastLinePitch);
  EXPECT_EQ(test_support::PastThePaper(d), "");
  int body = 0;
  for (const std::string& t : test_support::TextsWithoutRepeats(d)) body += t.starts_with("body ");
  EXPECT_EQ(body, 150);
  for (std::size_t p = 1; p < d.pages.size(); ++p) {
    const auto& first = d.pages[0].texts;
    const auto& texts = d.pages[p].texts;
    double repeat_end = 0;
    for (std::size_t k = 0; k < texts.size() && texts[k].text == first[k].text; ++k) repeat_end = texts[k].y + k12;
    EXPECT_GT(repeat_end, 0) << p;
    EXPECT_LE(repeat_end, kPage / 3) << p;
  }
}

TEST(PagedLines, AHeadingTooTallForAThirdOfThePageRepeatsItsShortForm) {
  // A heading of two lines and a text of 30 lines that goes on from the
  // second: more than a third of the page, so a following page repeats the
  // heading's short form, the title alone; a heading of the two lines alone
  // repeats whole.
  for (int user_lines : {30, 0}) {
    PagedLines doc;
    doc.lines = {{"title"}, {"item"}};
    for (int i = 1; i <= user_lines; ++i) doc.lines.push_back({"user " + std::to_string(i), 12, false, i > 1});
    doc.heading = doc.lines.size();
    doc.short_heading = 1;
    for (int i = 1; i <= 80; ++i) doc.lines.push_back({"body " + std::to_string(i)});
    RecordingDevice d;
    ASSERT_GE(platform::PrintPagedLines(d, doc).pages, 2);
    const std::vector<std::string> second = PageTexts(d, 1);
    ASSERT_GE(second.size(), 3u);
    EXPECT_EQ(second[0], "title");
    if (user_lines > 0) {
      EXPECT_TRUE(second[1].starts_with("body ")) << second[1];
    } else {
      EXPECT_EQ(second[1], "item");
    }
  }
}

// A figure of one row from `top` to the page's bottom that notes where it
// was drawn.
struct Figure {
  int page = -1;
  double top = 0;
};
platform::PageFigure FigureAt(double top, Figure& drawn, std::size_t title = 0) {
  platform::PageFigure figure;
  figure.rows = {{top, kPage - top, 0}};
  figure.title = title;
  figure.draw = [&drawn](platform::PageDevice& d, std::size_t, double at) {
    drawn.page = static_cast<int>(static_cast<RecordingDevice&>(d).pages.size()) - 1;
    drawn.top = at;
  };
  return figure;
}

TEST(PagedLines, AFigureStandsUnderTheLinesOrOnAPageOfItsOwn) {
  // A figure from half the page to its bottom: where the lines fit above it
  // at no less than 0.9 of their height, it stands at its place; else it
  // stands right under the lines of the page they end on where it fits
  // there, or on a page of its own after the repeated heading, at its size.
  struct Case {
    int lines;
    int pages;
    int figure_page;
  } cases[] = {{30, 1, 0}, {40, 2, 1}, {70, 2, 1}, {100, 3, 2}};
  for (const Case& c : cases) {
    PagedLines doc = Numbered(c.lines);
    Figure drawn;
    doc.figure = FigureAt(kPage / 2, drawn);
    RecordingDevice d;
    const platform::PagedLayout layout = platform::PrintPagedLines(d, doc);
    EXPECT_EQ(layout.pages, c.pages) << c.lines;
    EXPECT_EQ(drawn.page, c.figure_page) << c.lines;
    const double text_end = d.pages.back().texts.back().y + k12;
    EXPECT_LE(text_end, drawn.top + 1e-6) << c.lines;
    if (c.pages == 1) {
      EXPECT_EQ(drawn.top, kPage / 2) << c.lines;
    } else {
      EXPECT_NEAR(drawn.top, text_end, 1) << c.lines;
    }
    EXPECT_GE(test_support::LeastLinePitch(d), platform::kLeastLinePitch) << c.lines;
    EXPECT_EQ(test_support::PastThePaper(d), "") << c.lines;
  }
}

TEST(PagedLines, AFiguresTitleGoesWithIt) {
  // 45 lines and a title: the lines fill the first page beyond the figure's
  // top, so the title stands over the figure on the second, under the
  // repeated heading.
  PagedLines doc = Numbered(45);
  doc.lines.push_back({" "});
  doc.lines.push_back({"FIGURE"});
  Figure drawn;
  doc.figure = FigureAt(kPage / 2, drawn, 2);
  RecordingDevice d;
  ASSERT_EQ(platform::PrintPagedLines(d, doc).pages, 2);
  EXPECT_EQ(PageTexts(d, 1), (std::vector<std::string>{"line 1", "line 2", "FIGURE"}));
  EXPECT_EQ(drawn.page, 1);
}

TEST(PagedLines, BlankLinesAtTheEndMayStandInTheRoomKeptBelow) {
  // 25 lines above half the page and 25 blank lines after them: one page,
  // at its own pitch, every line printed; a document too long for that
  // page leaves the blank lines out.
  for (int lines : {25, 70}) {
    PagedLines doc = Numbered(lines);
    for (int i = 0; i < 25; ++i) doc.lines.push_back({" "});
    Figure drawn;
    doc.figure = FigureAt(kPage / 2, drawn);
    RecordingDevice d;
    const platform::PagedLayout layout = platform::PrintPagedLines(d, doc);
    EXPECT_EQ(layout.pages, lines == 25 ? 1 : 2) << lines;
    EXPECT_EQ(layout.pitch, 0.94) << lines;
    EXPECT_EQ(d.pages.back().texts.back().text, lines == 25 ? " " : "line 70") << lines;
    EXPECT_EQ(test_support::PastThePaper(d), "") << lines;
  }
}

}  // namespace
