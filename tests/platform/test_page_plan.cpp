// The page planner from tables of heights, without a device: where every
// line, foot line and figure row of a document stands, page by page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/page_plan.h"

namespace page_plan_test {

using platform::PagePlan;
using platform::PlanDocument;
using platform::PlanLine;
using platform::PlanRow;

// A letter page's printable height, a 12-point line's natural height and a
// 10-point one's.
constexpr double kPage = 15120.0;
constexpr double k12 = 272.0;
constexpr double k10 = 227.0;

PlanDocument Lines(int n, double pitch = 1.0) {
  PlanDocument doc;
  doc.page = kPage;
  doc.lines.assign(static_cast<std::size_t>(n), PlanLine{k12});
  doc.pitch = pitch;
  return doc;
}

// The bottom of the lowest line on page p.
double LinesEnd(const PlanDocument& doc, const PagePlan& plan, std::size_t p) {
  double end = 0;
  for (const auto& at : plan.pages[p].lines) end = std::max(end, at.y + doc.lines[at.line].height);
  return end;
}

TEST(PagePlan, OnOnePageAtItsPitchOrCloserElseOverPagesAtItsOwn) {
  // 59 lines at 0.94 fill a page of 15120 twips; 61 need a little less;
  // 63 would need less than 0.9 and go on to a second page at 0.94.
  struct Case {
    int lines;
    std::size_t pages;
    double least, most;
  } cases[] = {{50, 1, 0.94, 0.94}, {61, 1, 0.9, 0.94 - 1e-3}, {63, 2, 0.94, 0.94}};
  for (const Case& c : cases) {
    PlanDocument doc = Lines(c.lines, 0.94);
    doc.heading = 2;
    const PagePlan plan = platform::PlanPages(doc);
    EXPECT_EQ(plan.pages.size(), c.pages) << c.lines;
    EXPECT_GE(plan.pitch, c.least) << c.lines;
    EXPECT_LE(plan.pitch, c.most) << c.lines;
    std::size_t placed = 0;
    for (std::size_t p = 0; p < plan.pages.size(); ++p) {
      EXPECT_LE(LinesEnd(doc, plan, p), kPage) << c.lines;
      placed += plan.pages[p].lines.size() - (p > 0 ? 2 : 0);  // the heading's repeat apart
    }
    EXPECT_EQ(placed, static_cast<std::size_t>(c.lines));
  }
}

// A last line set large keeps its whole height at any pitch: 55 lines at
// 0.9 and a last one of 1624.9 twips end at 15,088.9 of the page's 15,119,
// so they stand on one page, as close as that needs.
TEST(PagePlan, ALastLineOfWholeHeightIsNotCountedAsPitched) {
  PlanDocument doc = Lines(55, 0.94);
  doc.lines.push_back({1624.9, false, true});
  const PagePlan plan = platform::PlanPages(doc);
  ASSERT_EQ(plan.pages.size(), 1u);
  EXPECT_GE(plan.pitch, platform::kLeastLinePitch);
  EXPECT_LT(plan.pitch, 0.91);
  EXPECT_LE(LinesEnd(doc, plan, 0), kPage - 1 + 1e-6);
}

// The address block of the tool pages, one inch above the bottom: on every
// page there, the lines ending a blank line of its size above it. The
// thermo-compressor sheet's, no higher than eleven twelfths of the page: on
// one page after the lines, on following pages ending at their bottom, as
// a foot without a place does.
TEST(PagePlan, AFootKeepsABlankLineOfItsSizeAboveIt) {
  struct Case {
    double foot_top;
    bool every_page;
    int lines;
    std::size_t pages;
    std::vector<double> foot_y;  // the address block's first line on each page
  } cases[] = {
      // 49 lines end 227 twips above the block at their height; 50 fit
      // closer; 56 go over.
      {kPage - 1440, true, 49, 1, {kPage - 1440}},
      {kPage - 1440, true, 50, 1, {kPage - 1440}},
      {kPage - 1440, true, 56, 2, {kPage - 1440, kPage - 1440}},
      {kPage * 11 / 12, false, 20, 1, {kPage * 11 / 12}},
      {kPage * 11 / 12, false, 70, 2, {kPage - 1 - 3 * k10, kPage - 1 - 3 * k10}},
      // A foot without a place (the registration's): at the bottom of every
      // page of a longer document.
      {0, true, 70, 2, {kPage - 1 - 3 * k10, kPage - 1 - 3 * k10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines << (c.every_page ? " every page" : ""));
    PlanDocument doc = Lines(c.lines);
    doc.heading = 3;
    doc.foot.assign(3, PlanLine{k10});
    doc.foot_top = c.foot_top;
    doc.foot_top_every_page = c.every_page;
    const PagePlan plan = platform::PlanPages(doc);
    ASSERT_EQ(plan.pages.size(), c.pages);
    for (std::size_t p = 0; p < c.pages; ++p) {
      const auto& foot = plan.pages[p].foot;
      ASSERT_EQ(foot.size(), 3u);
      EXPECT_NEAR(foot[0].y, c.foot_y[p], 1e-6) << p;
      EXPECT_NEAR(foot[2].y - foot[0].y, 2 * k10 * (c.pages == 1 ? 1.0 : plan.pitch), 1e-6) << p;
      EXPECT_LE(LinesEnd(doc, plan, p), foot[0].y - k10 + 1e-6) << p;
    }
    EXPECT_GE(plan.pitch, platform::kLeastLinePitch);
  }
}

// The preliminary drawings: a heading of 12-point lines over a grid of three
// rows, each 3780 twips high, at their places 4536 twips apart from 1716
// down, and a fourth (a second sheet's top row) that starts a page of its
// own. The heading's own lines keep the rows at their places; a longer
// heading moves the top row down under it, and the rows under it keep their
// spacing from it as far as the page allows, else share the room left
// evenly (never closer than the figure's gap); a row that does not fit goes
// on under the repeated heading, the first of a page in the top row's place
// or under the heading, the next ones at their spacing from it.
TEST(PagePlan, TheRowsOfAGridStandUnderTheHeadingEvenlyAndGoOnWhole) {
  const double gap = k12 / 4;
  const std::vector<PlanRow> grid = {
      {1716, 3780, 1716}, {6252, 3780, 1716}, {10788, 3780, 1716}, {1716, 3780, 1716, true}};
  struct Row {
    std::size_t page;
    double top;
  };
  struct Case {
    int heading;
    std::vector<Row> rows;
  } cases[] = {
      {5, {{0, 1716}, {0, 6252}, {0, 10788}, {1, 1716}}},
      {6, {{0, 1716}, {0, 6252}, {0, 10788}, {1, 1716}}},
      // Lowered by 256 twips: the others with it.
      {7, {{0, 1972}, {0, 6508}, {0, 11044}, {1, 1972}}},
      // Lowered by 1072: the page has 992 twips for the two gaps of 756.
      {10, {{0, 2788}, {0, 7064}, {0, 11340}, {1, 2788}}},
      {13, {{0, 3604}, {0, 7472}, {0, 11340}, {1, 3604}}},
      // Three rows no longer fit at the least gap: the third goes on, under
      // the whole heading repeated.
      {14, {{0, 3876}, {0, 8412}, {1, 3876}, {2, 3876}}},
      // A heading longer than a page (its short form, three lines, on the
      // second): the rows follow its end there, at their spacing.
      {60, {{1, 8 * k12 + gap}, {1, 6780}, {1, 11316}, {2, 1716}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heading << " heading lines");
    PlanDocument doc = Lines(c.heading);
    doc.heading = static_cast<std::size_t>(c.heading);
    doc.short_heading = 3;
    doc.figure.rows = grid;
    doc.figure.gap = gap;
    const PagePlan plan = platform::PlanPages(doc);
    std::vector<Row> got;
    for (std::size_t p = 0; p < plan.pages.size(); ++p) {
      std::vector<double> gaps;
      for (const auto& row : plan.pages[p].rows) {
        EXPECT_EQ(row.row, got.size());
        if (!got.empty() && got.back().page == p) gaps.push_back(row.top - got.back().top - grid[row.row - 1].height);
        got.push_back({p, row.top});
        EXPECT_LE(row.top + grid[row.row].height, kPage + 0.5) << row.row;
        EXPECT_GE(row.top, LinesEnd(doc, plan, p) + gap - 1e-6) << row.row;
      }
      // No two rows glued while the next gap stays wide.
      for (double g : gaps) {
        EXPECT_NEAR(g, gaps.front(), 1) << p;
        EXPECT_GE(g, gap - 1e-6) << p;
      }
    }
    ASSERT_EQ(got.size(), c.rows.size());
    for (std::size_t r = 0; r < got.size(); ++r) {
      EXPECT_EQ(got[r].page, c.rows[r].page) << r;
      EXPECT_NEAR(got[r].top, c.rows[r].top, 1e-6) << r;
    }
    EXPECT_EQ(plan.pages.size(), c.rows.back().page + 1);
    EXPECT_EQ(plan.pitch, 1.0);
  }
  // At their places, exactly: the pages of the template's heading move by
  // not a bit.
  PlanDocument doc = Lines(5);
  doc.heading = 5;
  doc.figure.rows = grid;
  doc.figure.gap = gap;
  const PagePlan plan = platform::PlanPages(doc);
  for (const auto& row : plan.pages[0].rows) EXPECT_EQ(row.top, grid[row.row].top);
  EXPECT_EQ(plan.pages[1].rows[0].top, grid[3].top_following);
}

// A chart of 5289 twips under a table, over the tool pages' address block:
// under the table where it fits with a blank line of the block's size below
// it, else on a page of its own under the repeated heading, at its size.
TEST(PagePlan, AChartStandsUnderItsTableOrOnAPageOfItsOwn) {
  struct Case {
    int lines;
    std::size_t page;
    double top;
  } cases[] = {{20, 0, 20 * k12}, {30, 0, 30 * k12}, {31, 1, 6 * k12}, {60, 1, 17 * k12}};
  for (const Case& c : cases) {
    PlanDocument doc = Lines(c.lines);
    doc.heading = 6;
    doc.short_heading = 4;
    doc.foot.assign(3, PlanLine{k10});
    doc.foot_top = kPage - 1440;
    doc.figure.rows = {{0, 5289, 0}};
    const PagePlan plan = platform::PlanPages(doc);
    ASSERT_EQ(plan.pages.size(), c.page + 1) << c.lines;
    ASSERT_EQ(plan.pages[c.page].rows.size(), 1u) << c.lines;
    EXPECT_NEAR(plan.pages[c.page].rows[0].top, c.top, 1e-6) << c.lines;
    EXPECT_LE(c.top + 5289, kPage - 1440 - k10 + 1e-6) << c.lines;
  }
}

// A figure's title goes with its first row: to the next page where the row
// does not fit under the lines, the blank line above the title left out at
// the top of that page.
TEST(PagePlan, AFiguresTitleGoesWithItsFirstRow) {
  for (int body : {10, 45}) {
    PlanDocument doc = Lines(body);
    doc.heading = 2;
    doc.lines.push_back({k12, false, false, true});
    doc.lines.push_back({k12});
    doc.figure.rows = {{kPage / 2, kPage / 2 - 1, 0}};
    doc.figure.title = 2;
    const PagePlan plan = platform::PlanPages(doc);
    const auto& last = plan.pages.back();
    ASSERT_EQ(last.rows.size(), 1u) << body;
    std::vector<std::size_t> lines;
    for (const auto& at : last.lines) lines.push_back(at.line);
    if (body == 10) {
      EXPECT_EQ(plan.pages.size(), 1u);
      EXPECT_EQ(last.rows[0].top, kPage / 2);
    } else {
      EXPECT_EQ(lines, (std::vector<std::size_t>{0, 1, static_cast<std::size_t>(body) + 1}));
      EXPECT_NEAR(last.rows[0].top, 3 * k12, 1e-6);
    }
  }
}

}  // namespace page_plan_test
