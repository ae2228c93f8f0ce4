#include "calculators/gas_flow.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "calculators/box_number.h"

#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"

namespace calculators {

namespace {

constexpr double kStandardRankine = 520.0;  // 60 °F
constexpr double kNormalRankine = 492.0;    // 32 °F
constexpr double kReferenceMmHg = 760.0;
constexpr double kFt3PerLbMol = 379.0;      // at standard conditions

double Read(const std::string& text) { return platform::LeadingNumber(text); }
// A result in its box: fixed decimals, trimmed; a result longer than the
// box's usual width is written whole all the same (the box widens to it).
std::string Box(double v, double spec = 10.2) { return platform::Trim(platform::FormatFixed(v, spec)); }

// Whether every box of a group holds a finite number (a result too large
// for its 64-bit or, for the actual flow, 32-bit store shows "Inf").
template <std::size_t N>
bool AllFinite(const std::array<std::string, N>& boxes) {
  for (const std::string& b : boxes)
    if (!BoxNumber(b, BoxRange::kAny)) return false;
  return true;
}

double PressureMmHg(const GasFlowRecord& r) { return Read(r.txtPressure[kMmHgA]); }
double TemperatureF(const GasFlowRecord& r) { return Read(r.txtTemperature[kDegF]); }

// SCFM, NCFM and NM3/hr from the actual flow.
void WriteFromActual(GasFlowRecord& r, double P, double T) {
  const double acfm = r.ActualCFM;
  const double scfm = acfm * kStandardRankine / (T + kGasRankineOffset) * P / kReferenceMmHg;
  const double ncfm = acfm * kNormalRankine / (T + kGasRankineOffset) * P / kReferenceMmHg;
  r.txtVolFlow[kACFM] = Box(acfm);
  r.txtVolFlow[kSCFM] = Box(scfm);
  r.txtVolFlow[kNCFM] = Box(ncfm);
  r.txtVolFlow[kNM3PerHour] = Box(ncfm * kGasNm3PerHourPerNcfm);
}

}  // namespace

void CalcTemperature(GasFlowRecord& r) {
  if (r.OptionTemperature == kDegC)
    r.txtTemperature[kDegF] = Box(platform::CtoF(Read(r.txtTemperature[kDegC])));
  else
    r.txtTemperature[kDegC] = Box(platform::FtoC(Read(r.txtTemperature[kDegF])));
}

void CalcPressure(GasFlowRecord& r) {
  const double x = Read(r.txtPressure[static_cast<std::size_t>(r.OptionPressure)]);
  double mmHg = x;
  switch (r.OptionPressure) {
    case kPsig: mmHg = (x + kGasAtmPsia) * kGasMmHgPerPsi; break;
    case kPsia: mmHg = x * kGasMmHgPerPsi; break;
    case kBarA: mmHg = platform::BaraToPsia(x) * kGasMmHgPerPsi; break;
    case kKPa: mmHg = platform::KPaToMmHg(x); break;
    default: break;
  }
  const double psia = mmHg / kGasMmHgPerPsi;
  r.txtPressure[kMmHgA] = Box(mmHg);
  r.txtPressure[kPsia] = Box(psia);
  r.txtPressure[kPsig] = Box(psia - kGasAtmPsia);
  r.txtPressure[kBarA] = Box(platform::PsiaToBara(psia), 10.4);
  r.txtPressure[kKPa] = Box(platform::MmHgToKPa(mmHg));
}

void CalcMassFlow(GasFlowRecord& r) {
  if (r.OptionMassFlow == kKgPerHour)
    r.txtMassFlow[kLbPerHour] = Box(platform::KgToLb(Read(r.txtMassFlow[kKgPerHour])));
  else
    r.txtMassFlow[kKgPerHour] = Box(platform::LbToKg(Read(r.txtMassFlow[kLbPerHour])));
}

void CalcVolFlow(GasFlowRecord& r) {
  const double x = Read(r.txtVolFlow[static_cast<std::size_t>(r.OptionVolFlow)]);
  const double P = PressureMmHg(r);
  const double abs = TemperatureF(r) + kGasRankineOffset;
  auto scfmFromActual = [&] { return r.ActualCFM * kStandardRankine / abs * P / kReferenceMmHg; };
  auto ncfmFromActual = [&] { return r.ActualCFM * kNormalRankine / abs * P / kReferenceMmHg; };
  double scfm = 0, ncfm = 0, nm3 = 0;
  switch (r.OptionVolFlow) {
    case kSCFM:
      scfm = x;
      r.ActualCFM = platform::F32(scfm * kReferenceMmHg / P * abs / kStandardRankine);
      ncfm = ncfmFromActual();
      nm3 = ncfm * kGasNm3PerHourPerNcfm;
      break;
    case kNCFM:
      ncfm = x;
      r.ActualCFM = platform::F32(ncfm * kReferenceMmHg / P * abs / kNormalRankine);
      scfm = scfmFromActual();
      nm3 = ncfm * kGasNm3PerHourPerNcfm;
      break;
    case kNM3PerHour:
      nm3 = x;
      ncfm = nm3 / kGasNm3PerHourPerNcfm;
      r.ActualCFM = platform::F32(ncfm * kReferenceMmHg / P * abs / kNormalRankine);
      scfm = scfmFromActual();
      break;
    default:
      r.ActualCFM = platform::F32(x);
      scfm = scfmFromActual();
      ncfm = ncfmFromActual();
      nm3 = ncfm * kGasNm3PerHourPerNcfm;
      break;
  }
  r.txtVolFlow[kACFM] = Box(r.ActualCFM);
  r.txtVolFlow[kSCFM] = Box(scfm);
  r.txtVolFlow[kNCFM] = Box(ncfm);
  r.txtVolFlow[kNM3PerHour] = Box(nm3);
}

void GasMassVolCalcs(GasFlowRecord& r) {
  const double W = Read(r.txtMassFlow[kLbPerHour]);
  r.ActualCFM = platform::F32(Read(r.txtVolFlow[kACFM]));
  const double MW = Read(r.txtMW);
  const double P = PressureMmHg(r);
  const double T = TemperatureF(r);
  const double abs = T + kGasRankineOffset;
  if (r.OptionMassVolume == kEnterMassFlow) {
    r.ActualCFM = platform::F32(W / 60.0 * kFt3PerLbMol / MW * kReferenceMmHg / P * abs / kStandardRankine);
    WriteFromActual(r, P, T);
  } else {
    const double w = r.ActualCFM * 60.0 / kFt3PerLbMol * MW * P / kReferenceMmHg * kStandardRankine / abs;
    r.txtMassFlow[kLbPerHour] = Box(w);
    r.txtMassFlow[kKgPerHour] = Box(platform::LbToKg(w));
  }
}

namespace {

// The smallest pressure of `unit` the converter takes, as the figure and
// its text: three figures of the absolute pressure, rounded up, so that
// the figure typed converts to at least kGasMinPressureMmHg.
struct MinPressure {
  double value;
  std::string text;
};
MinPressure MinPressureOf(int unit) {
  if (unit == kMmHgA) return {kGasMinPressureMmHg, "0.01"};
  double absolute = kGasMinPressureMmHg;  // in the absolute unit of `unit`
  switch (unit) {
    case kPsig:
    case kPsia: absolute = kGasMinPressureMmHg / kGasMmHgPerPsi; break;
    case kBarA: absolute = platform::PsiaToBara(kGasMinPressureMmHg / kGasMmHgPerPsi); break;
    case kKPa: absolute = platform::MmHgToKPa(kGasMinPressureMmHg); break;
    default: break;
  }
  const int decimals = 2 - static_cast<int>(std::floor(std::log10(absolute)));
  const double scale = std::pow(10.0, decimals);
  const double up = std::ceil(absolute * scale - 1e-9) / scale;
  // psig: the gauge figure of the rounded absolute one, in as many decimals.
  const double value = unit == kPsig ? up - kGasAtmPsia : up;
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return {platform::LeadingNumber(text), text};
}

}  // namespace

std::string GasMinPressureText(int unit) {
  if (unit < kMmHgA || unit > kKPa) return {};
  return MinPressureOf(unit).text + " " + kGasPressureUnitNames[unit];
}

std::string GasPressureMessage(int unit) {
  std::string text = "The pressure must be a number of at least " + GasMinPressureText(unit);
  if (unit != kMmHgA) text += " (" + GasMinPressureText(kMmHgA) + ")";
  return text + ".";
}

void ClearResults(GasFlowRecord& r) {
  ClearInputs(r);
  if (r.OptionMassVolume == kEnterMassFlow) {
    for (std::string& b : r.txtVolFlow) b.clear();
  } else {
    for (std::string& b : r.txtMassFlow) b.clear();
  }
}

void ClearInputs(GasFlowRecord& r) {
  auto clear = [](auto& boxes, int selected) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
      if (static_cast<int>(i) != selected) boxes[i].clear();
  };
  clear(r.txtPressure, r.OptionPressure);
  clear(r.txtTemperature, r.OptionTemperature);
  clear(r.txtMassFlow, r.OptionMassFlow);
  clear(r.txtVolFlow, r.OptionVolFlow);
}

