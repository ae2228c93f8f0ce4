// The full redraw of a drawing filled to every list's capacity (1500 lines,
// 500 arcs, 200 texts of 80 characters, 60 leaders, 30 linear and 5 angular
// dimensions) on a 1000 x 700 screen image: fitting the view to the device
// and rendering, at the whole-sheet view and zoomed in; and the full redraw
// of the largest shipped template (the one with the most entities).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <filesystem>

#include "drawing/drawing_file.h"
#include "drawing/image_device.h"
#include "drawing/redraw.h"
#include "drawing/stroke_font.h"
#include "drawing/view.h"
#include "platform/message_sink.h"

using namespace drawing;

namespace {

// One shared set of drawing objects for all three benchmarks; the argc and argv handed to
// QGuiApplication are static because Qt keeps referring to them while the application lives.
struct Setup {
  Setup() {
    static int argc = 1;
    static char name[] = "bench_drawing";
    static char* argv[] = {name, nullptr};
    // Set before the application is built, so it renders without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QGuiApplication(argc, argv);
    InitDrawing(std::filesystem::path(KESTROVA_PGMFILES_DIR) / "DRAWTEXT.DTA", messages);
    redraw.SetEventPump([] {});
    target.DrawingDevice = &device;
  }
  QGuiApplication* app;
  // Where the font and template readers report; nothing is shown.
  platform::RecordingSink messages;
  ImageDrawingDevice device{1000, 700};
  Drawing shown;
  RenderTarget target;
  drawing::Redraw redraw;
};

// Built on the first call, in whichever benchmark runs first; each benchmark then loads its own
// drawing into the same model.
Setup& TheSetup() {
  static Setup s;
  return s;
}

void FillToCapacity() {
  Setup& s = TheSetup();
  ClearDrawing(s.shown.DrawingModel);
  DrawingModelRec& m = s.shown.DrawingModel;
  m.DrawingHeader = {1, 4, 1.0f, 0.125f, 1, 0, 15.0f, 0};  // 32 x 20.75 in
  for (int i = 0; i < kMaxLines; ++i) {
    // Lines climb from y 0.5 toward 20, each rising 0.3 across the sheet; i % 7 and i % 5 vary
    // both ends.
    const double y = 0.5 + 19.5 * i / kMaxLines;
    const double pen = 1 + i % 8;
    AddLine(s.shown.DrawingModel, {0.5 + (i % 7), y, 31.5 - (i % 5), y + 0.3, 0, 0, pen, 0, 0});
  }
  for (int i = 0; i < kMaxArcs; ++i) {
    // Centres on a grid 30 wide: i = 45 gives (16, 2); ends cycle through 90, 180, 270 and 360
    // degrees.
    const double cx = 1 + i % 30, cy = 1 + i / 30, end = 90 + (i % 4) * 90, pen = 1 + i % 8;
    AddArc(s.shown.DrawingModel, {0, 0, cx, cy, 0.4 + 0.01 * (i % 10), 0, end, pen, 1, 0});
  }
  const std::string text =
      "NOZZLE A? SUCTION 4\" 150# RF FLANGE, STEAM INLET 1-1/2\", DISCHARGE 6\" CONNECTION ";
  // Two columns at x 0.5 and 16.5, one row every two texts: i = 7 is at (16.5, 0.9).
  for (int i = 0; i < kMaxTexts; ++i)
    AddText(s.shown.DrawingModel, {0, 0, 0.5 + (i % 2) * 16, 0.3 + (i / 2) * 0.2, 0.08, 0, 0, text.substr(0, 80), 2, 1, 0, 500, 0});
  // Count is set first so that entries 1 to Count, indexed from 1, are in range.
  m.Leaders.Count = kMaxLeaders;
  for (int i = 1; i <= kMaxLeaders; ++i) m.Leaders(i) = {1.0f + i * 0.5f, 2, 2.0f + i * 0.5f, 4, 0, 0, 2, 0, 1};
  m.LinearDims.Count = kMaxLinearDims;
  for (int i = 1; i <= kMaxLinearDims; ++i) {
    LinearDimEntity& e = m.LinearDims(i);
    // Zeroed first, so the fields not set below keep no earlier values.
    e = {};
    e.X1 = 1;
    e.Y1 = 0.6f * i;
    e.X2 = 1.0f + i;
    e.Y2 = 0.6f * i;
    e.Pen = 2;
    e.Kind = static_cast<Int16>(1 + i % 7);
    e.Digits = 3;
  }
  m.AngularDims.Count = kMaxAngularDims;
  for (int i = 1; i <= kMaxAngularDims; ++i)
    m.AngularDims(i) = {20.0f, 10.0f, 10.0f * i, 60.0f + 10 * i, 2.0f + i, {}, 2, 0, static_cast<Int16>(i % 2), 0};
}

// Loads the shipped template with the most entities; its name in `name`.
void LoadLargestTemplate(std::string& name) {
  Setup& s = TheSetup();
  std::filesystem::path largest;
  // Starts at -1 so the first readable file wins; an equal count goes to the smaller path, so the
  // choice does not depend on directory order.
  int most = -1;
  for (const auto& entry : std::filesystem::directory_iterator(KESTROVA_PGMFILES_DIR)) {
    if (entry.path().extension() != ".CAD") continue;
    const Int16 err = ReadDrawingFile(s.shown.DrawingModel, entry.path(), 0, s.messages);
    const DrawingModelRec& m = s.shown.DrawingModel;
    // Angular dimensions are not counted.
    const int n = m.Lines.Count + m.Arcs.Count + m.Texts.Count + m.Leaders.Count + m.LinearDims.Count;
    if (err == 0 && (n > most || (n == most && entry.path() < largest))) {
      most = n;
      largest = entry.path();
    }
  }
  // Every read above replaced the model, failed ones too, so the chosen file is read again.
  ReadDrawingFile(s.shown.DrawingModel, largest, 0, s.messages);
  name = largest.filename().string() + " (" + std::to_string(most) + " entities)";
}

void TimeRedraw(benchmark::State& state, bool zoomed, bool shipped = false) {
  Setup& s = TheSetup();
  if (shipped) {
    std::string name;
    LoadLargestTemplate(name);
    state.SetLabel(name);
  } else {
    FillToCapacity();
  }
  s.shown.DrawingInput.AbortFlag = 0;
  NormalView(s.shown, s.target, s.redraw, 0);
  // NormalView fits the whole sheet; the zoom only sets the requested window, 4 by 3 units, which
  // ApplyViewToDevice applies in each timed pass.
  if (zoomed) {
    s.shown.DrawingView.ReqXMin = 12;
    s.shown.DrawingView.ReqXMax = 16;
    s.shown.DrawingView.ReqYMin = 8;
    s.shown.DrawingView.ReqYMax = 11;
  }
  for (auto _ : state) {
    ApplyViewToDevice(s.shown, s.target);
    RenderDrawing(s.shown, s.target, s.redraw);
    // Keeps the rendered pixels from being optimized away.
    benchmark::DoNotOptimize(s.device.Image().constBits());
  }
}

// BENCHMARK takes a function of the state alone, so each case wraps TimeRedraw.
void BM_FullRedrawWholeSheet(benchmark::State& state) { TimeRedraw(state, false); }
void BM_FullRedrawZoomedIn(benchmark::State& state) { TimeRedraw(state, true); }
void BM_FullRedrawLargestTemplate(benchmark::State& state) { TimeRedraw(state, false, true); }

}  // namespace

// Seven repetitions each; only the aggregates (mean, median, spread) are reported.
BENCHMARK(BM_FullRedrawWholeSheet)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_FullRedrawZoomedIn)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

BENCHMARK(BM_FullRedrawLargestTemplate)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
