#pragma once
// The page planner: where every line, foot line and figure row of a printed
// document stands, page by page, from their heights alone. It touches no
// device, so a plan can be read and tested from a table of heights; the
// printer (platform::PrintPagedLines) measures the lines in the device's
// font and ships the plan to it.
//
// What a plan keeps, whatever the document:
// - Every line and every figure row is placed once, in order; the repeats
//   (the heading, the job's lines and a table's captions on following pages)
//   apart. Left out are only blank lines at the top of a following page,
//   blank lines at the end of a document that goes over pages, and blank
//   lines at the end of a one-page document that would pass its foot.
// - One page, or never closer: a document whose lines, foot and figure fit
//   one page with its lines at no less than kLeastLinePitch of their natural
//   height is set on one page, at its own pitch where that fits (a figure
//   standing lower under the lines comes first), else as much closer as it
//   needs. A document that goes over pages is set at its own pitch on every
//   page.
// - Nothing passes the foot or the paper: the printed lines of a page end a
//   blank line of the foot's size above the foot's first printed line (its
//   blank lines, where taller, taken as that room), and the figure rows of a
//   page end that blank line above it, or on the paper where the document
//   has no foot. Only a row taller than a whole page stands past it, alone
//   under its heading.
// - One place for the foot: where the document gives it one, the foot's
//   first printed line stands there on a one-page document, and on every
//   page of a longer one where `foot_top_every_page`, else at the bottom of
//   every page of a longer one. A foot without a place follows the lines of
//   a one-page document and ends at the bottom of every page of a longer one.
// - Every following page names the job: it starts with the heading (whole
//   where it takes at most a third of the page's room above the foot, else
//   its short form cut to that third), then the job's lines where the heading
//   repeated does not hold them and a blank line's room under them, then the
//   captions of a table whose rows it continues. No page holds only that
//   repeat, and no page is empty.
// - Blocks: a block of joined lines that takes at most a third of the page
//   goes on to the next page whole; a longer one starts where the page stands
//   and is broken with at least two of its lines on each side of the break
//   (where the page has room for that), never between a table's captions and
//   its first row.
// - Figures keep their size. A figure's rows stand each whole on one page,
//   the first (with the figure's title) at its place or lower under the
//   lines, the others keeping their spacing from the row above as the figure
//   gives it; where the page has not room for that spacing, the room left is
//   shared evenly among the gaps of the rows that fit, none less than the
//   figure's least gap. A row that does not fit goes on to the next page
//   under the repeat, at its place there or lower, and the rows after it
//   keep their spacing from it.
// - Linear time in the number of lines and rows.
#include <cstddef>
#include <vector>

namespace platform {

// The closest two lines of a page are ever set, as a share of their natural
// height: no document's own pitch goes below it.
inline constexpr double kLeastLinePitch = 0.9;

// The pitch a printed document's lines are set at unless it says otherwise:
// the data sheets' and requests' own.
inline constexpr double kSheetLinePitch = 0.94;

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
// the room it takes below that; the rows of a figure are given in order,
// each one's top below the row before it, and the room between two rows
// (the one's top less the other's bottom) is the spacing the figure keeps.
struct PlanRow {
  double top = 0;
  double height = 0;
  // Where the row stands at the highest when it is the first row of a
  // following page (under a repeated heading, or under lines that went on
  // over pages).
  double top_following = 0;
  // The row starts a page of its own (a second sheet of drawings), where it
  // stands at top_following.
  bool new_page = false;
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

// A table among the lines: its `captions` lines from `first` name its
// columns, and its rows run to line `end` (one past the last). A following
// page its rows go on to repeats the captions under the heading.
struct PlanTable {
  std::size_t first = 0, captions = 0, end = 0;
};

// How a document's lines are set apart and where its foot stands: the same
// for the page model (platform::TemplatePage), the printer and the planner.
struct PageRules {
  // The share of their natural height the lines are set apart at, at most.
  double pitch = kSheetLinePitch;
  // Where the foot's first printed line stands, twips from the top (0: it
  // has no place of its own; see PlanPages).
  double foot_top = 0;
  // A longer document's foot stands at foot_top on every page, not at the
  // bottom of each.
  bool foot_top_every_page = true;
};

// How a document goes on over pages, by the indexes of its printed lines.
struct PageLayout : PageRules {
  // The first `heading` lines are the heading a following page repeats
  // whole where it takes at most a third of the page's room; else its first
  // `short_heading`, as many of them as take a third.
  std::size_t heading = 0, short_heading = 0;
  // Lines [job_first, job_first + job_lines) name the job (the item line):
  // a following page repeats them under the heading where it does not hold
  // them.
  std::size_t job_first = 0, job_lines = 0;
  std::vector<PlanTable> tables;
};

struct PlanDocument : PageLayout {
  double page = 0;  // the page's height, twips
  std::vector<PlanLine> lines;
  std::vector<PlanLine> foot;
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
  std::vector<PlacedLine> lines;  // the repeats first
  // The number of lines at the start of `lines` that repeat lines of an
  // earlier page (the heading, the job's lines, a table's captions).
  std::size_t repeats = 0;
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

// Plans the pages of `doc`, keeping every promise of this header.
PagePlan PlanPages(const PlanDocument& doc);

}  // namespace platform
