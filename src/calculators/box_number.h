#pragma once
// What a calculator reads from a number box: the whole text must be one
// finite number within the quantity's physical range. A text that only
// begins with a number ("5f"), an infinity or not-a-number spelled out
// ("inf", "nan"), a number beyond a double ("1E+999") and a thousands
// separator ("1,5") are all refused.
#include <optional>
#include <string_view>

namespace calculators {

// The physical range of a box's quantity.
enum class BoxRange {
  kAny,        // temperatures: checked against absolute zero by the caller
  kFromZero,   // absolute pressures: 0 and above
  kAboveZero,  // specific gravities, molecular weights, flows
};

// The number the box's text holds, or nothing when the text is refused.
// Blanks around the number are ignored. An empty text reads as `empty` when
// one is given (and must then lie in the range like any other value); without
// it an empty text is refused.
std::optional<double> BoxNumber(std::string_view text, BoxRange range,
                                std::optional<double> empty = std::nullopt);

}  // namespace calculators
