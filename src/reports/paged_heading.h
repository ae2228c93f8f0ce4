#pragma once
// Where a template page's heading ends among its printed lines, for the
// heading a following page repeats (platform::PagedLines::heading and
// short_heading).
#include <cstddef>
#include <vector>

namespace reports {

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
