#include "drawing/redraw.h"

#include "drawing/dimensions.h"
#include "platform/numbers.h"

namespace drawing {

using platform::F32;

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

}  // namespace drawing
