// Leaders, arrowheads, dimension texts and the linear and angular
// dimension renderers, on the recording device.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/dimensions.h"
#include "drawing/text_engine.h"
#include "drawing_fixture.h"

namespace {

using namespace drawing;
using Segment = RecordingDrawingDevice::Segment;

// Checks how dimensions are turned into text and drawn, using a recording device that keeps every
// segment and stroke-text call. FormatDimension and PlainDecimal are tested on fixed value tables;
// Format wraps FormatDimension so a case can compare its text directly. The Dimension fixture
// builds one linear dimension entity, draws it alone and compares the recorded segments and texts
// with coordinates computed by hand. Angular reuses that fixture for arc dimensions, whose drawing
// ends with a fixed 48-segment run. Leaders, colours, layer culling and the text order of a full
// redraw go through the same device, with a text height of 0.1 set before each test.
std::string Format(float value, Int16 digits, Int16 mode = 0) {
  std::string text;
  FormatDimension(value, text, digits, mode);
  return text;
}

// Each row gives value, digits, mode and expected text. 30.25 splits into 24 inches (2 feet) and
// 6.25, written 2'-6 1/4. 13 stays in inches while 24 becomes 2'-0, and mode 1 keeps 30.25 in
// inches as 30 1/4. With digits 3, a 64th such as 63/64 is written, but 7.33333 matches no such
// fraction and stays decimal.
TEST(FormatDimension, WorkedExamples) {
  struct Case {
    float value;
    Int16 digits, mode;
    const char* text;
  };
  const Case cases[] = {
      {30.25f, 3, 0, "2'-6 1/4\""},    {100.125f, 3, 0, "8'-4 1/8\""}, {35.984375f, 3, 0, "2'-11 63/64\""},
      {24, 3, 0, "2'-0\""},            {24.5f, 3, 0, "2'-0 1/2\""},    {13, 3, 0, "13\""},
      {6.5f, 3, 0, "6 1/2\""},         {0.75f, 3, 0, " 3/4\""},        {30.25f, 3, 1, "30 1/4\""},
      {1.5f, 3, 1, "1 1/2\""},         {7.33333f, 3, 0, "7.33333\""},  {47.9f, 3, 0, "3'-11.9\""},
      {5.375f, 2, 0, "5.375\""},       {5.375f, 1, 0, "5.38\""},       {5.375f, 0, 0, "5.375\""},
      {5.5f, 4, 0, "5\""},             {11.99995f, 3, 0, "12\""},      {0, 3, 0, "\""},
      {0, 2, 0, "0\""},
      // Decided: a fraction that rounds up to a whole unit is carried.
      {5.996f, 1, 0, "6.00\""},        {5.9996f, 2, 0, "6.000\""},     {35.996f, 1, 0, "3'-0.00\""},
      {23.996f, 1, 0, "2'-0.00\""},    {23.996f, 1, 1, "24.00\""},
      // Decided: feet without a 16-bit limit.
      {40000, 3, 0, "3333'-4\""},      {1.2e6f, 3, 0, "100000'-0\""},
  };
  // Streaming the value and digits names the failing row, since the loop otherwise reports only
  // the two texts.
  for (const Case& c : cases) EXPECT_EQ(Format(c.value, c.digits, c.mode), c.text) << c.value << " " << c.digits;
}

TEST(FormatDimension, DigitsBecomeZeroWhenNoFractionFits) {
  Int16 digits = 3;
  std::string text;
  // digits is passed by reference: 7.33333 finds no fraction and sets it to 0, so the next call
  // with that 0 writes 6.5 as a decimal instead of 6 1/2.
  FormatDimension(7.33333f, text, digits, 0);
  EXPECT_EQ(digits, 0);
  FormatDimension(6.5f, text, digits, 0);
  EXPECT_EQ(text, "6.5\"");
  // 6.00005 is close enough to 6 that every digits value, -1 included, gives the bare whole
  // number.
  for (Int16 d : {0, 1, 2, 3, 4, -1}) EXPECT_EQ(Format(6.00005f, d), "6\"") << d;
}

TEST(FormatDimension, EveryFiniteLengthHasATextWithoutExponent) {
  // Even near the float maximum the text must stay in feet and inches, with no exponent, and end
  // in the inch mark.
  for (float v : {3.0e38f, 1.0e20f, 65536.5f}) {
    const std::string text = Format(v, 3);
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    EXPECT_EQ(text.back(), '"') << text;
    EXPECT_NE(text.find("'-"), std::string::npos) << text;
  }
}

TEST(FormatDimension, SmallDecimalsHaveNoExponent) {
  const std::string tiny = Format(2.0005f, 3);  // within 0.001 of 0/2: the decimal itself
  EXPECT_EQ(tiny.rfind("2 .000", 0), 0u) << tiny;
  EXPECT_EQ(tiny.find('E'), std::string::npos) << tiny;
  // PlainDecimal puts a space where a minus sign would go and drops the leading zero, as .0005
  // shows; 1e20 is written out in full.
  EXPECT_EQ(PlainDecimal(152.4f), " 152.4");
  EXPECT_EQ(PlainDecimal(0.0005), " .0005");
  EXPECT_EQ(PlainDecimal(-3), "-3");
  EXPECT_EQ(PlainDecimal(1e20), " 100000000000000000000");
}

// Fixture for linear dimensions and leaders: SetUp sends each stroke-text call into texts_, so a
// test can read text, position, origin and angle next to the device's segments.
class Dimension : public drawingtest::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    BuiltDrawing();
    drawing_.DrawingModel.DrawingHeader.DimTextHeight = 0.1f;
    drawing_.DrawingModel.DrawingHeader.DimTextSlant = 15;
    device_.on_text = [this](const StrokeTextCall& c) { texts_.push_back(c); };
  }
  // Makes entity 1 the only linear dimension, resets it to defaults, then sets points, pen 1,
  // kind, digits, text-only flag and stored text. The returned reference lets a test set further
  // fields, such as Layer, before drawing.
  LinearDimEntity& Linear(float x1, float y1, float x2, float y2, int kind, const std::string& text = "",
                          int text_only = 0, int digits = 3) {
    drawing_.DrawingModel.LinearDims.Count = 1;
    LinearDimEntity& e = drawing_.DrawingModel.LinearDims(1);
    e = {};
    e.X1 = x1;
    e.Y1 = y1;
    e.X2 = x2;
    e.Y2 = y2;
    e.Pen = 1;
    e.Kind = static_cast<Int16>(kind);
    e.Digits = static_cast<Int16>(digits);
    e.TextOnly = static_cast<Int16>(text_only);
    e.Text.Set(text);
    return e;
  }
  void DrawLinear(float colour = 0, float mode = 0) {
    // Both recordings are cleared first, so each draw is checked alone; colour and mode pass
    // straight to DrawLinearDim.
    device_.segments.clear();
    texts_.clear();
    DrawLinearDim(drawing_, target_, 1, colour, mode);
  }
  static void ExpectSegment(const Segment& s, double x1, double y1, double x2, double y2, const std::string& what) {
    EXPECT_NEAR(s.x1, x1, 1e-5) << what;
    EXPECT_NEAR(s.y1, y1, 1e-5) << what;
    EXPECT_NEAR(s.x2, x2, 1e-5) << what;
    EXPECT_NEAR(s.y2, y2, 1e-5) << what;
  }
  // The three lines of a head with its tip on (x, y) opening towards
  // direction a (degrees), then the shaft to (sx, sy) when given.
  void ExpectHead(std::size_t at, double x, double y, double a, const std::string& what) {
    // Barbs are 0.125 times the scale long, 8.5 degrees to either side of a. At scale 1 and a = 0,
    // they end near (x + 0.1236, y ± 0.0185).
    const double r = 3.141592654 / 180, L = 0.125 * drawing_.DrawingModel.DrawingHeader.Scale;
    const double b1x = x + L * std::cos((a + 8.5) * r), b1y = y + L * std::sin((a + 8.5) * r);
    const double b2x = x + L * std::cos((a - 8.5) * r), b2y = y + L * std::sin((a - 8.5) * r);
    ASSERT_GE(device_.segments.size(), at + 3) << what;
    ExpectSegment(device_.segments[at], x, y, b1x, b1y, what + " barb 1");
    ExpectSegment(device_.segments[at + 1], b1x, b1y, b2x, b2y, what + " base");
    ExpectSegment(device_.segments[at + 2], b2x, b2y, x, y, what + " barb 2");
  }
  std::vector<StrokeTextCall> texts_;
};

