#include "calculators/gofigure_print.h"

#include <cmath>
#include <vector>

#include "shell/page_frame.h"

namespace calculators {

namespace {

const std::string kMargin = "     ";
// Below this distance from the bottom of the page a page is full: the
// company's address block sits one inch above the bottom.
constexpr double kBottomReserve = 2000.0;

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

class Printer {
 public:
  Printer(platform::PageDevice& dev, std::string file_title, std::string date)
      : dev_(dev), file_title_(std::move(file_title)), date_(std::move(date)) {}

  void Header() { shell::PrintPageHeader(dev_, kGoFigurePrintTitle, file_title_, date_, kMargin); }

  // A line after the margin; wider than the page it continues on the next
  // printed lines, each again after the margin.
  void Line(const std::string& text, bool bold = false) {
    const double char_width = dev_.TextWidth("0");
    std::size_t columns = char_width > 0 ? static_cast<std::size_t>(std::floor(dev_.PageWidthTwips() / char_width)) : 80;
    columns = columns > kMargin.size() + 10 ? columns - kMargin.size() : 10;
    std::string rest = text;
    do {
      const std::size_t n = PrefixBytes(rest, columns);
      Raw(kMargin + rest.substr(0, n), bold);
      rest.erase(0, n);
    } while (!rest.empty());
  }

  void Blank() { Raw(" ", false); }

  void End() { shell::PrintPageFooter(dev_); }

 private:
  void Raw(const std::string& text, bool bold) {
    if (page_full_) {
      // The address block of the full page, then the next page with the header.
      shell::PrintPageFooter(dev_);
      dev_.NewPage();
      Header();
      page_full_ = false;
    }
    dev_.SetFontBold(bold);
    dev_.Print(text);
    dev_.SetFontBold(false);
    page_full_ = dev_.CurrentY() > dev_.PageHeightTwips() - kBottomReserve;
  }

  platform::PageDevice& dev_;
  std::string file_title_;
  std::string date_;
  bool page_full_ = false;
};

std::string VariableLine(const std::string& name, const std::string& value) {
  // The name at print position 3 and the value at 18 after the margin.
  std::string line = "  " + name;
  if (line.size() < 17) line.resize(17, ' ');
  else line += ' ';
  return line + value;
}

void DrawGoFigure(platform::PageDevice& Device, const GoFigureRecord& rec, const std::string& FileTitle,
                   const std::string& DateText) {
  Printer p(Device, FileTitle, DateText);
  p.Header();
  p.Blank();
  p.Blank();
  p.Line("Variables:", true);
  p.Line(VariableLine("Variable", "Value"));
  for (const VariableRow& row : rec.Rows) p.Line(VariableLine(row.Name, row.Value));
  p.Blank();
  p.Blank();
  p.Line("Equations:", true);
  p.Line(rec.Expression);
  for (const std::string& item : rec.History) p.Line(item);
  p.Blank();
  p.Blank();
  p.Line("Results:", true);
  for (const std::string& line : LogLines(rec.Log)) p.Line(line);
  p.End();
}

}  // namespace

platform::PrintoutOutcome PrintGoFigure(const GoFigureRecord& rec, const std::string& FileTitle,
                                        const platform::PrintContext& context) {
  return platform::RunPrintout(
      context, {kGoFigurePrintoutName, "The " + std::string(kGoFigurePrintoutName) + " could not be printed. ",
                kGoFigurePrintoutName},
      [&](platform::PageDevice& d) { DrawGoFigure(d, rec, FileTitle, context.date); });
}

}  // namespace calculators
