#include "drawing/render.h"

#include <cmath>

#include "drawing/dimensions.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "platform/page_device.h"

namespace drawing {

using platform::F32;

Drawing::Drawing() {
  FillSheetSizes(DrawingModel);
  InitPens(DrawingModel);
}

Drawing& ProgramDrawing() {
  static Drawing program;
  return program;
}

RenderTarget& ProgramTarget() {
  static RenderTarget program;
  return program;
}

namespace {

constexpr double kDegToRad = 0.017453292;

std::function<void()> g_pump;
bool g_rendering = false;  // a redraw is running
const DrawingModelRec* g_model = nullptr;  // the model it draws
bool g_pending = false;    // a redraw was asked for while one ran
bool g_stop = false;       // the running redraw is to stop
long g_started = 0;
long g_finished = 0;

void PumpEvents() {
  if (g_pump) g_pump();
  else platform::ProcessEvents();
}

}  // namespace

void SetEventPump(std::function<void()> pump) { g_pump = std::move(pump); }

void ModelChanged(const DrawingModelRec& m) {
  if (g_rendering && g_model == &m) g_stop = true;
}

void StopRedraw() {
  if (g_rendering) g_stop = true;
}

bool RedrawRunning() { return g_rendering; }
long RedrawPassesStarted() { return g_started; }
long RedrawPassesFinished() { return g_finished; }

bool EntityDrawable(const DrawingModelRec& m, int pen, int layer) {
  if (layer < 0 || layer > kLastLayer) return false;
  if (pen < 1 || pen > kPens) return false;
  return m.LayerTable(layer).LayerFlag < 2;
}

bool EntityColour(const DrawingModelRec& m, const RenderTarget& t, int pen, int layer, int colour, Rgb& out) {
  if (!EntityDrawable(m, pen, layer)) return false;
  out = m.DrawingHeader.ColourByLayer == 1 ? m.LayerTable(layer).LayerColour
                                           : PaletteColour(m.PenTable(pen).PenColour);
  if (colour > 0 && colour <= 15) out = PaletteColour(colour);
  if (m.LayerTable(layer).LayerFlag == 1) out = kDimmedGrey;
  if (t.MonoPrint != 0) out = MakeRgb(0, 0, 0);
  return true;
}

bool SegmentInView(const DrawingViewRec& v, double X1, double Y1, double X2, double Y2) {
  if (X1 < v.ViewXMin && X2 < v.ViewXMin) return false;
  if (X1 > v.ViewXMax && X2 > v.ViewXMax) return false;
  if (Y1 < v.ViewYMin && Y2 < v.ViewYMin) return false;
  if (Y1 > v.ViewYMax && Y2 > v.ViewYMax) return false;
  return true;
}

float RoundTo(double X, double N) {
  const double step = std::pow(10.0, N);
  return F32(platform::Fix(X / step + 0.5) * step);
}

void DrawLine(const Drawing& d, const RenderTarget& t, int Index, int Colour, int Mode) {
  (void)Mode;  // lines are never erased
  Device* dev = t.DrawingDevice;
  if (!dev || Index < 1 || Index > kMaxLines) return;
  const DrawingModelRec& m = d.DrawingModel;
  const LineEntity& e = m.Lines(Index);
  if (!EntityDrawable(m, e.Pen, e.Layer)) return;
  float x1 = e.X1, y1 = e.Y1, x2 = e.X2, y2 = e.Y2;
  if (e.Transform == 1) {
    const float s = m.DrawingHeader.Scale;
    x1 = F32(s * e.X1 + e.BaseX);
    y1 = F32(s * e.Y1 + e.BaseY);
    x2 = F32(s * e.X2 + e.BaseX);
    y2 = F32(s * e.Y2 + e.BaseY);
  }
  if (!SegmentInView(d.DrawingView, x1, y1, x2, y2)) return;
  Rgb colour = 0;
  EntityColour(m, t, e.Pen, e.Layer, Colour, colour);
  dev->SetForeColor(colour);
  dev->SetDrawStyle(m.PenTable(e.Pen).PenStyle);
  dev->Line(x1, y1, x2, y2);
  dev->SetDrawStyle(0);
}

void DrawArc(const Drawing& d, const RenderTarget& t, int Index, int Colour, int Mode) {
  Device* dev = t.DrawingDevice;
  if (!dev || Index < 1 || Index > kMaxArcs) return;
  const DrawingModelRec& m = d.DrawingModel;
  const ArcEntity& e = m.Arcs(Index);
  if (!EntityDrawable(m, e.Pen, e.Layer)) return;
  const float s = m.DrawingHeader.Scale;
  const float cx = F32(s * e.CentreX + e.BaseX);
  const float cy = F32(s * e.CentreY + e.BaseY);
  const float r = e.Transform != 0 ? F32(static_cast<double>(e.Radius) * s) : e.Radius;
  const DrawingViewRec& v = d.DrawingView;
  if (cx + r < v.ViewXMin || cy + r < v.ViewYMin || cx - r > v.ViewXMax || cy - r > v.ViewYMax) return;
  Rgb colour = 0;
  EntityColour(m, t, e.Pen, e.Layer, Colour, colour);
  dev->SetForeColor(colour);
  dev->SetDrawStyle(m.PenTable(e.Pen).PenStyle);
  dev->SetDrawMode(13);
  if (Mode == 1) dev->SetForeColor(dev->BackColor());
  const double sweep = static_cast<double>(e.EndAngle) - e.StartAngle;
  if (!(sweep >= 0.001)) return;
  // Exactly 72 chords, each end computed from the start angle and its chord
  // number, so that rounding can neither add nor drop a chord.
  double px = cx + r * std::cos(e.StartAngle * kDegToRad);
  double py = cy + r * std::sin(e.StartAngle * kDegToRad);
  for (int k = 1; k <= 72; ++k) {
    const double a = (e.StartAngle + k * sweep / 72.0) * kDegToRad;
    const double qx = cx + r * std::cos(a);
    const double qy = cy + r * std::sin(a);
    dev->Line(F32(px), F32(py), F32(qx), F32(qy));
    px = qx;
    py = qy;
  }
}

namespace {

// One pass over the model; returns when done or told to stop.
void RenderPassBody(Drawing& d, const RenderTarget& t);
void RenderPass(Drawing& d, const RenderTarget& t) {
  ++g_started;
  RenderPassBody(d, t);
}
void RenderPassBody(Drawing& d, const RenderTarget& t) {
  Device* const dev = t.DrawingDevice;
  if (!dev) return;
  const DrawingModelRec& m = d.DrawingModel;
  const std::uint32_t serial = m.LoadSerial;
  const int sheet = m.DrawingHeader.SheetSize;
  if (sheet < 0 || sheet > kSheetSizes) return;
  dev->Cls();
  dev->SetDrawStyle(0);
  dev->SetDrawMode(13);
  const double s = m.DrawingHeader.Scale;
  dev->Box(0, 0, F32(s * m.SheetSizes(sheet).Width), F32(s * m.SheetSizes(sheet).Height), PaletteColour(7));

  // Before each entity: let input arrive, then stop when asked to.
  auto stop = [&] {
    PumpEvents();
    return d.DrawingInput.AbortFlag != 0 || g_stop || t.DrawingDevice != dev || m.LoadSerial != serial;
  };
  // Counts are read afresh at every step: a redraw never reads past them.
  for (int k = 1; k <= m.Lines.Count && k <= kMaxLines; ++k) {
    if (stop()) return;
    DrawLine(d, t, k, 0, 0);
  }
  for (int k = 1; k <= m.Arcs.Count && k <= kMaxArcs; ++k) {
    if (stop()) return;
    DrawArc(d, t, k, 0, 0);
  }
  for (int k = 1; k <= m.Texts.Count && k <= kMaxTexts; ++k) {
    if (stop()) return;
    DrawText(d, t, k, 0, 0);
  }
  for (int k = 1; k <= m.Leaders.Count && k <= kMaxLeaders; ++k) {
    if (stop()) return;
    DrawLeader(d, t, k, 0, 0);
  }
  for (int k = 1; k <= m.LinearDims.Count && k <= kMaxLinearDims; ++k) {
    if (stop()) return;
    DrawLinearDim(d, t, k, 0, 0);
  }
  for (int k = 1; k <= m.AngularDims.Count && k <= kMaxAngularDims; ++k) {
    if (stop()) return;
    DrawAngularDim(d, t, k, 0, 0);
  }
  ++g_finished;
}

}  // namespace

void RenderDrawing(Drawing& d, const RenderTarget& t) {
  if (g_rendering) {
    // Asked from an input handler that ran inside the redraw: stop that one
    // and draw afresh once it has returned.
    g_pending = true;
    g_stop = true;
    return;
  }
  struct Running {
    explicit Running(const DrawingModelRec& m) {
      g_rendering = true;
      g_model = &m;
    }
    ~Running() {
      g_rendering = false;
      g_model = nullptr;
    }
  } running(d.DrawingModel);
  do {
    g_pending = false;
    g_stop = false;
    d.DrawingInput.AbortFlag = 0;
    RenderPass(d, t);
  } while (g_pending);
}

DrawingPrintScope::DrawingPrintScope(platform::PageDevice& printer)
    : printer_(printer), device_(printer), target_{&device_, -1} {}

DrawingPrintScope::~DrawingPrintScope() { ResetPrinterScale(printer_); }

void RenderDrawing() { RenderDrawing(ProgramDrawing(), ProgramTarget()); }
void DrawLine(int Index, int Colour, int Mode) { DrawLine(ProgramDrawing(), ProgramTarget(), Index, Colour, Mode); }
void DrawArc(int Index, int Colour, int Mode) { DrawArc(ProgramDrawing(), ProgramTarget(), Index, Colour, Mode); }
void DrawText(int Index, int Colour, int Mode) { DrawText(ProgramDrawing(), ProgramTarget(), Index, Colour, Mode); }
bool SegmentInView(double X1, double Y1, double X2, double Y2) {
  return SegmentInView(ProgramDrawing().DrawingView, X1, Y1, X2, Y2);
}
bool EntityColour(int pen, int layer, int colour, Rgb& out) {
  return EntityColour(ProgramDrawing().DrawingModel, ProgramTarget(), pen, layer, colour, out);
}
bool EntityDrawable(int pen, int layer) { return EntityDrawable(ProgramDrawing().DrawingModel, pen, layer); }

}  // namespace drawing