TEST_F(Dimension, ArrowheadsAndBothEnds) {
  DrawArrowhead(drawing_, target_, 1, 1, 1, 1, 0);  // equal points: opens towards +x, no shaft length
  ASSERT_EQ(device_.segments.size(), 4u);
  ExpectHead(0, 1, 1, 0, "equal points");
  ExpectSegment(device_.segments[3], 1, 1, 1, 1, "shaft");
  device_.segments.clear();
  // The last argument chooses one head or two: 0.999 still gives four segments (head and shaft),
  // while 1.0 adds a second head at the other point, opening back towards the first.
  DrawArrowhead(drawing_, target_, 0, 0, 2, 0, 0.999f);
  EXPECT_EQ(device_.segments.size(), 4u);
  device_.segments.clear();
  DrawArrowhead(drawing_, target_, 0, 0, 2, 0, 1.0f);
  ASSERT_EQ(device_.segments.size(), 7u);
  ExpectHead(4, 2, 0, 180, "second head");
}

TEST_F(Dimension, Leaders) {
  // Layer 1 is flagged 1 and layer 2 flagged 2. In the cases, a leader on layer 1 is drawn in
  // dimmed grey, and one on layer 2 is not drawn at all.
  drawing_.DrawingModel.DrawingHeader.Scale = 2;
  drawing_.DrawingModel.LayerTable(1).LayerFlag = 1;
  drawing_.DrawingModel.LayerTable(2).LayerFlag = 2;
  SetView(0, 0, 10, 10);
  struct Case {
    const char* what;
    LeaderEntity leader;
    float colour;
    int mono;
    std::size_t segments;
    Rgb expected;
  };
  // Entity fields run first point, second point, base, pen, layer and arrow. A line with one end
  // far outside the 0..10 view is still drawn; one with both ends left of it is not.
  const Case cases[] = {
      {"arrow 1: head at the first point", {1, 1, 3, 1, 0, 0, 1, 0, 1}, 0, 0, 4, PaletteColour(14)},
      {"arrow 2: plain line", {1, 1, 3, 1, 0, 0, 1, 0, 2}, 0, 0, 1, PaletteColour(14)},
      {"pen 3 takes pen 2's colour", {1, 1, 3, 1, 0, 0, 3, 0, 0}, 0, 0, 1, PaletteColour(14)},
      {"one point far outside", {1, 1, 300, 1, 0, 0, 1, 0, 0}, 0, 0, 1, PaletteColour(14)},
      {"both left of the view", {-3, 1, -2, 4, 0, 0, 1, 0, 0}, 0, 0, 0, 0},
      {"dimmed beats colour 5", {1, 1, 3, 1, 0, 0, 1, 1, 0}, 5, 0, 1, kDimmedGrey},
      {"colour 5", {1, 1, 3, 1, 0, 0, 1, 0, 0}, 5, 0, 1, PaletteColour(5)},
      {"hidden", {1, 1, 3, 1, 0, 0, 1, 2, 1}, 0, 0, 0, 0},
      {"pen 0", {1, 1, 3, 1, 0, 0, 0, 0, 1}, 0, 0, 0, 0},
      {"printed", {1, 1, 3, 1, 0, 0, 1, 0, 1}, 2, -1, 4, MakeRgb(0, 0, 0)},
  };
  drawing_.DrawingModel.Leaders.Count = 1;
  for (const Case& c : cases) {
    drawing_.DrawingModel.Leaders(1) = c.leader;
    // MonoPrint -1 together with colour 2 gives black, as the printed row expects.
    target_.MonoPrint = static_cast<Int16>(c.mono);
    device_.segments.clear();
    DrawLeader(drawing_, target_, 1, c.colour, 0);
    ASSERT_EQ(device_.segments.size(), c.segments) << c.what;
    if (c.segments) {
      EXPECT_EQ(device_.segments[0].colour, c.expected) << c.what;
    }
  }
  // World points are scale x local + base; the head sits on the first.
  drawing_.DrawingModel.Leaders(1) = {1, 1, 3, 1, 0.5f, 0.5f, 1, 0, 1};
  target_.MonoPrint = 0;
  device_.segments.clear();
  DrawLeader(drawing_, target_, 1, 0, 0);
  // At scale 2 the head is 0.25 long. The points map to 2 × 1 + 0.5 = 2.5 and 2 × 3 + 0.5 = 6.5.
  ExpectHead(0, 2.5, 2.5, 0, "leader head");
  ExpectSegment(device_.segments[3], 2.5, 2.5, 6.5, 2.5, "leader line");
}

