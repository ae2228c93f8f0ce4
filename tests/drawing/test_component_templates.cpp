// The shipped drawing templates: each loads whole, carries exactly the
// placeholders its preparer fills (outline dimensions as text-only linear
// dimensions, connections and the description as texts), uses only pens,
// layers and text origins of their tables, and keeps every entity on its
// sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "drawing/drawing_file.h"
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
  Int16 err = -1;
  ReadDrawingFile(std::filesystem::path(KESTROVA_PGMFILES_DIR) / c.file, 0, err);
  ASSERT_EQ(err, 0) << c.file;
  EXPECT_TRUE(sink_.messages.empty());
  const DrawingModelRec& m = DrawingModel;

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
  Int16 err = -1;
  ReadDrawingFile(std::filesystem::path(KESTROVA_PGMFILES_DIR) / "ZUVA.CAD", 0, err);
  ASSERT_EQ(err, 0);
  for (int i = 1; i <= 6; ++i) ReplaceDrawingText("?" + std::to_string(i), "LINE " + std::to_string(i));
  const DrawingModelRec& m = DrawingModel;
  for (int k = 1; k <= m.Texts.Count; ++k) {
    const std::string t = platform::Trim(m.Texts(k).Text.Str());
    EXPECT_FALSE(IsPlaceholder(t)) << t;
  }
  for (int k = 1; k <= m.LinearDims.Count; ++k) EXPECT_FALSE(IsPlaceholder(platform::Trim(m.LinearDims(k).Text.Str())));
}

}  // namespace
