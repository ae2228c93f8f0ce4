#pragma once
// The barometric tail leg: the height of the liquid column that balances
// the pressure difference between the condensate receiver and the condenser,
// in feet and metres, each rounded to a tenth.
#include <array>
#include <cstddef>
#include <string>

namespace platform {
class MessageSink;
}

namespace calculators {

// The messages of a refused calculation.
inline const std::string kTailLegReceiverMessage =
    "The condensate receiver pressure must be a number of 0 mmHgA or more.";
inline const std::string kTailLegCondenserMessage = "The condenser pressure must be a number of 0 mmHgA or more.";
inline const std::string kTailLegSgMessage = "The condensate specific gravity must be a number greater than 0.";
inline const std::string kTailLegTooLargeMessage =
    "The tail leg height is too large to calculate from these pressures and specific gravity.";

// The characters an answer's number may take before it is shown in the
// exponent form.
inline constexpr std::size_t kTailLegAnswerWidth = 13;

struct TailLegAnswer {
  bool ok = false;
  double feet = 0;    // rounded to 0.1
  double meters = 0;  // rounded to 0.1, from the unrounded height in feet
  std::string lblFeet;    // "33.9 feet"
  std::string lblMeters;  // "10.3 meters"
};

// The height from the three box texts (receiver and condenser pressure in
// mmHgA, specific gravity). Each whole text must be a finite number (an
// empty text reads 0): the pressures 0 or more, the specific gravity above
// 0. A box that fails, or a height too large for a double, shows its
// message through `sink` and gives no answer. An answer wider than
// kTailLegAnswerWidth is shown in the exponent form.
TailLegAnswer TailLegHeight(const std::string& receiver, const std::string& condenser, const std::string& gravity,
                            platform::MessageSink& sink);

// The texts of the printed sketch's placeholders, in the order they are
// filled: "?6" the date, "?1" to "?3" the inputs (the numbers read from the
// boxes in their general form, each starting in column 31), "?4" and "?5"
// the answers as shown (empty when there are none).
struct SketchText {
  std::string tag;
  std::string text;
  bool operator==(const SketchText&) const = default;
};
std::array<SketchText, 6> TailLegSketchTexts(const std::string& receiver, const std::string& condenser,
                                             const std::string& gravity, const std::string& lblFeet,
                                             const std::string& lblMeters, const std::string& date_text);

// A number in its general form: up to 15 significant digits, no trailing
// zeros, a 0 before the decimal point ("10", "-0.5", "33.9").
std::string GeneralNumber(double v);

}  // namespace calculators