TEST_F(Dimension, WorkedExampleKind2) {
  // Kind 2 puts a head on each point with its barbs opening away from the span, then an extension:
  // 0.4 beyond P2 and 0.3 before P1, four and three times the 0.1 text height.
  Linear(0, 0, 4, 0, 2);
  DrawLinear();
  ASSERT_GT(device_.segments.size(), 8u);
  ExpectHead(0, 4, 0, 0, "head at P2");
  ExpectSegment(device_.segments[3], 4, 0, 4.4, 0, "extension beyond P2");
  ExpectHead(4, 0, 0, 180, "head at P1");
  ExpectSegment(device_.segments[7], 0, 0, -0.3, 0, "extension before P1");
  ASSERT_EQ(texts_.size(), 1u);
  // A length of 4 is written in inches only; feet start at 24 in the format table.
  EXPECT_EQ(texts_[0].Text, "4\"");
  // Half a text height (0.1) above the extension that carries it.
  EXPECT_NEAR(texts_[0].X, 4.2625, 1e-5);
  EXPECT_NEAR(texts_[0].Y, 0.05, 1e-6);
  EXPECT_EQ(texts_[0].Origin, 4);
  EXPECT_EQ(texts_[0].Angle, 0);
  EXPECT_EQ(device_.segments[0].colour, PaletteColour(14));
}

