#include "platform/formatting.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <string_view>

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
      // An underscored field keeps its fill where its text ends only: after
      // the last part of a text set from its column, before the first of one
      // that ends at it (the template's own on the first line); between the
      // parts the field is blank.
      if (f.underscored && parts[k].size() > 1) {
        const bool fill = f.align == 1 ? i == 0 : i + 1 == parts[k].size();
        if (i > 0 || !fill) PutText(line, std::string(static_cast<std::size_t>(room), fill ? '_' : ' '), first);
      }
      PlaceText(f.align, line, parts[k][i], f.column);
    }
  }
  Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(Index + 1), below.begin(), below.end());
  return static_cast<int>(count) - 1;
}

std::size_t FieldLines(const std::string& line, const LineField& field) {
  std::vector<std::string> lines = {line};
  PlaceLineFields(lines, 0, {field});
  return lines.size();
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

namespace {

// The parts of a date written in words, each judged as a word stands: a
// month's name or its first three letters ("Dec", "December", "Sept"), in
// any case and with a "." after it; a day of one or two digits, with "st",
// "nd", "rd" or "th" and a "," or "." after it; a year of four digits with a
// mark after it.
bool MonthWord(std::string_view w) {
  static const char* const kMonths[] = {"january", "february", "march",     "april",   "may",      "june",
                                        "july",    "august",   "september", "october", "november", "december"};
  if (!w.empty() && w.back() == '.') w.remove_suffix(1);
  if (w.size() < 3) return false;
  std::string lower(w);
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (const char* month : kMonths) {
    const std::string_view m = month;
    if (lower == m || lower == m.substr(0, 3)) return true;
  }
  return lower == "sept";
}
// `least` to `most` digits, then (with `ordinal`) "st", "nd", "rd" or "th",
// then at most one of `marks`.
bool DigitsThen(std::string_view w, std::size_t least, std::size_t most, bool ordinal, std::string_view marks) {
  std::size_t n = 0;
  while (n < w.size() && std::isdigit(static_cast<unsigned char>(w[n]))) ++n;
  if (n < least || n > most) return false;
  w.remove_prefix(n);
  if (ordinal)
    for (const std::string_view suffix : {"st", "nd", "rd", "th"})
      if (w.substr(0, 2) == suffix) w.remove_prefix(2);
  return w.empty() || (w.size() == 1 && marks.find(w[0]) != std::string_view::npos);
}
bool DayWord(std::string_view w) { return DigitsThen(w, 1, 2, true, ",."); }
bool YearWord(std::string_view w) { return DigitsThen(w, 4, 4, false, ",.;:)"); }

// A mark that closes what stands before it: no line starts with one.
bool ClosingMark(char c) { return c == ',' || c == '.' || c == ';' || c == ':' || c == '!' || c == '?'; }

// A mark of an e-mail address or a path after which it may go on in the
// next line: a dot, an "@", an underscore or a folder mark.
bool AddressMark(char c) { return c == '.' || c == '@' || c == '_' || c == '/' || c == '\\'; }

}  // namespace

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
  // The words of the text, as character ranges, judged whole as they stand
  // in the text before any break. A word that holds an "@", a "/" or a
  // backslash is an e-mail address or a file's path: broken after one of
  // its "-", it would read as two valid addresses or paths. One pass over
  // the text, so that the wrap takes time in step with its length.
  struct Word {
    int begin, end;
  };
  std::vector<Word> words;
  std::vector<bool> address(static_cast<std::size_t>(chars), false);
  for (int begin = 0; begin < chars;) {
    int end = begin;
    bool is_address = false;
    for (; end < chars && !blank(end); ++end) {
      const char c = byte(end);
      is_address = is_address || c == '@' || c == '/' || c == '\\';
    }
    std::fill(address.begin() + begin, address.begin() + end, is_address);
    words.push_back({begin, end});
    begin = end;
    while (blank(begin)) ++begin;
  }
  // The blanks within a date written in words ("Dec 02, 2026", "2 December
  // 2026", "Dec 02", "December 2026"): a date is kept whole on its line, and
  // broken at them only where it is longer than the room.
  std::vector<bool> in_date(static_cast<std::size_t>(chars), false);
  const auto word = [&](std::size_t i) {
    return i < words.size() ? std::string_view(text).substr(at[static_cast<std::size_t>(words[i].begin)],
                                                            at[static_cast<std::size_t>(words[i].end)] -
                                                                at[static_cast<std::size_t>(words[i].begin)])
                            : std::string_view();
  };
  const auto join = [&](std::size_t i) {  // the blanks after word i
    std::fill(in_date.begin() + words[i].end, in_date.begin() + words[i + 1].begin, true);
  };
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    const bool month_day = MonthWord(word(i)) && DayWord(word(i + 1));
    const bool day_month = DayWord(word(i)) && MonthWord(word(i + 1));
    if (month_day || day_month || (MonthWord(word(i)) && YearWord(word(i + 1)))) join(i);
    if ((month_day || day_month) && YearWord(word(i + 2))) join(i + 1);
  }
  // A "-" a line may end after: one of a word that is no e-mail address or
  // path. One beside a digit (a tag B-101, a phone number 010-2000, a
  // reference EG-2025-0117) is kept for a word the room must break anyway.
  const auto dash = [&](int c) { return byte(c) == '-' && !address[static_cast<std::size_t>(c)]; };
  const auto beside_digit = [&](int c) { return digit(c - 1) || digit(c + 1); };
  const auto address_mark = [&](int c) { return address[static_cast<std::size_t>(c)] && AddressMark(byte(c)); };
  const auto free_blank = [&](int c) { return blank(c) && !in_date[static_cast<std::size_t>(c)]; };
  // Whether a line may start at the first word from character c: not with
  // a mark that closes what stands before it (", P.Eng."), which goes with
  // the piece before it. The first character that is no blank from each
  // one is found once, so that a long run of blanks is passed in one step.
  std::vector<int> word_from(static_cast<std::size_t>(chars) + 1, chars);
  for (int c = chars - 1; c >= 0; --c)
    word_from[static_cast<std::size_t>(c)] = blank(c) ? word_from[static_cast<std::size_t>(c) + 1] : c;
  const auto may_open = [&](int c) {
    const int first = word_from[static_cast<std::size_t>(std::min(c, chars))];
    return first >= chars || !ClosingMark(byte(first));
  };

  int from = 0;  // the first character of the line
  for (std::size_t line = 0;; ++line) {
    const int room = Rooms[std::min(line, Rooms.size() - 1)];
    // A line without room takes the rest whole.
    if (chars - from <= room || room < 1) break;
    // The line takes k characters: up to the last "-" within the room, or
    // up to the last blank within it or just after it (the blank dropped),
    // the blanks of a date left out; where the room holds neither, its first
    // word (or date) is longer than the room and is broken after its last
    // "-" beside a digit, after an e-mail address's or a path's last dot,
    // "@", "_" or folder mark, or at a blank of the date, whichever comes
    // last, else at the room's width. A line never opens with a closing
    // mark.
    int k = 0;
    for (int n = room; n >= 1 && k == 0; --n) {
      const int last = from + n - 1;
      if (((dash(last) && !beside_digit(last)) || free_blank(last + 1)) && may_open(last + 1)) k = n;
    }
    for (int n = room; n >= 1 && k == 0; --n) {
      const int last = from + n - 1;
      if ((dash(last) || address_mark(last) || blank(last + 1)) && may_open(last + 1)) k = n;
    }
    if (k == 0) {
      // Cut at the room's width; an address or a path cut just after one
      // of its "-" would read as two, so the "-" opens the next line, and a
      // closing mark goes with the character before it (a room of nothing
      // but such marks is cut at its width).
      k = room;
      for (int n = room; n >= 1; --n)
        if (byte(from + n - 1) != '-' && may_open(from + n)) {
          k = n;
          break;
        }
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
