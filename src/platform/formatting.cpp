#include "platform/formatting.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <ctime>

#include "platform/numbers.h"

namespace platform {

namespace {

// The value rounded to `decimals` places, halves away from zero, written
// without thousands separators and with no digit before the decimal point
// when the whole part is zero (".50", "-.50"; whole numbers "0", "-3").
// A half is judged on the value's decimal form of 15 significant digits, so
// that 2.675 rounds to 2.68 as a reader of the number expects.
std::string RoundedText(double value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";

  // 15 significant digits: value = 0.digits * 10^(exp10 + 1)
  const auto [digits, exp10] = DigitsOf(value, 15);

  // The digits of round(|value| * 10^decimals): the first `keep` digits,
  // rounded on the next one.
  const int keep = exp10 + 1 + decimals;
  std::string scaled;
  if (keep < 0) {
    scaled = "0";
  } else if (keep >= static_cast<int>(digits.size())) {
    scaled = digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
  } else {
    scaled = digits.substr(0, static_cast<std::size_t>(keep));
    if (digits[static_cast<std::size_t>(keep)] >= '5') {
      int i = keep - 1;
      for (; i >= 0; --i) {
        if (scaled[static_cast<std::size_t>(i)] == '9') {
          scaled[static_cast<std::size_t>(i)] = '0';
        } else {
          ++scaled[static_cast<std::size_t>(i)];
          break;
        }
      }
      if (i < 0) scaled.insert(scaled.begin(), '1');
    }
    if (scaled.empty()) scaled = "0";
  }

  // Split into whole part and decimals.
  if (static_cast<int>(scaled.size()) < decimals)
    scaled.insert(0, static_cast<std::size_t>(decimals) - scaled.size(), '0');
  std::string whole = scaled.substr(0, scaled.size() - static_cast<std::size_t>(decimals));
  const std::string frac = scaled.substr(scaled.size() - static_cast<std::size_t>(decimals));
  const std::size_t nz = whole.find_first_not_of('0');
  whole = nz == std::string::npos ? std::string() : whole.substr(nz);

  const bool zero = whole.empty() && frac.find_first_not_of('0') == std::string::npos;
  std::string text;
  // A value that rounds to zero is written without a sign.
  if (value < 0 && !zero) text = "-";
  if (decimals > 0) {
    text += whole + "." + frac;
  } else {
    text += whole.empty() ? "0" : whole;
  }
  return text;
}

// Formatting with `decimals` places (none when 0 or below), a "0" in front
// of a text that begins with the decimal point, and blanks in front up to
// `width` characters (a longer text is kept whole).
std::string FormatPadded(double value, int decimals, int width) {
  std::string text = RoundedText(value, decimals > 0 ? decimals : 0);
  if (!text.empty() && text[0] == '.') text.insert(text.begin(), '0');
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

}  // namespace

std::string FormatFixed(double Value, double Spec) {
  if (!std::isfinite(Spec)) Spec = 0;
  double w = std::floor(Spec);
  const double t = (Spec - w) * 10.0;
  const bool trimmed = w < 1;
  if (trimmed) w = 20;
  const int decimals = t > 0 ? static_cast<int>(platform::RoundHalfEven(t)) : 0;
  std::string text = FormatPadded(Value, decimals, w > 1000 ? 1000 : static_cast<int>(w));
  if (trimmed) text = platform::Trim(text);
  return text;
}

std::string FormatFixedNonZero(double Value, double Spec) {
  std::string text = FormatFixed(Value, Spec);
  if (!(Value > 0) || !std::isfinite(Spec)) return text;
  const double w = std::floor(Spec);
  for (int decimals = static_cast<int>(platform::RoundHalfEven((Spec - w) * 10.0)) + 1;
       text.find_first_of("123456789") == std::string::npos && decimals <= 9; ++decimals)
    text = FormatFixed(Value, w + decimals / 10.0);
  return text;
}

std::string FormatAuto(double Value, double Width) {
  if (!std::isfinite(Width)) Width = 0;
  const double w = std::clamp(std::floor(Width), -1000.0, 1000.0);
  int d = 0;
  if (Value < 1000) d = 1;
  if (Value < 100) d = 2;
  if (Value < 10) d = 3;
  if (Value < 1) d = 4;
  if (Value < 0.1) d = 5;
  if (Value < 0.01) d = 6;
  if (Value == 0) d = 1;
  if (d > w - 1) d = static_cast<int>(w - 1);
  return FormatPadded(Value, d, static_cast<int>(w));
}

namespace {

// A printed column holds one character, whatever the number of bytes its
// UTF-8 form takes: these count and find characters, never bytes.
bool ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int CharCount(const std::string& s) {
  int n = 0;
  for (char c : s)
    if (!ContinuationByte(c)) ++n;
  return n;
}

// The byte offset of the character with 0-based index `chars` (the size of
// the text when it has no more characters).
std::size_t ByteOfChar(const std::string& s, int chars) {
  std::size_t b = 0;
  for (int k = 0; b < s.size(); ++b) {
    if (ContinuationByte(s[b])) continue;
    if (k == chars) return b;
    ++k;
  }
  return s.size();
}

}  // namespace

int TextColumns(const std::string& Text) { return CharCount(Text); }

std::string FirstColumns(const std::string& Text, int Columns) {
  return Text.substr(0, ByteOfChar(Text, std::max(0, Columns)));
}

void PutText(std::string& Line, const std::string& Text, int Column) {
  const int n = CharCount(Text);
  if (n == 0 || Column < 1) return;
  const int pos = Column - 1;
  const int line_chars = CharCount(Line);
  if (pos >= line_chars) return;
  const int take = std::min(n, line_chars - pos);
  const std::size_t from = ByteOfChar(Line, pos);
  Line.replace(from, ByteOfChar(Line, pos + take) - from, Text, 0, ByteOfChar(Text, take));
}

void PlaceText(int Align, std::string& Line, const std::string& Text, int Column) {
  const std::string t = platform::Trim(Text);
  const int n = CharCount(t);
  switch (Align) {
    case -1: PutText(Line, t, Column); break;
    case 1: PutText(Line, t, Column - n + 1); break;
    case 0: PutText(Line, t, Column - n / 2); break;
    default: break;
  }
}

std::string FitText(const std::string& Text, int Room) {
  const std::string t = platform::Trim(Text);
  if (Room <= 0) return {};
  if (CharCount(t) <= Room) return t;
  // The cut falls after `keep` characters: at Room, or at the latest word
  // end (a blank) among the last ten characters of the room.
  std::size_t cut = ByteOfChar(t, Room);
  for (int k = Room; k >= std::max(1, Room - 10); --k) {
    const std::size_t b = ByteOfChar(t, k);
    if (t[b] == ' ') {
      cut = b;
      break;
    }
  }
  return platform::Trim(t.substr(0, cut));
}

void PlaceTextWithin(int Align, std::string& Line, const std::string& Text, int Column, int Limit) {
  const int room = Align == 1 ? Column - Limit + 1 : Limit - Column + 1;
  if (room <= 0) return;
  PlaceText(Align, Line, FitText(Text, room), Column);
}

void PlaceTextBefore(std::string& Line, const std::string& Text, int Column, int LabelColumn) {
  PlaceTextWithin(-1, Line, Text, Column, LabelColumn - 3);
}

int PlaceLineFields(std::vector<std::string>& Lines, std::size_t Index, const std::vector<LineField>& Fields) {
  std::vector<std::vector<std::string>> parts;
  std::size_t count = 1;
  for (const LineField& f : Fields) {
    // The first line in its room, the rest in the room below.
    std::vector<std::string> lines =
        WrapTextInRooms(f.text, {f.room, f.room_below > 0 ? f.room_below : f.room});
    count = std::max(count, lines.size());
    parts.push_back(std::move(lines));
  }
  std::vector<std::string> below(count - 1, std::string(static_cast<std::size_t>(CharCount(Lines[Index])), ' '));
  for (std::size_t k = 0; k < Fields.size(); ++k) {
    const LineField& f = Fields[k];
    for (std::size_t i = 0; i < parts[k].size(); ++i) {
      std::string& line = i == 0 ? Lines[Index] : below[i - 1];
      const int room = i > 0 && f.room_below > 0 ? f.room_below : f.room;
      const int first = f.align == 1 ? f.column - room + 1 : f.column;
      if (i > 0 && f.underscored) PlaceText(-1, line, std::string(static_cast<std::size_t>(room), '_'), first);
      PlaceText(f.align, line, parts[k][i], f.column);
    }
  }
  Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(Index + 1), below.begin(), below.end());
  return static_cast<int>(count) - 1;
}

std::string FileTitleStem(const std::string& Title) {
  const std::size_t dot = Title.find('.');
  if (dot != std::string::npos && dot > 0) return platform::Trim(Title.substr(0, dot));
  return platform::Trim(Title);
}

std::string InwardBoundText(double Value, bool Lower, int Decimals) {
  if (Decimals < 0) Decimals = 0;
  if (Decimals > 9) Decimals = 9;
  const double scale = std::pow(10.0, Decimals);
  // A figure that is a whole number of steps but for the conversion's last
  // digits stays that figure.
  const double v = Lower ? std::ceil(Value * scale - 1e-9) / scale
                         : std::floor(Value * scale + 1e-9) / scale;
  std::string text = Trim(FormatFixed(v, 12 + Decimals / 10.0));
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

std::string CutName(const std::string& Name, int Room) {
  const std::string name = platform::Trim(Name);
  if (Room <= 0) return {};
  if (CharCount(name) <= Room) return name;
  return platform::Trim(name.substr(0, ByteOfChar(name, Room - 1))) + kCutMark;
}

std::string PageFileName(const std::string& Title, int Room) { return CutName(FileTitleStem(Title), Room); }

std::vector<std::string> WrapText(const std::string& Text, int Room) { return WrapTextInRooms(Text, {Room}); }

std::vector<std::string> WrapTextInRooms(const std::string& Text, const std::vector<int>& Rooms) {
  const std::string text = platform::Trim(Text);
  // No room to wrap in: the text whole on its one line.
  if (Rooms.empty() || Rooms.front() < 1) return {text};
  std::vector<std::string> lines;
  // The byte offset of each character of the text, and its size at the end.
  std::vector<std::size_t> at;
  for (std::size_t b = 0; b < text.size(); ++b)
    if (!ContinuationByte(text[b])) at.push_back(b);
  const int chars = static_cast<int>(at.size());
  at.push_back(text.size());
  const auto byte = [&text, &at](int c) { return text[at[static_cast<std::size_t>(c)]]; };
  // A blank or a tab parts two words (past the text's end: none).
  const auto blank = [&](int c) { return c < chars && (byte(c) == ' ' || byte(c) == '\t'); };
  const auto digit = [&](int c) { return c >= 0 && c < chars && std::isdigit(static_cast<unsigned char>(byte(c))); };
  // Whether each character stands in an e-mail address or a file's path: a
  // word that holds an "@", a "/" or a backslash, judged whole as it stands
  // in the text before any break. Broken after one of its "-", it would read
  // as two valid addresses or paths. One pass over the text, so that the
  // wrap takes time in step with its length however many "-" it has.
  std::vector<bool> address(static_cast<std::size_t>(chars), false);
  for (int begin = 0; begin < chars;) {
    int end = begin;
    bool is_address = false;
    for (; end < chars && !blank(end); ++end) {
      const char c = byte(end);
      is_address = is_address || c == '@' || c == '/' || c == '\\';
    }
    std::fill(address.begin() + begin, address.begin() + end, is_address);
    begin = end + 1;
  }
  // A "-" a line may end after: one of a word that is no e-mail address or
  // path. One beside a digit (a tag B-101, a phone number 010-2000, a
  // reference EG-2025-0117) is kept for a word the room must break anyway.
  const auto dash = [&](int c) { return byte(c) == '-' && !address[static_cast<std::size_t>(c)]; };
  const auto beside_digit = [&](int c) { return digit(c - 1) || digit(c + 1); };

  int from = 0;  // the first character of the line
  for (std::size_t line = 0;; ++line) {
    const int room = Rooms[std::min(line, Rooms.size() - 1)];
    // A line without room takes the rest whole.
    if (chars - from <= room || room < 1) break;
    // The line takes k characters: up to the last "-" within the room, or
    // up to the last blank within it or just after it (the blank dropped);
    // where the room holds neither, its first word is longer than the room
    // and is broken after its last "-" beside a digit, else at the room's
    // width.
    int k = 0;
    for (int n = room; n >= 1 && k == 0; --n) {
      const int last = from + n - 1;
      if ((dash(last) && !beside_digit(last)) || blank(last + 1)) k = n;
    }
    for (int n = room; n >= 1 && k == 0; --n)
      if (dash(from + n - 1)) k = n;
    if (k == 0) {
      // Cut at the room's width; an address or a path cut just after one
      // of its "-" would read as two, so the "-" opens the next line.
      k = room;
      while (k > 1 && byte(from + k - 1) == '-') --k;
    }
    const std::size_t begin = at[static_cast<std::size_t>(from)];
    lines.push_back(platform::Trim(text.substr(begin, at[static_cast<std::size_t>(from + k)] - begin)));
    from += k;
    while (blank(from)) ++from;
  }
  if (from < chars || lines.empty()) lines.push_back(text.substr(at[static_cast<std::size_t>(from)]));
  return lines;
}

std::string FormatPrintDate(int year, int month, int day) {
  static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const char* name = (month >= 1 && month <= 12) ? kMonths[month - 1] : "???";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%s %02d, %04d", name, day, year);
  return buf;
}

std::string TodayPrintDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return FormatPrintDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string TwinText(double value, int decimals) {
  if (!std::isfinite(value)) return {};
  std::string text = Trim(FormatFixed(value, 12 + decimals / 10.0));
  if (text.size() > 12) return {};
  return text;
}

namespace {

// The text the window writes beside `box`: none beside a box that starts
// with no number (or with one beyond a double).
std::string TwinBeside(const std::string& box, bool from_standard, const TwinWriter& twin) {
  if (!StartsWithNumber(box) || !LeadingNumberIsFinite(box)) return {};
  return twin(LeadingNumber(box), from_standard);
}

}  // namespace

bool PairInStep(const std::string& standard, const std::string& metric, const TwinWriter& twin) {
  return metric == TwinBeside(standard, true, twin) || standard == TwinBeside(metric, false, twin);
}

}  // namespace platform
