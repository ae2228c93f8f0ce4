#pragma once
// Arithmetic faults of the condenser design. The condenser design runs its
// routines under one error trap: a division by zero, a logarithm of a number
// that is not positive, a result that is not finite, a 16-bit conversion out
// of range or a table index out of range raises a CondenserFault, which ends
// the design of that condenser with the trap's message. The routines below
// the trap have no fault handling of their own; they compute through these
// checked operations, and the trap catches what they raise.
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/numbers.h"

namespace design {

// The error numbers and descriptions the trap reports.
inline constexpr int kFaultInvalidArgument = 5;  // "Invalid procedure call or argument"
inline constexpr int kFaultOverflow = 6;         // "Overflow"
inline constexpr int kFaultSubscript = 9;        // "Subscript out of range"
inline constexpr int kFaultDivisionByZero = 11;  // "Division by zero"

class CondenserFault : public std::runtime_error {
 public:
  CondenserFault(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};

[[noreturn]] void RaiseCondenserFault(int number);

// The checks below run in the inner loops of the condenser design: they are
// inline, and only raising a fault leaves the line.

// v itself; NaN raises "Invalid procedure call or argument", an infinite
// value "Overflow".
inline double CheckedFinite(double v) {
  if (!std::isfinite(v)) [[unlikely]]
    RaiseCondenserFault(std::isnan(v) ? kFaultInvalidArgument : kFaultOverflow);
  return v;
}
// a / b; a zero divisor raises "Division by zero" (0 / 0 "Overflow"), a
// result that is not finite "Overflow".
inline double CheckedDiv(double a, double b) {
  if (b == 0.0) [[unlikely]]
    RaiseCondenserFault(a == 0.0 ? kFaultOverflow : kFaultDivisionByZero);
  return CheckedFinite(a / b);
}
// Natural logarithm; x <= 0 raises "Invalid procedure call or argument".
inline double CheckedLog(double x) {
  if (!(x > 0.0)) [[unlikely]]
    RaiseCondenserFault(kFaultInvalidArgument);
  return std::log(x);
}
// x ^ y; a negative base with a fractional exponent raises "Invalid
// procedure call or argument", an infinite result "Overflow".
double CheckedPow(double x, double y);
// v rounded to the nearest integer (halves to even) in 16 bits; outside
// -32768..32767 raises "Overflow".
platform::Int16 CheckedInt16(double v);
// i itself when lo <= i <= hi, else "Subscript out of range".
inline int CheckedIndex(int i, int lo, int hi) {
  if (i < lo || i > hi) [[unlikely]]
    RaiseCondenserFault(kFaultSubscript);
  return i;
}

}  // namespace design
