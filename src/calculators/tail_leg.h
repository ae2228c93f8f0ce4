#pragma once
// The barometric tail leg: the height of the liquid column that balances
// the pressure difference between the condensate receiver and the condenser,
// in feet and metres, each rounded to a tenth.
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

// A number in its general form: up to 15 significant digits, no trailing
// zeros, a 0 before the decimal point ("10", "-0.5", "33.9").
std::string GeneralNumber(double v);

}  // namespace calculators
