#include "drawing/render.h"

#include <cmath>

#include "drawing/dimensions.h"
#include "platform/numbers.h"
#include "platform/page_device.h"

namespace drawing {

using platform::F32;

Drawing::Drawing() {
  FillSheetSizes(DrawingModel);
  InitPens(DrawingModel);
}

namespace {
constexpr double kDegToRad = 0.017453292;
}  // namespace

struct Redraw::State {
  std::function<void()> pump;
  bool rendering = false;  // a redraw is running
  bool pending = false;    // a redraw was asked for while one ran
  bool stop = false;       // the running redraw is to stop
  bool gone = false;       // the Redraw object is destroyed
  long started = 0;
  long finished = 0;

  void PumpEvents() const {
    if (pump) pump();
  }
};

Redraw::Redraw() : state_(std::make_shared<State>()) {}
Redraw::~Redraw() {
  state_->gone = true;
  Stop();
}

void Redraw::SetEventPump(std::function<void()> pump) { state_->pump = std::move(pump); }
bool Redraw::Running() const { return state_->rendering; }
long Redraw::PassesStarted() const { return state_->started; }
long Redraw::PassesFinished() const { return state_->finished; }
void Redraw::Stop() {
  if (state_->rendering) state_->stop = true;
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

void DrawLine(const Drawing& d, const RenderTarget& t, int Index, int Colour, int Mode) {
  (void)Mode;  // lines are never erased
  const DrawingModelRec& m = d.DrawingModel;
  const auto [line, dev] = EntityOnTarget(m, t, m.Lines, Index);
  if (!line) return;
  const LineEntity& e = *line;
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
  const DrawingModelRec& m = d.DrawingModel;
  const auto [arc, dev] = EntityOnTarget(m, t, m.Arcs, Index);
  if (!arc) return;
  const ArcEntity& e = *arc;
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

// One pass over the model; returns when done or told to stop. The stop
// flag is read before anything else after the pump has run: the window
// (and with it `d`, `t` and the device) may be gone by then.
void RenderPass(Drawing& d, const RenderTarget& t, const std::shared_ptr<Redraw::State>& state);

}  // namespace

void RenderDrawing(Drawing& d, const RenderTarget& t, Redraw& r) {
  // The pass holds the state, so that it outlives `r` while it unwinds.
  const std::shared_ptr<Redraw::State> state = r.state_;
  if (state->rendering) {
    // Asked from an input handler that ran inside the redraw: stop that one
    // and draw afresh once it has returned.
    state->pending = true;
    state->stop = true;
    return;
  }
  struct Running {
    explicit Running(Redraw::State& s) : s_(s) { s_.rendering = true; }
    ~Running() { s_.rendering = false; }
    Redraw::State& s_;
  } running(*state);
  do {
    state->pending = false;
    state->stop = false;
    d.DrawingInput.AbortFlag = 0;
    RenderPass(d, t, state);
  } while (state->pending && !state->gone);
}

namespace {

void RenderPass(Drawing& d, const RenderTarget& t, const std::shared_ptr<Redraw::State>& state) {
  ++state->started;
  Device* const dev = t.DrawingDevice;
  if (!dev) return;
  const DrawingModelRec& m = d.DrawingModel;
  const std::uint32_t edits = m.EditSerial;
  const int sheet = m.DrawingHeader.SheetSize;
  if (sheet < 0 || sheet > kSheetSizes) return;
  dev->Cls();
  dev->SetDrawStyle(0);
  dev->SetDrawMode(13);
  const double s = m.DrawingHeader.Scale;
  dev->Box(0, 0, F32(s * m.SheetSizes(sheet).Width), F32(s * m.SheetSizes(sheet).Height), PaletteColour(7));

  // Before each entity: let input arrive, then stop when asked to.
  auto stop = [&] {
    state->PumpEvents();
    return state->stop || state->gone || d.DrawingInput.AbortFlag != 0 || t.DrawingDevice != dev || m.EditSerial != edits;
  };
  // Every entity of a list with `draw`; false when told to stop. The count
  // is read afresh at every step: a redraw never reads past it.
  auto draw_all = [&](const auto& list, auto draw) {
    for (int k = 1; k <= list.Count && k <= list.kCapacity; ++k) {
      if (stop()) return false;
      draw(d, t, k, 0, 0);
    }
    return true;
  };
  if (!draw_all(m.Lines, DrawLine) || !draw_all(m.Arcs, DrawArc) || !draw_all(m.Texts, DrawText) ||
      !draw_all(m.Leaders, DrawLeader) || !draw_all(m.LinearDims, DrawLinearDim) ||
      !draw_all(m.AngularDims, DrawAngularDim))
    return;
  ++state->finished;
}

}  // namespace

DrawingPrintScope::DrawingPrintScope(platform::PageDevice& printer)
    : printer_(printer), device_(printer), target_{&device_, -1} {}

DrawingPrintScope::~DrawingPrintScope() { ResetPrinterScale(printer_); }

}  // namespace drawing
