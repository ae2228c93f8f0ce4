// The lines of the printed templates (the data sheet, the quotation request
// and the thermo-compressor's two): fixed-width lines of 76 columns whose
// texts stand at given columns, counted from 1.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/formatting.h"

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

// The "File:" field of a page heading: the label at column 55 and the
// design file's name as every page shows it (platform::PageFileName) from
// column 61, ending no later than `rule_end`, the last column of the page's
// rules. A name longer than that room stays whole: the label and the name
// move left together until the name ends at the rule, the label no further
// left than column 36, which leaves room for the longest name a page shows on
// every page. Returns the label's column: the text before it (the
// description) stops short of it (platform::PlaceTextBefore).
inline constexpr int kFileLabelColumn = 55;
inline constexpr int kFileLabelFloor = 36;
inline int PlaceFileField(std::string& line, const std::string& file_title, int rule_end) {
  const std::string name = platform::PageFileName(file_title);
  const int room = rule_end - (kFileLabelColumn + 6) + 1;
  const int over = std::min(platform::TextColumns(name) - room, kFileLabelColumn - kFileLabelFloor);
  if (over <= 0) {
    platform::PlaceText(-1, line, "File:", kFileLabelColumn);
    platform::PlaceText(-1, line, name, kFileLabelColumn + 6);
    return kFileLabelColumn;
  }
  // The moved field reaches the rule, over the template's label.
  const int label = kFileLabelColumn - over;
  platform::PlaceText(-1, line, "File: " + platform::FitText(name, room + over), label);
  return label;
}

// The heading of a specification sheet in lines 3 to 11 of `L`: the company
// heading, the sheet's title from column `title_col`, the labels of the
// header fields and the rule under them.
inline void SheetHeading(std::vector<std::string>& L, const std::string& company, int title_col,
                         const std::string& title) {
  platform::PlaceText(0, L[3], company, 36);
  L[4] = From(title_col, title);
  L[6] = From(4, "Item:");
  platform::PlaceText(-1, L[6], "Date:", 55);
  L[7] = From(55, "User:");
  L[8] = From(4, "Description:");
  platform::PlaceText(-1, L[8], "File:", 55);
  L[11] = Rule();
}

// The system designation: the component strip's captions, suction side
// first, joined by "-" (each trimmed at its end before the "-").
std::string SystemDesignation(const std::vector<std::string>& captions);

// A text in lines of at most `room` columns (platform::WrapText).
using platform::WrapText;

// A figure of a template line: the label before it (with the blanks that
// part it from what stands before), the width of the leader of underscores
// the template gives it (the figure stands right-aligned at the leader's
// end), the figure and the unit text after it.
struct FigureField {
  std::string label;
  int leader = 0;
  std::string figure;
  std::string unit;
};

// A line of figure fields: `lead` from `column`, then each field's label,
// leader, figure and unit. A figure takes its leader's room, never its label:
// at least one underscore stays between them. Where a figure needs more room
// than the template's leader, its leader grows and what follows moves right;
// where the line would then pass `last`, the spare underscores of the line's
// other fields make the room (the last field first); fields that still do not
// fit go on in lines below, from the column of the first label. When every
// figure fits its leader, the line is the template's with each figure where
// the template puts it. Returns the line and the lines it goes on in, each
// `width` wide.
std::vector<std::string> FigureLines(const std::string& lead, const std::vector<FigureField>& fields, int column,
                                     int last, int width = kTemplateWidth);

// Sets page[index] to FigureLines(...) and inserts the lines it goes on in
// below it; the page grows by one line for each.
void PlaceFigureLines(std::vector<std::string>& page, std::size_t index, const std::string& lead,
                      const std::vector<FigureField>& fields, int column, int last);

// Places `text` on page[index] from `column`, ending no later than `last`;
// what is longer goes on in lines inserted below it, each a field of
// underscores from `column` to `last` with its part of the text (WrapText).
// The page grows by one line for each.
void PlaceWrapped(std::vector<std::string>& page, std::size_t index, const std::string& text, int column, int last);

}  // namespace reports
