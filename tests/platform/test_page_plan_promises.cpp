// The page planner held to every promise of its header over random
// documents of fixed seeds: heights, joined blocks, blank lines, headings up
// to more than a page, the job's lines, tables, feet with a place and
// without, figures of one to four rows, rows taller than a page.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/page_plan.h"

namespace page_plan_promises_test {

using platform::PagePlan;
using platform::PlanDocument;
using platform::PlanLine;
using platform::PlanRow;

constexpr double kTolerance = 1e-6;

class Random {
 public:
  explicit Random(unsigned seed) : engine_(seed) {}
  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(engine_); }
  bool Chance(double p) { return Real(0, 1) < p; }
  template <typename T>
  T Pick(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(Int(0, static_cast<int>(from.size()) - 1))];
  }

 private:
  std::mt19937 engine_;
};

double Advance(const PlanLine& line, double pitch) { return line.whole_height ? line.height : line.height * pitch; }

PlanDocument RandomDocument(Random& r) {
  PlanDocument doc;
  doc.page = r.Pick<double>({15120, 15840, 16272, 11520});
  const std::vector<double> heights = {227, 272, 272, 272, 340, 453};
  const int n = r.Chance(0.1) ? r.Int(0, 4) : r.Chance(0.8) ? r.Int(5, 90) : r.Int(90, 260);
  for (int i = 0; i < n; ++i) {
    PlanLine line;
    line.height = r.Pick(heights);
    line.joined = i > 0 && r.Chance(0.35);
    line.whole_height = r.Chance(0.05);
    line.blank = r.Chance(0.15);
    doc.lines.push_back(line);
  }
  doc.pitch = r.Pick<double>({0.94, 0.94, 1.0, 0.85, 0.92});
  doc.heading = static_cast<std::size_t>(r.Int(0, std::min(n, r.Chance(0.2) ? 80 : 12)));
  doc.short_heading = static_cast<std::size_t>(r.Int(0, static_cast<int>(doc.heading)));
  if (n > 0 && r.Chance(0.5)) {
    doc.job_first = static_cast<std::size_t>(r.Int(0, n - 1));
    doc.job_lines = static_cast<std::size_t>(r.Int(1, 3));
  }
  // A table among the lines above a figure's title (two lines at most).
  if (n > 8 && r.Chance(0.4)) {
    platform::PlanTable t;
    t.first = static_cast<std::size_t>(r.Int(0, n - 5));
    t.captions = static_cast<std::size_t>(r.Int(1, 4));
    t.end = std::min<std::size_t>(static_cast<std::size_t>(n - 2),
                                  t.first + t.captions + static_cast<std::size_t>(r.Int(1, 120)));
    doc.tables.push_back(t);
  }
  if (r.Chance(0.7)) {
    const int blanks = r.Int(0, 3), printed = r.Int(1, 3);
    for (int i = 0; i < blanks; ++i) doc.foot.push_back({227, false, false, true});
    for (int i = 0; i < printed; ++i) doc.foot.push_back({r.Pick<double>({227, 272, 453})});
    if (r.Chance(0.6)) doc.foot_top = doc.page - r.Real(1440, 2600);
    doc.foot_top_every_page = r.Chance(0.6);
  }
  if (r.Chance(0.5)) {
    const int rows = r.Int(1, 4);
    double top = r.Chance(0.3) ? 0 : r.Real(500, doc.page * 0.6);
    for (int k = 0; k < rows; ++k) {
      PlanRow row;
      row.height = r.Chance(0.05) ? doc.page * 1.1 : r.Real(800, doc.page * 0.45);
      row.top = top;
      row.top_following = r.Real(0, 2000);
      row.new_page = k > 0 && r.Chance(0.15);
      if (row.new_page) row.top = row.top_following;
      doc.figure.rows.push_back(row);
      top = (row.new_page ? row.top : top) + row.height + r.Real(0, 900);
    }
    doc.figure.gap = r.Real(0, 300);
    doc.figure.title = static_cast<std::size_t>(r.Int(0, 2));
  }
  return doc;
}

