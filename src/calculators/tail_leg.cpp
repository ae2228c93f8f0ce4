/*
 * Computes a tail leg height from the receiver and condenser pressures (mmHgA) and the condensate
 * specific gravity, and builds the sketch's text fields. TailLegHeight checks the three boxes,
 * shows the first refusal through the sink, and otherwise turns the pressure difference into a
 * liquid column in feet and metres, each rounded to a tenth. GeneralNumber formats the numbers for
 * both.
 */
#include "calculators/tail_leg.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "calculators/box_number.h"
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

// Up to 15 significant digits with trailing zeros dropped: 12.5 gives "12.5", 1e20 gives "1E+20".
// A negative zero would print "-0", so it becomes "0".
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
  // Each line shows the box's leading number in GeneralNumber form, not the text as typed.
  auto value = [](const std::string& box) { return GeneralNumber(platform::LeadingNumber(box)); };
  return {{{"?6", date_text},
           {"?1", "Condensate Receiver Pressure: " + value(receiver) + " mmHgA"},
           {"?2", "Condenser Pressure:           " + value(condenser) + " mmHgA"},
           {"?3", "Condensate specific gravity:  " + value(gravity)},
           {"?4", lblFeet},
           {"?5", lblMeters}}};
}

TailLegAnswer TailLegHeight(const std::string& receiver, const std::string& condenser, const std::string& gravity,
                            platform::MessageSink& sink) {
  TailLegAnswer a;
  const std::optional<double> Pr = BoxNumber(receiver, BoxRange::kFromZero, 0.0);
  const std::optional<double> Pc = BoxNumber(condenser, BoxRange::kFromZero, 0.0);
  const std::optional<double> SG = BoxNumber(gravity, BoxRange::kAboveZero, 0.0);
  // The boxes are checked in the order receiver, condenser, gravity; only the first refusal is
  // shown, and the answer keeps its defaults.
  const std::string* refused = !Pr ? &kTailLegReceiverMessage
                               : !Pc ? &kTailLegCondenserMessage
                               : !SG ? &kTailLegSgMessage
                                     : nullptr;
  if (refused) {
    sink.Show(*refused, platform::Buttons::OK, platform::kAppTitle);
    return a;
  }
  // The mmHg difference becomes psi, then lb/ft² (×144), divided by SG×62.4 lb/ft³: Pr 760 and Pc
  // 50 at SG 1 give (14.696−0.967)×144/62.4 ≈ 31.7 ft. A condenser pressure above the receiver's
  // gives a negative height.
  double feet = (*Pr / kTailMmHgPerPsi - *Pc / kTailMmHgPerPsi) * kSquareInchesPerSquareFoot / (*SG * kWaterDensity);
  // Metres come from the unrounded feet, so each value is rounded on its own.
  double meters = feet * kMetresPerFoot;
  platform::RoundToStep(feet, kStep);
  platform::RoundToStep(meters, kStep);
  // A tiny specific gravity or a pressure near the largest double overflows.
  if (!std::isfinite(feet) || !std::isfinite(meters)) {
    sink.Show(kTailLegTooLargeMessage, platform::Buttons::OK, platform::kAppTitle);
    return a;
  }
  a.ok = true;
  a.feet = feet;
  a.meters = meters;
  a.lblFeet = platform::TextWithinWidth(GeneralNumber(feet), feet, kTailLegAnswerWidth) + " feet";
  a.lblMeters = platform::TextWithinWidth(GeneralNumber(meters), meters, kTailLegAnswerWidth) + " meters";
  return a;
}

}  // namespace calculators
