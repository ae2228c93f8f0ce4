// The printed tail leg sketch on the recording page device: the filled
// placeholders, the fit of the sheet to the page, a missing template, and
// a window's drawing and target and the printer as they were afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "calculators/tail_leg.h"
#include "calculators/tail_leg_print.h"
#include "drawing/drawing_model.h"
#include "drawing/render.h"
#include "drawing/stroke_font.h"
#include "platform/message_sink.h"
#include "platform/page_device.h"
#include "../common/recorded_prints.h"

namespace calculators::test {
namespace {

using namespace drawing;

const std::filesystem::path kTemplate = std::filesystem::path(KESTROVA_PGMFILES_DIR) / "ZUVA.CAD";

// A page of another shape than the usual one.
class ShapedPage : public platform::RecordingDevice {
 public:
  ShapedPage(double w, double h) : w_(w), h_(h) {}

 protected:
  double PortraitWidthTwips() const override { return w_; }
  double PortraitHeightTwips() const override { return h_; }

 private:
  double w_, h_;
};

class TailLegSketchPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool font = false;
    if (!font) {
      ASSERT_TRUE(InitDrawing(std::filesystem::path(KESTROVA_PGMFILES_DIR) / "DRAWTEXT.DTA", sink_));
      font = true;
    }
    // The drawing a window shows: one line.
    ClearDrawing(shown_.DrawingModel);
    shown_.DrawingModel.DrawingHeader.SheetSize = 2;
    shown_.DrawingModel.DrawingHeader.Scale = 1;
    AddLine(shown_.DrawingModel, {1, 2, 3, 4, 0, 0, 1, 0, 0});
  }
  void ExpectModelAsBefore() {
    EXPECT_EQ(shown_.DrawingModel.Lines.Count, 1);
    EXPECT_EQ(shown_.DrawingModel.Texts.Count, 0);
    EXPECT_EQ(shown_.DrawingModel.DrawingHeader.SheetSize, 2);
    EXPECT_FLOAT_EQ(shown_.DrawingModel.Lines(1).X2, 3);
    EXPECT_EQ(target_.MonoPrint, 0);
    EXPECT_EQ(target_.DrawingDevice, nullptr);
  }
  std::array<SketchText, 6> Texts() {
    return TailLegSketchTexts("760", "50", "1", "31.7 feet", "9.7 meters", "Dec 14, 2026");
  }
  // The recording context, `at_open` run as each device is asked for.
  platform::PrintContext Context(const std::function<void()>& at_open = {}) {
    platform::PrintContext context = prints_.Context();
    context.open = [at_open, open = context.open](const std::string& job) {
      if (at_open) at_open();
      return open(job);
    };
    return context;
  }
  // The device of the last job.
  const platform::RecordingDevice& Page() const { return prints_.jobs.back().device; }

  platform::RecordingSink sink_;
  test_support::RecordedPrints prints_;
  // The drawing a window shows, and its target: printouts leave them alone.
  drawing::Drawing shown_;
  drawing::RenderTarget target_;
};

