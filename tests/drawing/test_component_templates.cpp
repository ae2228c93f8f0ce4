// The shipped drawing templates: each loads whole, carries exactly the
// placeholders its preparer fills (outline dimensions as text-only linear
// dimensions, connections and the description as texts), uses only pens,
// layers and text origins of their tables, and keeps every entity on its
// sheet; filled with the longest texts the program writes into it, every
// text stands clear of the leaders, the lines and the other texts where the
// drawing prints smallest; every extension line starts at what it measures
// and runs through no part, and no leader crosses a dimension.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "drawing/component_drawings.h"
#include "drawing/dimensions.h"
#include "drawing/drawing_file.h"
#include "drawing/preliminary_drawings.h"
#include "drawing/print_drawing.h"
#include "drawing/text_engine.h"
#include "drawing_fixture.h"
#include "platform/numbers.h"
#include "platform/page_device.h"

namespace {

using namespace drawing;

const std::set<std::string> kJet = {"A?", "B?", "C?", "SUCTION?", "DISCHARGE?", "MOTIVE?", "NPT", "DESCRIPTION?"};
const std::set<std::string> kSurface = {"A?",  "B?",  "C?",  "D?",  "E?",  "F?",  "G?",  "VI?",
                                        "VO?", "WI?", "WO?", "CO?", "NPT", "DESCRIPTION?"};
const std::set<std::string> kBaro = {"A?", "B?", "C?", "D?", "F?", "G?", "VI?", "VO?", "WI?", "WO?", "DESCRIPTION?"};
const std::set<std::string> kPump = {"A?", "C?", "W?", "SLC?", "VI?", "VO?", "DESCRIPTION?"};
const std::set<std::string> kTailLeg = {"?1", "?2", "?3", "?4", "?5", "?6"};

// A template, its placeholders and the longest length its preparer writes
// into a dimension (and into the dimensions named in `long_dims`, when
// given): the condensers' lengths are whole inches (99'-11" or 10 3/4" at
// most, 2845mm in metric), the pump's come from its catalogue (5'-8 3/4"),
// the barometric condenser's are quarter inches, the ejector's sixteenths,
// several feet only in its overall length C.
// A template that carries alternatives (the horizontal condensers, by
// where the condensate outlet's face stands) is a case once for each, with
// that alternative kept.
struct TemplateCase {
  const char* file;
  const std::set<std::string>* placeholders;
  const char* longest_length = "10 3/4\"";
  const char* long_dims = "";
  int alternative = 0;
};

const char* const kHorizontal[] = {"NBEME.CAD", "NBEMO.CAD", "NAELE.CAD", "NAELO.CAD",
                                   "NAEME.CAD", "NAEMO.CAD", "NBELE.CAD", "NBELO.CAD"};
constexpr OutletFace kFaces[] = {OutletFace::BelowBase, OutletFace::AtBase, OutletFace::AboveBase};

std::vector<TemplateCase> Templates() {
  std::vector<TemplateCase> t = {{"NJET.CAD", &kJet, "7'-10 15/16\"", "C?"}};
  for (const char* file : kHorizontal)
    for (const OutletFace f : kFaces) t.push_back({file, &kSurface, "10 3/4\"", "", static_cast<int>(f)});
  for (const char* file : {"VBEM.CAD", "VAEL.CAD", "VAEM.CAD", "VBEL.CAD"}) t.push_back({file, &kSurface});
  t.push_back({"NBARO.CAD", &kBaro, "9'-10 3/4\""});
  t.push_back({"NLRVP.CAD", &kPump, "5'-8 3/4\""});
  t.push_back({"ZUVA.CAD", &kTailLeg});
  return t;
}

std::string FaceName(int alternative) {
  switch (alternative) {
    case static_cast<int>(OutletFace::BelowBase): return "OutletBelowBase";
    case static_cast<int>(OutletFace::AtBase): return "OutletAtBase";
    case static_cast<int>(OutletFace::AboveBase): return "OutletAboveBase";
    default: return "";
  }
}

void PrintTo(const TemplateCase& c, std::ostream* os) {
  *os << c.file << (c.alternative != 0 ? " " + FaceName(c.alternative) : std::string());
}

std::string CaseName(const ::testing::TestParamInfo<TemplateCase>& info) {
  const std::string n = info.param.file;
  const std::string face = FaceName(info.param.alternative);
  return n.substr(0, n.find('.')) + (face.empty() ? "" : "_" + face);
}

// Loads a case's template into `d`, with its alternative kept.
Int16 LoadCase(Drawing& d, platform::MessageSink& sink, const TemplateCase& c) {
  const Int16 err = ReadDrawingFile(d.DrawingModel, std::filesystem::path(KESTROVA_PGMFILES_DIR) / c.file, 0, sink);
  if (err == 0 && c.alternative != 0) KeepTemplateAlternative(d.DrawingModel, c.alternative);
  return err;
}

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
  const Int16 err = LoadCase(drawing_, sink_, c);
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
  // The templates draw on layers 0 to 5; an entity left on a layer of an
  // alternative (10 and above) would be drawn over its neighbours.
  auto code_ok = [&](Int16 pen, Int16 layer) { return pen >= 1 && pen <= kPens && layer >= 0 && layer <= 5; };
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

INSTANTIATE_TEST_SUITE_P(All, ShippedTemplate, ::testing::ValuesIn(Templates()), CaseName);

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

double PointToSegment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// How far the segment stays from the box (0 when it touches it).
double SegmentToBox(double ax, double ay, double bx, double by, const Box& b) {
  if (SegmentTouches(ax, ay, bx, by, b)) return 0;
  auto to_box = [&](double x, double y) {
    return std::hypot(std::max({b.x1 - x, 0.0, x - b.x2}), std::max({b.y1 - y, 0.0, y - b.y2}));
  };
  double d = std::min(to_box(ax, ay), to_box(bx, by));
  for (const auto& [x, y] : {std::pair{b.x1, b.y1}, {b.x2, b.y1}, {b.x2, b.y2}, {b.x1, b.y2}})
    d = std::min(d, PointToSegment(x, y, ax, ay, bx, by));
  return d;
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

// A distance in inches, for a message.
std::string Inches(double d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", d);
  return buf;
}

// Whether a stroke lies on the line of a dimension.
bool OnTheLineOf(const LinearDimEntity& e, const DimensionStroke& d) {
  const double dx = e.X2 - e.X1, dy = e.Y2 - e.Y1, len = std::hypot(dx, dy);
  auto across = [&](double x, double y) { return std::fabs((x - e.X1) * dy - (y - e.Y1) * dx) / len; };
  return len > 0 && across(d.x1, d.y1) < 1e-3 && across(d.x2, d.y2) < 1e-3;
}

// Printed inches per drawing unit where the drawing is printed: the
// component drawings in a cell of the six-to-a-page preliminary drawings on
// the program's portrait page, the tail-leg sketch alone on a landscape
// page.
double PrintedInchesPerUnit(const std::string& file, double W, double H) {
  platform::RecordingDevice page;
  if (file == "ZUVA.CAD") {
    page.SetOrientation(2);
    const PrintWindow w = FitWindowToAspect({0, 0, W, H}, page.PageWidthTwips() / page.PageHeightTwips());
    return page.PageWidthTwips() / platform::kTwipsPerInch / (w.x1 - w.x0);
  }
  page.SetOrientation(1);
  const double aspect = (page.PageWidthTwips() / 2) / (page.PageHeightTwips() / 3);
  const PrintWindow w = DrawingsPageWindow(W, H, aspect, DrawingsGridCell(1));
  return page.PageWidthTwips() / platform::kTwipsPerInch / (w.x1 - w.x0);
}

class TemplateLayout : public drawingtest::DrawingTest, public ::testing::WithParamInterface<TemplateCase> {
 protected:
  // The longest texts the preparers and the tail-leg print write: a
  // connection size of six characters, "150#RF" for "NPT", the template's
  // longest length, a model of twelve, and the tail-leg sketch's lines.
  void FillLongest() {
    const DrawingModelRec& m = drawing_.DrawingModel;
    std::set<std::string> tags;
    for (int k = 1; k <= m.Texts.Count; ++k) tags.insert(platform::Trim(m.Texts(k).Text.Str()));
    for (int k = 1; k <= m.LinearDims.Count; ++k) tags.insert(platform::Trim(m.LinearDims(k).Text.Str()));
    for (const std::string& t : tags) {
      if (!IsPlaceholder(t)) continue;
      if (t == "NPT") ReplaceDrawingText(drawing_.DrawingModel, t, "150#RF");
      else if (t == "DESCRIPTION?") ReplaceDrawingText(drawing_.DrawingModel, t, "120x12BEMW-2");
      else if (IsLetterDimension(t)) {
        const TemplateCase& c = GetParam();
        const bool is_long = !*c.long_dims || std::string(c.long_dims).find(t) != std::string::npos;
        ReplaceDrawingText(drawing_.DrawingModel, t, is_long ? c.longest_length : "10 3/4\"");
      }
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

// Clearances on the printed page, in inches, where the drawing prints
// smallest (a component drawing in its cell of the preliminary drawings,
// where a text 0.16 in high on the sheet prints 0.04 in high): a leader's end
// from a text; a text from every line (outlines, centre, extension and
// construction lines, the title block's rules, the lines and arrows of the
// dimensions) and from the other texts; a dimension's text from its own line
// (it stands over it, half its height off).
constexpr double kLeaderClearance = 0.03;
constexpr double kLineClearance = 0.03;
constexpr double kTextClearance = 0.02;
constexpr double kOwnLineClearance = 0.015;

// Filled with its longest texts, a template keeps every leader short of every
// text, every text clear of the lines and every text clear of the other
// texts, measured where it prints smallest.
TEST_P(TemplateLayout, LeadersEndShortOfTextsAndTextsStandClear) {
  const TemplateCase& c = GetParam();
  const Int16 err = LoadCase(drawing_, sink_, c);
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
  // World units to printed inches, where the drawing prints smallest (never
  // larger than on its own sheet).
  const double printed = std::min(1.0 / s, PrintedInchesPerUnit(c.file, W, H));
  auto at_print = [&](double d) { return Inches(d * printed); };
  // The lines of the drawing and the chords of its arcs, in world units.
  struct Segment {
    std::string what;
    double x1, y1, x2, y2;
  };
  std::vector<Segment> lines;
  for (int k = 1; k <= m.Lines.Count; ++k) {
    const auto& e = m.Lines(k);
    lines.push_back({"line " + std::to_string(k) + " (pen " + std::to_string(e.Pen) + ", layer " +
                         std::to_string(e.Layer) + ")",
                     e.X1, e.Y1, e.X2, e.Y2});
  }
  for (int k = 1; k <= m.Arcs.Count; ++k) {
    const auto& e = m.Arcs(k);
    const double cx = s * e.CentreX + e.BaseX, cy = s * e.CentreY + e.BaseY;
    const double r = e.Transform != 0 ? e.Radius * s : e.Radius, rad = 3.141592654 / 180;
    for (int i = 0; i < 72; ++i) {
      const double a0 = (e.StartAngle + i * (e.EndAngle - e.StartAngle) / 72.0) * rad;
      const double a1 = (e.StartAngle + (i + 1) * (e.EndAngle - e.StartAngle) / 72.0) * rad;
      lines.push_back({"arc " + std::to_string(k), cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1),
                       cy + r * std::sin(a1)});
    }
  }

  for (int k = 1; k <= m.Leaders.Count; ++k) {
    const auto& e = m.Leaders(k);
    const double ax = s * e.X1 + e.BaseX, ay = s * e.Y1 + e.BaseY, bx = s * e.X2 + e.BaseX, by = s * e.Y2 + e.BaseY;
    for (const DrawnText& t : texts) {
      const double d = SegmentToBox(ax, ay, bx, by, t.ink);
      EXPECT_GE(d * printed, kLeaderClearance)
          << c.file << ": leader " << k << " ends " << at_print(d) << " in from '" << platform::Trim(t.text) << "' ("
          << t.owner << ")";
    }
  }
  for (const DrawnText& t : texts) {
    const std::string what = std::string(c.file) + ": '" + platform::Trim(t.text) + "' (" + t.owner + ") stands ";
    EXPECT_TRUE(t.ink.x1 >= 0 && t.ink.x2 <= W && t.ink.y1 >= 0 && t.ink.y2 <= H) << what << "off the sheet";
    for (const Segment& l : lines) {
      const double d = SegmentToBox(l.x1, l.y1, l.x2, l.y2, t.ink);
      EXPECT_GE(d * printed, kLineClearance) << what << at_print(d) << " in from " << l.what;
    }
    for (const DimensionStroke& l : dimension_strokes) {
      // A neighbour's arrow that points in from outside along the text's own
      // line counts as that line.
      const bool own = l.owner == t.owner || (t.dimension > 0 && OnTheLineOf(m.LinearDims(t.dimension), l));
      const double d = SegmentToBox(l.x1, l.y1, l.x2, l.y2, t.ink);
      EXPECT_GE(d * printed, own ? kOwnLineClearance : kLineClearance)
          << what << at_print(d) << " in from the line of " << l.owner;
    }
  }
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Box& a = texts[i].ink;
      const Box& b = texts[j].ink;
      const double d = std::hypot(std::max({a.x1 - b.x2, 0.0, b.x1 - a.x2}), std::max({a.y1 - b.y2, 0.0, b.y1 - a.y2}));
      EXPECT_GE(d * printed, kTextClearance)
          << c.file << ": '" << platform::Trim(texts[i].text) << "' (" << texts[i].owner << ") stands " << at_print(d)
          << " in from '" << platform::Trim(texts[j].text) << "' (" << texts[j].owner << ")";
    }
}

// Whether two segments cross or touch.
bool SegmentsMeet(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
  auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
    const double v = (qx - px) * (ry - py) - (qy - py) * (rx - px);
    return v > 1e-9 ? 1 : (v < -1e-9 ? -1 : 0);
  };
  const int d1 = side(ax, ay, bx, by, cx, cy), d2 = side(ax, ay, bx, by, dx, dy);
  const int d3 = side(cx, cy, dx, dy, ax, ay), d4 = side(cx, cy, dx, dy, bx, by);
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  auto on = [](double px, double py, double qx, double qy, double rx, double ry) {
    return std::min(px, qx) - 1e-9 <= rx && rx <= std::max(px, qx) + 1e-9 && std::min(py, qy) - 1e-9 <= ry &&
           ry <= std::max(py, qy) + 1e-9;
  };
  return (d1 == 0 && on(ax, ay, bx, by, cx, cy)) || (d2 == 0 && on(ax, ay, bx, by, dx, dy)) ||
         (d3 == 0 && on(cx, cy, dx, dy, ax, ay)) || (d4 == 0 && on(cx, cy, dx, dy, bx, by));
}

// Every extension line starts just off what it measures and runs through
// no part: its start (the end away from its dimension line) lies within
// 0.06 in of the part's lines, it crosses no outline, and where it lies on a
// nozzle's centre line it continues that line; it crosses no dimension's
// line but at that dimension's end. No leader crosses an extension line or a
// dimension.
TEST_P(TemplateLayout, ExtensionLinesStartAtWhatTheyMeasureAndLeadersCrossNone) {
  const TemplateCase& c = GetParam();
  const Int16 err = LoadCase(drawing_, sink_, c);
  ASSERT_EQ(err, 0) << c.file;
  FillLongest();
  const DrawingModelRec& m = drawing_.DrawingModel;
  const double s = m.DrawingHeader.Scale;
  const double near = 0.06 * s;
  auto is_extension = [&](const LineEntity& l) { return l.Layer == 2; };
  auto is_part = [&](const LineEntity& l) { return l.Layer == 0 || l.Layer == 1; };
  for (int k = 1; k <= m.Lines.Count; ++k) {
    const LineEntity& l = m.Lines(k);
    if (!is_extension(l)) continue;
    // The dimension point it passes through nearest one of its ends (it
    // ends just beyond that dimension's line): its other end is its start.
    double sx = 0, sy = 0, ex = 0, ey = 0, best = 1e9;
    bool found = false;
    for (int d = 1; d <= m.LinearDims.Count; ++d) {
      const LinearDimEntity& e = m.LinearDims(d);
      for (const auto& [px, py] : {std::pair<double, double>{e.X1, e.Y1}, {e.X2, e.Y2}}) {
        if (PointToSegment(px, py, l.X1, l.Y1, l.X2, l.Y2) > 1e-3 * s) continue;
        const double d1 = std::hypot(l.X1 - px, l.Y1 - py), d2 = std::hypot(l.X2 - px, l.Y2 - py);
        if (std::min(d1, d2) >= best) continue;
        best = std::min(d1, d2);
        found = true;
        sx = d1 < d2 ? l.X2 : l.X1;
        sy = d1 < d2 ? l.Y2 : l.Y1;
        ex = d1 < d2 ? l.X1 : l.X2;
        ey = d1 < d2 ? l.Y1 : l.Y2;
      }
    }
    ASSERT_TRUE(found) << c.file << ": line " << k << " on the dimension layer serves no dimension";
    // It meets the line of no dimension it does not end at: the shorter of
    // two parallel dimensions stands inner.
    for (int d = 1; d <= m.LinearDims.Count; ++d) {
      const LinearDimEntity& e = m.LinearDims(d);
      if (PointToSegment(e.X1, e.Y1, l.X1, l.Y1, l.X2, l.Y2) <= 1e-3 * s ||
          PointToSegment(e.X2, e.Y2, l.X1, l.Y1, l.X2, l.Y2) <= 1e-3 * s)
        continue;
      EXPECT_FALSE(SegmentsMeet(l.X1, l.Y1, l.X2, l.Y2, e.X1, e.Y1, e.X2, e.Y2))
          << c.file << ": extension line " << k << " crosses the line of dimension " << d << " ("
          << platform::Trim(e.Text.Str()) << ")";
    }
    double nearest = 1e9, centre_gap = -1;
    int centre = 0;
    for (int j = 1; j <= m.Lines.Count; ++j) {
      const LineEntity& o = m.Lines(j);
      if (!is_part(o)) continue;
      nearest = std::min(nearest, PointToSegment(sx, sy, o.X1, o.Y1, o.X2, o.Y2));
      if (o.Pen == 1 && o.Layer == 0) {
        EXPECT_FALSE(SegmentsMeet(sx, sy, ex, ey, o.X1, o.Y1, o.X2, o.Y2))
            << c.file << ": extension line " << k << " runs through line " << j;
      }
      // A centre line on the same line: the nearest one is the one the
      // extension line continues.
      const double len = std::hypot(ex - sx, ey - sy);
      const double ux = (ex - sx) / len, uy = (ey - sy) / len;
      auto across = [&](double x, double y) { return std::fabs((x - sx) * uy - (y - sy) * ux); };
      if (o.Pen == 3 && across(o.X1, o.Y1) < 1e-3 && across(o.X2, o.Y2) < 1e-3) {
        const double a = (o.X1 - sx) * ux + (o.Y1 - sy) * uy, b = (o.X2 - sx) * ux + (o.Y2 - sy) * uy;
        const double gap = std::max({std::min(a, b) - len, 0.0, -std::max(a, b)});
        if (centre_gap < 0 || gap < centre_gap) {
          centre_gap = gap;
          centre = j;
        }
      }
    }
    EXPECT_LE(nearest, near) << c.file << ": extension line " << k << " starts " << Inches(nearest / s)
                             << " in off the part";
    EXPECT_LE(centre_gap, near) << c.file << ": extension line " << k << " stops " << Inches(centre_gap / s)
                                << " in short of the centre line it continues (line " << centre << ")";
  }
  // Leaders against extension lines and the dimensions' lines and arrows.
  std::vector<DimensionStroke> dimension_strokes;
  target_.MonoPrint = -1;
  const std::vector<DrawnText> texts = Texts(&dimension_strokes);
  target_.MonoPrint = 0;
  for (int k = 1; k <= m.Leaders.Count; ++k) {
    const auto& e = m.Leaders(k);
    const double ax = s * e.X1 + e.BaseX, ay = s * e.Y1 + e.BaseY, bx = s * e.X2 + e.BaseX, by = s * e.Y2 + e.BaseY;
    for (int j = 1; j <= m.Lines.Count; ++j) {
      const LineEntity& o = m.Lines(j);
      if (is_extension(o)) {
        EXPECT_FALSE(SegmentsMeet(ax, ay, bx, by, o.X1, o.Y1, o.X2, o.Y2))
            << c.file << ": leader " << k << " crosses extension line " << j;
      }
    }
    for (const DimensionStroke& d : dimension_strokes)
      EXPECT_FALSE(SegmentsMeet(ax, ay, bx, by, d.x1, d.y1, d.x2, d.y2))
          << c.file << ": leader " << k << " crosses the line of " << d.owner;
  }
}

INSTANTIATE_TEST_SUITE_P(All, TemplateLayout, ::testing::ValuesIn(Templates()), CaseName);

// The horizontal surface condensers, in each alternative of the condensate
// outlet: its face stands below the saddles' base (E more than G), level
// with it (E equal to G, or E left out) or above it (E less than G), a step
// apart that shows where the drawing prints smallest, so that E and G each
// label a span of their own unless they read the same. The saddles are
// found by F (their spacing, on their centre lines): a saddle's base is the
// outline across the foot of its centre line, and its strokes are that base,
// the centre line and the outlines that end on the base. The outlet is found
// by the leader of its texts: its pipe is the vertical outline the leader
// starts on, with its twin, and its flange the outlines across the pipe's
// foot. E measures from the shell axis to the face and G from the axis to the
// saddles' own base, each with an extension line from there (one for both
// where they are level); the pipe, its flange and the room between stand
// clear of every saddle stroke and of every other outline, and no extension
// line crosses them.
class HorizontalCondenser : public drawingtest::DrawingTest,
                            public ::testing::WithParamInterface<std::tuple<const char*, OutletFace>> {};

// The step between the outlet's face and the saddles' base, where the
// drawing prints smallest, when they are not level.
constexpr double kFaceStep = 0.06;

TEST_P(HorizontalCondenser, CondensateOutletFaceStandsAsEAndGSay) {
  const auto [file, face_at] = GetParam();
  const TemplateCase c{file, &kSurface, "", "", static_cast<int>(face_at)};
  ASSERT_EQ(LoadCase(drawing_, sink_, c), 0);
  const std::string what = std::string(file) + " " + FaceName(c.alternative);
  const DrawingModelRec& m = drawing_.DrawingModel;
  const double s = m.DrawingHeader.Scale, tol = 1e-3 * s;
  const double W = s * m.SheetSizes(m.DrawingHeader.SheetSize).Width, H = s * m.SheetSizes(m.DrawingHeader.SheetSize).Height;
  const double printed = std::min(1.0 / s, PrintedInchesPerUnit(file, W, H));
  auto dimension = [&](const std::string& tag) -> const LinearDimEntity* {
    for (int k = 1; k <= m.LinearDims.Count; ++k)
      if (platform::Trim(m.LinearDims(k).Text.Str()) == tag) return &m.LinearDims(k);
    return nullptr;
  };
  const LinearDimEntity* e = dimension("E?");
  const LinearDimEntity* g = dimension("G?");
  const LinearDimEntity* f = dimension("F?");
  ASSERT_TRUE(e && g && f) << what;
  ASSERT_EQ(e->X1, e->X2) << what << ": E is vertical";
  ASSERT_EQ(g->X1, g->X2) << what << ": G is vertical";
  ASSERT_EQ(f->Y1, f->Y2) << what << ": F is horizontal";
  const double e_low = std::min(e->Y1, e->Y2), g_low = std::min(g->Y1, g->Y2);
  EXPECT_NEAR(std::max(e->Y1, e->Y2), std::max(g->Y1, g->Y2), tol) << what << ": E and G from the shell axis";
  auto is_outline = [](const LineEntity& l) { return l.Pen == 1 && l.Layer == 0; };
  auto is_centre = [](const LineEntity& l) { return l.Pen == 3 && l.Layer == 1; };
  auto meets = [](const LineEntity& a, const LineEntity& b) {
    return SegmentsMeet(a.X1, a.Y1, a.X2, a.Y2, b.X1, b.Y1, b.X2, b.Y2);
  };
  auto to_box = [](const LineEntity& l, const Box& b) { return SegmentToBox(l.X1, l.Y1, l.X2, l.Y2, b); };

  // The saddles, on F's end points.
  struct Saddle {
    double base;
    std::vector<int> strokes;
  };
  std::vector<Saddle> saddles;
  for (const double xs : {static_cast<double>(f->X1), static_cast<double>(f->X2)}) {
    int centre = 0;
    double foot = 0;
    for (int k = 1; k <= m.Lines.Count; ++k) {
      const LineEntity& l = m.Lines(k);
      if (is_centre(l) && l.X1 == l.X2 && std::fabs(l.X1 - xs) <= tol) {
        centre = k;
        foot = std::min(l.Y1, l.Y2);
      }
    }
    ASSERT_NE(centre, 0) << what << ": no saddle's centre line at F's end " << xs;
    int base = 0;
    for (int k = 1; k <= m.Lines.Count && base == 0; ++k) {
      const LineEntity& l = m.Lines(k);
      if (is_outline(l) && l.Y1 == l.Y2 && std::fabs(l.Y1 - foot) <= tol && std::min(l.X1, l.X2) < xs &&
          std::max(l.X1, l.X2) > xs)
        base = k;
    }
    ASSERT_NE(base, 0) << what << ": no saddle's base across the foot of its centre line at " << xs;
    Saddle saddle{foot, {centre, base}};
    const LineEntity& b = m.Lines(base);
    for (int k = 1; k <= m.Lines.Count; ++k) {
      const LineEntity& l = m.Lines(k);
      if (k != base && is_outline(l) &&
          (PointToSegment(l.X1, l.Y1, b.X1, b.Y1, b.X2, b.Y2) <= tol ||
           PointToSegment(l.X2, l.Y2, b.X1, b.Y1, b.X2, b.Y2) <= tol))
        saddle.strokes.push_back(k);
    }
    EXPECT_GE(saddle.strokes.size(), 4u) << what << ": the saddle at " << xs << " stands on no legs";
    saddles.push_back(saddle);
  }
  EXPECT_NEAR(saddles[0].base, saddles[1].base, tol) << what << ": the saddles stand on one base";
  const double base = saddles[1].base;

  // The outlet: the leader that ends nearest the "CO?" text starts on its
  // pipe, a vertical outline through that point.
  double tx = 0, ty = 0;
  for (int k = 1; k <= m.Texts.Count; ++k)
    if (platform::Trim(m.Texts(k).Text.Str()) == "CO?") {
      tx = s * m.Texts(k).X + m.Texts(k).BaseX;
      ty = s * m.Texts(k).Y + m.Texts(k).BaseY;
    }
  double lx = 0, ly = 0, best = 1e9;
  for (int k = 1; k <= m.Leaders.Count; ++k) {
    const auto& l = m.Leaders(k);
    const double d = std::hypot(s * l.X2 + l.BaseX - tx, s * l.Y2 + l.BaseY - ty);
    if (d < best) {
      best = d;
      lx = s * l.X1 + l.BaseX;
      ly = s * l.Y1 + l.BaseY;
    }
  }
  int pipe = 0;
  for (int k = 1; k <= m.Lines.Count && pipe == 0; ++k) {
    const LineEntity& l = m.Lines(k);
    if (is_outline(l) && l.X1 == l.X2 && PointToSegment(lx, ly, l.X1, l.Y1, l.X2, l.Y2) <= tol) pipe = k;
  }
  ASSERT_NE(pipe, 0) << what << ": the condensate leader starts on no pipe";
  const LineEntity& p = m.Lines(pipe);
  const double face = std::min(p.Y1, p.Y2), root = std::max(p.Y1, p.Y2);
  int twin = 0;
  for (int k = 1; k <= m.Lines.Count && twin == 0; ++k) {
    const LineEntity& l = m.Lines(k);
    if (k != pipe && is_outline(l) && l.X1 == l.X2 && std::fabs(l.X1 - p.X1) < 0.5 * s &&
        std::fabs(std::min(l.Y1, l.Y2) - face) <= tol && std::fabs(std::max(l.Y1, l.Y2) - root) <= tol)
      twin = k;
  }
  ASSERT_NE(twin, 0) << what << ": the condensate outlet's pipe has one side";
  const LineEntity& q = m.Lines(twin);
  const Box bore{std::min(p.X1, q.X1), face, std::max(p.X1, q.X1), root};
  // The flange: the outlines across the pipe's foot, 0.03 in either side of
  // the face.
  std::vector<int> outlet = {pipe, twin};
  Box flange{1e9, 1e9, -1e9, -1e9};
  for (int k = 1; k <= m.Lines.Count; ++k) {
    const LineEntity& l = m.Lines(k);
    if (!is_outline(l) || k == pipe || k == twin) continue;
    const bool across = std::fabs(l.Y1 - face) <= 0.03 * s + tol && std::fabs(l.Y2 - face) <= 0.03 * s + tol &&
                        std::min(l.X1, l.X2) > bore.x1 - 0.25 * s && std::max(l.X1, l.X2) < bore.x2 + 0.25 * s;
    if (!across) continue;
    outlet.push_back(k);
    flange = {std::min({flange.x1, static_cast<double>(l.X1), static_cast<double>(l.X2)}),
              std::min({flange.y1, static_cast<double>(l.Y1), static_cast<double>(l.Y2)}),
              std::max({flange.x2, static_cast<double>(l.X1), static_cast<double>(l.X2)}),
              std::max({flange.y2, static_cast<double>(l.Y1), static_cast<double>(l.Y2)})};
  }
  ASSERT_GT(outlet.size(), 2u) << what << ": the condensate outlet has no flange";

  // Its face against the saddles' own base, and what E and G measure.
  switch (face_at) {
    case OutletFace::BelowBase:
      EXPECT_GE((base - face) * printed, kFaceStep)
          << what << ": the outlet's face stands " << Inches((base - face) * printed) << " in below the saddles' base";
      break;
    case OutletFace::AtBase:
      EXPECT_NEAR(face, base, tol) << what << ": the outlet's face is not level with the saddles' base";
      break;
    case OutletFace::AboveBase:
      EXPECT_GE((face - base) * printed, kFaceStep)
          << what << ": the outlet's face stands " << Inches((face - base) * printed) << " in above the saddles' base";
      break;
  }
  EXPECT_NEAR(e_low, face, tol) << what << ": E does not measure to the outlet's face";
  EXPECT_NEAR(g_low, base, tol) << what << ": G does not measure to the saddles' base";
  // An extension line from each of their lower ends; one for both where they
  // are level.
  auto extension_through = [&](double x, double y) {
    for (int k = 1; k <= m.Lines.Count; ++k) {
      const LineEntity& l = m.Lines(k);
      if (l.Layer == 2 && l.Y1 == l.Y2 && PointToSegment(x, y, l.X1, l.Y1, l.X2, l.Y2) <= tol) return k;
    }
    return 0;
  };
  const int e_line = extension_through(e->X1, e_low), g_line = extension_through(g->X1, g_low);
  EXPECT_NE(e_line, 0) << what << ": no extension line to E";
  EXPECT_NE(g_line, 0) << what << ": no extension line to G";
  if (face_at == OutletFace::AtBase) {
    EXPECT_EQ(e_line, g_line) << what << ": E and G level, on two extension lines";
  } else {
    EXPECT_NE(e_line, g_line) << what << ": E and G apart, on one extension line";
  }

  // The pipe, the flange and the room between: clear of every saddle
  // stroke, of every other outline but the shell they hang from, and of every
  // extension line.
  for (const Saddle& saddle : saddles)
    for (const int k : saddle.strokes)
      for (const Box& b : {bore, flange}) {
        EXPECT_GE(to_box(m.Lines(k), b) * printed, kLineClearance)
            << what << ": the condensate outlet stands " << Inches(to_box(m.Lines(k), b) * printed)
            << " in from the saddle's line " << k;
      }
  const Box below_root{bore.x1, bore.y1, bore.x2, root - tol};
  for (int k = 1; k <= m.Lines.Count; ++k) {
    const LineEntity& l = m.Lines(k);
    if (std::find(outlet.begin(), outlet.end(), k) != outlet.end()) continue;
    if (is_outline(l)) {
      EXPECT_GT(to_box(l, below_root), 0) << what << ": line " << k << " runs into the condensate outlet's pipe";
      EXPECT_GT(to_box(l, flange), 0) << what << ": line " << k << " runs into the condensate outlet's flange";
    }
    if (l.Layer == 2) {
      EXPECT_GT(to_box(l, bore), 0) << what << ": extension line " << k << " crosses the condensate outlet's pipe";
      for (const int o : outlet)
        EXPECT_FALSE(meets(l, m.Lines(o))) << what << ": extension line " << k << " crosses the outlet's line " << o;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, HorizontalCondenser, ::testing::Combine(::testing::ValuesIn(kHorizontal),
                                                                      ::testing::ValuesIn(kFaces)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, OutletFace>>& info) {
                           const std::string n = std::get<0>(info.param);
                           return n.substr(0, n.find('.')) + "_" + FaceName(static_cast<int>(std::get<1>(info.param)));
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
  const Int16 err = ReadDrawingFile(drawing_.DrawingModel, std::filesystem::path(KESTROVA_PGMFILES_DIR) / "ZUVA.CAD", 0, sink_);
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
