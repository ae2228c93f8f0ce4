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

std::vector<std::string> WrapText(const std::string& text, int room) {
  std::string rest = platform::Trim(text);
  std::vector<std::string> lines;
  if (room < 1) return lines;
  // The byte offset of each character of `s`, and its size at the end.
  auto offsets = [](const std::string& s) {
    std::vector<std::size_t> at;
    for (std::size_t b = 0; b < s.size(); ++b)
      if ((static_cast<unsigned char>(s[b]) & 0xC0) != 0x80) at.push_back(b);
    at.push_back(s.size());
    return at;
  };
  for (;;) {
    const std::vector<std::size_t> at = offsets(rest);
    const int chars = static_cast<int>(at.size()) - 1;
    if (chars <= room) break;
    // The line takes k characters: up to the last "-" within the room, or
    // up to the last blank within it or just after it (the blank dropped);
    // else the room's width.
    int k = room;
    for (int n = room; n >= 1; --n) {
      if (rest[at[static_cast<std::size_t>(n - 1)]] == '-' || rest[at[static_cast<std::size_t>(n)]] == ' ') {
        k = n;
        break;
      }
    }
    lines.push_back(platform::Trim(rest.substr(0, at[static_cast<std::size_t>(k)])));
    rest = platform::Trim(rest.substr(at[static_cast<std::size_t>(k)]));
  }
  if (!rest.empty() || lines.empty()) lines.push_back(rest);
  return lines;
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
