// The stroke font and the text engine: font file errors, the shipped font,
// glyph codes, line breaks, justification, frames, the small-text box, the
// bounded working lists and the text entity's colours.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <type_traits>

#include "../common/scratch_folder.h"
#include "drawing/text_engine.h"
#include "drawing_fixture.h"

namespace {

using namespace drawing;
using Segment = RecordingDrawingDevice::Segment;

// The shortest fixed-point text that reads back as the same float.
std::string FontNumber(float v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, res.ptr);
}

// Loads, through InitDrawing, the font `base` with glyph 'I' made of
// `strokes` strokes from (0, 0) to (0, 8).
void LoadFontWithI(const StrokeFontRec& base, int strokes) {
  std::string text;
  for (int g = 1; g <= kGlyphs; ++g) {
    const bool letter_i = g == 'I';
    const int count = letter_i ? strokes : base.StrokeCount(g);
    text += std::to_string(g) + "," + std::to_string(count) + "\r\n";
    for (int s = 1; s <= count; ++s) {
      const GlyphStroke st = letter_i ? GlyphStroke{0, 0, 0, 8} : base.Strokes(g, s);
      text += FontNumber(st.x1) + "," + FontNumber(st.y1) + "," + FontNumber(st.x2) + "," + FontNumber(st.y2) +
              "\r\n";
    }
  }
  const std::filesystem::path file = fixture::ScratchPath("FONT_I.DTA");
  std::ofstream(file, std::ios::binary) << text;
  platform::RecordingSink sink;
  ASSERT_TRUE(InitDrawing(file, sink));
  std::filesystem::remove(file);
  ASSERT_EQ(StrokeFont.StrokeCount('I'), strokes);
}

// A font text with every glyph empty except those given.
std::string FontText(const std::string& extra_records = "", int records = 216) {
  std::string text;
  for (int g = 1; g <= records; ++g) text += std::to_string(g) + ",0\r\n";
  return text + extra_records;
}

// The loaded font is read-only to everything but InitDrawing.
static_assert(std::is_const_v<std::remove_reference_t<decltype(StrokeFont)>>);

TEST(StrokeFontFile, ErrorsAreRefused) {
  struct Case {
    const char* what;
    std::string text;
    bool ok;
  };
  const Case cases[] = {
      {"all empty", FontText(), true},
      {"records in any order, a later one overwrites",
       "5,1\r\n1,2,3,4\r\n5,1 9,9,9,9\r\n" + FontText("", 214), true},
      {"215 records", FontText("", 215), false},
      {"glyph 0", "0,0\r\n" + FontText("", 215), false},
      {"glyph 217", "217,0\r\n" + FontText("", 215), false},
      {"stroke count 16", "65,16\r\n" + FontText("", 215), false},
      {"stroke count -1", "65,-1\r\n" + FontText("", 215), false},
      {"a letter", "65,1\r\n1,2,x,4\r\n" + FontText("", 215), false},
      {"a value beyond single precision", "65,1\r\n1,2,1e39,4\r\n" + FontText("", 215), false},
      {"strokes cut short", "65,2\r\n1,2,3,4\r\n", false},
      {"nothing", "", false},
  };
  for (const Case& c : cases) {
    StrokeFontRec font;
    EXPECT_EQ(ParseStrokeFont(c.text, font), c.ok) << c.what;
  }
  StrokeFontRec font;
  ASSERT_TRUE(ParseStrokeFont("5,1\r\n1,2,3,4\r\n5,1 9,9,9,9\r\n" + FontText("", 214), font));
  EXPECT_EQ(font.StrokeCount(5), 0);  // the all-empty record 5 came last
  EXPECT_EQ(font.Strokes(5, 1), (GlyphStroke{9, 9, 9, 9}));
}

