#include "calculators/tail_leg.h"

#include <cstdio>

#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "platform/common_routines.h"

namespace calculators {

namespace {

constexpr double kTailMmHgPerPsi = 51.7145;
constexpr double kSquareInchesPerSquareFoot = 144.0;
constexpr double kWaterDensity = 62.4;  // lb/ft3
constexpr double kMetresPerFoot = 0.3048;
constexpr double kStep = 0.1;

}  // namespace

std::string GeneralNumber(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15G", v);
  std::string s = buf;
  if (s == "-0") s = "0";
  return s;
}

std::array<SketchText, 6> TailLegSketchTexts(const std::string& receiver, const std::string& condenser,
                                             const std::string& gravity, const std::string& lblFeet,
                                             const std::string& lblMeters, const std::string& date_text) {
  auto value = [](const std::string& box) { return GeneralNumber(platform::LeadingNumber(box)); };
  return {{{"?6", date_text},
           {"?1", "Condensate Receiver Pressure: " + value(receiver) + " mmHgA"},
           {"?2", "Condenser Pressure:           " + value(condenser) + " mmHgA"},
           {"?3", "Condensate specific gravity:  " + value(gravity)},
           {"?4", lblFeet},
           {"?5", lblMeters}}};
}

TailLegAnswer TailLegHeight(const std::string& receiver, const std::string& condenser,
                            const std::string& gravity) {
  TailLegAnswer a;
  const double Pr = platform::LeadingNumber(receiver);
  const double Pc = platform::LeadingNumber(condenser);
  const double SG = platform::LeadingNumber(gravity);
  if (!(SG > 0)) {
    platform::ShowMessage(kTailLegSgMessage);
    return a;
  }
  double feet = (Pr / kTailMmHgPerPsi - Pc / kTailMmHgPerPsi) * kSquareInchesPerSquareFoot / (SG * kWaterDensity);
  double meters = feet * kMetresPerFoot;
  shell::RoundToStep(feet, kStep);
  shell::RoundToStep(meters, kStep);
  a.ok = true;
  a.feet = feet;
  a.meters = meters;
  a.lblFeet = GeneralNumber(feet) + " feet";
  a.lblMeters = GeneralNumber(meters) + " meters";
  return a;
}

}  // namespace calculators
