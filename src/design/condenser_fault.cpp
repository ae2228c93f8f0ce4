/*
 * Turns fault numbers into their descriptions and throws CondenserFault, so the design's trap
 * receives both a number and a message. The power and 16-bit checks test their inputs before the
 * library call and pass its result through CheckedFinite.
 */
#include "design/condenser_fault.h"

#include <cmath>

namespace design {

namespace {

const char* Description(int number) {
  switch (number) {
    case kFaultInvalidArgument:
      return "Invalid procedure call or argument";
    case kFaultOverflow:
      return "Overflow";
    case kFaultSubscript:
      return "Subscript out of range";
    case kFaultDivisionByZero:
      return "Division by zero";
    default:
      return "Application-defined or object-defined error";
  }
}

}  // namespace

void RaiseCondenserFault(int number) { throw CondenserFault(number, Description(number)); }

double CheckedPow(double x, double y) {
  if (x < 0.0 && y != std::floor(y)) RaiseCondenserFault(kFaultInvalidArgument);
  if (x == 0.0 && y < 0.0) RaiseCondenserFault(kFaultDivisionByZero);
  return CheckedFinite(std::pow(x, y));
}

platform::Int16 CheckedInt16(double v) {
  // Rounding happens first, so 32767.4 passes while 32767.5 rounds to 32768 and overflows.
  const double r = platform::RoundHalfEven(CheckedFinite(v));
  if (r < -32768.0 || r > 32767.0) RaiseCondenserFault(kFaultOverflow);
  return static_cast<platform::Int16>(r);
}

}  // namespace design
