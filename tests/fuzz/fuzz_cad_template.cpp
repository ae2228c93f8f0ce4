// libFuzzer harness of the drawing template reader: any bytes are either
// refused or read into a model whose counts lie within the lists, whose
// entities index the layer and pen tables, which writes back as a template
// that reads to the same model, and which the renderers draw without fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "drawing/dimensions.h"
#include "drawing/drawing_file.h"
#include "drawing/redraw.h"

using namespace drawing;

namespace {

std::string Num(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}

template <typename... T>
std::string Record(T... values) {
  std::string s;
  ((s += (s.empty() ? "" : ",") + Num(static_cast<double>(values))), ...);
  return s + "\r\n";
}

// The model as a template (the unkept values as 0, titles and layer names
// as fixed texts).
std::string TemplateText(const DrawingModelRec& m) {
  const DrawingHeaderRec& h = m.DrawingHeader;
  std::string t = Record(h.FormatFlag, h.SheetSize, h.Scale, 0, 0, 0, 0, h.DimTextHeight);
  t += Record(m.Lines.Count, m.Arcs.Count, m.Leaders.Count, m.LinearDims.Count, m.Texts.Count,
              m.AngularDims.Count, h.DimTextMode, h.DimTextSlant, h.DimMetricTenths, h.ColourByLayer, 0);
  t += "TITLE\r\nTITLE\r\n";
  for (int l = 0; l <= kLastLayer; ++l) t += Record(m.LayerTable(l).LayerFlag, m.LayerTable(l).LayerColour) + "L\r\n";
  for (int k = 1; k <= m.Lines.Count; ++k) {
    const LineEntity& e = m.Lines(k);
    t += Record(e.X1, e.Y1, e.X2, e.Y2, e.BaseX, e.BaseY, e.Pen, e.Layer, e.Transform);
  }
  for (int k = 1; k <= m.Arcs.Count; ++k) {
    const ArcEntity& e = m.Arcs(k);
    t += Record(e.BaseX, e.BaseY, e.CentreX, e.CentreY, e.Radius, e.StartAngle, e.EndAngle, e.Pen, e.Layer,
                e.Transform);
  }
  for (int k = 1; k <= m.Leaders.Count; ++k) {
    const LeaderEntity& e = m.Leaders(k);
    t += Record(e.X1, e.Y1, e.X2, e.Y2, e.BaseX, e.BaseY, e.Pen, e.Layer, e.Arrow);
  }
  for (int k = 1; k <= m.Texts.Count; ++k) {
    const TextEntity& e = m.Texts(k);
    t += Record(e.BaseX, e.BaseY, e.X, e.Y, e.Height, e.Angle, e.Slant, e.Pen, e.Layer, e.Origin, e.Frame,
                e.WidthFactor) +
         e.Text.Str() + "\r\n";
  }
  for (int k = 1; k <= m.LinearDims.Count; ++k) {
    const LinearDimEntity& e = m.LinearDims(k);
    t += Record(e.X1, e.Y1, e.X2, e.Y2, e.Pen, e.Layer, e.Kind, e.Digits, e.TextOnly) + e.Text.Str() + "\r\n";
  }
  for (int k = 1; k <= m.AngularDims.Count; ++k) {
    const AngularDimEntity& e = m.AngularDims(k);
    t += Record(e.CentreX, e.CentreY, e.StartAngle, e.EndAngle, e.Radius, e.Pen, e.Layer, e.ArrowsOutside,
                e.TextOnly) +
         e.Text.Str() + "\r\n";
  }
  return t;
}

template <typename List>
void CheckList(const List& list) {
  if (list.Count < 0 || list.Count > List::kCapacity) std::abort();
  for (int k = 1; k <= list.Count; ++k)
    if (list(k).Layer < 0 || list(k).Layer > kLastLayer || list(k).Pen > kPens) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  auto model = std::make_unique<DrawingModelRec>();
  TemplateError error;
  if (!ParseDrawingTemplate(bytes, *model, error)) return 0;
  CheckList(model->Lines);
  CheckList(model->Arcs);
  CheckList(model->Texts);
  CheckList(model->Leaders);
  CheckList(model->LinearDims);
  CheckList(model->AngularDims);
  if (model->DrawingHeader.FormatFlag != 1 || model->DrawingHeader.Scale == 0) std::abort();

  // Written back, the template reads to the same model.
  auto again = std::make_unique<DrawingModelRec>(*model);
  if (!ParseDrawingTemplate(TemplateText(*model), *again, error)) std::abort();
  if (TemplateText(*again) != TemplateText(*model)) std::abort();

  // The renderers draw it (lists at capacity at most, a small view).
  auto shown = std::make_unique<Drawing>();
  shown->DrawingModel = *model;
  FillSheetSizes(shown->DrawingModel);
  InitPens(shown->DrawingModel);
  RecordingDrawingDevice device(100, 70);
  device.on_segment = [&device] {
    if (device.segments.size() > 10000) device.segments.clear();
  };
  const RenderTarget target{&device, 0};
  shown->DrawingView = {-1000, -1000, 1000, 1000, 2000, 2000, -1000, -1000, 1000, 1000};
  Redraw redraw;
  RenderDrawing(*shown, target, redraw);
  return 0;
}