// What is wrong with the plan of `doc`; empty when every promise is kept.
std::string Faults(const PlanDocument& doc, const PagePlan& plan) {
  std::ostringstream out;
  const double own = std::max(doc.pitch, platform::kLeastLinePitch);
  const std::size_t n = doc.lines.size();
  // One place or never closer.
  if (plan.pitch < platform::kLeastLinePitch - kTolerance) out << "pitch " << plan.pitch << " below the least\n";
  if (plan.pitch > own + kTolerance) out << "pitch " << plan.pitch << " above the document's own\n";
  if (plan.pages.size() > 1 && std::abs(plan.pitch - own) > kTolerance)
    out << "a document of " << plan.pages.size() << " pages at " << plan.pitch << "\n";
  if (plan.pages.empty()) return out.str() + "no page\n";

  // The foot: where its first printed line stands, and the room above it.
  std::size_t foot_blanks = 0;
  while (foot_blanks < doc.foot.size() && doc.foot[foot_blanks].blank) ++foot_blanks;
  const double foot_blank = foot_blanks < doc.foot.size() ? Advance(doc.foot[foot_blanks], own) : 0;
  const bool fixed = doc.foot_top > 0 && !doc.foot.empty();

  std::size_t next_line = 0, next_row = 0;
  std::vector<std::size_t> first_repeat;
  for (std::size_t p = 0; p < plan.pages.size(); ++p) {
    const auto& page = plan.pages[p];
    std::ostringstream where;
    where << "page " << p + 1 << ": ";
    // Every line once and in order; only blank lines left out.
    double ink = 0, last_y = -1;
    std::size_t last = n;
    bool own_ink = false;
    for (std::size_t k = 0; k < page.lines.size(); ++k) {
      const auto& at = page.lines[k];
      const PlanLine& line = doc.lines[at.line];
      if (k > 0 && at.y < last_y - kTolerance) out << where.str() << "line " << at.line << " above the one before\n";
      if (k > 0 && last < n) {
        const double step = at.y - last_y;
        // A blank line's room under the job's lines where a following page
        // repeats them from outside its heading.
        const std::size_t prev = page.lines[k - 1].line;
        const bool prev_job = k - 1 < page.repeats && prev >= doc.job_first && prev < doc.job_first + doc.job_lines;
        const bool next_job = k < page.repeats && at.line == prev + 1 && at.line < doc.job_first + doc.job_lines;
        const bool job = prev_job && k <= page.repeats && !next_job;
        const double want = Advance(doc.lines[last], plan.pitch) * (job ? 2 : 1);
        if (std::abs(step - want) > kTolerance && !(job && std::abs(step - want / 2) <= kTolerance))
          out << where.str() << "line " << at.line << " " << step << " under the one before\n";
      }
      last_y = at.y;
      last = at.line;
      if (!line.blank) ink = std::max(ink, at.y + line.height);
      if (at.y + line.height > doc.page + kTolerance) out << where.str() << "line " << at.line << " past the paper\n";
      if (k < page.repeats) continue;
      if (at.line < next_line) out << where.str() << "line " << at.line << " again\n";
      for (std::size_t i = next_line; i < at.line; ++i)
        if (!doc.lines[i].blank) out << where.str() << "line " << i << " left out\n";
      // A following page starts with what is printed.
      if (p > 0 && k == page.repeats && line.blank) out << where.str() << "starts with a blank line\n";
      // A short block goes on whole: broken only where the page before held
      // nothing else of its own.
      std::size_t printed_end = n;
      while (printed_end > doc.heading && doc.lines[printed_end - 1].blank) --printed_end;
      const bool title = !doc.figure.rows.empty() && at.line + std::min(doc.figure.title, printed_end) >= printed_end;
      if (p > 0 && k == page.repeats && line.joined && !title) {
        std::size_t start = at.line, end = at.line + 1;
        while (start > 0 && doc.lines[start].joined) --start;
        while (end < n && doc.lines[end].joined) ++end;
        double extent = doc.lines[end - 1].height;
        for (std::size_t i = start; i + 1 < end; ++i) extent += Advance(doc.lines[i], plan.pitch);
        const auto& before = plan.pages[p - 1];
        const bool more = before.lines.size() > before.repeats && before.lines[before.repeats].line < start;
        const bool split = std::any_of(doc.lines.begin() + static_cast<std::ptrdiff_t>(start),
                                       doc.lines.begin() + static_cast<std::ptrdiff_t>(at.line),
                                       [](const PlanLine& l) { return !l.blank; });
        if (extent <= doc.page / 3 && more && split) out << where.str() << "a short block broken\n";
      }
      // Never between a table's captions and its first row.
      if (p > 0 && k == page.repeats)
        for (const auto& t : doc.tables) {
          if (!(t.first < at.line && at.line <= t.first + t.captions && t.first + t.captions < t.end)) continue;
          for (std::size_t c = t.first; c < at.line; ++c)
            if (!doc.lines[c].blank) out << where.str() << "a break among a table's captions\n";
        }
      next_line = at.line + 1;
      own_ink = own_ink || !line.blank;
    }
    // The repeats: the heading from its first line (or its short form), the
    // job's lines, a table's captions; the same heading on every page, at
    // most a third of it.
    if (p == 0 && page.repeats > 0) out << "page 1 repeats\n";
    if (p > 0) {
      std::vector<std::size_t> repeat;
      for (std::size_t k = 0; k < page.repeats; ++k) repeat.push_back(page.lines[k].line);
      std::size_t k = 0;
      while (k < repeat.size() && repeat[k] == k && k < doc.heading) ++k;
      std::size_t printed = n;
      while (printed > doc.heading && doc.lines[printed - 1].blank) --printed;
      // A heading's short form may run on into the job's lines and captions.
      auto repeated_otherwise = [&](std::size_t line) {
        if (line >= doc.job_first && line < doc.job_first + doc.job_lines) return true;
        return std::any_of(doc.tables.begin(), doc.tables.end(),
                           [&](const auto& t) { return line >= t.first && line < t.first + t.captions; });
      };
      while (k > doc.short_heading && k != std::min(doc.heading, printed) && repeated_otherwise(k - 1)) --k;
      if (k != std::min(doc.heading, printed) && k > doc.short_heading)
        out << where.str() << "a heading of " << k << " lines\n";
      const std::size_t heading_and_job = [&] {
        std::size_t j = k;
        while (j < repeat.size() && repeat[j] >= doc.job_first && repeat[j] < doc.job_first + doc.job_lines) ++j;
        return j;
      }();
      double extent = 0;
      for (std::size_t i = 0; i < heading_and_job; ++i)
        extent += i + 1 < heading_and_job ? Advance(doc.lines[repeat[i]], plan.pitch) : doc.lines[repeat[i]].height;
      if (extent > doc.page / 3 + kTolerance) out << where.str() << "repeats " << extent << " twips\n";
      while (k < repeat.size() && repeat[k] >= doc.job_first && repeat[k] < doc.job_first + doc.job_lines) ++k;
      for (const auto& t : doc.tables)
        while (k < repeat.size() && repeat[k] >= t.first && repeat[k] < t.first + t.captions) ++k;
      if (k != repeat.size()) out << where.str() << "repeats line " << repeat[k] << "\n";
      if (p == 1) first_repeat = repeat;
      const std::size_t heading_part = std::min(repeat.size(), first_repeat.size());
      for (std::size_t i = 0; i < heading_part && i < doc.heading && repeat[i] < doc.heading; ++i)
        if (repeat[i] != first_repeat[i]) out << where.str() << "another heading\n";
    }
    // The foot: in its place, whole, in order.
    if (page.foot.size() != doc.foot.size()) out << where.str() << "foot of " << page.foot.size() << " lines\n";
    double foot_y = doc.page + 0.5;
    if (page.foot.size() == doc.foot.size() && foot_blanks < doc.foot.size()) {
      foot_y = page.foot[foot_blanks].y;
      // (A figure without lines that stands only lower than a one-page foot
      // allows has nothing to go on with: its page keeps the foot at the
      // bottom.)
      const bool at_place = fixed && ((plan.pages.size() == 1 && !page.lines.empty()) || doc.foot_top_every_page);
      if (at_place && std::abs(foot_y - doc.foot_top) > kTolerance)
        out << where.str() << "foot at " << foot_y << ", its place " << doc.foot_top << "\n";
      const double end = page.foot.back().y + doc.foot.back().height;
      if (end > doc.page + kTolerance) out << where.str() << "foot past the paper\n";
      if (plan.pages.size() > 1 && !at_place && std::abs(end - (doc.page - 1)) > 1)
        out << where.str() << "foot ends at " << end << "\n";
      // A blank line of its size above it.
      if (ink > foot_y - foot_blank + kTolerance && (fixed || plan.pages.size() > 1))
        out << where.str() << "lines end at " << ink << ", the foot at " << foot_y << "\n";
    }
    // The rows: once and in order, each whole under what stands above it;
    // the gaps of a page even where they are not as the figure gives them.
    double above = ink;
    std::vector<double> cut;
    for (std::size_t k = 0; k < page.rows.size(); ++k) {
      const auto& at = page.rows[k];
      const PlanRow& row = doc.figure.rows[at.row];
      if (at.row != next_row) out << where.str() << "row " << at.row << " out of order\n";
      next_row = at.row + 1;
      if (at.top < above + doc.figure.gap - kTolerance) out << where.str() << "row " << at.row << " over what is above\n";
      // Only a row that stands first on a page holding nothing else but the
      // figure's title may pass it (a row taller than the page).
      std::size_t end = n;
      while (end > doc.heading && doc.lines[end - 1].blank) --end;
      bool only_title = true;
      for (std::size_t i = page.repeats; i < page.lines.size(); ++i)
        only_title = only_title && (doc.lines[page.lines[i].line].blank ||
                                    page.lines[i].line + std::min(doc.figure.title, end) >= end);
      const bool alone = k == 0 && only_title;
      if (at.top + row.height > std::min(foot_y - foot_blank, doc.page + 0.5) + kTolerance && !alone)
        out << where.str() << "row " << at.row << " past its limit\n";
      if (k > 0) {
        const PlanRow& prev = doc.figure.rows[at.row - 1];
        const double gap = at.top - above;
        const double given = std::max(doc.figure.gap, row.top - (prev.top + prev.height));
        if (gap > given + kTolerance) out << where.str() << "row " << at.row << " further than its spacing\n";
        if (gap < given - kTolerance) cut.push_back(gap);
        if (row.new_page) out << where.str() << "row " << at.row << " does not start a page\n";
      }
      above = at.top + row.height;
    }
    for (double g : cut)
      if (std::abs(g - cut.front()) > kTolerance) out << where.str() << "uneven gaps\n";
    // No page empty or with only its repeats (a document with nothing to
    // print has its one empty page).
    const bool anything = !doc.figure.rows.empty() ||
                          std::any_of(doc.lines.begin(), doc.lines.end(), [](const PlanLine& l) { return !l.blank; });
    if (!own_ink && page.rows.empty() && anything) out << where.str() << "holds nothing of its own\n";
  }
  for (std::size_t i = next_line; i < n; ++i)
    if (!doc.lines[i].blank) out << "line " << i << " left out at the end\n";
  if (next_row != doc.figure.rows.size()) out << "rows left out\n";
  return out.str();
}

