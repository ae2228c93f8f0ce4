#include "drawing/component_drawings.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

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

// A template's placeholder text and what takes its place, in the order the
// replacements are made.
struct Placeholder {
  const char* tag;
  std::string text;
};
using Placeholders = std::vector<Placeholder>;

// A connection above 2 in is flanged: its "NPT" note says so.
const Placeholder kFlanged = {"NPT", "150#RF"};
bool FlangedSize(const OptionalInches& v) { return v && *v > 2.0f; }

// Loads the template `name` from pgmfiles/, keeps its alternative
// `alternative` (if it has alternatives), replaces its placeholders in the
// order given and removes the extension lines left without a dimension;
// returns the load status.
Int16 LoadFilled(DrawingModelRec& m, const std::string& name, const Placeholders& texts,
                 platform::MessageSink& sink, int alternative = 0) {
  const Int16 err = ReadDrawingFile(m, platform::PgmFile(name), 0, sink);
  if (err != 0) return err;
  if (alternative != 0) KeepTemplateAlternative(m, alternative);
  for (const Placeholder& p : texts) ReplaceDrawingText(m, p.tag, p.text);
  RemoveUnusedExtensionLines(m);
  return 0;
}

// The layers of a template's alternatives: alternative n on 10 n + the
// layer of the entity when kept, for n from 1 to 3.
constexpr int kAlternativeLayers = 10;
constexpr int kAlternatives = 3;

// Keeps the committed entities of `list` that `keep` accepts (it may change
// them), in order; pending ones follow them.
template <typename List, typename Keep>
void KeepEntities(List& list, Keep keep) {
  const int total = list.Count + list.PendingCount;
  int kept = 0, removed = 0;
  for (int k = 1; k <= total; ++k) {
    auto e = list(k);
    if (k <= list.Count && !keep(e)) {
      ++removed;
      continue;
    }
    list(++kept) = e;
  }
  list.Count = static_cast<Int16>(list.Count - removed);
}

// Where a horizontal condenser's condensate outlet ends: E and G as written
// on the drawing decide, so that each labels a span of its own unless the
// two read the same. Where E is left out (a small outlet) or either is
// missing, the outlet reaches the saddles' base and G keeps the line it
// shares there.
OutletFace CondensateOutletFace(const SurfaceCondenserValues& v, bool metric) {
  const OptionalInches& e = v.Dims[4];
  const OptionalInches& g = v.Dims[6];
  const std::string e_text = Length(e, metric);
  if (!e || !g || ShowsZeroLength(e_text) || e_text == Length(g, metric)) return OutletFace::AtBase;
  return *e > *g ? OutletFace::BelowBase : OutletFace::AboveBase;
}

// The layers of the templates that frame every drawing (see
// datagen/templates/README.md): the title block and the sheet border.
constexpr Int16 kTitleBlockLayer = 4;
constexpr Int16 kConstructionLayer = 5;

template <typename List>
void KeepFrameLayers(List& list) {
  int kept = 0;
  for (int i = 1; i <= list.Count; ++i)
    if (list(i).Layer == kTitleBlockLayer || list(i).Layer == kConstructionLayer) list(++kept) = list(i);
  list.Count = static_cast<Int16>(kept);
  list.PendingCount = 0;
}

// The drawing of a condenser slot with nothing designed: of its template only
// the sheet border and the title block (whose description says "Not
// designed"), and Caption across the middle of the sheet, in place of an
// outline without figures.
void ShowNotDesigned(DrawingModelRec& m, const std::string& Caption) {
  KeepFrameLayers(m.Lines);
  KeepFrameLayers(m.Arcs);
  KeepFrameLayers(m.Texts);
  KeepFrameLayers(m.LinearDims);
  KeepFrameLayers(m.AngularDims);
  KeepFrameLayers(m.Leaders);
  const int sheet = m.DrawingHeader.SheetSize;
  if (sheet < 0 || sheet > kSheetSizes) return;
  const double scale = m.DrawingHeader.Scale;
  const Int16 layer = m.CurrentLayer;
  m.CurrentLayer = kTitleBlockLayer;
  // Centred on the sheet (origin 5), half an inch high on the paper.
  AddText(m, {.BaseX = scale * m.SheetSizes(sheet).Width / 2,
              .BaseY = scale * m.SheetSizes(sheet).Height / 2,
              .Height = 0.5,
              .Text = Caption,
              .Pen = 2,
              .Origin = 5,
              .WidthFactor = 500});
  m.CurrentLayer = layer;
  ModelChanged(m);
}

// The drawing of a unit beyond the size limit: its outline has no size to
// measure, so the outline dimensions go, with the extension lines that
// serve them alone (a dimension that measures 0 shows nothing).
void DropOutlineDimensions(DrawingModelRec& m) {
  for (int d = 1; d <= m.LinearDims.Count; ++d) m.LinearDims(d).Text.Set("0");
  RemoveUnusedExtensionLines(m);
  m.LinearDims.Count = 0;
  m.LinearDims.PendingCount = 0;
  ModelChanged(m);
}

}  // namespace

void KeepTemplateAlternative(DrawingModelRec& m, int n) {
  auto keep = [n](auto& e) {
    const int alternative = e.Layer / kAlternativeLayers;
    if (alternative < 1 || alternative > kAlternatives) return true;
    e.Layer = static_cast<Int16>(e.Layer % kAlternativeLayers);
    return alternative == n;
  };
  KeepEntities(m.Lines, keep);
  KeepEntities(m.Arcs, keep);
  KeepEntities(m.Texts, keep);
  KeepEntities(m.LinearDims, keep);
  KeepEntities(m.AngularDims, keep);
  KeepEntities(m.Leaders, keep);
  ModelChanged(m);
}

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