TEST(StrokeFontFile, AFontThatCannotBeReadShowsTheMessage) {
  platform::RecordingSink sink;
  const std::filesystem::path dir = fixture::ScratchFolder::Path();
  std::ofstream(dir / "BADFONT.DTA", std::ios::binary) << FontText("", 100);
  for (const auto& p : {dir / "NOFONT.DTA", dir / "BADFONT.DTA"}) {
    sink.messages.clear();
    const StrokeFontRec before = StrokeFont;
    EXPECT_FALSE(InitDrawing(p, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text,
              "An error has occurred reading the drawing text file (DRAWTEXT.DTA).  Check to make sure this "
              "file is in the 'pgmfiles' directory of the Kestrova program.  If not, try re-installing "
              "Kestrova.  If the problem persists, contact Oxbrin Corporation.");
    EXPECT_EQ(StrokeFont.StrokeCount, before.StrokeCount);  // the loaded font stays
  }
}

using ShippedFont = drawingtest::DrawingTest;

TEST_F(ShippedFont, PrintableCodesAndTheThreeSignsHaveGlyphsInTheCell) {
  for (int g = 1; g <= kGlyphs; ++g) {
    const bool printable = (g >= 33 && g <= 126) || g == 176 || g == 177 || g == 216;
    EXPECT_EQ(StrokeFont.StrokeCount(g) > 0, printable) << g;
    for (int s = 1; s <= StrokeFont.StrokeCount(g); ++s) {
      const GlyphStroke& st = StrokeFont.Strokes(g, s);
      for (float x : {st.x1, st.x2}) {
        EXPECT_GE(x, 0.0f) << g;
        EXPECT_LE(x, 7.0f) << g;
      }
      for (float y : {st.y1, st.y2}) {
        EXPECT_GE(y, -3.5f) << g;
        EXPECT_LE(y, 10.0f) << g;
      }
    }
  }
  // Capitals stand on the baseline and are 8 units high.
  float lo = 99, hi = -99;
  for (int s = 1; s <= StrokeFont.StrokeCount('E'); ++s) {
    const GlyphStroke& st = StrokeFont.Strokes('E', s);
    lo = std::min({lo, st.y1, st.y2});
    hi = std::max({hi, st.y1, st.y2});
  }
  EXPECT_FLOAT_EQ(lo, 0.0f);
  EXPECT_FLOAT_EQ(hi, 8.0f);
}

// Tests of the text engine with a known glyph: 'I' is one stroke (0, 0) to
// (0, 8).
class TextEngine : public drawingtest::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    saved_ = std::make_unique<StrokeFontRec>(StrokeFont);
    LoadFontWithI(*saved_, 1);
    BuiltDrawing();
    drawing_.DrawingModel.DrawingHeader.Scale = 2.0f;
  }
  void TearDown() override {
    // The shipped font again for the tests after this one.
    EXPECT_TRUE(InitDrawing(std::filesystem::path(KESTROVA_PGMFILES_DIR) / "DRAWTEXT.DTA", sink_));
    DrawingTest::TearDown();
  }
  // Draws with h = 1, s = 2, w = 500 at (10, 20).
  void Draw(const std::string& text, int origin, double angle = 0, double slant = 0, double frame = 0) {
    device_.segments.clear();
    DrawStrokeText(drawing_, target_, {10, 20, 1, origin, 500, angle, slant, frame, 0, text, 2, 0});
  }
  std::unique_ptr<StrokeFontRec> saved_;
};

// One character advances 7 units x u (h s / 8 = 0.25) x f (1.15): 2.0125.
constexpr double kPitch = 7 * 0.25 * 1.15;

TEST_F(TextEngine, StrokesOfLinesAndOriginCodes) {
  struct Case {
    const char* what;
    std::string text;
    int origin;
    std::vector<std::pair<double, double>> starts;  // start of each stroke (x, y); all 2 high
  };
  const Case cases[] = {
      {"origin 1: baseline 0.33 h s above", "III", 1, {{10, 20.66}, {10 + kPitch, 20.66}, {10 + 2 * kPitch, 20.66}}},
      {"origin 5: centred on 1.03 x m x p", "III", 5, {{6.91, 19}, {6.91 + kPitch, 19}, {6.91 + 2 * kPitch, 19}}},
      {"origin 9: right, baseline 1.33 h s below", "I", 9, {{7.94, 17.34}}},
      {"origin 11: right by the factor rule, bottom", "I", 11, {{7.94, 20.66}}},
      {"trailing blanks do not count", "I   ", 7, {{7.94, 20.66}}},
      {"leading blanks do", " I", 7, {{5.88 + kPitch, 20.66}}},
      {"two lines, one pitch (4) apart", "I||I", 1, {{10, 20.66}, {10, 16.66}}},
      {"each line centred on its own length", "III||I", 4, {{6.91, 20.66}, {6.91 + kPitch, 20.66},
                                                           {6.91 + 2 * kPitch, 20.66}, {8.97, 16.66}}},
      {"ending with || : an empty second line", "I||", 1, {{10, 20.66}}},
      {"starting with || : an empty first line", "||I", 1, {{10, 16.66}}},
      {"codes 0, 217, 255 are blanks", std::string("I\0I\xd9I\xffI", 7), 1,
       {{10, 20.66}, {10 + 2 * kPitch, 20.66}, {10 + 4 * kPitch, 20.66}, {10 + 6 * kPitch, 20.66}}},
  };
  for (const Case& c : cases) {
    Draw(c.text, c.origin);
    ASSERT_EQ(device_.segments.size(), c.starts.size()) << c.what;
    for (std::size_t i = 0; i < c.starts.size(); ++i) {
      const Segment& s = device_.segments[i];
      EXPECT_NEAR(s.x1, c.starts[i].first, 1e-4) << c.what << " stroke " << i;
      EXPECT_NEAR(s.y1, c.starts[i].second, 1e-4) << c.what << " stroke " << i;
      EXPECT_NEAR(s.x2, s.x1, 1e-4) << c.what;
      EXPECT_NEAR(s.y2 - s.y1, 2.0, 1e-4) << c.what;
    }
  }
}

