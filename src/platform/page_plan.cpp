#include "platform/page_plan.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

using Lines = std::vector<PlanLine>;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Twips a placement may pass its limit by through rounding alone (the foot's
// place is measured from the same heights the lines are set with).
constexpr double kRounding = 1e-6;

// How far a line moves the next one down.
double Advance(const PlanLine& line, double pitch) { return line.whole_height ? line.height : line.height * pitch; }

// The room a run of lines takes, as a function of the pitch: `fixed` twips
// and `pitched` twips times the pitch.
struct Span {
  double fixed = 0, pitched = 0;
  double At(double pitch) const { return fixed + pitch * pitched; }
  // The largest pitch at which the span takes no more than `room`.
  double PitchWithin(double room) const {
    if (pitched > 0) return (room - fixed) / pitched;
    return fixed <= room ? kInfinity : -kInfinity;
  }
};

// How far lines [from, to) move the line after them down.
Span AdvanceSpan(const Lines& lines, std::size_t from, std::size_t to) {
  Span s;
  for (std::size_t i = from; i < to; ++i) (lines[i].whole_height ? s.fixed : s.pitched) += lines[i].height;
  return s;
}

// From the top of the first of lines [from, to) to the foot of the last,
// which stands at its whole height.
Span ExtentSpan(const Lines& lines, std::size_t from, std::size_t to) {
  if (from >= to) return {};
  Span s = AdvanceSpan(lines, from, to - 1);
  s.fixed += lines[to - 1].height;
  return s;
}

// The number of lines at the end of `lines`, past the first `keep`, that
// are blank.
std::size_t TrailingBlanks(const Lines& lines, std::size_t keep) {
  std::size_t n = lines.size();
  while (n > keep && lines[n - 1].blank) --n;
  return lines.size() - n;
}

// Sets `gaps` (each the spacing a row keeps from the row above, at least
// `least`) into `room`: as they are where they fit, else each as wide as an
// even share of the room allows and no wider than it is.
void ShareRoom(std::vector<double>& gaps, double room, double least) {
  double sum = 0;
  for (double g : gaps) sum += g;
  if (gaps.empty() || sum <= room) return;
  std::vector<double> sorted = gaps;
  std::sort(sorted.begin(), sorted.end());
  // The level every gap wider than it is cut to: the narrower ones keep
  // theirs and the others share what is left.
  double left = room;
  double level = least;
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    const double even = left / static_cast<double>(sorted.size() - k);
    if (sorted[k] >= even) {
      level = even;
      break;
    }
    left -= sorted[k];
  }
  level = std::max(level, least);
  for (double& g : gaps) g = std::min(g, level);
}

class Planner {
 public:
  explicit Planner(const PlanDocument& doc)
      : doc_(doc), lines_(doc.lines), own_(std::max(doc.pitch, kLeastLinePitch)) {
    while (foot_blanks_ < doc.foot.size() && doc.foot[foot_blanks_].blank) ++foot_blanks_;
    foot_lead_ = AdvanceSpan(doc.foot, 0, foot_blanks_).At(own_);
    // A blank line of the foot's size stands between the page's lines or
    // figure and the foot's first printed line; the foot's own blank lines
    // keep that room for the lines where they are as tall.
    if (foot_blanks_ < doc.foot.size()) foot_blank_ = Advance(doc.foot[foot_blanks_], own_);
    foot_room_ = std::max(foot_lead_, foot_blank_);
    // Where each group of joined lines ends: a table's captions go with its
    // first row as if joined.
    std::vector<bool> joined(lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) joined[i] = lines_[i].joined;
    for (const PlanTable& t : doc.tables)
      for (std::size_t i = t.first + 1; i <= t.first + t.captions && i < t.end && i < lines_.size(); ++i) joined[i] = true;
    group_end_.resize(lines_.size());
    for (std::size_t i = lines_.size(); i-- > 0;)
      group_end_[i] = i + 1 < lines_.size() && joined[i + 1] ? group_end_[i + 1] : i + 1;
  }

