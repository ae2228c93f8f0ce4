#pragma once
// The lines of a printed document set one below the other, over as many
// pages as they need. A document that fits its page at no less than
// kLeastLinePitch of the lines' natural height is set on one page, at its
// own pitch or as much closer as it needs; a longer one is never set closer:
// it goes on to following pages at its own pitch, each of which repeats the
// document's heading at its top and its foot at its bottom. The page model
// (platform::TemplatePage) builds these lines for every document.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/page_device.h"

namespace platform {

// The closest two lines of a page are ever set, as a share of their natural
// height: no document's own pitch goes below it.
inline constexpr double kLeastLinePitch = 0.9;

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

// A drawing or chart that keeps its size, under the document's lines: it
// stands on the last page where the lines there end above `lines_end`, else
// on a page of its own after the repeated heading, with the document's last
// `title` lines (its title) above it.
struct PageFigure {
  // The lowest the lines above the figure may end, twips from the top.
  double lines_end = 0;
  std::size_t title = 0;
  // Draws it on the device's current page; the layout says how the lines
  // were set and where they end above it.
  std::function<void(PageDevice&, const PagedLayout&)> draw;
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
  // one-page document, here on every page of a longer one. Such a foot is
  // set at the document's own pitch however close the lines come.
  double foot_top = 0;
  // The share of their natural height the lines are set apart at, at most
  // (never less than kLeastLinePitch).
  double pitch = 0.94;
  // A drawing or chart under the lines, if the document has one (`draw` set).
  // Blank lines at the end of the lines may stand in its room on a one-page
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