TEST_F(TextEngine, AngleAndSlant) {
  // At 90 degrees the text runs upwards and the glyph's up points left; the
  // second line lies one pitch to the right.
  Draw("I||I", 1, 90);
  ASSERT_EQ(device_.segments.size(), 2u);
  EXPECT_NEAR(device_.segments[0].x1, 10 - 0.66, 1e-4);
  EXPECT_NEAR(device_.segments[0].y1, 20, 1e-4);
  EXPECT_NEAR(device_.segments[0].x2, 10 - 2.66, 1e-4);
  EXPECT_NEAR(device_.segments[1].x1, 14 - 0.66, 1e-4);
  // A slant of 30 degrees leans the stroke to the right by sin(30) x its height.
  Draw("I", 1, 0, 30);
  EXPECT_NEAR(device_.segments[0].x1, 10 + 0.66 * 0 + 0, 1e-4);
  EXPECT_NEAR(device_.segments[0].x2 - device_.segments[0].x1, 1.0, 1e-4);
}

TEST_F(TextEngine, MatrixRoutines) {
  TextMatrix T, R, M;
  TranslationMatrix(3, 4, T);
  RotationMatrix(90, R);
  MultiplyMatrix(T, R, M);
  float xs[2] = {0, 1}, ys[2] = {0, 0};
  BuildTextMatrix(xs, ys, 1, 3, 4, 90, 0);
  EXPECT_NEAR(xs[1], 3, 1e-6);
  EXPECT_NEAR(ys[1], 5, 1e-6);
  EXPECT_NEAR(M(1, 3), 3, 1e-6);
  EXPECT_NEAR(M(2, 1), 1, 1e-6);
  EXPECT_NEAR(M(1, 2), -1, 1e-6);
}

TEST_F(TextEngine, TextExtentsOfTheNineOrigins) {
  // "III": B = 3 x 2 h s w / 1000 = 6, P = 2 h s = 4.
  struct Case {
    int origin;
    float left, bottom;
  };
  const Case cases[] = {{1, 10, 20}, {2, 10, 18}, {3, 10, 16}, {4, 7, 20}, {5, 7, 18},
                        {6, 7, 16},  {7, 4, 20},  {8, 4, 18},  {9, 4, 16}};
  for (const Case& c : cases) {
    const TextBox b = TextExtents(drawing_.DrawingModel, 10, 20, 1, c.origin, 0, 500, "  III  ");
    EXPECT_FLOAT_EQ(b.X1, c.left) << c.origin;
    EXPECT_FLOAT_EQ(b.Y1, c.bottom) << c.origin;
    EXPECT_FLOAT_EQ(b.X3, c.left + 6) << c.origin;
    EXPECT_FLOAT_EQ(b.Y3, c.bottom + 4) << c.origin;
    EXPECT_EQ(b.MaxLineLength, 3);
  }
  const TextBox two = TextExtents(drawing_.DrawingModel, 10, 20, -1, 1, 0, 500, "II||  IIII ||I");
  EXPECT_EQ(two.MaxLineLength, 5);  // "IIII " from its first non-blank to the "||"
  EXPECT_FLOAT_EQ(two.Y1, 24.0f - 12.0f);
  const TextBox turned = TextExtents(drawing_.DrawingModel, 10, 20, 1, 1, 90, 500, "III");
  EXPECT_NEAR(turned.X2, 10, 1e-5);
  EXPECT_NEAR(turned.Y2, 26, 1e-5);
}