Int16 PrepareJetDrawingFrom(DrawingModelRec& m, const JetStageValues& v, Int16 Metric, platform::MessageSink& sink) {
  const bool metric = Metric == 1;
  Placeholders texts = {
      {"A?", Length(v.A, metric)},
      {"B?", Length(v.B, metric)},
      {"C?", Length(v.C, metric)},
      {"SUCTION?", PipeSizeText(v.Suction)},
      {"DISCHARGE?", PipeSizeText(v.Discharge)},
      {"MOTIVE?", PipeSizeText(v.Motive)},
  };
  if (FlangedSize(v.Motive)) texts.push_back(kFlanged);
  texts.push_back({"DESCRIPTION?", v.Designation});
  return LoadFilled(m, "NJET.CAD", texts, sink);
}

Int16 PrepareJetDrawing(DrawingModelRec& m, const jetui::JetDocument& doc, const Int16& Stage, const Int16& Metric,
                        platform::MessageSink& sink) {
  return PrepareJetDrawingFrom(m, JetStageResults(doc, Stage), Metric, sink);
}

Int16 PrepareSurfaceCondenserDrawing(DrawingModelRec& m, const jetui::JetDocument& doc, const Int16& Cond,
                                     platform::MessageSink& sink) {
  const SurfaceCondenserValues v = SurfaceCondenserResults(doc, Cond);
  const bool metric = DesignInMetric(doc);
  static const char* const kDims[7] = {"A?", "B?", "C?", "D?", "E?", "F?", "G?"};
  Placeholders texts;
  for (std::size_t i = 0; i < v.Dims.size(); ++i) texts.push_back({kDims[i], Length(v.Dims[i], metric)});
  const Placeholders connections = {
      {"VI?", PipeSizeText(v.VapourIn)},
      {"VO?", PipeSizeText(v.VapourOut)},
      {"WI?", PipeSizeText(v.Water)},
      {"WO?", PipeSizeText(v.Water)},
      {"CO?", PipeSizeText(v.CondensateOut)},
  };
  texts.insert(texts.end(), connections.begin(), connections.end());
  if (FlangedSize(v.CondensateOut)) texts.push_back(kFlanged);
  texts.push_back({"DESCRIPTION?", v.Designation});
  const Int16 err = LoadFilled(m, SurfaceCondenserTemplate(v.Front, v.Rear, v.Passes, v.Vertical), texts, sink,
                               static_cast<int>(CondensateOutletFace(v, metric)));
  if (err == 0 && v.NotDesigned) ShowNotDesigned(m, v.Designation);
  if (err == 0 && v.NoOutline) DropOutlineDimensions(m);
  return err;
}

Int16 PrepareBarometricCondenserDrawing(DrawingModelRec& m, const jetui::JetDocument& doc, const Int16& Cond,
                                        platform::MessageSink& sink) {
  const BarometricCondenserValues v = BarometricCondenserResults(doc, Cond);
  const bool metric = DesignInMetric(doc);
  const Int16 err = LoadFilled(m, "NBARO.CAD",
                    {
                        {"A?", Length(v.A, metric)},
                        {"B?", Length(v.B, metric)},
                        {"C?", Length(v.C, metric)},
                        {"D?", Length(v.D, metric)},
                        {"F?", Length(v.F, metric)},
                        {"G?", Length(v.G, metric)},
                        {"VI?", PipeSizeText(v.VapourIn)},
                        {"VO?", PipeSizeText(v.VapourOut)},
                        {"WI?", PipeSizeText(v.WaterIn)},
                        {"WO?", PipeSizeText(v.WaterOut)},
                        {"DESCRIPTION?", v.Description},
                    },
                    sink);
  if (err == 0 && v.NotDesigned) ShowNotDesigned(m, v.Description);
  if (err == 0 && v.NoOutline) DropOutlineDimensions(m);
  return err;
}

Int16 PrepareLRVPDrawing(DrawingModelRec& m, const jetui::JetDocument& doc, const Int16& Stage,
                         platform::MessageSink& sink) {
  const PumpValues v = PumpResults(doc, Stage);
  const bool metric = DesignInMetric(doc);
  // The seal liquid and the pump's own connections are written as inch
  // lengths in both unit systems.
  return LoadFilled(m, "NLRVP.CAD",
                    {
                        {"A?", Length(v.A, metric)},
                        {"C?", Length(v.C, metric)},
                        {"W?", Length(v.W, metric)},
                        {"SLC?", InchLengthText(v.SealLiquid)},
                        {"VI?", InchLengthText(v.Suction)},
                        {"VO?", InchLengthText(v.Discharge)},
                        {"DESCRIPTION?", v.Designation},
                    },
                    sink);
}

Int16 PrepareComponentDrawing(DrawingModelRec& m, const jetui::JetDocument& doc, Int16 Kind, Int16 Number,
                              Int16 Metric, platform::MessageSink& sink) {
  switch (Kind) {
    case 1: return PrepareJetDrawing(m, doc, Number, Metric, sink);
    case 2: return PrepareSurfaceCondenserDrawing(m, doc, Number, sink);
    case 3: return PrepareBarometricCondenserDrawing(m, doc, Number, sink);
    case 4: return PrepareLRVPDrawing(m, doc, Number, sink);
    default: return 1;
  }
}

}  // namespace drawing
