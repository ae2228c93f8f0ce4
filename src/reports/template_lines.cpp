#include "reports/template_lines.h"

#include "platform/numbers.h"

namespace reports {

std::string SystemDesignation(const std::vector<std::string>& captions) {
  std::string designation;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    designation += captions[i];
    if (i + 1 < captions.size()) designation = platform::Trim(designation) + "-";
  }
  return designation;
}

std::vector<std::string> SystemDesignationLines(const std::vector<std::string>& captions, int room) {
  const std::string whole = SystemDesignation(captions);
  if (platform::TextColumns(whole) <= room || captions.empty() || room < 1) return {whole};
  std::vector<std::string> lines;
  // The line being filled. It may hold only the "-" that joins the caption
  // ending the line before to the next one: that "-" stays with the next
  // caption and never stands alone on a line.
  std::string line;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const std::string caption = platform::Trim(captions[i]);
    const std::string joiner = i + 1 < captions.size() ? "-" : "";
    // A line that cannot take the caption ends before it; a "-" alone stays
    // for it, except on lines of one column, where nothing fits beside it.
    const bool fits = platform::TextColumns(line + caption + joiner) <= room;
    if (!fits && !line.empty() && (line != "-" || room < 2)) {
      lines.push_back(line);
      line.clear();
    }
    if (platform::TextColumns(line + caption + joiner) <= room) {
      line += caption + joiner;
    } else if (platform::TextColumns(line + caption) <= room) {
      // The caption fills the line whole; the "-" after it opens the next.
      lines.push_back(line + caption);
      line = joiner;
    } else {
      // Longer than the room (with the "-" that opens the line, if any): the
      // caption is broken within it, the "-" before its first part.
      std::vector<std::string> parts =
          platform::WrapTextInRooms(caption + joiner, {room - platform::TextColumns(line), room});
      parts.front() = line + parts.front();
      line = parts.back();
      parts.pop_back();
      lines.insert(lines.end(), parts.begin(), parts.end());
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

namespace {

// The template's leader of a field.
std::string TemplateLeader(const FigureField& f) {
  return f.fill.empty() ? std::string(static_cast<std::size_t>(std::max(f.leader, 0)), '_') : f.fill;
}

// The room a field's figure needs in its leader: the figure and the one
// character of the leader that stays before it (none before a figure the
// template puts directly after its label); a field without a figure keeps
// one character of its leader.
int FigureRoom(const FigureField& f) {
  const int n = platform::TextColumns(f.figure);
  return std::max(1, n + (f.align == -1 ? 0 : 1));
}

// The field's leader `w` columns wide (at least FigureRoom) with its figure
// in it: the template's leader, grown on the side away from the figure's
// start or cut at its end, and the figure placed as the template places it,
// kept inside the leader and clear of the label.
std::string LeaderWithFigure(const FigureField& f, int w) {
  const std::string base = TemplateLeader(f);
  const int L = static_cast<int>(base.size());
  std::string b;
  if (L == 0) {
    b = std::string(static_cast<std::size_t>(w), '_');
  } else if (w >= L) {
    const std::string grow(static_cast<std::size_t>(w - L), f.align == -1 ? base.back() : base.front());
    b = f.align == -1 ? base + grow : grow + base;
  } else {
    b = base.substr(0, static_cast<std::size_t>(w));
  }
  const int n = platform::TextColumns(f.figure);
  if (n == 0) return b;
  int start = 1;  // the figure's first column in the leader
  if (f.align == 1) start = w - n + 1;
  if (f.align == 0) start = std::clamp(f.centre - n / 2 + (w > L ? w - L : 0), 2, w - n + 1);
  b.replace(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(n), f.figure);
  return b;
}

}  // namespace

std::vector<std::string> FigureLines(const std::string& lead, const std::vector<FigureField>& given, int column,
                                     int last, int width) {
  using platform::TextColumns;
  std::vector<std::string> lines;
  if (given.empty()) return {From(column, lead, width)};
  std::vector<FigureField> fields = given;
  const int room = last - column + 1;
  std::string prefix = lead;
  std::size_t next = 0;
  while (next < fields.size()) {
    // A line's first label stands at the first label's column, without the
    // blanks that part it from a field before it.
    auto label = [&](std::size_t k) {
      return k == next && !lines.empty() ? platform::Trim(fields[k].label) : fields[k].label;
    };
    // The fields this line holds: as many as fit with the least room for
    // each figure, at least one.
    std::size_t end = next;
    int shortest = TextColumns(prefix);
    while (end < fields.size()) {
      const int more = TextColumns(label(end)) + FigureRoom(fields[end]) + TextColumns(fields[end].unit);
      if (end > next && shortest + more > room) break;
      shortest += more;
      ++end;
    }
    // Each leader as the template has it, or wider for its figure; what
    // passes the line's room comes out of the spare room of the leaders, the
    // last field's first.
    std::vector<int> leader;
    int length = TextColumns(prefix);
    for (std::size_t k = next; k < end; ++k) {
      leader.push_back(std::max(static_cast<int>(TemplateLeader(fields[k]).size()), FigureRoom(fields[k])));
      length += TextColumns(label(k)) + leader.back() + TextColumns(fields[k].unit);
    }
    for (std::size_t k = end; k-- > next && length > room;) {
      int& w = leader[k - next];
      const int take = std::min(w - FigureRoom(fields[k]), length - room);
      w -= take;
      length -= take;
    }
    std::string text;
    if (end == next + 1 && length > room && !platform::Trim(fields[next].label).empty()) {
      // A figure too wide for the line even beside its label alone: the
      // label keeps a character of its leader, and the figure with its unit
      // goes on in the next line.
      FigureField& f = fields[next];
      text = label(next) + TemplateLeader(f).substr(0, 1);
      f = FigureField("", 0, f.figure, f.unit, -1);
      --end;
    }
    for (std::size_t k = next; k < end; ++k)
      text += label(k) + LeaderWithFigure(fields[k], leader[k - next]) + fields[k].unit;
    // A line that goes on from a field without a label starts at its figure.
    if (!lines.empty()) text = text.substr(std::min(text.find_first_not_of(" _"), text.size()));
    lines.push_back(From(column, prefix + text, width));
    prefix = std::string(static_cast<std::size_t>(TextColumns(lead)), ' ');
    next = end;
  }
  return lines;
}

void SetFigures(platform::TemplatePage& page, std::size_t n, const std::string& lead,
                const std::vector<FigureField>& fields, int rule_end) {
  page.Set(n, FigureLines(lead, fields, 4, rule_end));
}

std::vector<FigureField> InputColumnsFields(const std::string& label, const std::string& standard,
                                            const std::string& metric) {
  const int underscores = std::max(1, 35 - platform::TextColumns(label));
  return {{label, underscores + 12, standard, "", 1, 0, std::string(static_cast<std::size_t>(underscores), '_') + Blank(12)},
          {"", 19, metric, "", 1, 0, Blank(19)}};
}

FigureField AnnualCostField(const std::string& cost) {
  return {"Total annual utility cost: $", 40, cost, "", -1, 0, " " + std::string(39, '_')};
}

std::vector<std::string> TableRowLines(const std::string& line, const std::vector<TableValue>& values, int first,
                                       int last) {
  using platform::TextColumns;
  std::vector<std::string> lines = {line};
  // Where a value of `n` columns stands as the template puts it, no further
  // left than `first`.
  auto placed = [first](const TableValue& v, int n) { return std::max(first, v.align == 1 ? v.column - n + 1 : v.column); };
  int end = 0;  // the last column a value takes on the last line
  for (const TableValue& v : values) {
    const std::string text = platform::Trim(v.text);
    const int n = TextColumns(text);
    if (n == 0) continue;
    int start = std::max(placed(v, n), end > 0 ? end + 2 : 0);
    if (start + n - 1 > last && end > 0) {
      lines.push_back(Blank(TextColumns(lines.front())));
      end = 0;
      start = placed(v, n);
    }
    start = std::max(first, std::min(start, last - n + 1));
    end = start + n - 1;
    for (std::string& l : lines)
      if (TextColumns(l) < end) l.append(static_cast<std::size_t>(last - TextColumns(l)), ' ');
    platform::PlaceText(-1, lines.back(), text, start);
  }
  return lines;
}

std::vector<std::string> WrappedLines(const std::string& line, const std::vector<std::string>& parts, int column,
                                      int last) {
  std::vector<std::string> lines = {line};
  if (parts.empty()) return lines;
  // The field's underscores stand after the last part only.
  const std::string field(static_cast<std::size_t>(std::max(0, last - column + 1)), '_');
  if (parts.size() > 1) platform::PutText(lines.front(), std::string(field.size(), ' '), column);
  platform::PlaceText(-1, lines.front(), parts.front(), column);
  for (std::size_t i = 1; i < parts.size(); ++i) {
    std::string more = Blank(platform::TextColumns(line));
    if (i + 1 == parts.size()) platform::PutText(more, field, column);
    platform::PlaceText(-1, more, parts[i], column);
    lines.push_back(more);
  }
  return lines;
}

namespace {

// The columns of a page heading: the texts after "Item:" and
// "Description:", the labels of the right-hand fields ("Date:", "User:",
// "File:") and their texts.
constexpr int kHeadingTextColumn = 17;
constexpr int kHeadingLabelColumn = 55;
constexpr int kHeadingValueColumn = 61;

// The room of a text from column 17 that stops two blanks short of the
// label at `label`.
int RoomBefore(int label) { return label - 3 - kHeadingTextColumn + 1; }

}  // namespace

void SetLineFields(platform::TemplatePage& page, std::size_t n, const std::vector<platform::LineField>& fields) {
  std::vector<std::string> lines = {page[n]};
  platform::PlaceLineFields(lines, 0, fields);
  page.Set(n, lines);
}

void PlaceSheetHeadingTexts(platform::TemplatePage& page, const HeadingTexts& texts, int rule_end) {
  const int right = rule_end - kHeadingValueColumn + 1;
  // Nothing stands beside the lines a text from column 17 goes on in: they
  // run to the rule.
  const int below = rule_end - kHeadingTextColumn + 1;
  const platform::LineField item = {texts.item, kHeadingTextColumn, RoomBefore(kHeadingLabelColumn), -1, false, below};
  // The item's lines name the job on every following page.
  page.Job(6, FieldLines(page[6], item));
  SetLineFields(page, 6, {item, {texts.date, kHeadingValueColumn, right}});
  SetLineFields(page, 7, {{texts.engineer, kHeadingValueColumn, right}});
  const int file_label = PlaceFileField(page[8], texts.file_title, rule_end);
  SetLineFields(page, 8, {{texts.description, kHeadingTextColumn, RoomBefore(file_label), -1, false, below}});
}

void PlaceRequestHeadingTexts(platform::TemplatePage& page, const HeadingTexts& texts, int rule_end) {
  // The item's lines keep clear of the engineer's beside them; the
  // description's run to the rule below its first.
  const platform::LineField item = {texts.item, kHeadingTextColumn, RoomBefore(kHeadingLabelColumn)};
  // The item's lines name the job on every following page.
  page.Job(14, FieldLines(page[14], item));
  SetLineFields(page, 14, {item, {texts.engineer, kHeadingValueColumn, rule_end - kHeadingValueColumn + 1}});
  const int file_label = PlaceFileField(page[15], texts.file_title, rule_end);
  SetLineFields(page, 15,
                {{texts.description, kHeadingTextColumn, RoomBefore(file_label), -1, false,
                  rule_end - kHeadingTextColumn + 1}});
}

}  // namespace reports