TEST_F(TextEngine, FrameIsAnObroundAroundTheBox) {
  Draw("III", 1, 0, 0, 1);
  ASSERT_EQ(device_.segments.size(), 3u + 22u);
  // Left cap: 10 chords of radius h s = 2 about (10, 22) from the top round
  // to the bottom; then the bottom edge, the right cap, the top edge.
  const Segment& cap_start = device_.segments[3];
  EXPECT_NEAR(cap_start.x1, 10, 1e-4);
  EXPECT_NEAR(cap_start.y1, 24, 1e-4);
  const Segment& bottom = device_.segments[13];
  EXPECT_EQ((std::vector<float>{bottom.x1, bottom.y1, bottom.x2, bottom.y2}), (std::vector<float>{10, 20, 16, 20}));
  const Segment& top = device_.segments[24];
  EXPECT_EQ((std::vector<float>{top.x1, top.y1, top.x2, top.y2}), (std::vector<float>{16, 24, 10, 24}));
  for (int i = 14; i < 24; ++i)
    EXPECT_NEAR(std::hypot(device_.segments[static_cast<std::size_t>(i)].x2 - 16, device_.segments[static_cast<std::size_t>(i)].y2 - 22), 2, 1e-4);
  Draw("III", 1, 0, 0, 2);  // any other flag: no frame
  EXPECT_EQ(device_.segments.size(), 3u);
}

TEST_F(TextEngine, SmallTextsAreABoxOnScreenAndStrokesOnPaper) {
  // h x 500 x s = 1000: below a view 1001 high the text is a box.
  SetView(0, 0, 1001, 1001);
  Draw("III", 1);
  ASSERT_EQ(device_.segments.size(), 1u);
  EXPECT_TRUE(device_.segments[0].box);
  EXPECT_EQ(device_.segments[0].colour, PaletteColour(9));
  EXPECT_EQ((std::vector<float>{device_.segments[0].x1, device_.segments[0].y1, device_.segments[0].x2,
                                device_.segments[0].y2}),
            (std::vector<float>{10, 20, 16, 24}));
  device_.segments.clear();
  DrawStrokeText(drawing_, target_, {10, 20, 1, 1, 500, 30, 0, 1, 1, "III", 2, 0});  // turned, dimmed: four grey lines, no frame
  ASSERT_EQ(device_.segments.size(), 4u);
  EXPECT_EQ(device_.segments[0].colour, kDimmedGrey);
  target_.MonoPrint = -1;
  Draw("III", 1);
  EXPECT_EQ(device_.segments.size(), 3u);
  target_.MonoPrint = 0;
  SetView(0, 0, 1000, 1000);
  Draw("III", 1);
  EXPECT_EQ(device_.segments.size(), 3u);
}

TEST_F(TextEngine, WorkingListsAreBounded) {
  std::string many_lines;
  for (int i = 0; i < 60; ++i) many_lines += "I||";
  Draw(many_lines, 1);
  EXPECT_EQ(device_.segments.size(), 50u);
  LoadFontWithI(*saved_, 15);
  Draw(std::string(120, 'I'), 1);  // 1800 strokes on one line
  EXPECT_EQ(device_.segments.size(), 1500u);
}

TEST_F(TextEngine, TextEntityColours) {
  drawing_.DrawingModel.LayerTable(1).LayerFlag = 1;
  drawing_.DrawingModel.LayerTable(2).LayerFlag = 2;
  struct Case {
    const char* what;
    int pen, layer, colour, mode, mono;
    std::size_t strokes;
    Rgb expected;
  };
  const Case cases[] = {
      {"pen 1", 1, 0, 0, 0, 0, 1, PaletteColour(15)},
      {"pen 2", 2, 0, 0, 0, 0, 1, PaletteColour(14)},
      {"colour 12", 2, 0, 12, 0, 0, 1, PaletteColour(12)},
      {"dimmed", 2, 1, 12, 0, 0, 1, kDimmedGrey},
      {"erase", 2, 0, 12, 1, 0, 1, device_.BackColor()},
      {"erase while printing is black", 2, 0, 0, 1, -1, 1, MakeRgb(0, 0, 0)},
      {"hidden", 2, 2, 0, 0, 0, 0, 0},
      {"pen 0", 0, 0, 0, 0, 0, 0, 0},
      {"pen 9", 9, 0, 0, 0, 0, 0, 0},
      {"layer 64", 1, 64, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    drawing_.DrawingModel.Texts.Count = 1;
    TextEntity& t = drawing_.DrawingModel.Texts(1);
    t = {};
    t.X = 5;
    t.Y = 10;  // world (10, 20) at scale 2
    t.Height = 1;
    t.Text.Set("I");
    t.Pen = static_cast<Int16>(c.pen);
    t.Layer = static_cast<Int16>(c.layer);
    t.Origin = 1;
    t.WidthFactor = 500;
    target_.MonoPrint = static_cast<Int16>(c.mono);
    device_.segments.clear();
    DrawText(drawing_, target_, 1, c.colour, c.mode);
    ASSERT_EQ(device_.segments.size(), c.strokes) << c.what;
    if (c.strokes) {
      EXPECT_EQ(device_.segments[0].colour, c.expected) << c.what;
      EXPECT_NEAR(device_.segments[0].x1, 10, 1e-5) << c.what;
    }
  }
}

}  // namespace