bool GasFlowCalculate(GasFlowRecord& r, platform::MessageSink& sink) {
  const std::string refusal = GasFlowRefusal(r);
  if (!refusal.empty()) sink.Show(refusal, platform::Buttons::OK, platform::kAppTitle);
  return refusal.empty();
}

std::string GasFlowRefusal(GasFlowRecord& r) {
  const bool mass = r.OptionMassVolume == kEnterMassFlow;
  // A refusal leaves no earlier result beside the new input.
  auto refuse = [&r](const std::string& message) {
    ClearResults(r);
    return message;
  };
  // The typed inputs: each the whole text a finite number in its range.
  const auto selected = [](const auto& boxes, int unit) { return boxes[static_cast<std::size_t>(unit)]; };
  if (!BoxNumber(r.txtMW, BoxRange::kAboveZero)) return refuse(kGasMolecularWeightMessage);
  const std::optional<double> pressure = BoxNumber(selected(r.txtPressure, r.OptionPressure), BoxRange::kAny);
  if (!pressure || *pressure < MinPressureOf(r.OptionPressure).value)
    return refuse(GasPressureMessage(r.OptionPressure));
  if (!BoxNumber(selected(r.txtTemperature, r.OptionTemperature), BoxRange::kAny))
    return refuse(kGasTemperatureMessage);
  if (mass && !BoxNumber(selected(r.txtMassFlow, r.OptionMassFlow), BoxRange::kAboveZero))
    return refuse(kGasMassFlowMessage);
  if (!mass && !BoxNumber(selected(r.txtVolFlow, r.OptionVolFlow), BoxRange::kAboveZero))
    return refuse(kGasVolumeFlowMessage);

  // The pressure and temperature as the later steps will read them back.
  GasFlowRecord work = r;
  CalcTemperature(work);
  CalcPressure(work);
  if (!AllFinite(work.txtPressure)) return refuse(kGasPressureTooLargeMessage);
  if (!AllFinite(work.txtTemperature)) return refuse(kGasTemperatureTooLargeMessage);
  if (!(PressureMmHg(work) > 0)) return refuse(GasPressureMessage(r.OptionPressure));
  if (!(TemperatureF(work) + kGasRankineOffset > 0)) return refuse(kGasTemperatureMessage);
  if (mass)
    CalcMassFlow(work);
  else
    CalcVolFlow(work);
  GasMassVolCalcs(work);
  if (!AllFinite(work.txtMassFlow) || !AllFinite(work.txtVolFlow)) return refuse(kGasFlowTooLargeMessage);
  r = work;
  return {};
}

}  // namespace calculators