// The document and its plan, for a failure message.
std::string Described(const PlanDocument& doc, const PagePlan& plan) {
  std::ostringstream out;
  out << "page " << doc.page << ", pitch " << doc.pitch << ", heading " << doc.heading << "/" << doc.short_heading
      << ", job " << doc.job_first << "+" << doc.job_lines << ", foot " << doc.foot.size() << " at " << doc.foot_top
      << (doc.foot_top_every_page ? " every page" : "") << ", gap " << doc.figure.gap << ", title "
      << doc.figure.title << "\nlines:";
  for (const auto& l : doc.lines)
    out << " " << l.height << (l.joined ? "j" : "") << (l.whole_height ? "w" : "") << (l.blank ? "b" : "");
  out << "\ntables:";
  for (const auto& t : doc.tables) out << " " << t.first << "+" << t.captions << "-" << t.end;
  out << "\nrows:";
  for (const auto& r : doc.figure.rows)
    out << " [" << r.top << " " << r.height << " " << r.top_following << (r.new_page ? " new" : "") << "]";
  out << "\nplan at " << plan.pitch << ":";
  for (std::size_t p = 0; p < plan.pages.size(); ++p) {
    out << "\n page " << p + 1 << " (" << plan.pages[p].repeats << " repeats):";
    for (const auto& l : plan.pages[p].lines) out << " " << l.line << "@" << l.y;
    for (const auto& r : plan.pages[p].rows) out << " row" << r.row << "@" << r.top;
    for (const auto& f : plan.pages[p].foot) out << " foot" << f.line << "@" << f.y;
  }
  return out.str();
}

TEST(PagePlanPromises, RandomDocumentsKeepEveryPromise) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    Random r(seed);
    int pages = 0, paged = 0, figures = 0;
    for (int i = 0; i < 1500; ++i) {
      const PlanDocument doc = RandomDocument(r);
      const PagePlan plan = platform::PlanPages(doc);
      const std::string faults = Faults(doc, plan);
      ASSERT_EQ(faults, "") << "seed " << seed << ", document " << i << "\n" << Described(doc, plan);
      pages += static_cast<int>(plan.pages.size());
      paged += plan.pages.size() > 1;
      figures += !doc.figure.rows.empty();
    }
    // The documents reach what the promises are about.
    EXPECT_GT(paged, 300) << seed;
    EXPECT_GT(figures, 500) << seed;
    EXPECT_GT(pages, 2500) << seed;
  }
}

}  // namespace page_plan_promises_test
