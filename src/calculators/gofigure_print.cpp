#include "calculators/gofigure_print.h"

#include <cmath>
#include <vector>

#include "platform/template_page.h"
#include "shell/page_frame.h"

namespace calculators {

namespace {

const std::string kMargin = "     ";

// The result log cut at its line breaks; a last line without a line break
// counts, an empty rest after the final line break does not.
std::vector<std::string> LogLines(const std::string& log) {
  std::vector<std::string> lines;
  std::string cur;
  for (char c : log) {
    if (c == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else if (c != '\r') {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

// The length of the longest prefix of `s` of at most `columns` characters
// that does not cut a UTF-8 character.
std::size_t PrefixBytes(const std::string& s, std::size_t columns) {
  std::size_t bytes = 0, chars = 0;
  while (bytes < s.size() && chars < columns) {
    ++bytes;
    while (bytes < s.size() && (static_cast<unsigned char>(s[bytes]) & 0xC0) == 0x80) ++bytes;
    ++chars;
  }
  return bytes;
}

// The body of the page: its lines after the margin, each wider than the
// page going on in the lines below it, again after the margin, and its
// blocks (a title with its lines), which a page break keeps together.
class Body {
 public:
  Body(platform::TemplatePage& page, const platform::PageDevice& device) : page_(page) {
    // The body prints in the page's "Courier New" 12 point.
    const double char_width = platform::TextWidthTwips("0", {"Courier New", 12, false});
    std::size_t columns =
        char_width > 0 ? static_cast<std::size_t>(std::floor(device.PageWidthTwips() / char_width)) : 80;
    columns_ = columns > kMargin.size() + 10 ? columns - kMargin.size() : 10;
  }

  // A line after the margin; returns its number.
  std::size_t Line(const std::string& text, bool bold = false) {
    std::vector<std::string> pieces;
    std::string rest = text;
    do {
      const std::size_t n = PrefixBytes(rest, columns_);
      pieces.push_back(kMargin + rest.substr(0, n));
      rest.erase(0, n);
    } while (!rest.empty());
    platform::LineStyle style;
    style.bold = bold;
    const std::size_t n = page_.Add(pieces.front(), style);
    page_.Set(n, pieces);
    return n;
  }

  void Blank() { page_.Add(" "); }

  // A block: its title (bold) and the lines `fill` adds, kept together.
  template <typename Fill>
  void Block(const std::string& title, Fill fill) {
    const std::size_t first = Line(title, true);
    fill();
    page_.KeepTogether(first, page_.Count());
  }

 private:
  platform::TemplatePage& page_;
  std::size_t columns_ = 80;
};

std::string VariableLine(const std::string& name, const std::string& value) {
  // The name at print position 3 and the value at 18 after the margin.
  std::string line = "  " + name;
  if (line.size() < 17) line.resize(17, ' ');
  else line += ' ';
  return line + value;
}

void DrawGoFigure(platform::PageDevice& Device, const GoFigureRecord& rec, const std::string& FileTitle,
                  const platform::PrintContext& context) {
  platform::TemplatePage page = shell::ToolPage(Device, context, kGoFigurePrintTitle, FileTitle, kMargin);
  Body p(page, Device);
  p.Blank();
  p.Blank();
  p.Block("Variables:", [&] {
    p.Line(VariableLine("Variable", "Value"));
    for (const VariableRow& row : rec.Rows) p.Line(VariableLine(row.Name, row.Value));
  });
  p.Blank();
  p.Blank();
  p.Block("Equations:", [&] {
    p.Line(rec.Expression);
    for (const std::string& item : rec.History) p.Line(item);
  });
  p.Blank();
  p.Blank();
  p.Block("Results:", [&] {
    for (const std::string& line : LogLines(rec.Log)) p.Line(line);
  });
  platform::PrintPage(Device, page);
}

}  // namespace

platform::PrintoutOutcome PrintGoFigure(const GoFigureRecord& rec, const std::string& FileTitle,
                                        const platform::PrintContext& context) {
  return platform::RunPrintout(
      context, {kGoFigurePrintoutName, "The " + std::string(kGoFigurePrintoutName) + " could not be printed. ",
                kGoFigurePrintoutName},
      [&](platform::PageDevice& d) { DrawGoFigure(d, rec, FileTitle, context); });
}

}  // namespace calculators
