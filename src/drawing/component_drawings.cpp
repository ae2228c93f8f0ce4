#include "drawing/component_drawings.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "drawing/dimensions.h"
#include "drawing/drawing_file.h"
#include "platform/program_paths.h"

namespace drawing {

namespace {

// FormatDimension may change its digits argument: 3 is passed afresh each
// time.
std::string Formatted(float v, Int16 mode) {
  std::string text;
  Int16 digits = 3;
  FormatDimension(v, text, digits, mode);
  return text;
}

std::string Length(const OptionalInches& v, bool metric) {
  return metric ? MetricLengthText(v) : InchLengthText(v);
}

Int16 Load(const std::string& name) {
  Int16 err = 0;
  ReadDrawingFile(shell::PgmFile(name), 0, err);
  return err;
}

}  // namespace

std::string InchLengthText(const OptionalInches& v) { return v ? Formatted(*v, 0) : std::string(); }

std::string PipeSizeText(const OptionalInches& v) { return v ? Formatted(*v, 1) : std::string(); }

std::string MetricLengthText(const OptionalInches& v) {
  if (!v) return {};
  const float mm = *v * 25.4f;
  if (!std::isfinite(mm)) return {};
  // The default rounding mode sends halves to the even neighbour.
  const double whole = std::nearbyint(static_cast<double>(mm));
  if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
    return {};
  return std::to_string(static_cast<std::int32_t>(whole)) + "mm";
}

std::string SurfaceCondenserTemplate(const std::string& Front, const std::string& Rear, float Passes,
                                     bool Vertical) {
  if (Vertical) return "V" + Front + "E" + Rear + ".CAD";
  const double n = std::isfinite(Passes) ? std::nearbyint(static_cast<double>(Passes)) : 0.0;
  const bool even = std::fmod(n, 2.0) == 0.0;
  return "N" + Front + "E" + Rear + (even ? "E" : "O") + ".CAD";
}

Int16 PrepareJetDrawingFrom(const JetStageValues& v, Int16 Metric) {
  const Int16 err = Load("NJET.CAD");
  if (err != 0) return err;
  const bool metric = Metric == 1;
  ReplaceDrawingText("A?", Length(v.A, metric));
  ReplaceDrawingText("B?", Length(v.B, metric));
  ReplaceDrawingText("C?", Length(v.C, metric));
  ReplaceDrawingText("SUCTION?", PipeSizeText(v.Suction));
  ReplaceDrawingText("DISCHARGE?", PipeSizeText(v.Discharge));
  ReplaceDrawingText("MOTIVE?", PipeSizeText(v.Motive));
  if (v.Motive && *v.Motive > 2.0f) ReplaceDrawingText("NPT", "150#RF");
  ReplaceDrawingText("DESCRIPTION?", v.Designation);
  return 0;
}

Int16 PrepareJetDrawing(const Int16& Stage, const Int16& Metric) {
  return PrepareJetDrawingFrom(JetStageResults(Stage), Metric);
}

Int16 PrepareSurfaceCondenserDrawing(const Int16& Cond) {
  const SurfaceCondenserValues v = SurfaceCondenserResults(Cond);
  const Int16 err = Load(SurfaceCondenserTemplate(v.Front, v.Rear, v.Passes, v.Vertical));
  if (err != 0) return err;
  const bool metric = DesignInMetric();
  static const char* const kDims[7] = {"A?", "B?", "C?", "D?", "E?", "F?", "G?"};
  for (int i = 0; i < 7; ++i) ReplaceDrawingText(kDims[i], Length(v.Dims[static_cast<std::size_t>(i)], metric));
  ReplaceDrawingText("VI?", PipeSizeText(v.VapourIn));
  ReplaceDrawingText("VO?", PipeSizeText(v.VapourOut));
  ReplaceDrawingText("WI?", PipeSizeText(v.Water));
  ReplaceDrawingText("WO?", PipeSizeText(v.Water));
  ReplaceDrawingText("CO?", PipeSizeText(v.CondensateOut));
  if (v.CondensateOut && *v.CondensateOut > 2.0f) ReplaceDrawingText("NPT", "150#RF");
  ReplaceDrawingText("DESCRIPTION?", v.Designation);
  return 0;
}

Int16 PrepareBarometricCondenserDrawing(const Int16& Cond) {
  const BarometricCondenserValues v = BarometricCondenserResults(Cond);
  const Int16 err = Load("NBARO.CAD");
  if (err != 0) return err;
  const bool metric = DesignInMetric();
  ReplaceDrawingText("A?", Length(v.A, metric));
  ReplaceDrawingText("B?", Length(v.B, metric));
  ReplaceDrawingText("C?", Length(v.C, metric));
  ReplaceDrawingText("D?", Length(v.D, metric));
  ReplaceDrawingText("F?", Length(v.F, metric));
  ReplaceDrawingText("G?", Length(v.G, metric));
  ReplaceDrawingText("VI?", PipeSizeText(v.VapourIn));
  ReplaceDrawingText("VO?", PipeSizeText(v.VapourOut));
  ReplaceDrawingText("WI?", PipeSizeText(v.WaterIn));
  ReplaceDrawingText("WO?", PipeSizeText(v.WaterOut));
  ReplaceDrawingText("DESCRIPTION?", v.Description);
  return 0;
}

Int16 PrepareLRVPDrawing(const Int16& Stage) {
  const PumpValues v = PumpResults(Stage);
  const Int16 err = Load("NLRVP.CAD");
  if (err != 0) return err;
  const bool metric = DesignInMetric();
  ReplaceDrawingText("A?", Length(v.A, metric));
  ReplaceDrawingText("C?", Length(v.C, metric));
  ReplaceDrawingText("W?", Length(v.W, metric));
  // The seal liquid and the pump's own connections are written as inch
  // lengths in both unit systems.
  ReplaceDrawingText("SLC?", InchLengthText(v.SealLiquid));
  ReplaceDrawingText("VI?", InchLengthText(v.Suction));
  ReplaceDrawingText("VO?", InchLengthText(v.Discharge));
  ReplaceDrawingText("DESCRIPTION?", v.Designation);
  return 0;
}

Int16 PrepareComponentDrawing(Int16 Kind, Int16 Number, Int16 Metric) {
  switch (Kind) {
    case 1: return PrepareJetDrawing(Number, Metric);
    case 2: return PrepareSurfaceCondenserDrawing(Number);
    case 3: return PrepareBarometricCondenserDrawing(Number);
    case 4: return PrepareLRVPDrawing(Number);
    default: return 1;
  }
}

}  // namespace drawing