TEST_F(Dimension, WorkedExampleKind1) {
  // Kind 1 draws a head at each point opening towards the other, with the line between them. The
  // text sits at the midpoint height 1.5, and 0.05 left of x = 1 gives 0.95.
  Linear(1, 0, 1, 3, 1);
  DrawLinear();
  ExpectHead(0, 1, 0, 90, "head at P1");
  ExpectSegment(device_.segments[3], 1, 0, 1, 3, "line");
  ExpectHead(4, 1, 3, 270, "head at P2");
  ASSERT_EQ(texts_.size(), 1u);
  EXPECT_EQ(texts_[0].Text, "3\"");
  // Read from the right, the text stands above the line: left of it.
  EXPECT_NEAR(texts_[0].X, 0.95, 1e-6);
  EXPECT_NEAR(texts_[0].Y, 1.5, 1e-6);
  EXPECT_NEAR(texts_[0].Angle, 90, 1e-6);
}

// 12 inches is 304.8 mm: tenths 0 rounds it to (305), and tenths 1 keeps (304.8). Mode 1 adds the
// millimetres after the inch text. Mode 2 puts the inch text and stored suffix in parentheses and
// adds the millimetres. Mode 3 writes millimetres only.
TEST_F(Dimension, MeasuredValuesSnapsAndMetricTexts) {
  struct Case {
    const char* what;
    float x2;
    int tenths, mode;
    std::string stored;
    std::vector<std::pair<std::string, int>> texts;  // text and origin
  };
  const Case cases[] = {
      {"12.0005 snaps to 12", 12.0005f, 0, 0, "", {{"12\"", 4}}},
      {"metric whole mm", 12.0005f, 0, 1, "", {{"12\"", 4}, {"(305)", 6}}},
      {"metric tenths", 12.0005f, 1, 1, "", {{"12\"", 4}, {"(304.8)", 6}}},
      {"3.0015 does not snap", 3.0015f, 0, 0, "", {{"3.0015\"", 4}}},
      {"mode 2", 6, 0, 2, " TYP", {{"(6\" TYP)", 6}, {" 152", 4}}},
      {"mode 3", 6, 1, 3, " TYP ", {{"152.4 TYP", 4}}},
      {"R. never in feet", 30, 0, 0, " R.", {{"30\" R.", 4}}},
      {"diameter never in feet", 30, 0, 0, "\xd8", {{"30\"\xd8", 4}}},
      {"feet otherwise", 30, 0, 0, "", {{"2'-6\"", 4}}},
  };
  for (const Case& c : cases) {
    // Both header fields are set on every row because the fixture keeps them from one iteration to
    // the next.
    drawing_.DrawingModel.DrawingHeader.DimMetricTenths = static_cast<Int16>(c.tenths);
    drawing_.DrawingModel.DrawingHeader.DimTextMode = static_cast<Int16>(c.mode);
    Linear(0, 0, c.x2, 0, 1, c.stored);
    DrawLinear();
    ASSERT_EQ(texts_.size(), c.texts.size()) << c.what;
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      EXPECT_EQ(texts_[i].Text, c.texts[i].first) << c.what;
      EXPECT_EQ(texts_[i].Origin, c.texts[i].second) << c.what;
      // Clear of the line: a text above it half a height up, one hanging
      // below it half a height down.
      EXPECT_NEAR(texts_[i].Y, c.texts[i].second == 4 ? 0.05 : -0.05, 1e-6) << c.what;
    }
  }
}

