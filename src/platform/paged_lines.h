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
// its page on the next under the repeated heading (platform::PlanFigure),
// and how to draw one.
struct PageFigure : PlanFigure {
  // Draws row `row` on the device's current page with its top at `top`
  // twips from the page's top, and leaves the device in twips.
  std::function<void(PageDevice&, std::size_t row, double top)> draw;
};

// A document as the printer sets it: its lines in print order from the top
// of the first page, its foot, how it goes on over pages (the heading a
// following page repeats, the job's lines, the tables, by line index; the
// pitch and the foot's place, platform::PageLayout) and its figure. A one-page
// document's foot follows its lines unless it has a place; a longer one's
// stands at the bottom of every page, or at its place where it has one for
// every page. Blank lines at the end of the lines may stand in a figure's
// room on a one-page document; a longer one leaves them out.
struct PagedLines : PageLayout {
  std::vector<PageLine> lines;
  std::vector<PageLine> foot;
  PageFigure figure;
};

// Prints the document on `device` (in twips, font name as the device has
// it) and returns how it was set; a page break is a device NewPage. A block
// of joined lines goes on to the next page whole when it is short (at most a
// third of a page); a longer one starts where the page stands and goes on
// over the break, at least two of its lines on each side of it, so that no
// page holds only its heading and foot (platform::PlanPages keeps these
// promises). The job is not ended.
PagedLayout PrintPagedLines(PageDevice& device, const PagedLines& doc);

}  // namespace platform