  PagePlan Plan() {
    if (OnePage()) return plan_;
    Paged();
    // A document whose foot has its place on one page only, and which would
    // stand whole on its first page only with the foot at the bottom, goes
    // on all the same: its first page ends where a one-page document's would
    // (so that no one-page document has its foot anywhere but at its place).
    if (plan_.pages.size() == 1 && FixedFoot() && !doc_.foot_top_every_page) {
      first_room_ = doc_.foot_top - foot_room_ - 1;
      first_limit_ = doc_.foot_top - foot_blank_;
      Paged();
    }
    return plan_;
  }

 private:
  bool HasFigure() const { return !doc_.figure.rows.empty(); }
  bool FixedFoot() const { return doc_.foot_top > 0 && !doc_.foot.empty(); }

  // The lines' advances at `pitch`, summed from the first, so that the room
  // any run of them takes is a difference.
  void SetPitch(double pitch) {
    pitch_ = pitch;
    plan_.pitch = pitch;
    advances_.assign(lines_.size() + 1, 0.0);
    for (std::size_t i = 0; i < lines_.size(); ++i) advances_[i + 1] = advances_[i] + Advance(lines_[i], pitch);
  }
  // From the top of line `from` to the foot of line `to` - 1.
  double Extent(std::size_t from, std::size_t to) const {
    if (from >= to) return 0;
    return advances_[to - 1] - advances_[from] + lines_[to - 1].height;
  }

  // Where the first printed line of a one-page document's foot stands when
  // the foot does not follow the lines: at its place, or at the bottom of a
  // page with a figure.
  double OnePageFootY() const {
    if (FixedFoot()) return doc_.foot_top;
    return doc_.page - 1 - ExtentSpan(doc_.foot, 0, doc_.foot.size()).At(own_) + foot_lead_;
  }
  // The lowest the figure rows of a one-page document end.
  double OnePageRowLimit() const {
    if (doc_.foot.empty() || foot_blanks_ >= doc_.foot.size()) return doc_.page + 0.5;
    return OnePageFootY() - foot_blank_;
  }

  // The pitch that sets the document on one page, or less than the least
  // pitch where nothing sets it there.
  double OnePagePitch() const {
    const Lines& lines = lines_;
    const std::size_t printed = lines.size() - TrailingBlanks(lines, 0);
    // To the foot of the last printed line.
    const Span ink = ExtentSpan(lines, 0, printed);
    double pitch = own_;
    if (FixedFoot()) {
      // The printed lines end a blank line of the foot's size above it, and
      // every line, the blank ones after them too, where the foot's own
      // blank lines start.
      pitch = std::min(pitch, ink.PitchWithin(doc_.foot_top - foot_room_ - 1));
      pitch = std::min(pitch, AdvanceSpan(lines, 0, lines.size()).PitchWithin(doc_.foot_top - foot_lead_ + kRounding));
    } else if (HasFigure()) {
      pitch = std::min(pitch, ink.PitchWithin(doc_.page - 1));
    } else {
      // Every line, and the foot that follows them, on the paper.
      const Span lines_span = doc_.foot.empty() ? ExtentSpan(lines, 0, lines.size()) : AdvanceSpan(lines, 0, lines.size());
      const Span foot = ExtentSpan(doc_.foot, 0, doc_.foot.size());
      pitch = std::min(pitch, Span{lines_span.fixed + foot.fixed, lines_span.pitched + foot.pitched}.PitchWithin(doc_.page - 1));
    }
    if (HasFigure()) {
      // The first row at its place or lower under the lines. A figure with a
      // place of its own on the page (a sheet's drawing) keeps the page with
      // its lines set closer where standing lower is not enough; one that
      // only follows the lines (a chart under its table) goes on to a page
      // of its own instead.
      const PlanRow& first = doc_.figure.rows.front();
      const double limit = OnePageRowLimit();
      const double most = ink.PitchWithin(std::min(limit, doc_.page) - first.height - doc_.figure.gap);
      if (first.top + first.height > limit + kRounding) return -kInfinity;
      if (first.top > 0) {
        pitch = std::min(pitch, most);
      } else if (most < pitch) {
        return -kInfinity;
      }
    }
    return pitch;
  }

