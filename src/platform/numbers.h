#pragma once
// The number rules the calculations rely on: 32-bit stores, 16-bit
// conversions with halves to even, Int as floor and Fix as truncation, the
// number at the start of a text, and the general text form of a number that
// messages use.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

using Int16 = std::int16_t;

// Rounds to the nearest integer, halves to the even neighbour, and stores it
// in 16 bits. Values outside -32768..32767 are clamped (an overflow would
// otherwise stop the calculation; callers that can overflow check first).
Int16 ToInt16(double v);
// Same rounding into a 32-bit integer (clamped).
std::int32_t ToInt32(double v);
// Rounds a double to the nearest 32-bit float, as every store of an
// engineering value does.
inline float F32(double v) { return static_cast<float>(v); }

// Int: the largest integer not above v. Fix: v with its fraction dropped.
double Int(double v);
double Fix(double v);

// Halves to the even neighbour (banker's rounding) in double.
double RoundHalfEven(double v);

// The number at the start of a text: leading blanks are skipped, then an
// optional sign, digits with at most one decimal point, and an optional
// exponent (E or D) are taken as far as they go; anything after them is
// ignored. A text that does not start with a number gives 0. "&H" and "&O"
// prefixes are not read. Blanks inside the digits are skipped, as the old
// platform's conversion did ("1 2" reads 12).
double LeadingNumber(std::string_view text);
// Whether that number fits in a double ("1E+999999" does not, and reads as 0
// above).
bool LeadingNumberIsFinite(std::string_view text);
// Whether that number is too small for a double: digits that are not all 0
// with an exponent that takes them below the smallest ("1E-400"), so that it
// reads as 0 above.
bool LeadingNumberUnderflows(std::string_view text);
// Whether the text starts with a number at all ("12abc" does, "abc", "-"
// and "" do not), rather than reading as 0 for want of one.
bool StartsWithNumber(std::string_view text);

// Whether the whole text is one number: optional blanks, optional sign,
// digits with at most one decimal point and at least one digit, an optional
// exponent (E or D, optional sign, digits), optional blanks.
bool IsNumber(std::string_view text);

// The general text form of a number: the shortest decimal form with up to 7
// significant digits, a leading blank for a value that is not negative, a
// leading minus sign otherwise, and no 0 before the decimal point of a value
// between -1 and 1 (" .5", "-.25", " 1E+08" for large values as the old
// platform wrote them, " 12.5").
std::string GeneralText(double v);
// The same without the leading blank of a non-negative value.
std::string GeneralTextTrim(double v);
// GeneralTextTrim with the digits written out where that form would take an
// exponent: the same 7 significant digits, padded with zeros or led by zeros
// after the point ("45039960" for 4.503996E+07, ".00000125" for 1.25E-06).
// Sizes and designations are printed in this form.
std::string PlainText(double v);
// The digits of |v| rounded to `significant` significant digits (as the C
// library's exponent form rounds), and the power of ten of the first of
// them: |v| = d.ddd... x 10^exponent. The forms above that write digits out
// are built on it.
struct SignificantDigits {
  std::string digits;
  int exponent = 0;
};
SignificantDigits DigitsOf(double v, int significant);
// A number's text for a box that shows `width` characters: `text` (the
// number's fixed or general form) when it fits, otherwise the general text
// form, which writes large magnitudes with an exponent ("1E+308",
// "-1.234568E+09", at most 13 characters).
std::string TextWithinWidth(const std::string& text, double v, std::size_t width);

// The figure a message names for one end of a range of values, such that
// the figure typed back lies within the range: `limit` rounded to six
// significant figures of `magnitude` (the size the figure's steps are
// reckoned from: the limit itself, or its distance from a zero such as
// absolute zero) towards the inside of the range (`lower`: up), then moved
// by steps of its last figure until `takes` takes it and not the next step
// outwards (the rounding of a conversion may put the rounded figure either
// side), at most ten steps each way. Zeros that end the decimals are
// dropped ("2985.3", "155144000", "-14.695806"); a figure of 1E+15 and
// more, or below 1E-09, takes the exponent form ("1.53153E+39").
std::string LimitFigure(double limit, double magnitude, bool lower,
                        const std::function<bool(const std::string&)>& takes);

// The far end of a run of values that `takes` takes, between `good` (taken)
// and `bad` (not): the gap is halved, in double and rounded to T, until no
// value of T lies between the two (at most 200 times); the last value taken.
// With LimitFigure it names the ends of a range found by trial.
template <typename T, typename Takes>
T LastTaken(T good, T bad, Takes&& takes) {
  for (int i = 0; i < 200; ++i) {
    const T mid = static_cast<T>((static_cast<double>(good) + static_cast<double>(bad)) / 2);
    if (mid == good || mid == bad) break;
    (takes(mid) ? good : bad) = mid;
  }
  return good;
}

// Text trimmed of blanks (space and tab) at both ends.
std::string Trim(std::string_view s);
// Text trimmed of blanks (space and tab) at its right end only: leading
// blanks stay.
std::string TrimRight(std::string_view s);
// Text with its ASCII letters in capitals; every other byte (a UTF-8
// character among them) as it stands.
std::string Upper(std::string_view s);

}  // namespace platform
