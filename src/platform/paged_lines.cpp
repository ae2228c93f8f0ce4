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

// How far lines[from, to) move the line after them down.
double Advances(const std::vector<PageLine>& lines, const std::vector<double>& h, std::size_t from, std::size_t to,
                double pitch) {
  double e = 0;
  for (std::size_t i = from; i < to; ++i) e += Advance(lines[i], h[i], pitch);
  return e;
}

class Printer {
 public:
  Printer(PageDevice& device) : device_(device), name_(device.Font().name) {}
  // Prints `line` at y and returns the y of the next line.
  double Print(const PageLine& line, double height, double y, double pitch) {
    device_.SetFont(name_, line.points, line.bold);
    device_.SetCurrentX(line.x);
    device_.SetCurrentY(y);
    device_.Print(line.text);
    return y + Advance(line, height, pitch);
  }

 private:
  PageDevice& device_;
  std::string name_;
};

// The pitch that sets lines of the given natural heights on `room` twips,
// the last at its whole height and ending `inside` twips inside:
// `preferred`, or less where they need it (whole_height lines, counted in
// `fixed`, keep their height).
double PitchToFit(const std::vector<double>& heights, double fixed, double room, double preferred,
                  double inside = 1) {
  if (heights.size() < 2) return preferred;
  double above_last = 0;
  for (std::size_t i = 0; i + 1 < heights.size(); ++i) above_last += heights[i];
  if (!(above_last > 0)) return preferred;
  return std::min(preferred, (room - fixed - heights.back() - inside) / above_last);
}

// The number of lines at the end of `lines` that are blank.
std::size_t TrailingBlanks(const std::vector<PageLine>& lines, std::size_t keep) {
  std::size_t n = lines.size();
  while (n > keep && Blank(lines[n - 1])) --n;
  return lines.size() - n;
}

}  // namespace

