/*
 * Loads the stroke font file into a record private to this file and exposes it read-only as
 * StrokeFont. InitDrawing reads the file's bytes and parses them into a staging copy on the heap.
 * It copies that over the shared font only after a complete parse, so a failed load leaves the
 * earlier font intact. Parsing pulls one checked number at a time from NumberStream and narrows
 * counts through Integer.
 */
#include "drawing/stroke_font.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "drawing/drawing_model.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/program_paths.h"

namespace drawing {

namespace {
StrokeFontRec stroke_font;  // written only by InitDrawing
}  // namespace

const StrokeFontRec& StrokeFont = stroke_font;

const char* const kFontErrorMessage =
    "An error has occurred reading the drawing text file (DRAWTEXT.DTA).  Check to make sure this file is in "
    "the 'pgmfiles' directory of the Kestrova program.  If not, try re-installing Kestrova.  If the problem "
    "persists, contact Oxbrin Corporation.";

namespace {

// Numbers separated by commas, blanks or line breaks.
class NumberStream {
 public:
  explicit NumberStream(const std::string& s) : s_(s) {}
  // Skips leading separators, takes the field up to the next separator, and consumes a single
  // comma after it. Returns false at the end of input, for a field platform::IsNumber rejects, and
  // for a value that is not finite or lies beyond float range. A D exponent is turned into E
  // first, so 1.5D2 reads as 150.
  bool Next(double& v) {
    while (pos_ < s_.size() && IsSeparator(s_[pos_])) ++pos_;
    if (pos_ >= s_.size()) return false;
    const std::size_t start = pos_;
    while (pos_ < s_.size() && !IsSeparator(s_[pos_])) ++pos_;
    std::string field = s_.substr(start, pos_ - start);
    if (pos_ < s_.size() && s_[pos_] == ',') ++pos_;
    if (!platform::IsNumber(field)) return false;
    for (char& c : field)
      if (c == 'D' || c == 'd') c = 'E';
    v = std::strtod(field.c_str(), nullptr);
    return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
  }

 private:
  static bool IsSeparator(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  // Holds a reference, so the string passed to the constructor must outlive the stream.
  const std::string& s_;
  std::size_t pos_ = 0;
};

bool Integer(NumberStream& in, int& out) {
  double v = 0;
  if (!in.Next(v)) return false;
  // Rounds half to even, so 2.5 becomes 2 and 3.5 becomes 4. Anything outside the Int16 range
  // fails.
  v = platform::RoundHalfEven(v);
  if (v < -32768.0 || v > 32767.0) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

bool ParseStrokeFont(const std::string& bytes, StrokeFontRec& font) {
  NumberStream in(bytes);
  // Reads exactly kGlyphs records whatever glyph numbers they carry. If a number repeats, some
  // glyph is never named, and it keeps the count and strokes it had in `font` before the call.
  // Input after the last record is ignored.
  for (int record = 1; record <= kGlyphs; ++record) {
    int glyph = 0, count = 0;
    if (!Integer(in, glyph) || !Integer(in, count)) return false;
    if (glyph < 1 || glyph > kGlyphs || count < 0 || count > kMaxGlyphStrokes) return false;
    // The count is stored before its strokes are read, so a parse that fails partway leaves `font`
    // partly written. InitDrawing only ever parses into a fresh staging copy.
    font.StrokeCount(glyph) = static_cast<platform::Int16>(count);
    for (int s = 1; s <= count; ++s) {
      double v[4];
      for (double& x : v)
        if (!in.Next(x)) return false;
      font.Strokes(glyph, s) = {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
                                static_cast<float>(v[3])};
    }
  }
  return true;
}

bool InitDrawing(const std::filesystem::path& font_file, platform::MessageSink& sink) {
  std::error_code ec;
  std::optional<std::vector<std::uint8_t>> bytes;
  if (std::filesystem::is_regular_file(font_file, ec)) bytes = platform::ReadBytes(font_file);
  auto staging = std::make_unique<StrokeFontRec>();
  if (!bytes || !ParseStrokeFont(std::string(bytes->begin(), bytes->end()), *staging)) {
    sink.Show(kFontErrorMessage, platform::Buttons::OK, platform::kAppTitle);
    return false;
  }
  stroke_font = *staging;
  return true;
}

bool InitDrawing(platform::MessageSink& sink) { return InitDrawing(platform::PgmFile("DRAWTEXT.DTA"), sink); }

}  // namespace drawing
