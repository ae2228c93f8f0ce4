// The lines of the printed templates (the data sheet, the quotation request
// and the thermo-compressor's two): fixed-width lines of 76 columns whose
// texts stand at given columns, counted from 1.
#pragma once

#include <cstddef>
#include <string>

namespace reports {

inline constexpr int kTemplateWidth = 76;

// A template line of blanks.
inline std::string Blank(int width = kTemplateWidth) { return std::string(static_cast<std::size_t>(width), ' '); }

// A template line: the text from column `col`, padded with blanks to `width`
// (and cut there).
inline std::string From(int col, const std::string& text, int width = kTemplateWidth) {
  std::string line = Blank(width);
  line.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  line.resize(static_cast<std::size_t>(width), ' ');
  return line;
}

// A label followed by underscores up to column `last`, from column 4.
inline std::string Underlined(const std::string& text, int last = 71, int width = kTemplateWidth) {
  std::string s = text;
  while (static_cast<int>(s.size()) + 3 < last) s += '_';
  return From(4, s, width);
}

// The rule of 72 underscores from column 2.
inline std::string Rule() { return From(2, std::string(72, '_')); }

}  // namespace reports
