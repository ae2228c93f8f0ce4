// libFuzzer harness of the stroke font reader: any bytes are either refused
// or read into 216 glyphs of 0 to 15 strokes each, which the text engine
// draws without fault (the first bytes also serve as the text).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "drawing/render.h"
#include "drawing/stroke_font.h"
#include "drawing/text_engine.h"
#include "platform/message_sink.h"
#include "fuzz_support.h"

using namespace drawing;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  auto font = std::make_unique<StrokeFontRec>();
  if (!ParseStrokeFont(bytes, *font)) return 0;
  for (int g = 1; g <= kGlyphs; ++g)
    if (font->StrokeCount(g) < 0 || font->StrokeCount(g) > kMaxGlyphStrokes) std::abort();

  // Loaded as the program loads it, through the scratch file.
  platform::RecordingSink sink;
  if (!InitDrawing(fuzz::ScratchFile("DRAWTEXT.DTA", bytes), sink)) std::abort();
  if (!(StrokeFont.StrokeCount == font->StrokeCount)) std::abort();
  RecordingDrawingDevice device(100, 70);
  const RenderTarget target{&device, 0};
  auto shown = std::make_unique<Drawing>();
  shown->DrawingView = {-10, -10, 10, 10, 20, 20, -10, -10, 10, 10};
  shown->DrawingModel.DrawingHeader.Scale = 1.0f;
  const std::string text = bytes.substr(0, 200);
  DrawStrokeText(*shown, target, {0, 0, 0.2, 5, 500, 30, 15, 1, 0, text, 1.0, 0});
  return 0;
}
