/*
 * Keeps the page as parallel vectors indexed by template line number, with slot 0 unused, so every
 * per-line vector must grow together, as Add does. Standing decides which blank lines give way to
 * the added continuation lines (below_). Lines and Paged read the template through Standing.
 * PrintPage measures the template on the device before handing Paged's result to PrintPagedLines.
 */
#include "platform/template_page.h"

#include <algorithm>

#include "platform/numbers.h"

namespace platform {

// There are count + 1 slots, so line n sits at index n; a negative count or width counts as 0.
TemplatePage::TemplatePage(int count, int width)
    : line_(static_cast<std::size_t>(std::max(count, 0)) + 1, std::string(static_cast<std::size_t>(std::max(width, 0)), ' ')),
      below_(line_.size()),
      kept_(line_.size()),
      unprinted_(line_.size()),
      style_(line_.size()),
      room_(line_.size()) {}

std::size_t TemplatePage::Add(const std::string& text, const LineStyle& style) {
  line_.push_back(text);
  below_.emplace_back();
  kept_.push_back(false);
  unprinted_.push_back(false);
  style_.push_back(style);
  room_.push_back(false);
  return Count();
}

void TemplatePage::Set(std::size_t n, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  line_[n] = lines.front();
  below_[n].assign(lines.begin() + 1, lines.end());
}

std::size_t TemplatePage::Added() const {
  std::size_t added = 0;
  for (const auto& b : below_) added += b.size();
  return added;
}

void TemplatePage::KeepTogether(std::size_t first, std::size_t last) {
  // The block's first line is not marked, so a page may start there; each later line goes on from
  // the one before it.
  for (std::size_t n = first + 1; n <= last && n < kept_.size(); ++n) kept_[n] = true;
}

void TemplatePage::Unprinted(std::size_t n) {
  if (n < unprinted_.size()) unprinted_[n] = true;
}

void TemplatePage::GiveWay(std::size_t first, std::size_t last) { give_way_.emplace_back(first, last); }

void TemplatePage::Style(std::size_t first, std::size_t last, const LineStyle& style) {
  for (std::size_t n = first; n <= last && n < style_.size(); ++n) style_[n] = style;
}

void TemplatePage::Heading(std::size_t last, std::size_t short_last) {
  heading_ = last;
  short_heading_ = short_last;
}

void TemplatePage::Foot(std::size_t first) { foot_ = first; }

void TemplatePage::FigureTitle(std::size_t first) { figure_title_ = first; }

void TemplatePage::FigureRoom(std::size_t first, std::size_t last) {
  for (std::size_t n = first; n <= last && n < room_.size(); ++n) room_[n] = true;
}

void TemplatePage::Job(std::size_t n, std::size_t lines) {
  job_ = n;
  job_lines_ = std::clamp<std::size_t>(lines, 1, kMostJobLines);
}

void TemplatePage::Table(std::size_t first, std::size_t captions_last, std::size_t last) {
  tables_.push_back({first, captions_last, last});
}

std::vector<bool> TemplatePage::Standing() const {
  std::vector<bool> printed(line_.size(), true);
  printed[0] = false;
  // One blank line gives way for each line added, over all the ranges.
  std::size_t left = Added();
  for (const auto& [first, last] : give_way_) {
    // Blank lines give way from the first until one that is not blank.
    for (std::size_t n = first; left > 0 && n <= last && n < line_.size(); ++n) {
      if (!printed[n]) continue;
      if (!Trim(line_[n]).empty() || !below_[n].empty()) break;
      printed[n] = false;
      --left;
    }
  }
  return printed;
}

std::vector<std::string> TemplatePage::Lines(std::size_t n) const {
  const std::vector<bool> printed = Standing();
  std::vector<std::string> out;
  for (std::size_t i = 1; i <= n && i < line_.size(); ++i) {
    if (!printed[i]) continue;
    out.push_back(line_[i]);
    out.insert(out.end(), below_[i].begin(), below_[i].end());
  }
  return out;
}

PagedLines TemplatePage::Paged() const {
  std::vector<bool> printed = Standing();
  // Lines() still gives unprinted and room lines; only the paged output drops them.
  for (std::size_t n = 0; n < line_.size(); ++n) printed[n] = printed[n] && !unprinted_[n] && !room_[n];
  PagedLines out;
  static_cast<PageRules&>(out) = *this;
  out.lines = lead;
  out.heading = heading_ > 0 ? lead.size() : 0;
  out.short_heading = short_heading_ > 0 ? lead.size() : 0;
  const std::size_t foot_first = foot_ > 0 ? foot_ : line_.size();
  // Where each template line's printed lines start and end among the lines.
  std::vector<std::size_t> first(line_.size() + 1, 0), end(line_.size() + 1, 0);
  for (std::size_t n = 1; n < line_.size(); ++n) {
    first[n] = out.lines.size();
    if (printed[n]) {
      const LineStyle& s = style_[n];
      std::vector<PageLine>& to = n >= foot_first ? out.foot : out.lines;
      to.push_back({s.indent + line_[n], s.points, s.bold, kept_[n] && n < foot_first, s.whole_height, s.x});
      // Continuation lines always go on from their template line, so a page break never parts them
      // from it.
      for (const std::string& b : below_[n]) to.push_back({s.indent + b, s.points, s.bold, true, s.whole_height, s.x});
      if (n <= heading_) out.heading = out.lines.size();
      if (n <= short_heading_) out.short_heading = out.lines.size();
    }
    end[n] = out.lines.size();
  }
  out.foot.insert(out.foot.end(), foot.begin(), foot.end());
  if (job_ > 0 && job_ < foot_first && printed[job_]) {
    out.job_first = first[job_];
    // The job repeats only the lines its template line printed, and never more than job_lines_.
    out.job_lines = std::min(end[job_] - first[job_], job_lines_);
  }
  for (const TemplateTable& t : tables_) {
    // A table is left out when it starts at slot 0, reaches into the foot, or has its bounds out
    // of order.
    if (t.first == 0 || t.last >= foot_first || t.first > t.captions_last || t.captions_last > t.last) continue;
    out.tables.push_back({first[t.first], end[t.captions_last] - first[t.first], end[t.last]});
  }
  out.figure = figure;
  if (figure_title_ > 0) {
    // Counted back from the last printed line: the blank lines after it
    // are not the title's.
    std::size_t trailing = 0;
    for (std::size_t k = out.lines.size(); k > out.heading && Trim(out.lines[k - 1].text).empty(); --k) ++trailing;
    std::size_t span = 0;
    for (std::size_t n = figure_title_; n < foot_first && n < line_.size(); ++n)
      if (printed[n]) span += 1 + below_[n].size();
    out.figure.title = span > trailing ? span - trailing : 0;
  }
  return out;
}

PagedLayout PrintPage(PageDevice& device, const TemplatePage& page) {
  device.ScaleTwips();
  device.SetOrientation(1);
  device.SetFont("Courier New", 12, false);
  PagedLines doc = page.Paged();

  // The template as it stands when no text goes on below its lines: where
  // its foot's first printed line stands, and where the last printed line
  // above a titled figure ends.
  const bool place_foot = page.foot_at_template_place_ && !doc.foot.empty();
  const bool title_room = page.figure_title_ > 0 && !doc.figure.rows.empty();
  // Lays the template out once more, as if no text went on below its lines and no blank line gave
  // way. y sums the line heights: a whole-height line adds its full height, any other adds its
  // height times the pitch, and the pitch is raised to at least kLeastLinePitch.
  if (place_foot || title_room) {
    const FontSpec kept = device.Font();
    const double pitch = std::max(page.pitch, kLeastLinePitch);
    double y = 0, ink = 0;
    bool foot_placed = false;
    auto at = [&](const std::string& text, double points, bool bold, bool whole_height, bool foot_line) {
      device.SetFont(kept.name, points, bold);
      const double h = device.TextHeight();
      const bool blank = Trim(text).empty();
      if (foot_line && !blank && !foot_placed) {
        doc.foot_top = y;
        foot_placed = true;
      }
      if (!foot_line && !blank) ink = y + h;
      y += whole_height ? h : h * pitch;
    };
    for (const PageLine& l : page.lead) at(l.text, l.points, l.bold, l.whole_height, false);
    const std::size_t foot_first = page.foot_ > 0 ? page.foot_ : page.line_.size();
    for (std::size_t n = 1; n < page.line_.size() && !foot_placed; ++n) {
      // An unprinted line takes no room unless it is the figure's room. That room is measured as a
      // blank line, so it moves y but leaves no ink.
      if (page.unprinted_[n] && !page.room_[n]) continue;
      const LineStyle& s = page.style_[n];
      at(page.room_[n] ? std::string() : page.line_[n], s.points, s.bold, s.whole_height, n >= foot_first);
    }
    for (std::size_t k = 0; k < page.foot.size() && !foot_placed; ++k)
      at(page.foot[k].text, page.foot[k].points, page.foot[k].bold, page.foot[k].whole_height, true);
    device.SetFont(kept.name, kept.size, kept.bold);
    if (place_foot && foot_placed) {
      // A template longer than the page keeps its foot on the paper.
      double printed_foot = 0;
      bool seen = false;
      for (std::size_t k = 0; k < doc.foot.size(); ++k) {
        device.SetFont(kept.name, doc.foot[k].points, doc.foot[k].bold);
        const double h = device.TextHeight();
        seen = seen || !Trim(doc.foot[k].text).empty();
        if (seen) printed_foot += k + 1 < doc.foot.size() ? h * pitch : h;
      }
      device.SetFont(kept.name, kept.size, kept.bold);
      // Example: on a page 15000 twips high with a printed foot of 600, foot_top is at most 14399.
      // The foot's height counts from its first non-blank line, with its last line at full height.
      doc.foot_top = std::min(doc.foot_top, device.ScaleHeight() - 1 - printed_foot);
    }
    // The figure's gap is kept at least as large as the room from the last inked line above the
    // figure to its first row.
    if (title_room) doc.figure.gap = std::max(doc.figure.gap, doc.figure.rows.front().top - ink);
  }
  return PrintPagedLines(device, doc);
}

}  // namespace platform
