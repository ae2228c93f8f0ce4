#include "platform/paged_lines.h"

#include <algorithm>

namespace platform {

namespace {

bool Blank(const PageLine& line) { return line.text.find_first_not_of(' ') == std::string::npos; }

// The natural height of each line in the device's font of that size.
std::vector<double> Heights(PageDevice& device, const std::vector<PageLine>& lines) {
  const FontSpec kept = device.Font();
  std::vector<double> h;
  h.reserve(lines.size());
  for (const PageLine& line : lines) {
    device.SetFont(kept.name, line.points, line.bold);
    h.push_back(device.TextHeight());
  }
  device.SetFont(kept.name, kept.size, kept.bold);
  return h;
}

// How far a line moves the next one down.
double Advance(const PageLine& line, double height, double pitch) {
  return line.whole_height ? height : height * pitch;
}

// The room lines[from, to) take from the top of the first to the foot of
// the last, which stands at its whole height.
double Extent(const std::vector<PageLine>& lines, const std::vector<double>& h, std::size_t from, std::size_t to,
              double pitch) {
  if (from >= to) return 0;
  double e = h[to - 1];
  for (std::size_t i = from; i + 1 < to; ++i) e += Advance(lines[i], h[i], pitch);
  return e;
}

class Printer {
 public:
  Printer(PageDevice& device) : device_(device), name_(device.Font().name) {}
  // Prints `line` at y and returns the y of the next line.
  double Print(const PageLine& line, double height, double y, double pitch) {
    device_.SetFont(name_, line.points, line.bold);
    device_.SetCurrentX(0);
    device_.SetCurrentY(y);
    device_.Print(line.text);
    return y + Advance(line, height, pitch);
  }

 private:
  PageDevice& device_;
  std::string name_;
};

// The pitch that sets lines of the given natural heights on `room` twips,
// the last at its whole height and ending a twip inside: `preferred`, or
// less where they need it (whole_height lines, counted in `fixed`, keep
// their height).
double PitchToFit(const std::vector<double>& heights, double fixed, double room, double preferred) {
  if (heights.size() < 2) return preferred;
  double above_last = 0;
  for (std::size_t i = 0; i + 1 < heights.size(); ++i) above_last += heights[i];
  if (!(above_last > 0)) return preferred;
  return std::min(preferred, (room - fixed - heights.back() - 1) / above_last);
}

}  // namespace

PagedLayout PrintPagedLines(PageDevice& device, const PagedLines& doc) {
  const std::vector<double> h = Heights(device, doc.lines);
  const std::vector<double> fh = Heights(device, doc.foot);
  const double page = device.ScaleHeight();
  Printer printer(device);
  PagedLayout layout;

  // One page, where its lines need not come closer than the least pitch.
  {
    std::vector<double> pitched;
    double fixed = 0, fixed_lines = 0;
    std::vector<double> line_heights;
    auto add = [&](const PageLine& line, double height, bool is_line) {
      if (line.whole_height) {
        fixed += height;
        if (is_line) fixed_lines += height;
      } else {
        pitched.push_back(height);
        if (is_line) line_heights.push_back(height);
      }
    };
    // Blank lines at the end of the lines may stand in the room kept below
    // them (a drawing's): only the lines up to the last printed one must end
    // above `last_bottom`.
    std::size_t printed = doc.lines.size();
    while (printed > 0 && Blank(doc.lines[printed - 1])) --printed;
    for (std::size_t i = 0; i < doc.lines.size(); ++i) add(doc.lines[i], h[i], i < printed);
    for (std::size_t i = 0; i < doc.foot.size(); ++i) add(doc.foot[i], fh[i], false);
    double pitch = PitchToFit(pitched, fixed, page, doc.pitch);
    if (doc.last_bottom > 0) pitch = std::min(pitch, PitchToFit(line_heights, fixed_lines, doc.last_bottom, doc.pitch));
    if (pitch >= kLeastLinePitch) {
      double y = 0;
      for (std::size_t i = 0; i < doc.lines.size(); ++i) y = printer.Print(doc.lines[i], h[i], y, pitch);
      layout = {1, pitch, y};
      for (std::size_t i = 0; i < doc.foot.size(); ++i) y = printer.Print(doc.foot[i], fh[i], y, pitch);
      return layout;
    }
  }

  // Following pages at the document's own pitch.
  const double pitch = doc.pitch;
  const double foot_height = Extent(doc.foot, fh, 0, doc.foot.size(), pitch);
  const double foot_y = doc.foot.empty() ? page : page - 1 - foot_height;
  // The lines of a page end above its foot; those of the last page above
  // `last_bottom` as well.
  const double room = doc.foot.empty() ? page - 1 : foot_y;
  const double last_room = doc.last_bottom > 0 ? std::min(room, doc.last_bottom) : room;
  std::size_t n = doc.lines.size();
  while (n > doc.heading && Blank(doc.lines[n - 1])) --n;
  // The heading lines a following page repeats: the whole heading where it
  // takes at most a third of the room, else its short form, cut to a third.
  std::size_t repeat = std::min(doc.heading, n);
  if (Extent(doc.lines, h, 0, repeat, pitch) > room / 3) {
    const std::size_t most = std::min(doc.short_heading, repeat);
    repeat = 0;
    while (repeat < most && Extent(doc.lines, h, 0, repeat + 1, pitch) <= room / 3) ++repeat;
  }
  // The end of the group of lines that starts at `i`: the lines that go on
  // from it stay with it.
  auto group_end = [&](std::size_t i) {
    std::size_t j = i + 1;
    while (j < n && doc.lines[j].joined) ++j;
    return j;
  };

  std::size_t i = 0;
  double y = 0;
  while (true) {
    ++layout.pages;
    if (layout.pages > 1) {
      device.NewPage();
      y = 0;
      for (std::size_t r = 0; r < repeat; ++r) y = printer.Print(doc.lines[r], h[r], y, pitch);
      // A following page starts with what is printed, not with the blank
      // lines between two blocks.
      while (i < n && !doc.lines[i].joined && Blank(doc.lines[i])) ++i;
    }
    const double top = y;
    while (i < n) {
      // What is left ends on this page, above the room kept on the last.
      if (y + Extent(doc.lines, h, i, n, pitch) <= last_room) {
        while (i < n) y = printer.Print(doc.lines[i], h[i], y, pitch), ++i;
        break;
      }
      const std::size_t j = group_end(i);
      // The last group must end above the room kept on the last page, so it
      // goes on to a page of its own; any other group where it fits.
      const double limit = j == n ? last_room : room;
      if (y + Extent(doc.lines, h, i, j, pitch) <= limit) {
        while (i < j) y = printer.Print(doc.lines[i], h[i], y, pitch), ++i;
        continue;
      }
      if (y > top) break;  // on the next page
      // A group longer than a whole page: as many of its lines as fit, and
      // at least one.
      do {
        y = printer.Print(doc.lines[i], h[i], y, pitch);
        ++i;
      } while (i < j && y + h[i] <= limit);
      if (i == n) break;
    }
    layout.end_y = y;
    double fy = foot_y;
    for (std::size_t k = 0; k < doc.foot.size(); ++k) fy = printer.Print(doc.foot[k], fh[k], fy, pitch);
    if (i >= n) break;
  }
  layout.pitch = pitch;
  return layout;
}

}  // namespace platform
