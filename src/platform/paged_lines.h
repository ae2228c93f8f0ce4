#pragma once
// The lines of a printed document set one below the other, over as many
// pages as they need. A document that fits its page at no less than
// kLeastLinePitch of the lines' natural height is set on one page, at its
// own pitch or as much closer as it needs; a longer one is never set closer:
// it goes on to following pages at its own pitch, each of which repeats the
// document's heading at its top and its foot at its bottom.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/page_device.h"

namespace platform {

// The closest two lines of a page are ever set, as a share of their natural
// height.
inline constexpr double kLeastLinePitch = 0.9;

// One printed line, from the left edge of the page (its indent is the blanks
// in front of its text).
struct PageLine {
  std::string text;
  double points = 12;
  bool bold = false;
  // The line goes on from the one before it (the further lines of a text or
  // of a figure line that did not fit its own): the two stand on one page
  // wherever a page has room for them.
  bool joined = false;
  // The line takes its whole natural height whatever the pitch of the
  // document (a title set large).
  bool whole_height = false;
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
  // The share of their natural height the lines are set apart at, at most.
  double pitch = 0.94;
  // Where the lines of the last page must end (twips from the top; 0: the
  // page's own end, above the foot): room kept below them for a drawing.
  // Blank lines at the end of the lines may stand in that room on a
  // one-page document; a longer one leaves them out.
  double last_bottom = 0;
};

// How a document was set.
struct PagedLayout {
  int pages = 0;
  // The share of their natural height the lines were set apart at.
  double pitch = 0;
  // Where the last page's lines end (before its foot), in twips.
  double end_y = 0;
};

// Prints the document on `device` (in twips, font name as the device has
// it) and returns how it was set; a page break is a device NewPage. The
// job is not ended.
PagedLayout PrintPagedLines(PageDevice& device, const PagedLines& doc);

}  // namespace platform