TEST_F(Dimension, TextOnlyEqualPointsAndTextAngles) {
  // TextOnly with "()" draws the heads and lines only.
  Linear(0, 0, 4, 0, 1, "()", 1);
  DrawLinear();
  // Seven segments: a three-line head at each end and the line between them.
  EXPECT_EQ(device_.segments.size(), 7u);
  EXPECT_TRUE(texts_.empty());
  // Kind 2, TextOnly, blank text: m = 3, so E2 lies 5 h s beyond P2.
  Linear(0, 0, 4, 0, 2, "", 1);
  DrawLinear();
  // 5 × 0.1 = 0.5 beyond P2, against 0.4 when text is drawn, while E1 stays at 0.3.
  ExpectSegment(device_.segments[3], 4, 0, 4.5, 0, "E2");
  ExpectSegment(device_.segments[7], 0, 0, -0.3, 0, "E1");
  struct Case {
    int kind;
    float x1, y1, x2, y2;
    double angle;
  };
  // For a line drawn right to left, kinds 6 and 7 keep the text at 0 degrees while kind 1 turns it
  // to 180. Top to bottom, kind 1 gives 270 and kind 6 gives 90.
  const Case cases[] = {{6, 10, 0, 0, 0, 0}, {6, 0, 10, 0, 0, 90}, {7, 10, 0, 0, 0, 0},
                        {1, 10, 0, 0, 0, 180}, {1, 0, 10, 0, 0, 270}, {6, 0, 0, 0, 10, 90}};
  for (const Case& c : cases) {
    Linear(c.x1, c.y1, c.x2, c.y2, c.kind);
    DrawLinear();
    ASSERT_FALSE(texts_.empty());
    EXPECT_NEAR(texts_[0].Angle, c.angle, 1e-4) << c.kind << " " << c.x1 << "," << c.y1;
  }
  // Kind 7: text at the middle of the plain extension P2..P2 + (m + 1) h s u.
  Linear(0, 0, 4, 0, 7);
  DrawLinear();
  // Here (m + 1) h s is 3 × 0.1, so the extension ends at 4.3 and its middle is 4.15.
  ExpectSegment(device_.segments[4], 4, 0, 4.3, 0, "kind 7 extension");
  EXPECT_NEAR(texts_[0].X, 4.15, 1e-5);
}

