/*
 * Turns drawing in scale units into device hooks in twips, and records what was drawn for tests.
 * PageDevice keeps the font, the current position, the scale window and whether the page has
 * content. SetScale derives the twips-per-unit factors from the page size, and ToTwipsX/Y map each
 * coordinate through them. Print, Line and Circle then move the current position, while NewPage
 * and EndDoc reset it to the window's top-left. RecordingDevice stores each hook call on the
 * current page, opening a new page only when something is drawn after a document has ended.
 */
#include "platform/page_device.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/sans_widths.h"

namespace platform {

namespace {
// Width of a character and height of a line, as fractions of the font size.
constexpr double kCharWidthEm = 0.6;
constexpr double kLineHeightEm = 1.133;
constexpr double kTwipsPerPoint = 20.0;

// The code points of a UTF-8 text (a malformed byte counts as one character).
std::vector<char32_t> CodePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (std::size_t b = 0; b < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[b]);
    // The lead byte gives the number of continuation bytes: 0xC0..0xDF one, 0xE0..0xEF two, 0xF0
    // and up three.
    const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // Keeps the lead byte's payload bits. For "é" (C3 A9) the mask is 0x1F, giving 0x03; the loop
    // then makes (0x03 << 6) | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    std::size_t n = 1;
    // Stops at the end of the text or at a byte that is not a continuation byte, so a truncated
    // sequence still advances by at least one byte.
    for (; n <= static_cast<std::size_t>(extra) && b + n < text.size() &&
           (static_cast<unsigned char>(text[b + n]) & 0xC0) == 0x80;
         ++n)
      cp = (cp << 6) | (static_cast<unsigned char>(text[b + n]) & 0x3F);
    out.push_back(cp);
    b += n;
  }
  return out;
}

double SansWidthEm(char32_t cp, bool bold) {
  const short* widths = bold ? kSansBold : kSansRegular;
  // A code point outside both table ranges is measured as a digit.
  short w = kSansDigitWidth;
  // The table holds the 95 printable ASCII characters first; Latin-1 0xA0..0xFF follows from index
  // 95.
  if (cp >= 0x20 && cp <= 0x7E) w = widths[cp - 0x20];
  else if (cp >= 0xA0 && cp <= 0xFF) w = widths[95 + (cp - 0xA0)];
  return w / kSansUnitsPerEm;
}

}  // namespace

bool IsProportionalFamily(const std::string& name) {
  std::string n;
  // The family name is compared case-insensitively.
  for (const char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return n == "arial" || n == "liberation sans" || n == "arimo" || n == "helvetica";
}

double TextWidthTwips(const std::string& text, const FontSpec& font) {
  if (IsProportionalFamily(font.name)) {
    double ems = 0;
    for (const char32_t cp : CodePoints(text)) ems += SansWidthEm(cp, font.bold);
    // Ems times points times 20 gives twips.
    return ems * font.size * kTwipsPerPoint;
  }
  // Count characters, not UTF-8 bytes.
  std::size_t chars = 0;
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). A 12 pt character is then
  // 12 × 20 × 0.6 = 144 twips.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++chars;
  return static_cast<double>(chars) * font.size * kTwipsPerPoint * kCharWidthEm;
}

std::string OutputFailure::SavedAsLines() const {
  if (file.empty()) return {};
  return "The printout could not be saved as\r\n" + file;
}

// Any value other than 2 falls back to portrait.
void PageDevice::SetOrientation(int orientation) { orientation_ = (orientation == 2) ? 2 : 1; }

double PageDevice::PageWidthTwips() const {
  return orientation_ == 2 ? PortraitHeightTwips() : PortraitWidthTwips();
}

double PageDevice::PageHeightTwips() const {
  return orientation_ == 2 ? PortraitWidthTwips() : PortraitHeightTwips();
}

void PageDevice::SetScale(double x1, double y1, double x2, double y2) {
  // The previous scale stays in force.
  if (x1 == x2 || y1 == y2) return;  // a degenerate window would divide by zero
  user_scale_ = true;
  sx1_ = x1;
  sy1_ = y1;
  sx2_ = x2;
  sy2_ = y2;
  cur_x_ = x1;
  cur_y_ = y1;
}

void PageDevice::ScaleTwips() {
  user_scale_ = false;
  cur_x_ = 0;
  cur_y_ = 0;
}

