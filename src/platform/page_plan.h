#pragma once
// The page planner: where every line, foot line and figure row of a printed
// document stands, page by page, from their heights alone. It touches no
// device, so a plan can be read and tested from a table of heights; the
// printer (platform::PrintPagedLines) measures the lines in the device's
// font and ships the plan to it.
//
// A document whose lines fit one page at no less than kLeastLinePitch of
// their natural height is set on one page, at its own pitch or as much
// closer as it needs; a longer one is never set closer: it goes on to
// following pages at its own pitch, each repeating the document's heading at
// its top and its foot at its bottom. A figure (a drawing, a chart, a grid
// of drawings) keeps its size: its rows stand at their own places under the
// lines, lower where the lines above reach them, and a row that does not fit
// goes on to the next page under the repeated heading.
#include <cstddef>
#include <vector>

namespace platform {

// The closest two lines of a page are ever set, as a share of their natural
// height: no document's own pitch goes below it.
inline constexpr double kLeastLinePitch = 0.9;

// One line as the planner sees it.
struct PlanLine {
  double height = 0;  // natural height, twips
  // Goes on from the line before it (a block kept together).
  bool joined = false;
  // Takes its whole natural height whatever the pitch.
  bool whole_height = false;
  // Holds nothing but blanks.
  bool blank = false;
};

// One row of a figure: the boxes (drawings) that stand side by side, taken
// as one. `top` is where the row stands on the page the figure starts on
// when nothing above it reaches it (twips from the page's top), `height`
// the room it takes below that. The rows of a figure are given in order,
// their tops ascending as they would stand one under the other on a page
// long enough for all. A row stands at its place, or lower where the lines
// or the row above it reach it; the rows after the first of a following
// page keep their spacing from that one.
struct PlanRow {
  double top = 0;
  double height = 0;
  // Where the row stands at the highest when it is the first row of a
  // following page (under a repeated heading, or under lines that went on
  // over pages).
  double top_following = 0;
};

struct PlanFigure {
  std::vector<PlanRow> rows;  // none: the document has no figure
  // The least room between the lines above the figure and its first row,
  // and between two rows.
  double gap = 0;
  // The document's last `title` lines are the figure's title: they go with
  // its first row.
  std::size_t title = 0;
};

struct PlanDocument {
  double page = 0;  // the page's height, twips
  std::vector<PlanLine> lines;
  // The first `heading` lines are the heading a following page repeats
  // whole where it takes at most a third of the page's room; else its first
  // `short_heading`, as many of them as take a third.
  std::size_t heading = 0, short_heading = 0;
  std::vector<PlanLine> foot;
  // Where the foot's first printed line stands, twips from the top (0: the
  // foot follows the lines on one page and ends at the page's bottom on
  // following pages). On one page it stands no higher than here;
  // `foot_top_every_page` keeps it here on following pages too, else it
  // ends at their bottom.
  double foot_top = 0;
  bool foot_top_every_page = true;
  // The share of their natural height the lines are set apart at, at most.
  double pitch = 0.94;
  PlanFigure figure;
};

// Where one line stands: its index in the document's lines (or foot), and
// the y of its top.
struct PlacedLine {
  std::size_t line = 0;
  double y = 0;
};

// Where one row of the figure stands: its index and the y of its top.
struct PlacedRow {
  std::size_t row = 0;
  double top = 0;
};

struct PlannedPage {
  std::vector<PlacedLine> lines;  // the repeated heading first
  std::vector<PlacedLine> foot;
  std::vector<PlacedRow> rows;
};

struct PagePlan {
  // The share of their natural height the lines are set apart at.
  double pitch = 0;
  // Where the last page's lines end (the next line's place), twips.
  double end_y = 0;
  std::vector<PlannedPage> pages;
};

// Plans the pages of `doc`. Every line and row is placed once (the
// heading's repeats apart), in order; blank lines at the end of a document
// that goes over pages, and blank lines at the top of a following page, are
// left out. On every page with a foot at a fixed place, the lines end a
// blank line of the foot's size above its first printed line.
PagePlan PlanPages(const PlanDocument& doc);

}  // namespace platform
