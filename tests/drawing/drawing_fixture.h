#pragma once
// A fresh drawing for each test: an empty model with the sheet sizes and
// pens filled, the shipped stroke font, a recording device as the target's
// device with a view window over the whole of a large sheet, and a
// recording message sink.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "drawing/drawing_model.h"
#include "drawing/redraw.h"
#include "drawing/stroke_font.h"
#include "platform/message_sink.h"

namespace drawingtest {

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(KESTROVA_TEST_DIR) / "fixtures" / name;
}

// A drawing, the target it is drawn on (the recording device) and the
// redraw state of the window that would show it.
class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool font_loaded = false;
    if (!font_loaded) {
      ASSERT_TRUE(drawing::InitDrawing(std::filesystem::path(KESTROVA_PGMFILES_DIR) / "DRAWTEXT.DTA", sink_));
      font_loaded = true;
    }
    target_.DrawingDevice = &device_;
    SetView(-100, -100, 100, 100);
    redraw_.SetEventPump([] {});
  }
  void SetView(float x1, float y1, float x2, float y2) {
    drawing_.DrawingView.ViewXMin = x1;
    drawing_.DrawingView.ViewYMin = y1;
    drawing_.DrawingView.ViewXMax = x2;
    drawing_.DrawingView.ViewYMax = y2;
    drawing_.DrawingView.ViewWidth = x2 - x1;
    drawing_.DrawingView.ViewHeight = y2 - y1;
  }
  // A drawing of scale 1 on sheet 6, as a program builds it.
  void BuiltDrawing() {
    drawing::ClearDrawing(drawing_.DrawingModel);
    drawing_.DrawingModel.DrawingHeader.SheetSize = 6;
    drawing_.DrawingModel.DrawingHeader.Scale = 1.0f;
  }

  platform::RecordingSink sink_;
  platform::ScopedSink scoped_{&sink_};
  drawing::RecordingDrawingDevice device_;
  drawing::Drawing drawing_;
  drawing::RenderTarget target_;
  drawing::Redraw redraw_;
};

}  // namespace drawingtest
