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

std::vector<std::string> FigureLines(const std::string& lead, const std::vector<FigureField>& fields, int column,
                                     int last, int width) {
  using platform::TextColumns;
  std::vector<std::string> lines;
  if (fields.empty()) return {From(column, lead, width)};
  const int room = last - column + 1;
  std::string prefix = lead;
  std::size_t next = 0;
  while (next < fields.size()) {
    // A line's first label stands at the first label's column, without the
    // blanks that part it from a field before it.
    auto label = [&](std::size_t k) {
      return k == next && !lines.empty() ? platform::Trim(fields[k].label) : fields[k].label;
    };
    auto figure_room = [&](std::size_t k) { return TextColumns(fields[k].figure) + 1; };
    // The fields this line holds: as many as fit with one underscore before
    // each figure, at least one.
    std::size_t end = next;
    int shortest = TextColumns(prefix);
    while (end < fields.size()) {
      const int more = TextColumns(label(end)) + figure_room(end) + TextColumns(fields[end].unit);
      if (end > next && shortest + more > room) break;
      shortest += more;
      ++end;
    }
    // Each leader as the template has it, or wider for its figure; what
    // passes the line's room comes out of the spare underscores, the last
    // field's first.
    std::vector<int> leader;
    int length = TextColumns(prefix);
    for (std::size_t k = next; k < end; ++k) {
      leader.push_back(std::max(fields[k].leader, figure_room(k)));
      length += TextColumns(label(k)) + leader.back() + TextColumns(fields[k].unit);
    }
    for (std::size_t k = end; k-- > next && length > room;) {
      int& w = leader[k - next];
      const int take = std::min(w - figure_room(k), length - room);
      w -= take;
      length -= take;
    }
    std::string text = prefix;
    for (std::size_t k = next; k < end; ++k) {
      text += label(k) + std::string(static_cast<std::size_t>(leader[k - next] - TextColumns(fields[k].figure)), '_') +
              fields[k].figure + fields[k].unit;
    }
    lines.push_back(From(column, text, width));
    prefix = std::string(static_cast<std::size_t>(TextColumns(lead)), ' ');
    next = end;
  }
  return lines;
}

void PlaceFigureLines(std::vector<std::string>& page, std::size_t index, const std::string& lead,
                      const std::vector<FigureField>& fields, int column, int last) {
  const std::vector<std::string> lines = FigureLines(lead, fields, column, last);
  page[index] = lines.front();
  page.insert(page.begin() + static_cast<std::ptrdiff_t>(index + 1), lines.begin() + 1, lines.end());
}

void PlaceWrapped(std::vector<std::string>& page, std::size_t index, const std::string& text, int column, int last) {
  const std::vector<std::string> parts = WrapText(text, last - column + 1);
  std::string& first = page[index];
  platform::PlaceText(-1, first, parts.front(), column);
  for (std::size_t i = 1; i < parts.size(); ++i) {
    std::string line = Blank(platform::TextColumns(first));
    platform::PlaceText(-1, line, std::string(static_cast<std::size_t>(last - column + 1), '_'), column);
    platform::PlaceText(-1, line, parts[i], column);
    page.insert(page.begin() + static_cast<std::ptrdiff_t>(index + i), line);
  }
}

}  // namespace reports
