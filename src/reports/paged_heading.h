#pragma once
// The heading a following page of a printed document repeats: the
// document's title and its case's heading texts while they are short, else
// the title alone, so that a heading grown long by typed texts does not
// fill every page.
#include <cstddef>
#include <vector>

#include "platform/page_device.h"
#include "platform/paged_lines.h"

namespace reports {

// The first `block` lines of `doc` where they take at most a third of the
// page's room above its foot (at the document's pitch, in the device's
// fonts), else its first `least`.
inline std::size_t RepeatedHeading(platform::PageDevice& device, const platform::PagedLines& doc, std::size_t block,
                                   std::size_t least) {
  const platform::FontSpec kept = device.Font();
  auto extent = [&](const std::vector<platform::PageLine>& lines, std::size_t count) {
    double e = 0;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) {
      device.SetFont(kept.name, lines[i].points, lines[i].bold);
      e += lines[i].whole_height ? device.TextHeight() : device.TextHeight() * doc.pitch;
    }
    return e;
  };
  const double heading = extent(doc.lines, block);
  const double foot = extent(doc.foot, doc.foot.size());
  device.SetFont(kept.name, kept.size, kept.bold);
  return heading <= (device.ScaleHeight() - foot) / 3 ? block : least;
}

// The number of lines of a page up to template line `n` and the lines it
// goes on in, where `joined` marks each line that goes on from the one above
// it (no template line up to `n` may go on from the one before it).
inline std::size_t LinesThrough(const std::vector<bool>& joined, int n) {
  std::size_t k = 0;
  for (int line = 0; k < joined.size(); ++k) {
    if (!joined[k] && ++line > n) break;
  }
  return k;
}

}  // namespace reports