// A length of 0 is not drawn: neither arrows nor a lone inch mark. A
// text-only dimension shows the length its preparer wrote.
TEST_F(Dimension, ZeroLengthIsNotDrawn) {
  struct Case {
    float x2;
    const char* text;
    int text_only;
    bool drawn;
  };
  const Case cases[] = {
      {2, "", 0, false},          // measured, P1 = P2
      {2.00004f, "", 0, false},   // below the 0.0001 step
      {3, "", 0, true},           // measured, 1"
      {3, "\"", 1, false},        // a length of 0 as standard lengths write it
      {3, "0\"", 1, false},
      {3, " 0'-0\" ", 1, false},
      {3, "0mm", 1, false},       // and as metric lengths do
      {3, "1/2\"", 1, true},
      {3, "10\"", 1, true},
      {3, "203mm", 1, true},
      {3, "mm", 1, true},         // not a length
      {3, "MINIMUM", 1, true},
      {3, "", 1, true},           // an empty text is no value: the arrows stand
  };
  for (const Case& c : cases) {
    // Both points sit at x = 2 and y = 2, so x2 = 2 gives zero length and x2 = 3 gives 1 inch.
    Linear(2, 2, c.x2, 2, 1, c.text, c.text_only);
    DrawLinear();
    // Drawn means any segment at all; when nothing is drawn, no text call may be made either.
    EXPECT_EQ(!device_.segments.empty(), c.drawn) << "'" << c.text << "' to " << c.x2;
    if (!c.drawn) {
      EXPECT_TRUE(texts_.empty()) << c.text;
    }
  }
}

TEST_F(Dimension, LinearColoursAndCulling) {
  // Layer 1 dims a linear dimension even when colour 5 is passed, and layer 2 hides it. Mono
  // printing with colour 2 gives black. A view from 10,10 to 20,20 misses the 0..4 span, so
  // neither segments nor text are recorded.
  drawing_.DrawingModel.LayerTable(1).LayerFlag = 1;
  drawing_.DrawingModel.LayerTable(2).LayerFlag = 2;
  Linear(0, 0, 4, 0, 1).Layer = 1;
  DrawLinear(5);
  EXPECT_EQ(device_.segments[0].colour, kDimmedGrey);
  Linear(0, 0, 4, 0, 1).Layer = 2;
  DrawLinear();
  EXPECT_TRUE(device_.segments.empty());
  Linear(0, 0, 4, 0, 1);
  target_.MonoPrint = -1;
  DrawLinear(2);
  EXPECT_EQ(device_.segments[0].colour, MakeRgb(0, 0, 0));
  target_.MonoPrint = 0;
  SetView(10, 10, 20, 20);
  DrawLinear();
  EXPECT_TRUE(device_.segments.empty());
  EXPECT_TRUE(texts_.empty());
}

