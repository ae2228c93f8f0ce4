#include "drawing/component_drawings.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "drawing/dimensions.h"
#include "drawing/drawing_file.h"
#include "drawing/render.h"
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

Int16 Load(DrawingModelRec& m, const std::string& name) {
  return ReadDrawingFile(m, shell::PgmFile(name), 0);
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

Int16 PrepareJetDrawingFrom(DrawingModelRec& m, const JetStageValues& v, Int16 Metric) {
  const Int16 err = Load(m, "NJET.CAD");
  if (err != 0) return err;
  const bool metric = Metric == 1;
  ReplaceDrawingText(m, "A?", Length(v.A, metric));
  ReplaceDrawingText(m, "B?", Length(v.B, metric));
  ReplaceDrawingText(m, "C?", Length(v.C, metric));
  ReplaceDrawingText(m, "SUCTION?", PipeSizeText(v.Suction));
  ReplaceDrawingText(m, "DISCHARGE?", PipeSizeText(v.Discharge));
  ReplaceDrawingText(m, "MOTIVE?", PipeSizeText(v.Motive));
  if (v.Motive && *v.Motive > 2.0f) ReplaceDrawingText(m, "NPT", "150#RF");
  ReplaceDrawingText(m, "DESCRIPTION?", v.Designation);
  RemoveUnusedExtensionLines(m);
  return 0;
}

Int16 PrepareJetDrawing(DrawingModelRec& m, const jetui::JetDocument& doc, const Int16& Stage, const Int16& Metric) {
  return PrepareJetDrawingFrom(m, JetStageResults(doc, Stage), Metric);
}

Int16 PrepareSurfaceCondenserDrawing(DrawingModelRec& m, const jetui::JetDocument& doc, const Int16& Cond) {
  const SurfaceCondenserValues v = SurfaceCondenserResults(doc, Cond);
  const Int16 err = Load(m, SurfaceCondenserTemplate(v.Front, v.Rear, v.Passes, v.Vertical));
  if (err != 0) return err;
  const bool metric = DesignInMetric(doc);
  static const char* const kDims[7] = {"A?", "B?", "C?", "D?", "E?", "F?", "G?"};
  for (int i = 0; i < 7; ++i) ReplaceDrawingText(m, kDims[i], Length(v.Dims[static_cast<std::size_t>(i)], metric));
  ReplaceDrawingText(m, "VI?", PipeSizeText(v.VapourIn));
  ReplaceDrawingText(m, "VO?", PipeSizeText(v.VapourOut));
  ReplaceDrawingText(m, "WI?", PipeSizeText(v.Water));
  ReplaceDrawingText(m, "WO?", PipeSizeText(v.Water));
  ReplaceDrawingText(m, "CO?", PipeSizeText(v.CondensateOut));
  if (v.CondensateOut && *v.CondensateOut > 2.0f) ReplaceDrawingText(m, "NPT", "150#RF");
  ReplaceDrawingText(m, "DESCRIPTION?", v.Designation);
  RemoveUnusedExtensionLines(m);
  return 0;
}

Int16 PrepareBarometricCondenserDrawing(DrawingModelRec& m, const jetui::JetDocument& doc, const Int16& Cond) {
  const BarometricCondenserValues v = BarometricCondenserResults(doc, Cond);
  const Int16 err = Load(m, "NBARO.CAD");
  if (err != 0) return err;
  const bool metric = DesignInMetric(doc);
  ReplaceDrawingText(m, "A?", Length(v.A, metric));
  ReplaceDrawingText(m, "B?", Length(v.B, metric));
  ReplaceDrawingText(m, "C?", Length(v.C, metric));
  ReplaceDrawingText(m, "D?", Length(v.D, metric));
  ReplaceDrawingText(m, "F?", Length(v.F, metric));
  ReplaceDrawingText(m, "G?", Length(v.G, metric));
  ReplaceDrawingText(m, "VI?", PipeSizeText(v.VapourIn));
  ReplaceDrawingText(m, "VO?", PipeSizeText(v.VapourOut));
  ReplaceDrawingText(m, "WI?", PipeSizeText(v.WaterIn));
  ReplaceDrawingText(m, "WO?", PipeSizeText(v.WaterOut));
  ReplaceDrawingText(m, "DESCRIPTION?", v.Description);
  RemoveUnusedExtensionLines(m);
  return 0;
}

Int16 PrepareLRVPDrawing(DrawingModelRec& m, const jetui::JetDocument& doc, const Int16& Stage) {
  const PumpValues v = PumpResults(doc, Stage);
  const Int16 err = Load(m, "NLRVP.CAD");
  if (err != 0) return err;
  const bool metric = DesignInMetric(doc);
  ReplaceDrawingText(m, "A?", Length(v.A, metric));
  ReplaceDrawingText(m, "C?", Length(v.C, metric));
  ReplaceDrawingText(m, "W?", Length(v.W, metric));
  // The seal liquid and the pump's own connections are written as inch
  // lengths in both unit systems.
  ReplaceDrawingText(m, "SLC?", InchLengthText(v.SealLiquid));
  ReplaceDrawingText(m, "VI?", InchLengthText(v.Suction));
  ReplaceDrawingText(m, "VO?", InchLengthText(v.Discharge));
  ReplaceDrawingText(m, "DESCRIPTION?", v.Designation);
  RemoveUnusedExtensionLines(m);
  return 0;
}

Int16 PrepareComponentDrawing(DrawingModelRec& m, const jetui::JetDocument& doc, Int16 Kind, Int16 Number,
                              Int16 Metric) {
  switch (Kind) {
    case 1: return PrepareJetDrawing(m, doc, Number, Metric);
    case 2: return PrepareSurfaceCondenserDrawing(m, doc, Number);
    case 3: return PrepareBarometricCondenserDrawing(m, doc, Number);
    case 4: return PrepareLRVPDrawing(m, doc, Number);
    default: return 1;
  }
}

}  // namespace drawing
