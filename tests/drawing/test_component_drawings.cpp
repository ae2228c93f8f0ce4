// The component drawing preparers on the shipped templates, with design
// results set by hand: the template each condenser takes, the three written
// forms, "NPT" and "150#RF", the barometric description, entries with
// nothing designed behind them, and a missing template.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "../common/scratch_folder.h"
#include "design/condenser_design.h"
#include "design/design_model.h"
#include "design/lrvp_catalog.h"
#include "drawing/component_drawings.h"
#include "drawing/dimensions.h"
#include "drawing/drawing_file.h"
#include "drawing_fixture.h"
#include "jetui/component_names.h"
#include "jetui/jet_document.h"
#include "jetui/results_display.h"
#include "platform/message_sink.h"
#include "platform/program_paths.h"

namespace {

using namespace drawing;
namespace fs = std::filesystem;

// Where each placeholder of a template stands: (true: a dimension, index).
using Places = std::multimap<std::string, std::pair<bool, int>>;

// Loads the template into `m`, with its alternative `alternative` kept (a
// horizontal condenser's, by where its condensate outlet ends).
Places PlacesOf(DrawingModelRec& m, const std::string& file, OutletFace alternative = {}) {
  platform::RecordingSink sink;
  const Int16 err = ReadDrawingFile(m, fs::path(KESTROVA_PGMFILES_DIR) / file, 0, sink);
  EXPECT_EQ(err, 0) << file;
  if (alternative != OutletFace{}) KeepTemplateAlternative(m, static_cast<int>(alternative));
  Places p;
  for (int k = 1; k <= m.LinearDims.Count; ++k) p.insert({platform::Trim(m.LinearDims(k).Text.Str()), {true, k}});
  for (int k = 1; k <= m.Texts.Count; ++k) p.insert({platform::Trim(m.Texts(k).Text.Str()), {false, k}});
  return p;
}

class ComponentDrawing : public drawingtest::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    platform::SetProgramFolders(fs::path(KESTROVA_PGMFILES_DIR).parent_path(), {});
    doc_.Design().StageRes.Clear();
    doc_.Design().CondRes.Clear();
    doc_.Design().LRVPRes.Clear();
    design::ClearCondDesignStatus(doc_.Design());
    doc_.Design().VerticalCondenser = 0;
    doc_.Design().DesignWindow = {};
    doc_.Design().DesignWindow.OptionUnits = 0;
    doc_.Design().DesignWindow.cmboInletHead = 0;
    doc_.Design().DesignWindow.cmboReturnHead = 0;
    // Stage 2 an ejector, slot 2 a condenser (its E, 14 in, less than its G,
    // 16 in), the pump catalogue's row 7 (package A 56 in, C 19 in, W 17 in,
    // seal liquid connection 3/4 in).
    const float stage[][2] = {{8, 24}, {9, 7.5f}, {10, 30.25f}, {45, 6}, {47, 4}, {53, 2}};
    for (const auto& [col, v] : stage) doc_.Design().StageRes(2, static_cast<int>(col)) = v;
    for (int i = 0; i < 7; ++i) doc_.Design().CondRes(2, 17 + i) = 10.0f + static_cast<float>(i);
    const float cond[][2] = {{24, 8}, {25, 3}, {26, 1.5f}, {27, 6}, {79, 24}, {103, 2},
                             {99, 10}, {100, 4}, {101, 5}, {102, 8},
                             {152, 30}, {153, 20}, {154, 60}, {155, 24}, {157, 120}, {158, 18}};
    for (const auto& [col, v] : cond) doc_.Design().CondRes(2, static_cast<int>(col)) = v;
    doc_.Design().LRVPRes(1, 1) = 7;
    doc_.StageModel(2) = "4B";
    doc_.StageModel(1) = "LR-300";
    doc_.CondenserModel(2) = "24x8BEM";
  }

  // The texts of a template's placeholders after `prepare`: each
  // placeholder's value where it stood (every place, in order) in the
  // alternative the preparer keeps.
  template <typename F>
  std::map<std::string, std::vector<std::string>> Filled(const std::string& file, F prepare,
                                                         OutletFace alternative = {}) {
    const Places places = PlacesOf(drawing_.DrawingModel, file, alternative);
    EXPECT_EQ(prepare(), 0);
    std::map<std::string, std::vector<std::string>> out;
    const DrawingModelRec& m = drawing_.DrawingModel;
    for (const auto& [tag, where] : places) {
      if (tag.empty() || (tag.back() != '?' && tag != "NPT")) continue;
      out[tag].push_back(platform::Trim(where.first ? m.LinearDims(where.second).Text.Str()
                                                    : m.Texts(where.second).Text.Str()));
    }
    return out;
  }
  static std::string One(const std::map<std::string, std::vector<std::string>>& f, const std::string& tag) {
    auto it = f.find(tag);
    return it == f.end() || it->second.empty() ? "<absent>" : it->second.front();
  }

  jetui::JetDocument doc_;
};

