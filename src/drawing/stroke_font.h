#pragma once
// The stroke font DRAWTEXT.DTA: 216 glyphs of at most 15 straight strokes,
// in glyph units (x from the cell's left edge, y up from the baseline; the
// text height is 8 units, the character pitch 7). Loaded once at start-up.
#include <filesystem>
#include <string>

#include "platform/array1.h"
#include "platform/numbers.h"

namespace platform {
class MessageSink;
}

namespace drawing {

constexpr int kGlyphs = 216;
constexpr int kMaxGlyphStrokes = 15;

struct GlyphStroke {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const GlyphStroke&) const = default;
};

struct StrokeFontRec {
  platform::Array1<platform::Int16, 1, kGlyphs> StrokeCount;
  platform::Array2<GlyphStroke, 1, kGlyphs, 1, kMaxGlyphStrokes> Strokes;
};

// The loaded font, a read-only view of the copy that InitDrawing alone
// writes; every glyph empty until it has succeeded.
extern const StrokeFontRec& StrokeFont;

// Parses font bytes: a stream of numbers separated by commas, blanks or line
// breaks, 216 records of glyph number (1..216), stroke count (0..15) and
// count x 4 coordinates. A later record of the same glyph overwrites the
// earlier one. False on any error (too few records, a value that is not a
// finite number, a glyph number or stroke count out of range).
bool ParseStrokeFont(const std::string& bytes, StrokeFontRec& font);

// The start-up of the engine: the font from `font_file` (every Drawing
// fills its own sheet sizes and pens). On a font error it shows the font
// message through `sink` and returns false: the program must end. The form
// without a file reads pgmfiles/DRAWTEXT.DTA.
bool InitDrawing(const std::filesystem::path& font_file, platform::MessageSink& sink);
bool InitDrawing(platform::MessageSink& sink);

extern const char* const kFontErrorMessage;

}  // namespace drawing