  // Sets the document on one page where its lines, foot and every figure row
  // fit there at no less than the least pitch.
  bool OnePage() {
    const double pitch = OnePagePitch();
    if (pitch < kLeastLinePitch) return false;
    plan_ = {};
    SetPitch(pitch);
    plan_.pages.emplace_back();
    fresh_ = true;
    const Lines& lines = lines_;
    const std::size_t printed = lines.size() - TrailingBlanks(lines, 0);
    const bool foot_follows = !FixedFoot() && !HasFigure();
    // The blank lines after the last printed one stand in a figure's room
    // while they end on the paper and above a foot at the bottom.
    const double bottom = FixedFoot() || doc_.foot.empty() ? doc_.page + 0.5 : OnePageFootY() - foot_lead_;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i >= printed && HasFigure() && y_ + lines[i].height > bottom + kRounding) break;
      y_ = Place(i, y_);
    }
    plan_.end_y = y_;
    // The foot: following the lines, or its blank lines right above its
    // first printed line at its place.
    double foot_y = foot_follows ? y_ : OnePageFootY() - foot_lead_;
    for (std::size_t k = 0; k < doc_.foot.size(); ++k) {
      page().foot.push_back({k, foot_y});
      foot_y += Advance(doc_.foot[k], foot_follows ? pitch : own_);
    }
    if (!HasFigure()) return true;
    limit_ = OnePageRowLimit();
    foot_paged_ = false;
    // A figure whose rows go on makes a document of several pages: it is
    // set as one, at its own pitch.
    one_page_only_ = true;
    const bool whole = PlaceRows(lines.size(), lines.size(), true);
    one_page_only_ = false;
    return whole;
  }

  // Sets the document over pages at its own pitch.
  void Paged() {
    const Lines& lines = lines_;
    plan_ = {};
    SetPitch(own_);
    ink_ = 0;
    y_ = 0;
    foot_paged_ = true;
    SetPagedFoot();
    // Blank lines at the end are left out; the figure's title goes with it.
    const std::size_t n = lines.size() - TrailingBlanks(lines, doc_.heading);
    const std::size_t body =
        HasFigure() ? n - std::min(doc_.figure.title, n > doc_.heading ? n - doc_.heading : 0) : n;
    SetRepeat(n);
    // A block up to a third of a page is short: it goes on to the next page
    // whole rather than be broken.
    const double short_block = doc_.page / 3;

    plan_.pages.emplace_back();
    fresh_ = true;
    std::size_t i = 0;
    while (true) {
      const double top = y_;
      while (i < body) {
        // What is left ends on this page.
        const double room = Room();
        if (y_ + Extent(i, body) <= room) {
          PlaceLines(i, body);
          break;
        }
        const std::size_t j = std::min(group_end_[i], body);
        if (y_ + Extent(i, j) <= room) {
          PlaceLines(i, j);
          continue;
        }
        // A short group goes on to the next page whole; a long one is broken
        // here, as many of its lines as fit and at least two on each side.
        const bool is_short = Extent(i, j) <= short_block;
        if (is_short && y_ > top) break;
        std::size_t fit = 0;
        while (i + fit < j && y_ + Extent(i, i + fit + 1) <= room) ++fit;
        std::size_t keep = std::min(fit, j - i >= 2 ? j - i - 2 : std::size_t{0});
        if (keep < 2) {
          if (y_ > top) break;
          // A page that holds no two lines of it: as many as fit, at least one.
          keep = std::clamp<std::size_t>(fit, 1, j - i);
        }
        keep = ClearOfCaptions(i, keep, j, y_ > top);
        PlaceLines(i, i + keep);
        break;
      }
      // A following page starts with what is printed, not with blank lines.
      while (i < body && lines[i].blank) ++i;
      if (i >= body) break;
      NewPage(i);
    }
    if (HasFigure()) {
      PlaceRows(body, n, plan_.pages.size() == 1);
    } else {
      plan_.end_y = y_;
    }
    PlaceFoot();
  }

  // The number of lines from line i to keep on this page (`keep` as the
  // block asks) so that the break falls neither among a table's captions
  // nor between them and its first row: before the table where this page
  // holds something else, else after its first row.
  std::size_t ClearOfCaptions(std::size_t i, std::size_t keep, std::size_t end, bool page_holds_more) const {
    for (const PlanTable& t : doc_.tables) {
      const std::size_t b = i + keep;
      if (t.captions == 0 || !(t.first < b && b <= t.first + t.captions)) continue;
      if (t.first > i || (t.first == i && page_holds_more)) {
        keep = t.first - i;
      } else {
        keep = std::min(end, t.first + t.captions + 1) - i;
      }
    }
    return keep;
  }

  // The lines a following page repeats (of the first n lines): the whole
  // heading where, with the job's lines, it takes at most a third of the
  // room, else its short form cut to that third; then the job's lines it
  // does not hold, as many as the third leaves room for.
  void SetRepeat(std::size_t n) {
    const double third = room_ / 3;
    const std::size_t job_end = std::min(doc_.job_first + doc_.job_lines, n);
    // The room the first `prefix` lines and the job's lines up to `to` take.
    auto extent = [&](std::size_t prefix, std::size_t to) {
      const std::size_t from = std::max(doc_.job_first, prefix);
      if (from < to) return advances_[prefix] + Extent(from, to);
      return Extent(0, prefix);
    };
    auto set = [&](std::size_t prefix, std::size_t to) {
      repeat_.clear();
      for (std::size_t k = 0; k < prefix; ++k) repeat_.push_back(k);
      for (std::size_t k = std::max(doc_.job_first, prefix); k < to; ++k) repeat_.push_back(k);
      job_repeated_ = repeat_.size() > prefix;
    };
    const std::size_t whole = std::min(doc_.heading, n);
    if (extent(whole, job_end) <= third) return set(whole, job_end);
    const std::size_t most = std::min(doc_.short_heading, whole);
    std::size_t prefix = 0;
    while (prefix < most && extent(prefix + 1, job_end) <= third) ++prefix;
    std::size_t to = std::max(doc_.job_first, prefix);
    while (to < job_end && extent(prefix, to + 1) <= third) ++to;
    set(prefix, to);
  }

  // The foot's place on a page of a document that goes over pages, and the
  // room its lines leave the page's lines.
  void SetPagedFoot() {
    const Lines& foot = doc_.foot;
    const bool fixed = FixedFoot() && doc_.foot_top_every_page;
    // The foot starts with its blank lines: at its place, or so that it ends
    // at the page's bottom. The lines of every page end above it.
    foot_y_ = fixed ? doc_.foot_top - foot_lead_
                    : foot.empty() ? doc_.page : doc_.page - 1 - ExtentSpan(foot, 0, foot.size()).At(own_);
    if (foot.empty()) {
      room_ = doc_.page - 1;
      paged_limit_ = doc_.page + 0.5;
    } else {
      // A blank line of the foot's size above its first printed line.
      room_ = foot_y_ + foot_lead_ - foot_room_;
      paged_limit_ = foot_blanks_ < foot.size() ? foot_y_ + foot_lead_ - foot_blank_ : doc_.page + 0.5;
    }
  }

  PlannedPage& page() { return plan_.pages.back(); }
  // The room of this page's lines on a document that goes over pages.
  double Room() const { return plan_.pages.size() == 1 ? std::min(room_, first_room_) : room_; }

  // Places line i at y on this page; returns the y of the next line.
  double Place(std::size_t i, double y) {
    page().lines.push_back({i, y});
    if (!lines_[i].blank) {
      ink_ = y + lines_[i].height;
      fresh_ = false;
    }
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
      y += Advance(doc_.foot[k], own_);
    }
  }

  // Ends this page with its foot and starts the next with the repeats: the
  // heading, the job's lines and, where line `next` is a row of a table, the
  // table's captions.
  void NewPage(std::size_t next) {
    PlaceFoot();
    foot_paged_ = true;
    limit_ = paged_limit_;
    plan_.pages.emplace_back();
    ink_ = 0;
    y_ = 0;
    for (std::size_t r : repeat_) y_ = Place(r, y_);
    // The job's lines, taken from their place, with a blank line's room under
    // them.
    if (job_repeated_) y_ += Advance(lines_[repeat_.back()], pitch_);
    for (const PlanTable& t : doc_.tables) {
      if (t.captions == 0 || next < t.first + t.captions || next >= t.end) continue;
      for (std::size_t k = t.first; k < t.first + t.captions; ++k) y_ = Place(k, y_);
    }
    page().repeats = page().lines.size();
    fresh_ = true;
  }

  // Places the figure: the title lines [t, n) and its rows, the first under
  // the lines of this page, each page's first row at its place there or
  // lower where what stands above it reaches it (at the figure's gap), the
  // rows after it at their spacing from it, or closer where the page has not
  // room for that. A row that does not fit its page goes on to the next
  // under the repeats. Where `own_place`, the rows' places are those of this
  // page (the first); on a following page, its first row's place is its
  // place there.
  // Returns false, having placed only some, where rows must go on to a
  // following page and `one_page_only_` forbids it.
  bool PlaceRows(std::size_t t, std::size_t n, bool own_place) {
    const PlanFigure& f = doc_.figure;
    const std::vector<PlanRow>& rows = f.rows;
    if (foot_paged_) limit_ = plan_.pages.size() == 1 ? std::min(paged_limit_, first_limit_) : paged_limit_;
    const std::size_t none = lines_.size();
    std::size_t r = 0;
    while (r < rows.size()) {
      if (rows[r].new_page && !fresh_) {
        if (one_page_only_) return false;
        NewPage(none);
        own_place = false;
      }
      // A row reached within rounding stands at its place.
      auto highest = [&]() {
        const double place = own_place ? rows[r].top : rows[r].top_following;
        const double under = (r == 0 && t < n ? y_ + Extent(t, n) : ink_) + f.gap;
        return under > place + kRounding ? under : place;
      };
      double top = highest();
      if (top + rows[r].height > limit_ + kRounding && !fresh_) {
        if (one_page_only_) return false;
        NewPage(none);
        own_place = false;
        if (r == 0)
          while (t < n && lines_[t].blank) ++t;
        top = highest();
      }
      if (r == 0) {
        PlaceLines(t, n);
        plan_.end_y = y_;
      }
      // The rows that stand on this page with it: as many as fit at the
      // least gap, up to one that starts a page of its own.
      std::size_t k = r + 1;
      double bottom = top + rows[r].height;
      while (k < rows.size() && !rows[k].new_page && bottom + f.gap + rows[k].height <= limit_ + kRounding) {
        bottom += f.gap + rows[k].height;
        ++k;
      }
      // Their spacing as the figure gives it, or the room left shared.
      std::vector<double> gaps;
      for (std::size_t j = r + 1; j < k; ++j)
        gaps.push_back(std::max(f.gap, rows[j].top - (rows[j - 1].top + rows[j - 1].height)));
      ShareRoom(gaps, std::min(limit_, doc_.page) - (bottom - static_cast<double>(gaps.size()) * f.gap), f.gap);
      double at = top;
      for (std::size_t j = r; j < k; ++j) {
        if (j > r) at += rows[j - 1].height + gaps[j - r - 1];
        page().rows.push_back({j, at});
      }
      fresh_ = false;
      r = k;
      if (r < rows.size() && !rows[r].new_page) {
        if (one_page_only_) return false;
        NewPage(none);
        own_place = false;
      }
    }
    return true;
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
  // One past the last line of the group of joined lines each line starts or
  // belongs to, from it on.
  std::vector<std::size_t> group_end_;

  PagePlan plan_;
  double pitch_ = 0;
  std::vector<double> advances_;
  double y_ = 0;
  // The bottom of the last printed line that is not blank on this page.
  double ink_ = 0;
  // The lines a following page repeats, and whether they end with the job's
  // lines (from outside the heading repeated).
  std::vector<std::size_t> repeat_;
  bool job_repeated_ = false;
  // Where a following page's foot starts, the room its lines have above it
  // and the lowest its figure rows end.
  double foot_y_ = 0, room_ = 0, paged_limit_ = 0;
  // The most the first page's lines and rows reach on a document that goes
  // over pages.
  double first_room_ = kInfinity, first_limit_ = kInfinity;
  // The lowest this page's figure rows end.
  double limit_ = 0;
  // This page's foot stands at its place on a page of a document that goes
  // over pages (not after the lines of a one-page document).
  bool foot_paged_ = true;
  // This page holds only its repeats, or nothing.
  bool fresh_ = false;
  // Rows are being placed on a one-page document, which they must not leave.
  bool one_page_only_ = false;
};

}  // namespace

PagePlan PlanPages(const PlanDocument& doc) { return Planner(doc).Plan(); }

}  // namespace platform
