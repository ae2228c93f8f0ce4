#include "platform/page_plan.h"

#include <algorithm>

namespace platform {

namespace {

using Lines = std::vector<PlanLine>;

// How far a line moves the next one down.
double Advance(const PlanLine& line, double pitch) { return line.whole_height ? line.height : line.height * pitch; }

// The room lines[from, to) take from the top of the first to the foot of
// the last, which stands at its whole height.
double Extent(const Lines& lines, std::size_t from, std::size_t to, double pitch) {
  if (from >= to) return 0;
  double e = lines[to - 1].height;
  for (std::size_t i = from; i + 1 < to; ++i) e += Advance(lines[i], pitch);
  return e;
}

// How far lines[from, to) move the line after them down.
double Advances(const Lines& lines, std::size_t from, std::size_t to, double pitch) {
  double e = 0;
  for (std::size_t i = from; i < to; ++i) e += Advance(lines[i], pitch);
  return e;
}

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

// The number of lines at the end of `lines`, past the first `keep`, that
// are blank.
std::size_t TrailingBlanks(const Lines& lines, std::size_t keep) {
  std::size_t n = lines.size();
  while (n > keep && lines[n - 1].blank) --n;
  return lines.size() - n;
}

class Planner {
 public:
  explicit Planner(const PlanDocument& doc)
      : doc_(doc), lines_(doc.lines), own_(std::max(doc.pitch, kLeastLinePitch)) {
    while (foot_blanks_ < doc.foot.size() && doc.foot[foot_blanks_].blank) ++foot_blanks_;
    foot_lead_ = Advances(doc.foot, 0, foot_blanks_, own_);
    // A blank line of the foot's size stands between the page's lines or
    // figure and the foot's first printed line; the foot's own blank lines
    // keep that room for the lines where they are as tall.
    if (foot_blanks_ < doc.foot.size()) foot_blank_ = Advance(doc.foot[foot_blanks_], own_);
    foot_room_ = std::max(foot_lead_, foot_blank_);
  }

  PagePlan Plan() {
    if (!OnePage()) Paged();
    return plan_;
  }

 private:
  bool HasFigure() const { return !doc_.figure.rows.empty(); }

  // The pitch that sets every line and the foot on one page, or less than
  // the least pitch where they do not fit it.
  double OnePagePitch() const {
    const Lines& lines = doc_.lines;
    const Lines& foot = doc_.foot;
    std::vector<double> pitched, line_heights;
    double fixed = 0, fixed_lines = 0;
    auto add = [&](const PlanLine& line, bool is_line) {
      if (line.whole_height) {
        fixed += line.height;
        if (is_line) fixed_lines += line.height;
      } else {
        pitched.push_back(line.height);
        if (is_line) line_heights.push_back(line.height);
      }
    };
    // Blank lines at the end of the lines may stand in a figure's room:
    // only the lines up to the last printed one must end above it.
    const std::size_t printed = lines.size() - TrailingBlanks(lines, 0);
    for (std::size_t i = 0; i < lines.size(); ++i) add(lines[i], i < printed);
    double pitch = own_;
    if (doc_.foot_top > 0) {
      // The foot keeps the own pitch: the lines end where its blank lines
      // and its printed lines still reach no further than the page, and the
      // printed ones a blank line above the foot's place (blank lines after
      // them may push the foot down).
      if (!pitched.empty()) {
        double sum = 0;
        for (double x : pitched) sum += x;
        const double room = doc_.page - 1 - Extent(foot, 0, foot.size(), own_) - fixed;
        if (sum > 0) pitch = std::min(pitch, room / sum);
      }
      pitch = std::min(pitch, PitchToFit(line_heights, fixed_lines, doc_.foot_top - foot_room_, own_));
    } else {
      for (const PlanLine& line : foot) add(line, false);
      pitch = PitchToFit(pitched, fixed, doc_.page, own_);
    }
    // The figure at its place: the last printed line ends at its top, as
    // much closer as the lines need where that keeps them at the least
    // pitch.
    if (HasFigure()) {
      const double at_place = std::min(
          pitch, PitchToFit(line_heights, fixed_lines, doc_.figure.rows.front().top - doc_.figure.gap, own_, 0));
      if (at_place >= kLeastLinePitch) pitch = at_place;
    }
    return pitch;
  }