double PageDevice::ScaleFactorX() const {
  // Negative when x2 < x1, which flips the axis. Example: a window from 0 to 100 on 11520 twips
  // gives 115.2 twips per unit.
  return user_scale_ ? PageWidthTwips() / (sx2_ - sx1_) : 1.0;
}
double PageDevice::ScaleFactorY() const {
  return user_scale_ ? PageHeightTwips() / (sy2_ - sy1_) : 1.0;
}
double PageDevice::ToTwipsX(double x) const { return user_scale_ ? (x - sx1_) * ScaleFactorX() : x; }
double PageDevice::ToTwipsY(double y) const { return user_scale_ ? (y - sy1_) * ScaleFactorY() : y; }

double PageDevice::ScaleWidth() const { return user_scale_ ? sx2_ - sx1_ : PageWidthTwips(); }
double PageDevice::ScaleHeight() const { return user_scale_ ? sy2_ - sy1_ : PageHeightTwips(); }

double PageDevice::TextWidth(const std::string& text) const { return TextWidthTwips(text, font_) / ScaleFactorX(); }

double PageDevice::TextHeight() const {
  // The absolute value keeps the height positive under a flipped y axis: 12 pt gives 12 × 20 ×
  // 1.133 = 271.92 twips.
  return font_.size * kTwipsPerPoint * kLineHeightEm / std::fabs(ScaleFactorY());
}

void PageDevice::Print(const std::string& text, bool new_line) {
  DoText(ToTwipsX(cur_x_), ToTwipsY(cur_y_), text, font_);
  page_has_content_ = true;
  if (new_line) {
    cur_x_ = user_scale_ ? sx1_ : 0.0;
    // The next line lies in the direction the y axis grows.
    cur_y_ += TextHeight() * (ScaleFactorY() < 0 ? -1.0 : 1.0);
  } else {
    cur_x_ += TextWidth(text);
  }
}

void PageDevice::Line(double x1, double y1, double x2, double y2) {
  DoLine(ToTwipsX(x1), ToTwipsY(y1), ToTwipsX(x2), ToTwipsY(y2), draw_width_);
  page_has_content_ = true;
  cur_x_ = x2;
  cur_y_ = y2;
}

void PageDevice::Circle(double x, double y, double radius) {
  // The radius is in x units.
  DoCircle(ToTwipsX(x), ToTwipsY(y), std::fabs(radius * ScaleFactorX()), draw_width_);
  page_has_content_ = true;
  cur_x_ = x;
  cur_y_ = y;
}

void PageDevice::NewPage() {
  DoNewPage();
  page_has_content_ = false;
  cur_x_ = user_scale_ ? sx1_ : 0.0;
  cur_y_ = user_scale_ ? sy1_ : 0.0;
}

bool PageDevice::EndDoc() {
  bool ok = DoEndDoc();
  page_has_content_ = false;
  cur_x_ = user_scale_ ? sx1_ : 0.0;
  cur_y_ = user_scale_ ? sy1_ : 0.0;
  return ok;
}

// ---- RecordingDevice ----

std::vector<std::string> RecordingDevice::Page::Lines() const {
  std::vector<std::string> lines;
  const TextItem* prev = nullptr;
  double prev_end = 0.0;
  for (const TextItem& t : texts) {
    // A text continues the last line when it has the same y and starts where that text's measured
    // width ended, both within half a twip. A text at the left edge always starts a new line.
    bool continues = prev && std::fabs(t.y - prev->y) < 0.5 && std::fabs(t.x - prev_end) < 0.5 && t.x > 0.5;
    if (continues) lines.back() += t.text;
    else lines.push_back(t.text);
    prev_end = t.x + TextWidthTwips(t.text, t.font);
    prev = &t;
  }
  return lines;
}

RecordingDevice::Page& RecordingDevice::CurrentPage() {
  // A page is opened only when the next job draws, so no empty page trails a job.
  if (job_ended_) {
    pages.emplace_back();
    job_ended_ = false;
  }
  return pages.back();
}

void RecordingDevice::DoText(double x, double y, const std::string& text, const FontSpec& font) {
  CurrentPage().texts.push_back({x, y, text, font});
}

void RecordingDevice::DoLine(double x1, double y1, double x2, double y2, int width) {
  CurrentPage().strokes.push_back({Stroke::kLine, x1, y1, x2, y2, width, DrawStyle()});
}

void RecordingDevice::DoCircle(double x, double y, double radius, int width) {
  // A circle records no draw style, so its style stays 0.
  CurrentPage().strokes.push_back({Stroke::kCircle, x, y, radius, 0, width});
}

bool RecordingDevice::DoEndDoc() {
  ++documents_ended;
  job_ended_ = true;
  // The end is counted and the job closed even when failure is simulated.
  return !fail_on_end;
}

}  // namespace platform