PagedLayout PrintPagedLines(PageDevice& device, const PagedLines& doc) {
  const std::vector<double> h = Heights(device, doc.lines);
  const std::vector<double> fh = Heights(device, doc.foot);
  const double page = device.ScaleHeight();
  // However a document asks, its lines never come closer than the least
  // pitch.
  const double own = std::max(doc.pitch, kLeastLinePitch);
  const bool figure = static_cast<bool>(doc.figure.draw);
  Printer printer(device);
  PagedLayout layout;

  // The foot's blank lines above its first printed one.
  std::size_t foot_blanks = 0;
  while (foot_blanks < doc.foot.size() && Blank(doc.foot[foot_blanks])) ++foot_blanks;
  const double foot_lead = Advances(doc.foot, fh, 0, foot_blanks, own);
  auto print_foot = [&](double y, double pitch) {
    for (std::size_t k = 0; k < doc.foot.size(); ++k) {
      if (k == foot_blanks && doc.foot_top > 0) y = std::max(y, doc.foot_top);
      y = printer.Print(doc.foot[k], fh[k], y, pitch);
    }
  };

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
    // Blank lines at the end of the lines may stand in the figure's room:
    // only the lines up to the last printed one must end above it.
    const std::size_t printed = doc.lines.size() - TrailingBlanks(doc.lines, 0);
    for (std::size_t i = 0; i < doc.lines.size(); ++i) add(doc.lines[i], h[i], i < printed);
    double pitch = own;
    if (doc.foot_top > 0) {
      // The foot keeps the own pitch: the lines end where its blank lines
      // and its printed lines still reach no further than the page, and the
      // printed ones above the foot's place (blank lines after them may push
      // the foot down).
      if (!pitched.empty()) {
        double sum = 0;
        for (double x : pitched) sum += x;
        const double room = page - 1 - Extent(doc.foot, fh, 0, doc.foot.size(), own) - fixed;
        if (sum > 0) pitch = std::min(pitch, room / sum);
      }
      pitch = std::min(pitch, PitchToFit(line_heights, fixed_lines, doc.foot_top - foot_lead, own));
    } else {
      for (std::size_t i = 0; i < doc.foot.size(); ++i) add(doc.foot[i], fh[i], false);
      pitch = PitchToFit(pitched, fixed, page, own);
    }
    // The figure's room below the lines: the last printed line ends at its
    // top.
    if (figure) pitch = std::min(pitch, PitchToFit(line_heights, fixed_lines, doc.figure.lines_end, own, 0));
    if (pitch >= kLeastLinePitch) {
      double y = 0;
      for (std::size_t i = 0; i < doc.lines.size(); ++i) y = printer.Print(doc.lines[i], h[i], y, pitch);
      layout = {1, pitch, y};
      print_foot(y, doc.foot_top > 0 ? own : pitch);
      if (figure) doc.figure.draw(device, layout);
      return layout;
    }
  }

  // Following pages at the document's own pitch.
  const double pitch = own;
  layout.pitch = pitch;
  // The foot starts with its blank lines: at its place, or so that it ends at
  // the page's bottom. The lines of every page end above it.
  const double foot_y = doc.foot_top > 0  ? doc.foot_top - foot_lead
                        : doc.foot.empty() ? page
                                           : page - 1 - Extent(doc.foot, fh, 0, doc.foot.size(), pitch);
  const double room = doc.foot.empty() && doc.foot_top <= 0 ? page - 1 : foot_y;
  // Blank lines at the end are left out; the figure's title goes with it.
  const std::size_t n = doc.lines.size() - TrailingBlanks(doc.lines, doc.heading);
  const std::size_t body = figure ? n - std::min(doc.figure.title, n > doc.heading ? n - doc.heading : 0) : n;
  // The heading lines a following page repeats: the whole heading where it
  // takes at most a third of the room, else its short form, cut to a third.
  std::size_t repeat = std::min(doc.heading, n);
  if (Extent(doc.lines, h, 0, repeat, pitch) > room / 3) {
    const std::size_t most = std::min(doc.short_heading, repeat);
    repeat = 0;
    while (repeat < most && Extent(doc.lines, h, 0, repeat + 1, pitch) <= room / 3) ++repeat;
  }
  // A block up to a third of a page's room is short: it goes on to the next
  // page whole rather than be broken.
  const double short_block = room / 3;
  // The end of the group of lines that starts at `i`: the lines that go on
  // from it stay with it.
  auto group_end = [&](std::size_t i) {
    std::size_t j = i + 1;
    while (j < body && doc.lines[j].joined) ++j;
    return j;
  };
  // The bottom of the last line printed on the page.
  double ink = 0;
  auto print = [&](std::size_t& i, std::size_t to, double y) {
    for (; i < to; ++i) {
      ink = y + h[i];
      y = printer.Print(doc.lines[i], h[i], y, pitch);
    }
    return y;
  };
  // A following page: its heading, and the y below it.
  auto new_page = [&]() {
    device.NewPage();
    ++layout.pages;
    ink = 0;
    std::size_t r = 0;
    return print(r, repeat, 0);
  };

  std::size_t i = 0;
  double y = 0;
  layout.pages = 1;
  while (true) {
    const double top = y;
    while (i < body) {
      // What is left ends on this page.
      if (y + Extent(doc.lines, h, i, body, pitch) <= room) {
        y = print(i, body, y);
        break;
      }
      const std::size_t j = group_end(i);
      if (y + Extent(doc.lines, h, i, j, pitch) <= room) {
        y = print(i, j, y);
        continue;
      }
      // A short group goes on to the next page whole; a long one is broken
      // here, as many of its lines as fit and at least two on each side.
      const bool is_short = Extent(doc.lines, h, i, j, pitch) <= short_block;
      if (is_short && y > top) break;
      std::size_t fit = 0;
      while (i + fit < j && y + Extent(doc.lines, h, i, i + fit + 1, pitch) <= room) ++fit;
      std::size_t keep = std::min(fit, j - i >= 2 ? j - i - 2 : std::size_t{0});
      if (keep < 2) {
        if (y > top) break;
        // A page that holds no two lines of it: as many as fit, at least one.
        keep = std::clamp<std::size_t>(fit, 1, j - i);
      }
      y = print(i, i + keep, y);
      break;
    }
    if (i >= body) break;
    print_foot(foot_y, pitch);
    y = new_page();
    // A following page starts with what is printed, not with the blank
    // lines between two blocks.
    while (i < body && !doc.lines[i].joined && Blank(doc.lines[i])) ++i;
  }

  if (figure) {
    // The figure and its title under the lines of this page where they end
    // above its top, else on a page of their own.
    std::size_t t = body;
    const double end = t < n ? y + Extent(doc.lines, h, t, n, pitch) : ink;
    if (end > doc.figure.lines_end) {
      print_foot(foot_y, pitch);
      y = new_page();
      while (t < n && Blank(doc.lines[t])) ++t;
    }
    std::size_t k = t;
    y = print(k, n, y);
  }
  layout.end_y = y;
  print_foot(foot_y, pitch);
  if (figure) doc.figure.draw(device, layout);
  return layout;
}

}  // namespace platform
