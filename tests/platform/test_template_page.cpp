// The page model: numbered template lines and the lines their texts go on
// in, the blank lines that give way to them, the heading a following page
// repeats and the foot, as the page planner gets them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/template_page.h"

namespace template_page_test {

using platform::TemplatePage;

// Lines 1 to 10: "L1" ... "L10", blank where `blank` says.
TemplatePage Numbered(const std::vector<int>& blank) {
  TemplatePage page(10, 0);
  for (std::size_t n = 1; n <= 10; ++n) page[n] = "L" + std::to_string(n);
  for (int n : blank) page[static_cast<std::size_t>(n)] = " ";
  return page;
}

std::vector<std::string> Texts(const platform::PagedLines& paged) {
  std::vector<std::string> out;
  for (const auto& line : paged.lines) out.push_back(line.text);
  return out;
}

// Blank lines in two ranges give way, the first range first, one for each
// line the texts went on in over the whole page, never more: the page keeps
// its length while they last.
TEST(TemplatePage, BlankLinesGiveWayOneForEachLineAddedOverAllRanges) {
  struct Case {
    int added;
    std::vector<std::string> lines;
  } cases[] = {
      {0, {"L1", "a", " ", " ", "L5", "L6", " ", " ", "L9", "L10"}},
      {2, {"L1", "a", "a1", "a2", "L5", "L6", " ", " ", "L9", "L10"}},
      {3, {"L1", "a", "a1", "a2", "a3", "L5", "L6", " ", "L9", "L10"}},
      {4, {"L1", "a", "a1", "a2", "a3", "a4", "L5", "L6", "L9", "L10"}},
      {6, {"L1", "a", "a1", "a2", "a3", "a4", "a5", "a6", "L5", "L6", "L9", "L10"}},
  };
  for (const Case& c : cases) {
    TemplatePage page = Numbered({3, 4, 7, 8});
    std::vector<std::string> texts = {"a"};
    for (int i = 1; i <= c.added; ++i) texts.push_back("a" + std::to_string(i));
    page.Set(2, texts);
    page.GiveWay(3, 4);
    page.GiveWay(7, 8);
    EXPECT_EQ(page.Added(), static_cast<std::size_t>(c.added));
    EXPECT_EQ(page.Lines(), c.lines) << c.added;
    // The planner gets the same lines.
    EXPECT_EQ(Texts(page.Paged()), c.lines) << c.added;
  }
}

// The heading and the foot by template numbers: the heading counts the
// lines its texts went on in; the lead lines stand above line 1; unprinted
// lines are left out; the foot takes the lines from its first to the last,
// and the figure's title counts back from the last printed line.
TEST(TemplatePage, HeadingFootAndTitleByTemplateNumbers) {
  TemplatePage page = Numbered({9});
  page.lead = {{" "}};
  page.Set(2, {"L2", "L2 goes on", "and on"});
  page.Unprinted(1);
  page.KeepTogether(4, 6);
  page.Heading(3, 2);
  page.FigureTitle(7);
  page.Foot(10);
  const platform::PagedLines paged = page.Paged();
  EXPECT_EQ(Texts(paged), (std::vector<std::string>{" ", "L2", "L2 goes on", "and on", "L3", "L4", "L5", "L6", "L7",
                                                   "L8", " "}));
  EXPECT_EQ(paged.heading, 5u);
  EXPECT_EQ(paged.short_heading, 4u);
  ASSERT_EQ(paged.foot.size(), 1u);
  EXPECT_EQ(paged.foot[0].text, "L10");
  // Lines 7 and 8 (the blank line 9 after them is not the title's).
  EXPECT_EQ(paged.figure.title, 2u);
  // The lines that go on from another: a text's further lines and a block's.
  std::vector<bool> joined;
  for (const auto& line : paged.lines) joined.push_back(line.joined);
  EXPECT_EQ(joined, (std::vector<bool>{false, false, true, true, false, false, true, true, false, false, false}));
}

}  // namespace template_page_test
