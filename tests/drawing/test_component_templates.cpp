// The shipped drawing templates: each loads whole, carries exactly the
// placeholders its preparer fills (outline dimensions as text-only linear
// dimensions, connections and the description as texts), uses only pens,
// layers and text origins of their tables, and keeps every entity on its
// sheet; filled with the longest texts the program writes into it, no
// leader runs into a text, no text crosses a line and no two texts overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "drawing/dimensions.h"
#include "drawing/drawing_file.h"
#include "drawing/text_engine.h"
#include "drawing_fixture.h"
#include "platform/numbers.h"

namespace {

using namespace drawing;

const std::set<std::string> kJet = {"A?", "B?", "C?", "SUCTION?", "DISCHARGE?", "MOTIVE?", "NPT", "DESCRIPTION?"};
const std::set<std::string> kSurface = {"A?",  "B?",  "C?",  "D?",  "E?",  "F?",  "G?",  "VI?",
                                        "VO?", "WI?", "WO?", "CO?", "NPT", "DESCRIPTION?"};
const std::set<std::string> kBaro = {"A?", "B?", "C?", "D?", "F?", "G?", "VI?", "VO?", "WI?", "WO?", "DESCRIPTION?"};
const std::set<std::string> kPump = {"A?", "C?", "W?", "SLC?", "VI?", "VO?", "DESCRIPTION?"};
const std::set<std::string> kTailLeg = {"?1", "?2", "?3", "?4", "?5", "?6"};

struct TemplateCase {
  const char* file;
  const std::set<std::string>* placeholders;
};

const TemplateCase kTemplates[] = {
    {"NJET.CAD", &kJet},      {"NBEME.CAD", &kSurface}, {"NBEMO.CAD", &kSurface}, {"NAELE.CAD", &kSurface},
    {"NAELO.CAD", &kSurface}, {"NAEME.CAD", &kSurface}, {"NAEMO.CAD", &kSurface}, {"NBELE.CAD", &kSurface},
    {"NBELO.CAD", &kSurface}, {"VBEM.CAD", &kSurface},  {"VAEL.CAD", &kSurface},  {"VAEM.CAD", &kSurface},
    {"VBEL.CAD", &kSurface},  {"NBARO.CAD", &kBaro},    {"NLRVP.CAD", &kPump},    {"ZUVA.CAD", &kTailLeg},
};

// A placeholder: a text ending in "?", a "?" and a digit, or "NPT".
bool IsPlaceholder(const std::string& t) {
  return t == "NPT" || (!t.empty() && t.back() == '?') || (t.size() == 2 && t[0] == '?');
}
// An outline dimension's placeholder: one letter and "?".
bool IsLetterDimension(const std::string& t) { return t.size() == 2 && t[1] == '?' && std::isupper(t[0]); }

class ShippedTemplate : public drawingtest::DrawingTest, public ::testing::WithParamInterface<TemplateCase> {};
class TailLegSketch : public drawingtest::DrawingTest {};

TEST_P(ShippedTemplate, LoadsWithExactlyItsPlaceholdersOnItsSheet) {
  const TemplateCase& c = GetParam();
  const Int16 err = ReadDrawingFile(drawing_.DrawingModel, std::filesystem::path(KESTROVA_PGMFILES_DIR) / c.file, 0);
  ASSERT_EQ(err, 0) << c.file;
  EXPECT_TRUE(sink_.messages.empty());
  const DrawingModelRec& m = drawing_.DrawingModel;

  // Placeholders: every one expected is there, nothing else is; outline
  // dimensions are text-only linear dimensions, the rest texts.
  std::map<std::string, int> found;
  for (int k = 1; k <= m.LinearDims.Count; ++k) {
    const auto& d = m.LinearDims(k);
    const std::string t = platform::Trim(d.Text.Str());
    EXPECT_EQ(d.TextOnly, 1) << c.file << " dimension " << k;
    if (!IsPlaceholder(t)) continue;
    EXPECT_TRUE(IsLetterDimension(t)) << c.file << " dimension text '" << t << "'";
    ++found[t];
  }
  for (int k = 1; k <= m.Texts.Count; ++k) {
    const std::string t = platform::Trim(m.Texts(k).Text.Str());
    if (!IsPlaceholder(t)) continue;
    EXPECT_FALSE(IsLetterDimension(t)) << c.file << ": " << t << " is a text, not a dimension";
    ++found[t];
  }
  std::set<std::string> names;
  for (const auto& [t, n] : found) names.insert(t);
  auto is_dimension = [&](const std::string& t) {
    for (int k = 1; k <= m.LinearDims.Count; ++k)
      if (platform::Trim(m.LinearDims(k).Text.Str()) == t) return true;
    return false;
  };
  for (const std::string& t : *c.placeholders) {
    if (IsLetterDimension(t)) {
      EXPECT_TRUE(is_dimension(t)) << c.file << ": " << t << " is not a dimension";
    }
  }
  EXPECT_EQ(names, *c.placeholders) << c.file;
  for (const auto& [t, n] : found)
    if (t != "NPT") {
      EXPECT_EQ(n, 1) << c.file << ": " << t << " stands " << n << " times";
    }

  // Codes within their tables.
  const int sheet = m.DrawingHeader.SheetSize;
  ASSERT_GE(sheet, 1);
  ASSERT_LE(sheet, kSheetSizes);
  const float s = m.DrawingHeader.Scale;
  const float W = s * m.SheetSizes(sheet).Width, H = s * m.SheetSizes(sheet).Height;
  EXPECT_GE(W, 1.3f * H) << c.file;
  auto code_ok = [&](Int16 pen, Int16 layer) { return pen >= 1 && pen <= kPens && layer >= 0 && layer <= kLastLayer; };
  auto inside = [&](double x, double y) { return x >= 0 && x <= W && y >= 0 && y <= H; };
  for (int k = 1; k <= m.Lines.Count; ++k) {
    const auto& e = m.Lines(k);
    EXPECT_TRUE(code_ok(e.Pen, e.Layer)) << c.file << " line " << k;
    const double f = e.Transform == 1 ? s : 1, bx = e.Transform == 1 ? e.BaseX : 0, by = e.Transform == 1 ? e.BaseY : 0;
    EXPECT_TRUE(inside(f * e.X1 + bx, f * e.Y1 + by) && inside(f * e.X2 + bx, f * e.Y2 + by)) << c.file << " line " << k;
  }
  for (int k = 1; k <= m.Arcs.Count; ++k) {
    const auto& e = m.Arcs(k);
    EXPECT_TRUE(code_ok(e.Pen, e.Layer)) << c.file << " arc " << k;
    const double cx = s * e.CentreX + e.BaseX, cy = s * e.CentreY + e.BaseY;
    const double r = e.Transform != 0 ? e.Radius * s : e.Radius;
    EXPECT_TRUE(inside(cx - r, cy - r) && inside(cx + r, cy + r)) << c.file << " arc " << k;
  }
  for (int k = 1; k <= m.Texts.Count; ++k) {
    const auto& e = m.Texts(k);
    EXPECT_TRUE(code_ok(e.Pen, e.Layer)) << c.file << " text " << k;
    EXPECT_GE(e.Origin, 1);
    EXPECT_LE(e.Origin, 9);
    EXPECT_GT(e.Height, 0.0f);
    EXPECT_TRUE(inside(s * e.X + e.BaseX, s * e.Y + e.BaseY)) << c.file << " text " << k;
  }
  for (int k = 1; k <= m.Leaders.Count; ++k) {
    const auto& e = m.Leaders(k);
    EXPECT_TRUE(code_ok(e.Pen, e.Layer)) << c.file << " leader " << k;
    EXPECT_TRUE(inside(s * e.X1 + e.BaseX, s * e.Y1 + e.BaseY) && inside(s * e.X2 + e.BaseX, s * e.Y2 + e.BaseY))
        << c.file << " leader " << k;
  }
  for (int k = 1; k <= m.LinearDims.Count; ++k) {
    const auto& e = m.LinearDims(k);
    EXPECT_TRUE(code_ok(e.Pen, e.Layer)) << c.file << " dimension " << k;
    EXPECT_TRUE(inside(e.X1, e.Y1) && inside(e.X2, e.Y2)) << c.file << " dimension " << k;
  }
  EXPECT_EQ(m.AngularDims.Count, 0) << c.file;
}

INSTANTIATE_TEST_SUITE_P(All, ShippedTemplate, ::testing::ValuesIn(kTemplates),
                         [](const ::testing::TestParamInfo<TemplateCase>& info) {
                           std::string n = info.param.file;
                           return n.substr(0, n.find('.'));
                         });

// An axis-parallel box in world coordinates.
struct Box {
  double x1, y1, x2, y2;
  Box Grown(double d) const { return {x1 - d, y1 - d, x2 + d, y2 + d}; }
  bool Overlaps(const Box& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

// Whether the segment from (ax, ay) to (bx, by) touches the box (clipped
// against its four sides).
bool SegmentTouches(double ax, double ay, double bx, double by, const Box& b) {
  double t0 = 0, t1 = 1;
  const double dx = bx - ax, dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - b.x1, b.x2 - ax, ay - b.y1, b.y2 - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
    } else {
      const double t = q[i] / p[i];
      if (p[i] < 0) t0 = std::max(t0, t);
      else t1 = std::min(t1, t);
    }
  }
  return t0 <= t1;
}

// A text as drawn: what it says, what it belongs to and the box of its ink.
struct DrawnText {
  std::string text, owner;
  Box ink;
  int dimension = 0;  // the linear dimension it belongs to, if any
};

// A stroke of a dimension line or arrowhead and the dimension it belongs to.
struct DimensionStroke {
  std::string owner;
  double x1, y1, x2, y2;
};

// Whether a stroke lies on the line of a dimension (a neighbour's arrow
// that points in from outside runs along it and adds no ink of its own).
bool OnTheLineOf(const LinearDimEntity& e, const DimensionStroke& d) {
  const double dx = e.X2 - e.X1, dy = e.Y2 - e.Y1, len = std::hypot(dx, dy);
  auto across = [&](double x, double y) { return std::fabs((x - e.X1) * dy - (y - e.Y1) * dx) / len; };
  return len > 0 && across(d.x1, d.y1) < 1e-3 && across(d.x2, d.y2) < 1e-3;
}

class TemplateLayout : public drawingtest::DrawingTest, public ::testing::WithParamInterface<TemplateCase> {
 protected:
  // The longest texts the preparers and the tail-leg print write: a
  // connection size of six characters, "150#RF" for "NPT", a length of
  // seven (10 3/4"; metric lengths have at most six: 2845mm), a model of
  // twelve, and the tail-leg sketch's lines.
  void FillLongest() {
    const DrawingModelRec& m = drawing_.DrawingModel;
    std::set<std::string> tags;
    for (int k = 1; k <= m.Texts.Count; ++k) tags.insert(platform::Trim(m.Texts(k).Text.Str()));
    for (int k = 1; k <= m.LinearDims.Count; ++k) tags.insert(platform::Trim(m.LinearDims(k).Text.Str()));
    for (const std::string& t : tags) {
      if (!IsPlaceholder(t)) continue;
      if (t == "NPT") ReplaceDrawingText(drawing_.DrawingModel, t, "150#RF");
      else if (t == "DESCRIPTION?") ReplaceDrawingText(drawing_.DrawingModel, t, "120x12BEMW-2");
      else if (IsLetterDimension(t)) ReplaceDrawingText(drawing_.DrawingModel, t, "10 3/4\"");
      else if (t == "?6") ReplaceDrawingText(drawing_.DrawingModel, t, "Dec 14, 2026");
      else if (t == "?4" || t == "?5") ReplaceDrawingText(drawing_.DrawingModel, t, "34.12345 meters");
      else if (t[0] == '?') ReplaceDrawingText(drawing_.DrawingModel, t, "Condensate Receiver Pressure: 1234.567 mmHgA");
      else ReplaceDrawingText(drawing_.DrawingModel, t, "1 1/2\"");
    }
  }
  // The box of the strokes a text draws on paper.
  Box Ink(const StrokeTextCall& c, double scale) {
    device_.segments.clear();
    DrawStrokeText(drawing_, target_, {c.X, c.Y, c.Height, c.Origin, 500, c.Angle, 0, 0, 0, c.Text, scale, 0});
    Box b{1e9, 1e9, -1e9, -1e9};
    for (const auto& g : device_.segments) {
      b.x1 = std::min({b.x1, static_cast<double>(g.x1), static_cast<double>(g.x2)});
      b.x2 = std::max({b.x2, static_cast<double>(g.x1), static_cast<double>(g.x2)});
      b.y1 = std::min({b.y1, static_cast<double>(g.y1), static_cast<double>(g.y2)});
      b.y2 = std::max({b.y2, static_cast<double>(g.y1), static_cast<double>(g.y2)});
    }
    return b;
  }
  // Every text of the drawing and of its dimensions, as the printer draws
  // them; the strokes of the dimensions' own lines and arrowheads go to
  // `dimension_strokes`.
  std::vector<DrawnText> Texts(std::vector<DimensionStroke>* dimension_strokes = nullptr) {
    const DrawingModelRec& m = drawing_.DrawingModel;
    const double s = m.DrawingHeader.Scale;
    struct Call {
      std::string owner;
      int dimension;
      StrokeTextCall c;
      std::size_t first_stroke;
    };
    std::vector<Call> calls;
    std::string owner;
    int dimension = 0;
    device_.on_text = [&](const StrokeTextCall& c) {
      calls.push_back({owner, dimension, c, device_.segments.size()});
    };
    for (int k = 1; k <= m.Texts.Count; ++k) {
      owner = "text " + std::to_string(k);
      DrawText(drawing_, target_, k, 0, 0);
    }
    std::vector<std::pair<std::string, std::vector<RecordingDrawingDevice::Segment>>> drawn;
    for (int k = 1; k <= m.LinearDims.Count; ++k) {
      owner = "dimension " + std::to_string(k);
      dimension = k;
      device_.segments.clear();
      DrawLinearDim(drawing_, target_, k, 2.0f, 0.0f);
      drawn.push_back({owner, device_.segments});
    }
    device_.on_text = nullptr;
    std::vector<DrawnText> out;
    std::map<std::string, std::vector<bool>> is_text;  // of each dimension's strokes
    for (const auto& [who, strokes] : drawn) is_text[who].assign(strokes.size(), false);
    for (const Call& call : calls) {
      if (platform::Trim(call.c.Text).empty()) continue;
      const Box ink = Ink(call.c, s);
      out.push_back({call.c.Text, call.owner, ink, call.dimension});
      auto it = is_text.find(call.owner);
      if (it == is_text.end()) continue;
      for (std::size_t i = call.first_stroke; i < call.first_stroke + device_.segments.size() && i < it->second.size(); ++i)
        it->second[i] = true;
    }
    if (dimension_strokes)
      for (const auto& [who, strokes] : drawn)
        for (std::size_t i = 0; i < strokes.size(); ++i)
          if (!is_text[who][i]) dimension_strokes->push_back({who, strokes[i].x1, strokes[i].y1, strokes[i].x2, strokes[i].y2});
    return out;
  }
};

// Filled with its longest texts, a template keeps every leader short of every
// text (by 0.08 in on paper, half a text height), every text 0.05 in clear of
// the lines (outlines, centre lines, extension lines, the lines and arrows of
// the other dimensions) and every text clear of the other texts.
TEST_P(TemplateLayout, LeadersEndShortOfTextsAndTextsStandClear) {
  const TemplateCase& c = GetParam();
  const Int16 err = ReadDrawingFile(drawing_.DrawingModel, std::filesystem::path(KESTROVA_PGMFILES_DIR) / c.file, 0);
  ASSERT_EQ(err, 0) << c.file;
  FillLongest();
  const DrawingModelRec& m = drawing_.DrawingModel;
  const double s = m.DrawingHeader.Scale;
  const double W = s * m.SheetSizes(m.DrawingHeader.SheetSize).Width, H = s * m.SheetSizes(m.DrawingHeader.SheetSize).Height;
  SetView(0, 0, static_cast<float>(W), static_cast<float>(H));
  target_.MonoPrint = -1;  // texts drawn as strokes, as on paper
  std::vector<DimensionStroke> dimension_strokes;
  const std::vector<DrawnText> texts = Texts(&dimension_strokes);
  target_.MonoPrint = 0;
  ASSERT_FALSE(texts.empty());

  const double clearance = 0.08 * s, line_clearance = 0.05 * s;
  for (int k = 1; k <= m.Leaders.Count; ++k) {
    const auto& e = m.Leaders(k);
    const double ax = s * e.X1 + e.BaseX, ay = s * e.Y1 + e.BaseY, bx = s * e.X2 + e.BaseX, by = s * e.Y2 + e.BaseY;
    for (const DrawnText& t : texts)
      EXPECT_FALSE(SegmentTouches(ax, ay, bx, by, t.ink.Grown(clearance)))
          << c.file << ": leader " << k << " runs into '" << t.text << "' (" << t.owner << ")";
  }
  for (const DrawnText& t : texts) {
    EXPECT_TRUE(t.ink.x1 >= 0 && t.ink.x2 <= W && t.ink.y1 >= 0 && t.ink.y2 <= H)
        << c.file << ": '" << t.text << "' (" << t.owner << ") leaves the sheet";
    for (int k = 1; k <= m.Lines.Count; ++k) {
      const auto& e = m.Lines(k);
      EXPECT_FALSE(SegmentTouches(e.X1, e.Y1, e.X2, e.Y2, t.ink.Grown(line_clearance)))
          << c.file << ": '" << t.text << "' (" << t.owner << ") touches line " << k << " (pen " << e.Pen
          << ", layer " << e.Layer << ")";
    }
    for (const DimensionStroke& d : dimension_strokes)
      if (d.owner != t.owner && !(t.dimension > 0 && OnTheLineOf(m.LinearDims(t.dimension), d))) {
        EXPECT_FALSE(SegmentTouches(d.x1, d.y1, d.x2, d.y2, t.ink.Grown(line_clearance)))
            << c.file << ": '" << t.text << "' (" << t.owner << ") touches the line of " << d.owner;
      }
  }
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      EXPECT_FALSE(texts[i].ink.Overlaps(texts[j].ink))
          << c.file << ": '" << texts[i].text << "' (" << texts[i].owner << ") and '" << texts[j].text << "' ("
          << texts[j].owner << ") overlap";
}

INSTANTIATE_TEST_SUITE_P(All, TemplateLayout, ::testing::ValuesIn(kTemplates),
                         [](const ::testing::TestParamInfo<TemplateCase>& info) {
                           std::string n = info.param.file;
                           return n.substr(0, n.find('.'));
                         });

// Odd and even pass counts put the water outlet in different places.
TEST(SurfaceCondenserTemplates, OddAndEvenPassTemplatesDiffer) {
  for (const char* head : {"NBEM", "NAEL", "NAEM", "NBEL"}) {
    const std::string even = drawingtest::ReadAll(std::filesystem::path(KESTROVA_PGMFILES_DIR) / (std::string(head) + "E.CAD"));
    const std::string odd = drawingtest::ReadAll(std::filesystem::path(KESTROVA_PGMFILES_DIR) / (std::string(head) + "O.CAD"));
    ASSERT_FALSE(even.empty()) << head;
    EXPECT_NE(even.substr(even.find("\r\n", even.find("\r\n") + 2)), odd.substr(odd.find("\r\n", odd.find("\r\n") + 2))) << head;
  }
}

}  // namespace

namespace {

// The tail-leg sketch filled as its printout fills it: no placeholder is
// left.
TEST_F(TailLegSketch, FilledLeavesNoPlaceholder) {
  const Int16 err = ReadDrawingFile(drawing_.DrawingModel, std::filesystem::path(KESTROVA_PGMFILES_DIR) / "ZUVA.CAD", 0);
  ASSERT_EQ(err, 0);
  for (int i = 1; i <= 6; ++i) ReplaceDrawingText(drawing_.DrawingModel, "?" + std::to_string(i), "LINE " + std::to_string(i));
  const DrawingModelRec& m = drawing_.DrawingModel;
  for (int k = 1; k <= m.Texts.Count; ++k) {
    const std::string t = platform::Trim(m.Texts(k).Text.Str());
    EXPECT_FALSE(IsPlaceholder(t)) << t;
  }
  for (int k = 1; k <= m.LinearDims.Count; ++k) EXPECT_FALSE(IsPlaceholder(platform::Trim(m.LinearDims(k).Text.Str())));
}

}  // namespace