// Fixture for angular dimensions: Arc resets entity 1 to a radius-2 arc from 30 to 75 degrees with
// pen 1. ExpectRuns takes its centre as the origin.
class Angular : public Dimension {
 protected:
  AngularDimEntity& Arc(int outside, int text_only = 0, const std::string& text = "") {
    drawing_.DrawingModel.AngularDims.Count = 1;
    AngularDimEntity& e = drawing_.DrawingModel.AngularDims(1);
    e = {};
    e.Radius = 2;
    e.StartAngle = 30;
    e.EndAngle = 75;
    e.Pen = 1;
    e.ArrowsOutside = static_cast<Int16>(outside);
    e.TextOnly = static_cast<Int16>(text_only);
    e.Text.Set(text);
    return e;
  }
  void Draw(int colour = 0, int mode = 0) {
    device_.segments.clear();
    texts_.clear();
    DrawAngularDim(drawing_, target_, 1, colour, mode);
  }
  // The last 48 segments: head, 20 chords, 20 chords, head.
  void ExpectRuns(double from1, double to1, double from2, double to2, double head1_dir, double head2_dir) {
    const double r = 3.141592654 / 180;
    auto R = [&](double t) { return std::pair{2 * std::cos(t * r), 2 * std::sin(t * r)}; };
    ASSERT_GE(device_.segments.size(), 48u);
    // The arc is the tail of the recording: start head and shaft (4 segments), two runs of 20
    // chords, then end head and shaft (4). So base + 4 and base + 24 start the runs, and base + 44
    // is the end head.
    const std::size_t base = device_.segments.size() - 48;
    auto [x0, y0] = R(30);
    auto [x1, y1] = R(75);
    ExpectHead(base, x0, y0, head1_dir, "start head");
    for (int run = 0; run < 2; ++run) {
      const double from = run ? from2 : from1, to = run ? to2 : to1;
      const std::size_t first = base + 4 + static_cast<std::size_t>(run) * 20;
      auto [fx, fy] = R(from);
      auto [tx, ty] = R(to);
      // Chord ends are compared to 2e-4, looser than the 1e-5 used for straight segments.
      EXPECT_NEAR(device_.segments[first].x1, fx, 2e-4) << "run " << run;
      EXPECT_NEAR(device_.segments[first].y1, fy, 2e-4) << "run " << run;
      EXPECT_NEAR(device_.segments[first + 19].x2, tx, 2e-4) << "run " << run;
      EXPECT_NEAR(device_.segments[first + 19].y2, ty, 2e-4) << "run " << run;
    }
    ExpectHead(base + 44, x1, y1, head2_dir, "end head");
  }
};

TEST_F(Angular, WorkedExampleArrowsInside) {
  Arc(0);
  Draw();
  ASSERT_EQ(texts_.size(), 1u);
  // The text is the swept angle, 75 − 30 = 45. The two runs, 30 to 47.18 and 57.69 to 75, leave a
  // gap around it.
  EXPECT_EQ(texts_[0].Text, "45");
  EXPECT_NEAR(texts_[0].X, 1.2175, 1e-4);
  EXPECT_NEAR(texts_[0].Y, 1.5867, 1e-4);
  EXPECT_EQ(texts_[0].Origin, 5);
  EXPECT_EQ(texts_[0].Angle, 0);
  // The heads point along the chord to R(30 + dA) and R(75 - dA), dA 3.581.
  const double dA = 0.125 / (2 * 6.283185308) * 360;
  EXPECT_NEAR(dA, 3.581, 1e-3);
  const double r = 3.141592654 / 180;
  auto dir = [&](double from, double to) {
    return std::atan2(2 * std::sin(to * r) - 2 * std::sin(from * r), 2 * std::cos(to * r) - 2 * std::cos(from * r)) / r;
  };
  ExpectRuns(30, 47.18, 57.69, 75, dir(30, 30 + dA), dir(75, 75 - dA) + 360);
  const std::size_t base = device_.segments.size() - 48;
  auto angle_of = [](float x, float y) { return std::atan2(y, x) / (3.141592654 / 180); };
  // Chord 19 of the first run ends at 47.18 degrees and chord 0 of the second starts at 57.69: the
  // two edges of the text gap.
  EXPECT_NEAR(angle_of(device_.segments[base + 23].x2, device_.segments[base + 23].y2), 47.18, 0.01);
  EXPECT_NEAR(angle_of(device_.segments[base + 24].x1, device_.segments[base + 24].y1), 57.69, 0.01);
  EXPECT_EQ(device_.segments[base].colour, PaletteColour(14));
}

TEST_F(Angular, WorkedExampleArrowsOutside) {
  Arc(1);
  Draw();
  const double dA = 0.125 / (2 * 6.283185308) * 360;
  // 0.375 along a radius-2 arc is 0.1875 radians, or 10.743 degrees. The runs lie that far outside
  // each end, and the heads open away from the span.
  const double e = 0.375 / (2 * 3.141592654) * 180;
  EXPECT_NEAR(e, 10.743, 1e-3);
  const double r = 3.141592654 / 180;
  auto dir = [&](double from, double to) {
    return std::atan2(2 * std::sin(to * r) - 2 * std::sin(from * r), 2 * std::cos(to * r) - 2 * std::cos(from * r)) / r;
  };
  ExpectRuns(30 - e, 30, 75, 75 + e, dir(30, 30 - dA), dir(75, 75 + dA));
}