TEST_F(TailLegSketchPrint, FillsThePlaceholdersAndPutsTheModelBack) {
  std::vector<std::string> texts;
  int pen8 = 0;
  const auto sketch = std::make_unique<Drawing>();
  const DrawingModelRec& m = sketch->DrawingModel;
  const platform::PrintoutOutcome r = PrintTailLegSketch(*sketch, kTemplate, Texts(), Context([&] {
    for (int k = 1; k <= m.Texts.Count; ++k) texts.push_back(m.Texts(k).Text.TrimmedRight());
    for (int k = 1; k <= m.Lines.Count; ++k) pen8 += m.Lines(k).Pen == 8;
  }));
  EXPECT_TRUE(r.printed);
  EXPECT_EQ(prints_.Names(), std::vector<std::string>{kSketchPrintTitle});
  const platform::RecordingDevice& page = Page();
  auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  EXPECT_TRUE(has("Dec 14, 2026"));
  EXPECT_TRUE(has("Condensate Receiver Pressure: 760 mmHgA"));
  EXPECT_TRUE(has("Condenser Pressure:           50 mmHgA"));
  EXPECT_TRUE(has("Condensate specific gravity:  1"));
  EXPECT_TRUE(has("31.7 feet"));
  EXPECT_TRUE(has("9.7 meters"));
  for (const char* tag : {"?1", "?2", "?3", "?4", "?5", "?6"}) EXPECT_FALSE(has(tag)) << tag;

  EXPECT_EQ(page.documents_ended, 1);
  EXPECT_GT(page.pages[0].strokes.size(), 100u);
  EXPECT_EQ(page.Orientation(), 1);
  EXPECT_EQ(page.DrawWidth(), 1);
  ExpectModelAsBefore();
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(TailLegSketchPrint, ConstructionEntitiesOfPen8AreNotPrinted) {
  // The same sketch printed twice, the second time with its pen-8 lines
  // given pen 1: the difference is exactly those lines.
  auto strokes = [&](bool reveal) {
    int pen8 = 0;
    const auto sketch = std::make_unique<Drawing>();
    DrawingModelRec& m = sketch->DrawingModel;
    PrintTailLegSketch(*sketch, kTemplate, Texts(), Context([&] {
      for (int k = 1; k <= m.Lines.Count; ++k) {
        if (m.Lines(k).Pen != 8) continue;
        ++pen8;
        if (reveal) m.Lines(k).Pen = 1;
      }
    }));
    return std::make_pair(Page().pages[0].strokes.size(), pen8);
  };
  const auto [hidden, pen8] = strokes(false);
  const auto [shown, again] = strokes(true);
  ASSERT_GT(pen8, 0);
  EXPECT_EQ(shown, hidden + static_cast<std::size_t>(pen8));
}

TEST_F(TailLegSketchPrint, TheSheetFillsThePageInItsLongerDirection) {
  // The template's sheet is 120 x 90 inches.
  struct Case {
    double portrait_w, portrait_h;
    double width, height;
  } cases[] = {
      {11520, 15120, 120, 120 / (15120.0 / 11520)},  // sheet wider than the page: full width
      {8000, 20000, 90 * 2.5, 90},                    // sheet taller than the page: full height
  };
  for (const Case& c : cases) {
    platform::PrintContext context;
    context.open = [&c](const std::string&) { return std::make_unique<ShapedPage>(c.portrait_w, c.portrait_h); };
    const auto sketch = std::make_unique<Drawing>();
    ASSERT_TRUE(PrintTailLegSketch(*sketch, kTemplate, Texts(), context).printed);
    const DrawingViewRec& v = sketch->DrawingView;
    EXPECT_NEAR(v.ViewWidth, c.width, 1e-3);
    EXPECT_NEAR(v.ViewHeight, c.height, 1e-3);
    EXPECT_NEAR(v.ViewXMin + v.ViewXMax, 120, 1e-3);  // centred
    EXPECT_NEAR(v.ViewYMin + v.ViewYMax, 90, 1e-3);
  }
}

TEST_F(TailLegSketchPrint, AMissingTemplatePrintsNothing) {
  const platform::PrintoutOutcome r = PrintTailLegSketch("/nonexistent/ZUVA.CAD", Texts(), Context());
  // The drawing engine's message is the outcome's failure, told by the
  // print command; nothing is shown here, and no device is asked for.
  EXPECT_FALSE(r.printed);
  EXPECT_EQ(r.failure.rfind("Drawing file read failed...ERROR: ", 0), 0u) << r.failure;
  EXPECT_EQ(prints_.opened, 0);
  EXPECT_TRUE(sink_.messages.empty());
  ExpectModelAsBefore();
}

TEST_F(TailLegSketchPrint, AFailingPrinterIsReportedAndEverythingPutBack) {
  prints_.fail_on_end = true;
  const platform::PrintoutOutcome failed = PrintTailLegSketch(kTemplate, Texts(), Context());
  EXPECT_FALSE(failed.printed);
  EXPECT_EQ(failed.failure, "The tail leg sketch could not be printed. 482 Printer error");
  EXPECT_EQ(Page().Orientation(), 1);
  ExpectModelAsBefore();
  prints_.no_device = true;
  const platform::PrintoutOutcome none = PrintTailLegSketch(kTemplate, Texts(), Context());
  EXPECT_FALSE(none.printed);
  EXPECT_EQ(none.failure, "The tail leg sketch could not be printed. 482 Printer error");
  ExpectModelAsBefore();
}

}  // namespace
}  // namespace calculators::test
