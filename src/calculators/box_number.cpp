/*
 * Reads a box's trimmed text as one finite number, substitutes the caller's default for an empty
 * text, and refuses any value outside the range.
 */
#include "calculators/box_number.h"

#include <cmath>
#include <string>

#include "platform/numbers.h"

namespace calculators {

std::optional<double> BoxNumber(std::string_view text, BoxRange range, std::optional<double> empty) {
  const std::string t = platform::Trim(text);
  std::optional<double> v = empty;
  if (!t.empty()) {
    if (!platform::IsNumber(t) || !platform::LeadingNumberIsFinite(t)) return std::nullopt;
    v = platform::LeadingNumber(t);
  }
  if (!v || !std::isfinite(*v)) return std::nullopt;
  switch (range) {
    case BoxRange::kFromZero:
      // -0 passes (-0 >= 0), while an empty text read as a default of -1 is refused, like a typed
      // -1.
      if (!(*v >= 0)) return std::nullopt;
      break;
    case BoxRange::kAboveZero:
      if (!(*v > 0)) return std::nullopt;
      break;
    case BoxRange::kAny:
      break;
  }
  return v;
}

}  // namespace calculators