TEST_F(Angular, ColoursTextOnlyRadiusZeroAndEmptyRuns) {
  drawing_.DrawingModel.LayerTable(1).LayerFlag = 1;
  drawing_.DrawingModel.LayerTable(2).LayerFlag = 2;
  Arc(0, 1, "30\xb0");
  Draw();
  // Colour 12 comes from TextOnly even though no colour argument is passed.
  EXPECT_EQ(device_.segments.back().colour, PaletteColour(12));  // TextOnly: light red
  EXPECT_EQ(texts_[0].Text, "30\xb0");
  Arc(0).Layer = 1;
  Draw();
  EXPECT_EQ(device_.segments.back().colour, kDimmedGrey);
  Draw(9);  // the colour argument beats the dimmed layer
  EXPECT_EQ(device_.segments.back().colour, PaletteColour(9));
  Arc(0).Layer = 2;
  Draw();
  EXPECT_TRUE(device_.segments.empty());
  Arc(0);
  target_.MonoPrint = -1;
  Draw(2);
  // Mono printing with colour 2 gives black, as for linear dimensions and leaders.
  EXPECT_EQ(device_.segments.back().colour, MakeRgb(0, 0, 0));
  target_.MonoPrint = 0;
  // A radius of zero, NaN or infinity draws nothing.
  for (float radius : {0.0f, std::nanf(""), INFINITY}) {
    Arc(0).Radius = radius;
    Draw();
    EXPECT_TRUE(device_.segments.empty()) << radius;
  }
  // An empty text still leaves the margin gap: heads and two runs.
  Arc(0, 1, "   ");
  Draw();
  EXPECT_TRUE(texts_.empty());
  EXPECT_EQ(device_.segments.size(), 48u);
  // A short arc under the gap: the run after the gap has no sweep and draws
  // nothing (and ends).
  AngularDimEntity& e = Arc(0, 1, "");
  e.EndAngle = 30.5f;
  Draw();
  // 4 + 20 + 4 = 28: one run of 20 chords between the two heads.
  EXPECT_EQ(device_.segments.size(), 28u);
  // End below start: every run still ends.
  AngularDimEntity& back = Arc(0, 1, "");
  back.StartAngle = 75;
  back.EndAngle = 30;
  Draw();
  // Swapping start and end gives the same 28 segments.
  EXPECT_EQ(device_.segments.size(), 28u);
}

TEST_F(Dimension, RedrawDrawsLeadersAndDimensionsAfterTexts) {
  drawing_.DrawingModel.Leaders.Count = 1;
  drawing_.DrawingModel.Leaders(1) = {1, 1, 3, 1, 0, 0, 1, 0, 1};
  Linear(0, 0, 4, 0, 1);
  drawing_.DrawingModel.AngularDims.Count = 1;
  drawing_.DrawingModel.AngularDims(1) = {0, 0, 30, 75, 2, {}, 1, 0, 0, 0};
  drawing_.DrawingModel.Texts.Count = 1;
  drawing_.DrawingModel.Texts(1) = {};
  drawing_.DrawingModel.Texts(1).Height = 1;
  drawing_.DrawingModel.Texts(1).Pen = 1;
  drawing_.DrawingModel.Texts(1).Origin = 1;
  drawing_.DrawingModel.Texts(1).WidthFactor = 500;
  drawing_.DrawingModel.Texts(1).Text.Set("T");
  texts_.clear();
  // The plain text is recorded first, then the linear dimension's 4" and the angular 45. The
  // leader adds no text call, so three texts are expected.
  RenderDrawing(drawing_, target_, redraw_);
  ASSERT_EQ(texts_.size(), 3u);
  EXPECT_EQ(texts_[0].Text.substr(0, 1), "T");
  EXPECT_EQ(texts_[1].Text, "4\"");
  EXPECT_EQ(texts_[2].Text, "45");
}

}  // namespace