  // Sets the document on one page where its lines fit there at no less
  // than the least pitch and its figure's first row stands under them; the
  // figure's further rows go on to following pages where they do not fit.
  bool OnePage() {
    const double pitch = OnePagePitch();
    if (pitch < kLeastLinePitch) return false;
    plan_ = {};
    plan_.pitch = pitch;
    pitch_ = pitch;
    plan_.pages.emplace_back();
    for (std::size_t i = 0; i < lines_.size(); ++i) y_ = Place(i, y_);
    plan_.end_y = y_;
    // The foot follows the lines, no higher than its place.
    double foot_y = y_;
    for (std::size_t k = 0; k < doc_.foot.size(); ++k) {
      if (k == foot_blanks_ && doc_.foot_top > 0) foot_y = std::max(foot_y, doc_.foot_top);
      page().foot.push_back({k, foot_y});
      foot_y += Advance(doc_.foot[k], doc_.foot_top > 0 ? own_ : pitch);
    }
    if (!HasFigure()) return true;
    // The rows end a blank line of the foot's size above its first printed
    // line, or on the page.
    limit_ = doc_.page + 0.5;
    if (foot_blanks_ < doc_.foot.size()) limit_ = page().foot[foot_blanks_].y - foot_blank_;
    const PlanRow& first = doc_.figure.rows.front();
    if (std::max(first.top, ink_ + doc_.figure.gap) + first.height > limit_) return false;
    // Rows that do not fit go on to following pages, each with the repeated
    // heading and the foot at its place.
    foot_paged_ = false;
    SetPagedFoot();
    SetRepeat(lines_.size() - TrailingBlanks(lines_, doc_.heading));
    PlaceRows(lines_.size(), lines_.size(), true);
    PlaceFoot();
    return true;
  }

  // Sets the document over pages at its own pitch.
  void Paged() {
    const Lines& lines = lines_;
    plan_ = {};
    plan_.pitch = own_;
    pitch_ = own_;
    ink_ = 0;
    foot_paged_ = true;
    SetPagedFoot();
    // Blank lines at the end are left out; the figure's title goes with it.
    const std::size_t n = lines.size() - TrailingBlanks(lines, doc_.heading);
    const std::size_t body =
        HasFigure() ? n - std::min(doc_.figure.title, n > doc_.heading ? n - doc_.heading : 0) : n;
    SetRepeat(n);
    // A block up to a third of a page's room is short: it goes on to the next
    // page whole rather than be broken.
    const double short_block = room_ / 3;
    // The end of the group of lines that starts at `i`: the lines that go on
    // from it stay with it.
    auto group_end = [&](std::size_t i) {
      std::size_t j = i + 1;
      while (j < body && lines[j].joined) ++j;
      return j;
    };

    plan_.pages.emplace_back();
    std::size_t i = 0;
    y_ = 0;
    while (true) {
      const double top = y_;
      while (i < body) {
        // What is left ends on this page.
        if (y_ + Extent(lines, i, body, own_) <= room_) {
          PlaceLines(i, body);
          break;
        }
        const std::size_t j = group_end(i);
        if (y_ + Extent(lines, i, j, own_) <= room_) {
          PlaceLines(i, j);
          continue;
        }
        // A short group goes on to the next page whole; a long one is broken
        // here, as many of its lines as fit and at least two on each side.
        const bool is_short = Extent(lines, i, j, own_) <= short_block;
        if (is_short && y_ > top) break;
        std::size_t fit = 0;
        while (i + fit < j && y_ + Extent(lines, i, i + fit + 1, own_) <= room_) ++fit;
        std::size_t keep = std::min(fit, j - i >= 2 ? j - i - 2 : std::size_t{0});
        if (keep < 2) {
          if (y_ > top) break;
          // A page that holds no two lines of it: as many as fit, at least one.
          keep = std::clamp<std::size_t>(fit, 1, j - i);
        }
        PlaceLines(i, i + keep);
        break;
      }
      if (i >= body) break;
      NewPage();
      // A following page starts with what is printed, not with the blank
      // lines between two blocks.
      while (i < body && !lines[i].joined && lines[i].blank) ++i;
    }
    if (HasFigure()) {
      PlaceRows(body, n, plan_.pages.size() == 1);
    } else {
      plan_.end_y = y_;
    }
    PlaceFoot();
  }

  // The heading lines a following page repeats (of the first n lines): the
  // whole heading where it takes at most a third of the room, else its short
  // form, cut to a third.
  void SetRepeat(std::size_t n) {
    repeat_ = std::min(doc_.heading, n);
    if (Extent(lines_, 0, repeat_, pitch_) > room_ / 3) {
      const std::size_t most = std::min(doc_.short_heading, repeat_);
      repeat_ = 0;
      while (repeat_ < most && Extent(lines_, 0, repeat_ + 1, pitch_) <= room_ / 3) ++repeat_;
    }
  }

