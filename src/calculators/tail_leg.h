#pragma once
// The barometric tail leg: the height of the liquid column that balances
// the pressure difference between the condensate receiver and the condenser,
// in feet and metres, each rounded to a tenth.
#include <array>
#include <string>

namespace calculators {

inline const std::string kTailLegSgMessage = "The condensate specific gravity must be greater than 0.";

struct TailLegAnswer {
  bool ok = false;
  double feet = 0;    // rounded to 0.1
  double meters = 0;  // rounded to 0.1, from the unrounded height in feet
  std::string lblFeet;    // "33.9 feet"
  std::string lblMeters;  // "10.3 meters"
};

// The height from the three box texts (receiver and condenser pressure in
// mmHgA, specific gravity), each read as the number it begins with (an
// empty text reads 0). A specific gravity that is not above 0 gives the
// message and no answer.
TailLegAnswer TailLegHeight(const std::string& receiver, const std::string& condenser,
                            const std::string& gravity);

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
