// The lines of the printed templates (the data sheets, the quotation
// requests and the pricing pages): fixed-width lines of 76 columns whose
// texts stand at given columns, counted from 1, each set with the one way of
// placing a text at a column (platform::PutText and platform::PlaceText).
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/formatting.h"
#include "platform/numbers.h"
#include "platform/template_page.h"

namespace reports {

inline constexpr int kTemplateWidth = 76;

// The last column of the templates' fields: a label's underscores end there
// (Underlined), and so does the text that fills them (a material, a
// construction code, the system designation, a pricing text), two short of
// a sheet's rules' end.
inline constexpr int kFieldEnd = 71;

// The two shapes of template page, by where their rules end; every text of
// a page's right-hand column ends there at the latest. A sheet (the
// specification sheets and the pricing pages) has its rules from column 2
// to kSheetRuleEnd (Rule()); a quotation request has the rules of its
// sender and input blocks end at kRequestRuleEnd, the fields' end.
inline constexpr int kSheetRuleEnd = 73;
inline constexpr int kRequestRuleEnd = kFieldEnd;

// The share of their natural height the lines of a page of some sixty
// template lines are set apart at, so that it stays on a letter page: 59
// lines at the natural 12-point height run past its printable height.
inline constexpr double kSheetPitch = platform::kSheetLinePitch;

// A figure as FormatFixed writes it, without the blanks in front.
inline std::string TrimmedFixed(double v, double spec) { return platform::Trim(platform::FormatFixed(v, spec)); }

// A template line of blanks.
inline std::string Blank(int width = kTemplateWidth) { return std::string(static_cast<std::size_t>(width), ' '); }

// A template line: the text from column `col`, padded with blanks to `width`
// (and cut there).
inline std::string From(int col, const std::string& text, int width = kTemplateWidth) {
  std::string line = Blank(width);
  platform::PutText(line, text, col);
  return line;
}

// Underscores from column `first` to `last` on `line`: a field to fill in.
inline void Underscores(std::string& line, int first, int last) {
  platform::PutText(line, std::string(static_cast<std::size_t>(std::max(0, last - first + 1)), '_'), first);
}

// A fixed text of a template: its line, the column it starts at and the
// text.
struct FixedText {
  std::size_t line;
  int column;
  std::string text;
};
// Puts each text on its line of `page` from its column (platform::PutText).
inline void PutTexts(platform::TemplatePage& page, const std::vector<FixedText>& texts) {
  for (const FixedText& t : texts) platform::PutText(page[t.line], t.text, t.column);
}

// A label followed by underscores up to column `last`, from column 4.
inline std::string Underlined(const std::string& text, int last = kFieldEnd, int width = kTemplateWidth) {
  std::string line = From(4, text, width);
  Underscores(line, 4 + platform::TextColumns(text), last);
  return line;
}

// A sheet's rule: underscores from column 2 to the rules' end.
inline std::string Rule() {
  std::string line = Blank();
  Underscores(line, 2, kSheetRuleEnd);
  return line;
}

// The "File:" field of a page heading: the label at column 55 and the
// design file's name (platform::FileTitleStem) from column 61, ending no
// later than `rule_end`, the last column of the page's rules. A name longer
// than that room moves left with its label as far as it needs to end at the
// rule, the label no further left than column 36; a name longer still is cut
// to that room with its mark (platform::PageFileName). Returns the label's
// column: the text before it (the description) stops short of it.
inline constexpr int kFileLabelColumn = 55;
inline constexpr int kFileLabelFloor = 36;
inline int PlaceFileField(std::string& line, const std::string& file_title, int rule_end) {
  const int room = rule_end - (kFileLabelColumn + 6) + 1;  // from column 61
  const int over = std::clamp(platform::TextColumns(platform::FileTitleStem(file_title)) - room, 0,
                              kFileLabelColumn - kFileLabelFloor);
  const int label = kFileLabelColumn - over;
  // A moved field ends at the rule, over the template's label.
  const std::string name = platform::PageFileName(file_title, room + over);
  platform::PlaceText(-1, line, name.empty() ? "File:" : "File: " + name, label);
  return label;
}

// The heading of a specification sheet in lines 3 to 11 of `L`: the company
// heading, the sheet's title from column `title_col`, the labels of the
// header fields and the rule under them (`L` a vector of lines or a
// platform::TemplatePage).
template <typename Page>
void SheetHeading(Page& L, const std::string& company, int title_col, const std::string& title) {
  platform::PlaceText(0, L[3], company, 36);
  L[4] = From(title_col, title);
  L[6] = From(4, "Item:");
  platform::PlaceText(-1, L[6], "Date:", 55);
  L[7] = From(55, "User:");
  L[8] = From(4, "Description:");
  platform::PlaceText(-1, L[8], "File:", 55);
  L[11] = Rule();
}

// Where a quotation request's heading lines stand on its page.
struct RequestHeadingLines {
  std::size_t company, title, please, item, description, main_input, units;
};

// The heading of a quotation request: the company heading centred over the
// page, the title from column `title_col`, "Please provide a <what>
// quotation based on the following:", the labels of the case heading, the
// main input's title and the labels of its units line.
inline void RequestHeading(platform::TemplatePage& L, const RequestHeadingLines& at, const std::string& company,
                           int title_col, const std::string& title, const std::string& what) {
  platform::PlaceText(0, L[at.company], company, 36);
  L[at.title] = From(title_col, title);
  L[at.please] = From(4, "Please provide a " + what + " quotation based on the following:");
  L[at.item] = From(4, "Item:");
  platform::PlaceText(-1, L[at.item], "User:", 55);
  L[at.description] = From(4, "Description:");
  platform::PlaceText(-1, L[at.description], "File:", 55);
  L[at.main_input] = From(4, "============================ MAIN  INPUT ===========================");
  L[at.units] = From(4, "Input Units:");
  platform::PlaceText(-1, L[at.units], "Standard", 44);
  platform::PlaceText(-1, L[at.units], "Metric", 64);
}

// The system designation: the component strip's captions, suction side
// first, joined by "-" (each trimmed at its end before the "-").
std::string SystemDesignation(const std::vector<std::string>& captions);
// The system designation in lines of at most `room` columns: whole where it
// fits; otherwise each line ends after a "-" that joins two components, and
// only a component longer than the room is broken within it (WrapText), so
// that a caption such as "Not designed" or "6x6BEM" reads whole; one exactly
// as wide as the room stands alone on its line, and the "-" after it opens
// the next, beside the next caption: where that one fills the room too, it
// is broken within it after the "-", so that no line holds a "-" alone
// (lines of one column excepted). No room (0 or less): the designation
// whole on one line.
std::vector<std::string> SystemDesignationLines(const std::vector<std::string>& captions, int room);

// A text in lines of at most `room` columns (platform::WrapText).
using platform::WrapText;

// A figure of a template line: the label before it (with the blanks that
// part it from what stands before), the width of the leader the template
// gives it, the figure and the unit text after it. The figure stands in the
// leader as the template places it: right-aligned at its end, left-aligned
// from its start (directly after its label, as a water outlet temperature
// after "/"), or centred on its column `centre` (counted from 1, as
// platform::PlaceText centres). The leader is `leader` underscores, or the
// template's own text `fill` where it holds blanks (a figure that stands
// clear of the unit before it, or in blanks after a label's underscores).
struct FigureField {
  FigureField(std::string label_, int leader_, std::string figure_, std::string unit_, int align_ = 1,
              int centre_ = 0, std::string fill_ = {})
      : label(std::move(label_)),
        leader(leader_),
        figure(std::move(figure_)),
        unit(std::move(unit_)),
        align(align_),
        centre(centre_),
        fill(std::move(fill_)) {}
  std::string label;
  int leader = 0;
  std::string figure;
  std::string unit;
  int align = 1;
  int centre = 0;
  std::string fill;
};

// The fields of an input line of the quotation requests: the label and its
// underscores to column 38, then the value typed in the standard column
// right-aligned at column 50 and that of the metric column at column 69,
// each in the blanks before it.
std::vector<FigureField> InputColumnsFields(const std::string& label, const std::string& standard,
                                            const std::string& metric);

// The annual utility cost's field of the sheet and the request, its line
// from column 4: the cost directly after "$", over the blank and the
// underscores that run to the fields' end.
FigureField AnnualCostField(const std::string& cost);

// A line of figure fields: `lead` from `column`, then each field's label,
// leader, figure and unit. A figure takes its leader's room, never its label:
// at least one character of its leader stays between them (none for a figure
// the template puts directly after its label). Where a figure needs more room
// than the template's leader, its leader grows and what follows moves right;
// where the line would then pass `last`, the spare room of the line's other
// fields' leaders makes the room (the last field first); fields that still do
// not fit go on in lines below, from the column of the first label, and a
// figure too wide for a line beside its own label goes on alone in the line
// below its label (which keeps a character of its leader). When
// every figure fits its leader, the line is the template's with each figure
// where the template puts it; a field without a figure keeps its leader.
// Returns the line and the lines it goes on in, each `width` wide.
std::vector<std::string> FigureLines(const std::string& lead, const std::vector<FigureField>& fields, int column,
                                     int last, int width = kTemplateWidth);
// Line n of `page` as FigureLines sets `lead` and `fields` from column 4 up
// to `rule_end`, and the lines it goes on in below it.
void SetFigures(platform::TemplatePage& page, std::size_t n, const std::string& lead,
                const std::vector<FigureField>& fields, int rule_end);

// `line` with the text `parts` (its lines, each at most as wide as the
// field) placed from `column`, ending no later than `last`: the first part
// on `line`, each further one in a line below it. The field's underscores
// (`column` to `last`) stand after the last part only: where the text goes
// on, the lines before its last are blank after their parts.
std::vector<std::string> WrappedLines(const std::string& line, const std::vector<std::string>& parts, int column,
                                      int last);

// A value of a table's row and where the template puts it: ending at
// `column` (align 1) or from it (align -1).
struct TableValue {
  std::string text;
  int column = 1;
  int align = 1;
};

// A table's row: `line` with each value where the template puts it, so that
// no two values meet. A value that would stand less than one blank after the
// one before it moves right as far as it needs, and what follows with it; one
// that would then pass column `last` goes on in a line below with those after
// it, again where the template puts it (or as far left as it needs to end at
// `last`); no value starts left of column `first`. The line widens, with
// blanks, to `last` where its values need it. Returns the line and the lines
// it goes on in, each as wide as the line. A value is never broken: it must
// fit from `first` to `last`.
std::vector<std::string> TableRowLines(const std::string& line, const std::vector<TableValue>& values, int first,
                                       int last);

// The typed texts of a case heading, the printout's date and the design
// file's name.
struct HeadingTexts {
  std::string item, date, engineer, description, file_title;
};

// The heading texts of a data sheet, on lines 6 to 8 of `page`
// (after SheetHeading): the item from column 17 and the date from column 61
// on line 6, the engineer from column 61 on line 7, the description from
// column 17 and the "File:" field (PlaceFileField) on line 8. A text from
// column 17 takes the room up to two blanks before the label after it, one
// from column 61 the room up to `rule_end`. Nothing typed is lost: what does
// not fit its room goes on in lines below its own, in its column
// (platform::PlaceLineFields), those of a text from column 17 up to
// `rule_end`; a text that fits prints whole.
void PlaceSheetHeadingTexts(platform::TemplatePage& page, const HeadingTexts& texts, int rule_end);

// The same for a quotation request's heading: the item from column 17 and
// the engineer from column 61 on line 14 (the item's lines below its first
// keep its room, beside the engineer's), the description and the "File:"
// field on line 15 (the date stands in the sender block).
void PlaceRequestHeadingTexts(platform::TemplatePage& page, const HeadingTexts& texts, int rule_end);

// Line n of `page` with the fields placed on it as platform::PlaceLineFields
// places them, and the lines they go on in below it.
void SetLineFields(platform::TemplatePage& page, std::size_t n, const std::vector<platform::LineField>& fields);
using platform::FieldLines;

}  // namespace reports