  // The foot's place on a page of a document that goes over pages, and the
  // room its lines leave the page's lines.
  void SetPagedFoot() {
    const Lines& foot = doc_.foot;
    const bool fixed = doc_.foot_top > 0 && doc_.foot_top_every_page;
    // The foot starts with its blank lines: at its place, or so that it ends
    // at the page's bottom. The lines of every page end above it.
    foot_y_ = fixed ? doc_.foot_top - foot_lead_ : foot.empty() ? doc_.page : doc_.page - 1 - Extent(foot, 0, foot.size(), own_);
    if (foot.empty() && !fixed) {
      room_ = doc_.page - 1;
      paged_limit_ = doc_.page + 0.5;
    } else {
      // A blank line of the foot's size above its first printed line.
      room_ = foot_y_ + foot_lead_ - foot_room_;
      paged_limit_ = foot_y_ + foot_lead_ - foot_blank_;
    }
  }

  PlannedPage& page() { return plan_.pages.back(); }

  // Places line i at y on this page; returns the y of the next line.
  double Place(std::size_t i, double y) {
    page().lines.push_back({i, y});
    if (!lines_[i].blank) ink_ = y + lines_[i].height;
    fresh_ = false;
    return y + Advance(lines_[i], pitch_);
  }
  void PlaceLines(std::size_t& i, std::size_t to) {
    for (; i < to; ++i) y_ = Place(i, y_);
  }

  // The foot of this page at its place on a page of a document that goes on
  // over pages.
  void PlaceFoot() {
    if (!foot_paged_) return;
    double y = foot_y_;
    for (std::size_t k = 0; k < doc_.foot.size(); ++k) {
      page().foot.push_back({k, y});
      y += Advance(doc_.foot[k], pitch_);
    }
  }

  // Ends this page with its foot and starts the next with the repeated
  // heading.
  void NewPage() {
    PlaceFoot();
    foot_paged_ = true;
    limit_ = paged_limit_;
    plan_.pages.emplace_back();
    ink_ = 0;
    y_ = 0;
    for (std::size_t r = 0; r < repeat_; ++r) y_ = Place(r, y_);
    fresh_ = true;
  }

  // Places the figure: the title lines [t, n) and its rows, the first under
  // the lines of this page, the others under the row before it, each at its
  // place or lower where what stands above reaches it (at the figure's gap).
  // A row that does not fit its page goes on to the next under the repeated
  // heading. Where `own_place`, the rows' places are those of this page (the
  // first); on a following page, the first row's place is its place there
  // and the others' keep their spacing from it.
  void PlaceRows(std::size_t t, std::size_t n, bool own_place) {
    const PlanFigure& f = doc_.figure;
    if (foot_paged_) limit_ = paged_limit_;
    // How far the rows' places on this page lie below their places on the
    // first.
    double shift = 0;
    double above = 0;  // the bottom of the row above on this page
    for (std::size_t r = 0; r < f.rows.size(); ++r) {
      const PlanRow& row = f.rows[r];
      double top = 0;
      if (r == 0) {
        auto first_top = [&](double place) {
          return std::max(place, (t < n ? y_ + Extent(lines_, t, n, pitch_) : ink_) + f.gap);
        };
        top = first_top(own_place ? row.top : row.top_following);
        if (top + row.height > limit_ && !fresh_) {
          NewPage();
          while (t < n && lines_[t].blank) ++t;
          top = first_top(row.top_following);
          own_place = false;
        }
        PlaceLines(t, n);
        plan_.end_y = y_;
        if (!own_place) shift = row.top_following - row.top;
      } else {
        top = std::max(row.top + shift, above + f.gap);
        if (top + row.height > limit_ && !fresh_) {
          NewPage();
          top = std::max(row.top_following, ink_ + f.gap);
          shift = row.top_following - row.top;
        }
      }
      page().rows.push_back({r, top});
      above = top + row.height;
      fresh_ = false;
    }
  }

  const PlanDocument& doc_;
  const Lines& lines_;
  const double own_;
  std::size_t foot_blanks_ = 0;
  double foot_lead_ = 0;
  // A blank line of the foot's size, and the room the lines keep above the
  // foot's first printed line (that line, or the foot's blank lines).
  double foot_blank_ = 0;
  double foot_room_ = 0;

  PagePlan plan_;
  double pitch_ = 0;
  double y_ = 0;
  // The bottom of the last printed line that is not blank on this page.
  double ink_ = 0;
  // The lines of the heading a following page repeats.
  std::size_t repeat_ = 0;
  // Where a following page's foot starts, the room its lines have above it
  // and the lowest its figure rows end.
  double foot_y_ = 0, room_ = 0, paged_limit_ = 0;
  // The lowest this page's figure rows end.
  double limit_ = 0;
  // This page's foot stands at its place on a page of a document that goes
  // over pages (not after the lines of a one-page document).
  bool foot_paged_ = true;
  // This page holds only its repeated heading.
  bool fresh_ = false;
};

}  // namespace

PagePlan PlanPages(const PlanDocument& doc) { return Planner(doc).Plan(); }

}  // namespace platform
