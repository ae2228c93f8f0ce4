/*
 * Converts doubles to the program's integer types with half-even rounding and clamping, reads
 * numbers from the start of typed texts, and writes numbers as short texts. RawLeadingNumber
 * gathers a number's characters and hands them to strtod, and each leading-number query reads the
 * text once through it, differing only in what it reports. GeneralTextTrim's
 * seven-significant-digit form underlies PlainText, GeneralText and TextWithinWidth, and DigitsOf
 * supplies PlainText's digits.
 */
#include "platform/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform {

double RoundHalfEven(double v) {
  if (!std::isfinite(v)) return v;
  double r = std::round(v);  // halves away from zero
  // Only an exact half goes to even: 2.5 gives 2*round(1.25) = 2, 3.5 gives 2*round(1.75) = 4,
  // -2.5 gives -2, while 2.4 keeps round's 2.
  if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);  // halves to even
  return r;
}

Int16 ToInt16(double v) {
  // NaN gives 0, and a value past the range clamps to its end rather than wrapping: 40000.4 gives
  // 32767.
  if (std::isnan(v)) return 0;
  double r = RoundHalfEven(v);
  if (r > 32767.0) return 32767;
  if (r < -32768.0) return -32768;
  return static_cast<Int16>(r);
}

std::int32_t ToInt32(double v) {
  if (std::isnan(v)) return 0;
  double r = RoundHalfEven(v);
  if (r > 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (r < -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

// Int floors (-2.5 gives -3); Fix truncates toward zero (-2.5 gives -2).
double Int(double v) { return std::floor(v); }
double Fix(double v) { return std::trunc(v); }

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

namespace {
// The number at the start of a text as strtod reads it (infinite when it is
// too large for a double; 0 when the text does not start with a number, and
// then `found` is false; `nonzero` tells whether a digit before the exponent
// is not 0).
double RawLeadingNumber(std::string_view text, bool* found = nullptr, bool* nonzero = nullptr) {
  // Collect the characters of the number, skipping blanks, tabs and line
  // breaks wherever they stand, as the old platform's conversion did.
  std::string num;
  // exponent_sign_ok lets one sign follow the exponent mark directly, and any sign or digit clears
  // it, so "1E+-2" stops at the second sign and reads as 1.
  bool seen_digit = false, seen_point = false, in_exponent = false, exponent_sign_ok = false;
  bool exponent_digit = false, nonzero_digit = false;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    // Skipped even between digits: "1 2.5" reads as 12.5.
    if (IsBlank(c) || c == '\n' || c == '\r') continue;
    // A sign counts only as the first collected character, so "--5" gives 0 with found false.
    if (num.empty() && (c == '+' || c == '-')) {
      num += c;
      continue;
    }
    if (in_exponent) {
      if (exponent_sign_ok && (c == '+' || c == '-')) {
        num += c;
        exponent_sign_ok = false;
        continue;
      }
      if (IsDigit(c)) {
        num += c;
        exponent_digit = true;
        exponent_sign_ok = false;
        continue;
      }
      break;
    }
    if (IsDigit(c)) {
      num += c;
      seen_digit = true;
      nonzero_digit = nonzero_digit || c != '0';
      continue;
    }
    // A second point ends the number: "1.2.3" reads as 1.2.
    if (c == '.' && !seen_point) {
      num += c;
      seen_point = true;
      continue;
    }
    // D marks an exponent as E does ("1.5D3" reads as 1500) and is written as E for strtod; it
    // counts only after a digit, so "E5" is no number.
    if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && seen_digit) {
      num += 'E';
      in_exponent = true;
      exponent_sign_ok = true;
      continue;
    }
    break;
  }
  // found is true only when a mantissa digit was seen, so "." or "+" alone give 0 with found
  // false.
  if (found) *found = seen_digit;
  if (nonzero) *nonzero = nonzero_digit;
  if (!seen_digit) return 0.0;
  if (in_exponent && !exponent_digit) {
    // "1E" or "1E+" without digits: the mantissa alone counts.
    while (!num.empty() && (num.back() == 'E' || num.back() == '+' || num.back() == '-')) num.pop_back();
  }
  // strtod gives infinity for "1E999" and 0 for "1E-999"; the callers below tell these cases
  // apart.
  return std::strtod(num.c_str(), nullptr);
}
}  // namespace

double LeadingNumber(std::string_view text) {
  const double v = RawLeadingNumber(text);
  // An overflowing text reads as 0 here; LeadingNumberIsFinite tells that case apart.
  if (!std::isfinite(v)) return 0.0;
  return v;
}

bool LeadingNumberIsFinite(std::string_view text) { return std::isfinite(RawLeadingNumber(text)); }

// A nonzero digit that still reads as 0 means the number is too small for a double: "1E-999"
// underflows, "0.0E-999" does not.
bool LeadingNumberUnderflows(std::string_view text) {
  bool nonzero = false;
  return RawLeadingNumber(text, nullptr, &nonzero) == 0.0 && nonzero;
}

bool StartsWithNumber(std::string_view text) {
  bool found = false;
  RawLeadingNumber(text, &found);
  return found;
}

// Unlike RawLeadingNumber, this needs the whole text to be one number with blanks only at its
// ends: "  -1.5D+3 " is one, "1 2" and "12abc" are not, and neither is a point alone or an
// exponent without digits.
bool IsNumber(std::string_view text) {
  std::size_t i = 0, n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  int digits = 0;
  bool point = false;
  while (i < n) {
    if (IsDigit(text[i])) {
      ++digits;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
    ++i;
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    int exp_digits = 0;
    while (i < n && IsDigit(text[i])) {
      ++exp_digits;
      ++i;
    }
    if (exp_digits == 0) return false;
  }
  while (i < n && IsBlank(text[i])) ++i;
  return i == n;
}

std::string GeneralTextTrim(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Inf" : "-Inf";
  // Also catches -0.0, so no "-0" appears.
  if (v == 0.0) return "0";
  char buf[64];
  // Seven significant digits, in exponent form when the exponent is below -4 or at least 7:
  // 1234567.8 gives "1234568", 12345678 gives "1.234568E+07".
  std::snprintf(buf, sizeof buf, "%.7G", v);
  std::string s(buf);
  // "0.5" -> ".5", "-0.25" -> "-.25"
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  return s;
}

SignificantDigits DigitsOf(double v, int significant) {
  char buf[64];
  // Keeps only the digits before the 'e', dropping the point: 0.001234567 with 7 gives "1234567"
  // and exponent -3.
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(v));
  SignificantDigits out;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') out.digits += *p;
  out.exponent = *p ? std::atoi(p + 1) : 0;
  return out;
}

std::string PlainText(double v) {
  std::string s = GeneralTextTrim(v);
  if (s.find('E') == std::string::npos) return s;
  // d.dddddd and the exponent, rounded to 7 significant digits as above.
  auto [digits, exp10] = DigitsOf(v, 7);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int point = exp10 + 1;  // digits before the decimal point
  std::string out;
  // "1.234568E+07" gives digits "1234568" and point 8, so one zero is appended: "12345680";
  // 1.5E-05 gives point -4 and ".000015".
  if (point >= static_cast<int>(digits.size())) {
    out = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  } else if (point <= 0) {
    out = "." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else {
    out = digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
  }
  return v < 0 ? "-" + out : out;
}

// Compares byte lengths; a text that fits is returned as it stands.
std::string TextWithinWidth(const std::string& text, double v, std::size_t width) {
  return text.size() > width ? GeneralTextTrim(v) : text;
}

std::string LimitFigure(double limit, double magnitude, bool lower,
                        const std::function<bool(const std::string&)>& takes) {
  // A figure of 1E+15 and more, or below 1E-09, takes the exponent form of
  // the general text form ("1.53153E+39"), with six figures of its own.
  const bool exponent = std::fabs(limit) >= 1e15 || (limit != 0 && std::fabs(limit) < 1e-9);
  const double m = std::fabs(exponent ? limit : magnitude);
  // Magnitude 260 gives decimals 3 (steps of 0.001), 12345 gives 1, and 0 or a non-finite
  // magnitude gives 5.
  const int decimals = 5 - (m == 0 || !std::isfinite(m) ? 0 : static_cast<int>(std::floor(std::log10(m))));
  // Below 0 decimals: whole tens, hundreds, ...
  const double scale = std::pow(10.0, decimals);
  const double inward = lower ? 1 : -1;
  auto text_of = [&](double steps) {
    char buf[400];
    if (!exponent) {
      std::snprintf(buf, sizeof buf, "%.*f", decimals > 0 ? decimals : 0, steps / scale);
      std::string text = buf;
      if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
      }
      // A negative figure that rounds to nothing reads as "0".
      return text == "-0" ? std::string("0") : text;
    }
    std::snprintf(buf, sizeof buf, "%.5E", steps / scale);
    const std::string t = buf;
    const std::size_t e = t.find('E');
    std::string mantissa = t.substr(0, e);
    // 1.50000E+20 becomes 1.5E+20.
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
    std::string power = t.substr(e + 2);
    while (power.size() > 2 && power[0] == '0') power.erase(0, 1);
    return mantissa + "E" + t[e + 1] + power;
  };
  // Lower limit 2.34567891 with magnitude 2 (decimals 5) starts at ceil(234567.891) = 234568
  // steps, text "2.34568".
  double steps = lower ? std::ceil(limit * scale) : std::floor(limit * scale);
  // The first loop moves inward while takes refuses; the second moves back outward while the next
  // outer step is still taken, so the outermost accepted figure results. Each loop stops after ten
  // tries, and the last text is returned either way.
  for (int tries = 0; tries < 10 && !takes(text_of(steps)); ++tries) steps += inward;
  for (int tries = 0; tries < 10 && takes(text_of(steps - inward)); ++tries) steps -= inward;
  return text_of(steps);
}

std::string GeneralText(double v) {
  std::string s = GeneralTextTrim(v);
  // A number gets a blank where a minus would stand: 5 gives " 5", -5 stays "-5".
  if (s.empty() || s[0] != '-') s.insert(s.begin(), ' ');
  return s;
}

// Blanks and tabs only; line breaks stay.
std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

std::string TrimRight(std::string_view s) {
  std::size_t e = s.size();
  while (e > 0 && IsBlank(s[e - 1])) --e;
  return std::string(s.substr(0, e));
}

// Only ASCII letters change; bytes of UTF-8 characters pass through unchanged.
std::string Upper(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

}  // namespace platform
