#pragma once
// The lines of a printed document set one below the other, over as many
// pages as they need: the page planner (platform::PlanPages) places them
// from their heights, and PrintPagedLines measures them in the device's
// font and ships the plan to the device. A document that fits its page at
// no less than kLeastLinePitch of the lines' natural height is set on one
// page, at its own pitch or as much closer as it needs; a longer one is
// never set closer: it goes on to following pages at its own pitch, each of
// which repeats the document's heading at its top and its foot at its
// bottom. The page model (platform::TemplatePage) builds these lines for
// every document.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/page_device.h"
#include "platform/page_plan.h"

namespace platform {

// One printed line (its indent is the blanks in front of its text).
struct PageLine {
  std::string text;
  double points = 12;
  bool bold = false;
  // The line goes on from the one before it (the further lines of a text, or
  // a line of a block kept together): the two stand on one page wherever a
  // page has room for the block, and a long block broken over pages keeps at
  // least two of its lines on each side of the break.
  bool joined = false;
  // The line takes its whole natural height whatever the pitch of the
  // document (a title set large).
  bool whole_height = false;
  // Where the line starts, in twips from the left edge of the page.
  double x = 0;
};

// How a document was set.
struct PagedLayout {
  int pages = 0;
  // The share of their natural height the lines were set apart at.
  double pitch = 0;
  // Where the last page's lines end (above its figure, before its foot), in
  // twips.
  double end_y = 0;
};

// A drawing, a chart or a grid of drawings that keeps its size, under the
// document's lines: its rows (each the boxes that stand side by side) at
// their places or lower under the lines above them, a row that does not fit
// its page on the next under the repeated heading (platform::PlanFigure).
struct PageFigure {
  std::vector<PlanRow> rows;
  // The least room between the lines above the figure and its first row,
  // and between two rows.
  double gap = 0;
  // The document's last `title` lines go with the first row.
  std::size_t title = 0;
  // Draws row `row` on the device's current page with its top at `top`
  // twips from the page's top, and leaves the device in twips.
  std::function<void(PageDevice&, std::size_t row, double top)> draw;
};

struct PagedLines {
  // In print order from the top of the first page.
  std::vector<PageLine> lines;
  // The first `heading` lines are the document's heading: a following page
  // repeats them at its top where they take at most a third of its room;
  // where they take more (texts typed into it went on over many lines), it
  // repeats the first `short_heading` (the company line and the title), as
  // many of them as take a third of the room.
  std::size_t heading = 0;
  std::size_t short_heading = 0;
  // The foot: on a one-page document it follows the lines; on a longer one
  // it stands at the bottom of every page.
  std::vector<PageLine> foot;
  // Where the foot's first line that is not blank stands (twips from the
  // top; 0: the foot ends at the page's bottom): no higher than here on a
  // one-page document; on every page of a longer one here where
  // `foot_top_every_page`, else at the page's bottom. Such a foot is set at
  // the document's own pitch however close the lines come.
  double foot_top = 0;
  bool foot_top_every_page = true;
  // The share of their natural height the lines are set apart at, at most
  // (never less than kLeastLinePitch).
  double pitch = 0.94;
  // A figure under the lines, if the document has one (rows given). Blank
  // lines at the end of the lines may stand in its room on a one-page
  // document; a longer one leaves them out.
  PageFigure figure;
};

// Prints the document on `device` (in twips, font name as the device has
// it) and returns how it was set; a page break is a device NewPage. A block
// of joined lines goes on to the next page whole when it is short (at most a
// third of a page's room above its foot); a longer one starts where the page
// stands and goes on over the break, at least two of its lines on each side
// of it, so that no page holds only its heading and foot. The job is not
// ended.
PagedLayout PrintPagedLines(PageDevice& device, const PagedLines& doc);

}  // namespace platform