TEST(SurfaceCondenserTemplate, TwelveChoicesByHeadsPassesAndOrientation) {
  struct Case { bool vertical; const char* front; const char* rear; float passes; const char* file; };
  const Case cases[] = {
      {false, "B", "M", 2, "NBEME.CAD"}, {false, "B", "M", 1, "NBEMO.CAD"}, {false, "A", "L", 4, "NAELE.CAD"},
      {false, "A", "L", 3, "NAELO.CAD"}, {false, "A", "M", 2, "NAEME.CAD"}, {false, "A", "M", 1, "NAEMO.CAD"},
      {false, "B", "L", 6, "NBELE.CAD"}, {false, "B", "L", 5, "NBELO.CAD"}, {true, "B", "M", 1, "VBEM.CAD"},
      {true, "A", "L", 2, "VAEL.CAD"},   {true, "A", "M", 3, "VAEM.CAD"},   {true, "B", "L", 4, "VBEL.CAD"},
      // Passes are rounded, halves to even: 2.5 gives 2, 3.5 gives 4.
      {false, "B", "M", 2.5f, "NBEME.CAD"}, {false, "B", "M", 3.5f, "NBEME.CAD"}, {false, "B", "M", 1.4f, "NBEMO.CAD"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SurfaceCondenserTemplate(c.front, c.rear, c.passes, c.vertical), c.file)
        << c.front << c.rear << " " << c.passes << (c.vertical ? " vertical" : "");
}

TEST_F(ComponentDrawing, SurfaceCondenserLoadsTheTemplateOfTheInputHeads) {
  // A channel inlet head, a bonnet return head and 1 pass: NAEMO.CAD.
  doc_.Design().DesignWindow.cmboInletHead = 1;
  doc_.Design().CondRes(2, 103) = 1;
  PlacesOf(drawing_.DrawingModel, "NAEMO.CAD", OutletFace::AboveBase);
  const DrawingModelRec expected = drawing_.DrawingModel;
  ResetDrawingModel(drawing_.DrawingModel);
  FillSheetSizes(drawing_.DrawingModel);
  ASSERT_EQ(PrepareSurfaceCondenserDrawing(drawing_.DrawingModel, doc_, 2, sink_), 0);
  ASSERT_EQ(drawing_.DrawingModel.Lines.Count, expected.Lines.Count);
  for (int k = 1; k <= expected.Lines.Count; ++k) EXPECT_EQ(drawing_.DrawingModel.Lines(k), expected.Lines(k)) << k;
  doc_.Design().VerticalCondenser = 1;
  doc_.Design().DesignWindow.cmboReturnHead = 1;
  const auto f = Filled("VAEL.CAD", [this] { return PrepareSurfaceCondenserDrawing(drawing_.DrawingModel, doc_, 2, sink_); });
  EXPECT_EQ(One(f, "DESCRIPTION?"), "24x8BEM");
}

TEST_F(ComponentDrawing, EjectorTextsInBothUnitSystems) {
  struct Case { Int16 metric; const char* a; const char* b; const char* c; };
  const Case cases[] = {{0, "2'-0\"", "7 1/2\"", "2'-6 1/4\""}, {-1, "2'-0\"", "7 1/2\"", "2'-6 1/4\""},
                        {2, "2'-0\"", "7 1/2\"", "2'-6 1/4\""}, {1, "610mm", "190mm", "768mm"}};
  for (const Case& c : cases) {
    const auto f = Filled("NJET.CAD", [&] { return PrepareJetDrawing(drawing_.DrawingModel, doc_, 2, c.metric, sink_); });
    EXPECT_EQ(One(f, "A?"), c.a) << c.metric;
    EXPECT_EQ(One(f, "B?"), c.b) << c.metric;
    EXPECT_EQ(One(f, "C?"), c.c) << c.metric;
    // Connection sizes stay pipe sizes in inches.
    EXPECT_EQ(One(f, "SUCTION?"), "6\"") << c.metric;
    EXPECT_EQ(One(f, "DISCHARGE?"), "4\"") << c.metric;
    EXPECT_EQ(One(f, "MOTIVE?"), "2\"") << c.metric;
    EXPECT_EQ(One(f, "DESCRIPTION?"), "4B");
  }
}

TEST_F(ComponentDrawing, NptBecomesFlangedAboveTwoInches) {
  struct Case { float size; const char* text; };
  for (const Case& c : {Case{2.0f, "NPT"}, Case{2.5f, "150#RF"}, Case{1.0f, "NPT"}}) {
    doc_.Design().StageRes(2, 53) = c.size;
    doc_.Design().CondRes(2, 26) = c.size;
    for (const auto& f : {Filled("NJET.CAD", [this] { return PrepareJetDrawing(drawing_.DrawingModel, doc_, 2, 0, sink_); }),
                          Filled("NBEME.CAD", [this] { return PrepareSurfaceCondenserDrawing(drawing_.DrawingModel, doc_, 2, sink_); },
                                 OutletFace::AboveBase)}) {
      ASSERT_FALSE(f.at("NPT").empty());
      for (const std::string& t : f.at("NPT")) EXPECT_EQ(t, c.text) << c.size;
    }
  }
}

TEST_F(ComponentDrawing, MetricLengthsAreWholeMillimetresRoundedHalvesToEven) {
  struct Case { float inches; const char* text; };
  const Case cases[] = {{24, "610mm"}, {2.5f, "64mm"}, {7.5f, "190mm"}, {0, "0mm"},
                        {-1, "-25mm"}, {2000, "50800mm"}, {100000, "2540000mm"}};
  for (const Case& c : cases) EXPECT_EQ(MetricLengthText(c.inches), c.text) << c.inches;
  EXPECT_EQ(MetricLengthText(std::nullopt), "");
  EXPECT_EQ(MetricLengthText(1e30f), "");
}

TEST_F(ComponentDrawing, SurfaceCondenserMetricOutlineInchConnectionsAndOneWaterSize) {
  doc_.Design().DesignWindow.OptionUnits = 1;
  const auto f = Filled("NBEME.CAD", [this] { return PrepareSurfaceCondenserDrawing(drawing_.DrawingModel, doc_, 2, sink_); },
                        OutletFace::AboveBase);
  const char* const dims[] = {"254mm", "279mm", "305mm", "330mm", "356mm", "381mm", "406mm"};
  const char* const tags[] = {"A?", "B?", "C?", "D?", "E?", "F?", "G?"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(One(f, tags[i]), dims[i]) << tags[i];
  EXPECT_EQ(One(f, "VI?"), "8\"");
  EXPECT_EQ(One(f, "VO?"), "3\"");
  EXPECT_EQ(One(f, "CO?"), "1 1/2\"");
  EXPECT_EQ(One(f, "WI?"), "6\"");
  EXPECT_EQ(One(f, "WO?"), One(f, "WI?"));
}

// E and G as written on the drawing choose where the horizontal condenser's
// condensate outlet ends, so that each labels a span of its own unless the
// two read the same: E more than G below the saddles' base, E longer than G;
// the same text, or E left out, at the base, one span; E less than G above
// it, E shorter. A dimension of length 0 is left out with the extension lines
// that serve it alone; a line it shares with a dimension that shows stays. E
// left out shares the line from the outlet's flange with G and the one from
// the shell axis with D and G: it takes no line along. Only with G at 0 too
// does the flange's line go (and with G at 0 below E, G's own line); the
// axis's stays for D.
TEST_F(ComponentDrawing, EAndGPlaceTheCondensateOutletAndALengthOf0TakesItsLinesAlong) {
  using enum OutletFace;
  struct Case { float e, g; int units; OutletFace face; bool e_shown, g_shown; int removed; };
  const Case cases[] = {
      {17, 10, 0, BelowBase, true, true, 0},   {22, 17, 1, BelowBase, true, true, 0},
      {22, 22, 0, AtBase, true, true, 0},      {22, 22, 1, AtBase, true, true, 0},
      {22.01f, 22, 0, BelowBase, true, true, 0},  // 1'-10.01" and 1'-10"
      {22.01f, 22, 1, AtBase, true, true, 0},     // both 559mm
      {12, 17, 0, AboveBase, true, true, 0},   {0.25f, 9, 1, AboveBase, true, true, 0},  // 6mm
      {0, 9, 0, AtBase, false, true, 0},       {0, 9, 1, AtBase, false, true, 0},
      {4, 0, 0, BelowBase, true, false, 1},    {0, 0, 0, AtBase, false, false, 1},
      {0, 0, 1, AtBase, false, false, 1},
  };
  for (const Case& c : cases) {
    doc_.Design().CondRes(2, 21) = c.e;
    doc_.Design().CondRes(2, 23) = c.g;
    doc_.Design().DesignWindow.OptionUnits = c.units;
    const Places places = PlacesOf(drawing_.DrawingModel, "NBEME.CAD", c.face);
    const DrawingModelRec expected = drawing_.DrawingModel;
    ASSERT_EQ(PrepareSurfaceCondenserDrawing(drawing_.DrawingModel, doc_, 2, sink_), 0);
    const DrawingModelRec& m = drawing_.DrawingModel;
    const std::string row = std::to_string(c.e) + " " + std::to_string(c.g) + " " + std::to_string(c.units);
    EXPECT_EQ(expected.Lines.Count - m.Lines.Count, c.removed) << row;
    ASSERT_EQ(m.LinearDims.Count, expected.LinearDims.Count) << row;
    const int ke = places.find("E?")->second.second, kg = places.find("G?")->second.second;
    const LinearDimEntity& e = m.LinearDims(ke);
    const LinearDimEntity& g = m.LinearDims(kg);
    // The alternative kept: E and G where that alternative draws them.
    for (const int k : {ke, kg}) {
      const LinearDimEntity& x = expected.LinearDims(k);
      EXPECT_TRUE(m.LinearDims(k).X1 == x.X1 && m.LinearDims(k).Y1 == x.Y1 && m.LinearDims(k).X2 == x.X2 &&
                  m.LinearDims(k).Y2 == x.Y2)
          << row << ": dimension " << k << " not where the outlet's alternative " << static_cast<int>(c.face)
          << " draws it";
    }
    const float e_span = std::fabs(e.Y2 - e.Y1), g_span = std::fabs(g.Y2 - g.Y1);
    EXPECT_EQ(e_span > g_span, c.face == BelowBase) << row;
    EXPECT_EQ(e_span == g_span, c.face == AtBase) << row;
    EXPECT_EQ(LinearDimShown(e), c.e_shown) << row;
    EXPECT_EQ(LinearDimShown(g), c.g_shown) << row;
    // Lines through E's end points: at its foot E's own, or, level with G,
    // the outlet flange's while E or G shows; at the shell axis always one.
    auto through = [&](float x, float y) {
      int n = 0;
      for (int k = 1; k <= m.Lines.Count; ++k) {
        const LineEntity& l = m.Lines(k);
        if (l.Pen == e.Pen && l.Layer == e.Layer && l.Y1 == l.Y2 && l.Y1 == y && std::min(l.X1, l.X2) < x &&
            std::max(l.X1, l.X2) > x)
          ++n;
      }
      return n;
    };
    EXPECT_EQ(through(e.X1, std::min(e.Y1, e.Y2)), c.e_shown || (c.face == AtBase && c.g_shown) ? 1 : 0) << row;
    EXPECT_EQ(through(e.X1, std::max(e.Y1, e.Y2)), 1) << row;
  }
}

TEST_F(ComponentDrawing, BarometricCondenserDescriptionAndNoNptOrE) {
  const auto f = Filled("NBARO.CAD", [this] { return PrepareBarometricCondenserDrawing(drawing_.DrawingModel, doc_, 2, sink_); });
  EXPECT_EQ(One(f, "DESCRIPTION?"), "24 MM");
  EXPECT_EQ(One(f, "A?"), "2'-6\"");
  EXPECT_EQ(One(f, "F?"), "10'-0\"");
  EXPECT_EQ(One(f, "WO?"), "8\"");
  EXPECT_EQ(f.count("E?"), 0u);
  EXPECT_EQ(f.count("NPT"), 0u);
  doc_.Design().CondRes(2, 79) = 12.5f;
  doc_.Design().DesignWindow.OptionUnits = 1;
  const auto g = Filled("NBARO.CAD", [this] { return PrepareBarometricCondenserDrawing(drawing_.DrawingModel, doc_, 2, sink_); });
  EXPECT_EQ(One(g, "DESCRIPTION?"), "12.5 MM");
  EXPECT_EQ(One(g, "A?"), "762mm");
  EXPECT_EQ(One(g, "VI?"), "10\"");
}

TEST_F(ComponentDrawing, PumpSealAndConnectionsStayInchesInMetric) {
  doc_.Design().DesignWindow.OptionUnits = 1;
  const auto f = Filled("NLRVP.CAD", [this] { return PrepareLRVPDrawing(drawing_.DrawingModel, doc_, 2, sink_); });
  EXPECT_EQ(One(f, "A?"), "1422mm");  // 1422.4
  EXPECT_EQ(One(f, "C?"), "483mm");   // 482.6
  EXPECT_EQ(One(f, "W?"), "432mm");   // 431.8
  EXPECT_EQ(One(f, "SLC?"), "3/4\"");
  // Length mode, not pipe size: 24 in of suction would read in feet.
  EXPECT_EQ(One(f, "VI?"), "6\"");
  EXPECT_EQ(One(f, "VO?"), "4\"");
  EXPECT_EQ(One(f, "DESCRIPTION?"), "4B");
}

// Entries without a design behind them open with empty texts where values
// are missing; the pump's dimension table is never read outside its rows.
TEST_F(ComponentDrawing, NothingDesignedLeavesEmptyTexts) {
  for (float pump : {0.0f, -3.0f, 90.0f, 0.4f, 1e9f}) {
    doc_.Design().LRVPRes(1, 1) = pump;
    const auto f = Filled("NLRVP.CAD", [this] { return PrepareLRVPDrawing(drawing_.DrawingModel, doc_, 1, sink_); });
    for (const char* tag : {"A?", "C?", "W?", "SLC?"}) EXPECT_EQ(One(f, tag), "") << tag << " pump " << pump;
    EXPECT_EQ(One(f, "DESCRIPTION?"), "LR-300");
  }
}

// A condenser slot with nothing designed draws no outline without figures:
// of its template only the sheet border and the title block stay, its
// description and the text across the sheet saying "Not designed".
TEST_F(ComponentDrawing, ACondenserWithNothingDesignedSaysSo) {
  doc_.CondenserModel(2) = jetui::kNotDesigned;
  const std::pair<const char*, std::function<Int16()>> kinds[] = {
      {"surface", [this] { return PrepareSurfaceCondenserDrawing(drawing_.DrawingModel, doc_, 2, sink_); }},
      {"barometric", [this] { return PrepareBarometricCondenserDrawing(drawing_.DrawingModel, doc_, 2, sink_); }}};
  for (const auto status : {design::kCondNothingCondenses, design::kCondErrorTrap, design::kCondWaterInput}) {
    doc_.Design().CondDesignStatus(2) = status;
    for (const auto& [kind, prepare] : kinds) {
      SCOPED_TRACE(std::string(kind) + " " + std::to_string(status));
      ASSERT_EQ(prepare(), 0);
      const DrawingModelRec& m = drawing_.DrawingModel;
      EXPECT_GT(m.Lines.Count, 0);  // the title block
      EXPECT_EQ(m.LinearDims.Count, 0);
      EXPECT_EQ(m.Leaders.Count, 0);
      for (int k = 1; k <= m.Lines.Count; ++k) EXPECT_GE(m.Lines(k).Layer, 4) << k;
      std::vector<std::string> texts;
      for (int k = 1; k <= m.Texts.Count; ++k) texts.push_back(platform::Trim(m.Texts(k).Text.Str()));
      EXPECT_EQ(std::count(texts.begin(), texts.end(), "Not designed"), 2) << ::testing::PrintToString(texts);
      EXPECT_EQ(std::count(texts.begin(), texts.end(), "PRELIMINARY DRAWING"), 1);
      for (const std::string& t : texts) EXPECT_NE(t.back(), '?') << t;
    }
  }
}

// A condenser beyond the size limit is drawn with its connections (and a
// shell-and-tube unit with its passes' template), its designation "Over
// size limit", and no outline dimensions, nor their extension lines: there
// is no shell of its size.
TEST_F(ComponentDrawing, ACondenserBeyondTheSizeLimitHasItsConnectionsAndNoOutline) {
  doc_.Design().CondDesignStatus(2) = design::kCondSizeLimit;
  doc_.CondenserModel(2) = jetui::kBeyondSizeLimit;
  doc_.Design().CondRes(2, 79) = 0;
  PlacesOf(drawing_.DrawingModel, "NBEME.CAD", OutletFace::AtBase);
  const int lines = drawing_.DrawingModel.Lines.Count;
  const auto s = Filled("NBEME.CAD", [this] { return PrepareSurfaceCondenserDrawing(drawing_.DrawingModel, doc_, 2, sink_); },
                        OutletFace::AtBase);
  EXPECT_EQ(drawing_.DrawingModel.LinearDims.Count, 0);
  EXPECT_LT(drawing_.DrawingModel.Lines.Count, lines);  // the extension lines
  EXPECT_GT(drawing_.DrawingModel.Lines.Count, lines / 2);  // the outline stays
  EXPECT_EQ(One(s, "VI?"), "8\"");
  EXPECT_EQ(One(s, "VO?"), "3\"");
  EXPECT_EQ(One(s, "CO?"), "1 1/2\"");
  EXPECT_EQ(One(s, "WI?"), "6\"");
  EXPECT_EQ(One(s, "DESCRIPTION?"), "Over size limit");
  const auto b = Filled("NBARO.CAD", [this] { return PrepareBarometricCondenserDrawing(drawing_.DrawingModel, doc_, 2, sink_); });
  EXPECT_EQ(drawing_.DrawingModel.LinearDims.Count, 0);
  EXPECT_EQ(One(b, "VI?"), "10\"");
  EXPECT_EQ(One(b, "WO?"), "8\"");
  EXPECT_EQ(One(b, "DESCRIPTION?"), "Over size limit");
}

TEST_F(ComponentDrawing, MissingTemplateReportsItsLoadStatusAndLeavesNoDrawing) {
  ASSERT_EQ(PrepareJetDrawing(drawing_.DrawingModel, doc_, 2, 0, sink_), 0);
  ASSERT_GT(drawing_.DrawingModel.Lines.Count, 0);
  const fs::path empty = fixture::ScratchPath("no_templates");
  fs::create_directories(empty / "pgmfiles");
  platform::SetProgramFolders(empty, {});
  sink_.messages.clear();
  EXPECT_EQ(PrepareBarometricCondenserDrawing(drawing_.DrawingModel, doc_, 2, sink_), 1);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_NE(sink_.messages[0].text.find("NBARO.CAD"), std::string::npos);
  EXPECT_EQ(drawing_.DrawingModel.Lines.Count, 0);
  EXPECT_EQ(drawing_.DrawingModel.Texts.Count, 0);
  EXPECT_EQ(PrepareComponentDrawing(drawing_.DrawingModel, doc_, 5, 1, 0, sink_), 1);
}

}  // namespace
