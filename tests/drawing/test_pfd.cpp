// The process flow diagram: the symbol file and its damaged forms, the
// components of a design in flow order, the layout with its label rules and
// units, the title block, and the print on the recording page device.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "../common/scratch_folder.h"
#include "drawing/drawing_model.h"
#include "drawing/pfd.h"
#include "drawing/print_drawing.h"
#include "drawing/render.h"
#include "drawing_fixture.h"
#include "platform/page_device.h"
#include "platform/installation_texts.h"

namespace drawingtest {
namespace {

using namespace drawing;

std::string ShippedFile() { return ReadAll(std::filesystem::path(KESTROVA_PGMFILES_DIR) / "PFD.DTA"); }

std::string Replace(std::string s, const std::string& from, const std::string& to) {
  const auto at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

// A design with distinct values everywhere, so that each value shows where
// it came from.
PFDDesign TwoStages() {
  PFDDesign d;
  d.NStages = 2;
  d.MotivePressure = 150;
  d.MotiveTemp = 0;
  d.CoolingWaterTemp = 85;
  for (int s = 1; s <= 4; ++s) {
    auto& st = d.Stages[static_cast<std::size_t>(s)];
    st.Model = std::to_string(s) + "A";
    st.MotiveFlow = 100.0f * s;
    st.SuctionPressure = 10.0f * s;
    st.SuctionTemp = 70.0f + s;
    st.DischargePressure = 20.0f * s;
    st.DischargeTemp = 200.0f + s;
  }
  for (int c = 1; c <= 3; ++c) {
    auto& cn = d.Condensers[static_cast<std::size_t>(c)];
    cn.Model = "C" + std::to_string(c);
    cn.WaterFlow = 50.0f * c;
    cn.WaterIn = 85;
    cn.WaterOut = 95.0f + c;
    cn.PressureDrop = 2.5f + c;
    cn.InletPressure = 30.0f + c;
    cn.InletTemp = 110.0f + c;
    cn.OutletPressure = 29.0f;
    cn.OutletTemp = 99.0f;
  }
  d.Condensers[1].Present = true;
  d.Condensers[2].Present = true;
  d.PumpSuctionTemp = 105;
  d.PumpDischargeTemp = 98;
  d.PumpSealWaterFlow = 12;
  d.TotalMotiveSteam = 1234;
  d.TotalCoolingWater = 456;
  d.FileTitle = "  CASE1.JET ";
  d.PrintDate = "Dec 14, 2026";
  return d;
}

class ProcessFlowDiagram : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    ASSERT_TRUE(ParsePFDData(ShippedFile(), templates_));
  }

  // Lays out from the test's templates and, when there is a diagram, draws
  // it on the recording device and ends the job there, as the printout does;
  // false when there was nothing to print or the job failed at its end.
  bool Print(const PFDDesign& d) { return PrintFrom(templates_, d); }
  // The same from templates of the caller's.
  bool PrintFrom(const PFDTemplatesRec& templates, const PFDDesign& d) {
    if (!BuildPFD(templates, drawing_, components_, d)) return false;
    DrawPFD(drawing_, d, installation_, page_);
    return page_.EndDoc();
  }

  // The labels of each symbol in order, from the texts of the model.
  std::vector<std::vector<std::string>> SymbolLabels() const {
    std::vector<std::vector<std::string>> out;
    int t = 1;
    for (int i = 1; i <= components_.PFDCount; ++i) {
      const int kind = components_.PFDKind[static_cast<std::size_t>(i)];
      const int n = kind == 2 ? 10 : 8;
      std::vector<std::string> labels;
      for (int k = 0; k < n; ++k) labels.push_back(drawing_.DrawingModel.Texts(t++).Text.TrimmedRight());
      out.push_back(labels);
    }
    return out;
  }
  std::string TextFromEnd(int back) const {
    return drawing_.DrawingModel.Texts(drawing_.DrawingModel.Texts.Count - back).Text.TrimmedRight();
  }

  PFDTemplatesRec templates_;
  platform::RecordingDevice page_;
  PFDComponentsRec components_;
  // The texts of the title block: those an installation starts with.
  platform::InstallationTexts installation_;
};

TEST_F(ProcessFlowDiagram, TheShippedFileHoldsTheThreeSymbols) {
  EXPECT_TRUE(templates_.Valid);
  EXPECT_EQ(templates_.Jet.LineCount, 16);
  EXPECT_EQ(templates_.Jet.TextCount, 8);
  EXPECT_EQ(templates_.Condenser.LineCount, 22);
  EXPECT_EQ(templates_.Condenser.ArcCount, 2);
  EXPECT_EQ(templates_.Condenser.TextCount, 10);
  EXPECT_EQ(templates_.Pump.LineCount, 20);
  EXPECT_EQ(templates_.Pump.ArcCount, 2);
  EXPECT_EQ(templates_.Pump.TextCount, 8);
  // Neighbours join: each symbol's flow line runs one pitch (1.1875 in).
  for (const PFDSymbol* s : {&templates_.Jet, &templates_.Condenser, &templates_.Pump}) {
    double x_min = 1e9, x_max = -1e9;
    for (int i = 0; i < s->LineCount; ++i) {
      const PFDLineRec& l = s->Lines[static_cast<std::size_t>(i)];
      x_min = std::min({x_min, l.X1, l.X2});
      x_max = std::max({x_max, l.X1, l.X2});
    }
    EXPECT_NEAR(x_max - x_min, 1.1875, 1e-9) << s->LineCount;
  }
}

// The labels of one symbol that can show stand apart (a label's ink, with
// its descenders, is 1.33 heights deep, so base lines 1.7 heights apart
// leave a gap) and within the pitch its flow line spans. The condenser's
// sixth, the condensate temperature, never shows: the component list always
// gives it as 0.
TEST_F(ProcessFlowDiagram, LabelsOfASymbolStandApartWithinItsPitch) {
  for (const PFDSymbol* s : {&templates_.Jet, &templates_.Condenser, &templates_.Pump}) {
    double inlet = 1e9;
    for (int i = 0; i < s->LineCount; ++i) inlet = std::min({inlet, s->Lines[static_cast<std::size_t>(i)].X1,
                                                             s->Lines[static_cast<std::size_t>(i)].X2});
    std::vector<double> xs;
    for (int i = 0; i < s->TextCount; ++i) {
      const PFDTextRec& t = s->Texts[static_cast<std::size_t>(i)];
      EXPECT_DOUBLE_EQ(t.Angle, 90);
      if (s == &templates_.Condenser && i == 5) continue;
      xs.push_back(t.BaseX);
    }
    std::sort(xs.begin(), xs.end());
    const double h = s->Texts[0].Height;
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i] - xs[i - 1], 1.7 * h) << s->TextCount;
    // A text at 90 degrees stands to the left of its base line.
    EXPECT_GE(xs.front() - 1.33 * h, inlet) << s->TextCount;
    EXPECT_LE(xs.back(), inlet + 1.1875) << s->TextCount;
  }
}

TEST_F(ProcessFlowDiagram, KeysAreFoundWithBlanksAroundThemButNotInLowerCase) {
  PFDTemplatesRec t;
  EXPECT_TRUE(ParsePFDData(Replace(ShippedFile(), "\"DATA CNDPFD\"", "\"   DATA CNDPFD  \""), t));
  EXPECT_TRUE(ParsePFDData(Replace(ShippedFile(), "\"DATA CNDPFD\"", "  DATA CNDPFD  "), t));
  EXPECT_FALSE(ParsePFDData(Replace(ShippedFile(), "\"DATA CNDPFD\"", "\"data cndpfd\""), t));
}

// A damaged symbol file is refused whole and quietly (the printout tells
// its message); templates not read whole draw no symbol and print no page.
TEST_F(ProcessFlowDiagram, EachDamagedFileIsRefusedWholeAndPrintsNothing) {
  const std::string good = ShippedFile();
  const std::string jetEnd = good.substr(0, good.find("\"DATA CNDPFD\""));
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"no pump section", Replace(good, "\"DATA VPPFD\"", "\"DATA XXPFD\"")},
      {"ends inside a section", good.substr(0, good.size() - 40)},
      {"ends right after a key", jetEnd + "\"DATA CNDPFD\"\r\n"},
      {"a field not a number", Replace(good, "-0.36875,0,-0.125,0,0,0", "-0.36875,x,-0.125,0,0,0")},
      {"a pen beyond 16 bits", Replace(good, "1,0,0\r\n", "40000,0,0\r\n")},
      {"an empty file", ""},
  };
  const auto dir = fixture::ScratchPath("pfd");
  std::filesystem::create_directories(dir);
  const auto write = [&](const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  };
  write(dir / "GOOD.DTA", good);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<PFDTemplatesRec> good_read = ReadPFDData(dir / "GOOD.DTA");
    ASSERT_TRUE(good_read && good_read->Valid);
    const auto file = dir / "PFD.DTA";
    write(file, c.bytes);
    sink_.messages.clear();
    EXPECT_FALSE(ReadPFDData(file));
    EXPECT_TRUE(sink_.messages.empty());
    // Templates not read whole: no symbol is drawn, and no page is printed.
    PFDTemplatesRec refused;
    EXPECT_FALSE(ParsePFDData(c.bytes, refused));
    EXPECT_FALSE(PrintFrom(refused, TwoStages()));
    EXPECT_EQ(drawing_.DrawingModel.Lines.Count, 0);
    EXPECT_EQ(page_.documents_ended, 0);
  }
  EXPECT_FALSE(ReadPFDData(dir / "NONE.DTA"));
  EXPECT_TRUE(sink_.messages.empty());
  std::filesystem::remove_all(dir);
}

TEST_F(ProcessFlowDiagram, ComponentsInFlowOrderWithTheirValues) {
  // Two stages with condensers 2 and 1.
  PFDDesign d = TwoStages();
  PFDComponentsRec c = BuildPFDComponents(d);
  ASSERT_EQ(c.PFDCount, 4);
  EXPECT_EQ((std::vector<int>{c.PFDKind[1], c.PFDKind[2], c.PFDKind[3], c.PFDKind[4]}),
            (std::vector<int>{1, 2, 1, 2}));
  EXPECT_EQ(c.PFDModel[1], "2A          ");
  EXPECT_EQ(c.PFDModel[2], "C2          ");
  EXPECT_EQ((std::vector<float>(c.PFDValue[1].begin() + 1, c.PFDValue[1].begin() + 8)),
            (std::vector<float>{200, 150, 0, 20, 72, 40, 202}));
  // Condenser 2 carries no inlet or outlet values, condenser 1 its outlet.
  EXPECT_EQ((std::vector<float>(c.PFDValue[2].begin() + 1, c.PFDValue[2].begin() + 10)),
            (std::vector<float>{100, 85, 97, 4.5f, 0, 0, 0, 0, 0}));
  EXPECT_EQ((std::vector<float>(c.PFDValue[4].begin() + 5, c.PFDValue[4].begin() + 10)),
            (std::vector<float>{0, 0, 0, 29, 99}));

  // A condenser that is not designed carries no water figures (its labels
  // stay empty), only its process values.
  d.Condensers[1].Designed = false;
  c = BuildPFDComponents(d);
  EXPECT_EQ(c.PFDModel[4], "C1          ");
  EXPECT_EQ((std::vector<float>(c.PFDValue[4].begin() + 1, c.PFDValue[4].begin() + 10)),
            (std::vector<float>{0, 0, 0, 0, 0, 0, 0, 29, 99}));
  d.Condensers[1].Designed = true;

  // A precondenser first, with its inlet values.
  d.Condensers[3].Present = true;
  c = BuildPFDComponents(d);
  ASSERT_EQ(c.PFDCount, 5);
  EXPECT_EQ(c.PFDKind[1], 2);
  EXPECT_EQ(c.PFDModel[1], "C3          ");
  EXPECT_EQ(c.PFDValue[1][6], 33);
  EXPECT_EQ(c.PFDValue[1][7], 113);
  EXPECT_EQ(c.PFDValue[3][6], 0);  // condenser 2 is no longer first

  // A liquid ring pump as the last stage: kind 3, its temperature twice.
  d = TwoStages();
  d.NStages = 1;
  d.LRVPLastStage = 1;
  d.Condensers[2].Present = false;
  d.Stages[1].Model = "A VERY LONG PUMP MODEL";
  c = BuildPFDComponents(d);
  ASSERT_EQ(c.PFDCount, 2);
  EXPECT_EQ(c.PFDKind[1], 3);
  EXPECT_EQ(c.PFDModel[1], "A VERY LONG PUMP MODEL");  // kept whole
  EXPECT_EQ((std::vector<float>(c.PFDValue[1].begin() + 1, c.PFDValue[1].begin() + 8)),
            (std::vector<float>{10, 105, 20, 98, 12, 85, 98}));
}

TEST_F(ProcessFlowDiagram, SymbolsStandOneCentreLineOnePitchApart) {
  struct Case {
    int stages;
    bool condensers;
    std::vector<double> xs;
  } cases[] = {
      {4, false, {1.5, 2.6875, 3.875, 5.0625}},
      {4, true, {1.09375, 2.28125, 3.46875, 4.65625, 5.84375, 7.03125, 8.21875}},
  };
  for (const Case& k : cases) {
    PFDDesign d = TwoStages();
    d.NStages = k.stages;
    for (int c = 1; c <= 3; ++c) d.Condensers[static_cast<std::size_t>(c)].Present = k.condensers;
    ASSERT_TRUE(Print(d));
    ASSERT_EQ(components_.PFDCount, static_cast<int>(k.xs.size()));
    int line = 1;
    for (std::size_t i = 0; i < k.xs.size(); ++i) {
      const bool jet = components_.PFDKind[i + 1] == 1;
      const PFDSymbol& s = jet ? templates_.Jet : templates_.Condenser;
      EXPECT_FLOAT_EQ(drawing_.DrawingModel.Lines(line).X1, static_cast<float>(k.xs[i] + s.Lines[0].X1)) << i;
      EXPECT_FLOAT_EQ(drawing_.DrawingModel.Lines(line).Y1, static_cast<float>(2.875 + s.Lines[0].Y1)) << i;
      line += jet ? 16 : 20;  // the condensate branch is never drawn
    }
    EXPECT_EQ(drawing_.DrawingModel.Lines.Count, line - 1);
  }
}

// Seven symbols fill the row from x = 1.09375: the first one's inlet line
// still keeps 0.05 in clear of the title block's file line, whose ink runs
// under the whole row to its date.
TEST_F(ProcessFlowDiagram, TheSymbolRowClearsTheLongestFileLine) {
  PFDDesign d = TwoStages();
  d.NStages = 4;
  for (int c = 1; c <= 3; ++c) d.Condensers[static_cast<std::size_t>(c)].Present = true;
  for (const std::size_t name : {std::size_t{1}, std::size_t{25}, std::size_t{50}, std::size_t{90}}) {
    // Capitals and glyphs that reach below the line alike.
    d.FileTitle.clear();
    while (d.FileTitle.size() < name) d.FileTitle += "Wg_y|"[d.FileTitle.size() % 5];
    ASSERT_TRUE(Print(d));
    ASSERT_EQ(components_.PFDCount, 7);
    const DrawingModelRec& m = drawing_.DrawingModel;
    const int file = m.Texts.Count - 3;
    ASSERT_EQ(m.Texts(file).Text.Str().rfind("File: ", 0), 0u);
    // The file line's ink, as the printer draws it.
    SetView(-1, -1, 11, 8.5);
    target_.MonoPrint = -1;
    device_.segments.clear();
    DrawText(drawing_, target_, file, 2, 0);
    target_.MonoPrint = 0;
    ASSERT_FALSE(device_.segments.empty());
    // Every symbol line keeps clear of every stroke of it.
    for (int k = 1; k <= m.Lines.Count; ++k) {
      const LineEntity& l = m.Lines(k);
      for (const auto& g : device_.segments) {
        if (std::max(l.Y1, l.Y2) < std::min(g.y1, g.y2) - 0.05 || std::min(l.Y1, l.Y2) > std::max(g.y1, g.y2) + 0.05)
          continue;
        EXPECT_GE(std::min(l.X1, l.X2), std::max(g.x1, g.x2) + 0.05) << "name of " << name << ", line " << k;
      }
    }
  }
}

TEST_F(ProcessFlowDiagram, LabelRulesAtFirstMiddleAndLastPlace) {
  PFDDesign d = TwoStages();
  d.NStages = 3;
  d.Condensers[2].Present = false;
  d.MotiveTemp = 0;  // dry and saturated: no label
  ASSERT_TRUE(Print(d));
  const auto labels = SymbolLabels();
  ASSERT_EQ(labels.size(), 4u);
  using V = std::vector<std::string>;
  EXPECT_EQ(labels[0], (V{"300 pph (Motive flow)", "150.0 psig (Motive pressure)", "", "30.0 mmHgA (Suction pressure)",
                          "73.0 F (Suction temperature)", "", "", "3A"}));
  EXPECT_EQ(labels[1], (V{"200 pph (Motive flow)", "150.0 psig (Motive pressure)", "", "", "", "", "", "2A"}));
  EXPECT_EQ(labels[2], (V{"100 pph (Motive flow)", "150.0 psig (Motive pressure)", "", "", "", "", "", "1A"}));
  EXPECT_EQ(labels[3], (V{"C1", "50 gpm (Cooling water flow)", "85.0 F (Cooling water inlet)",
                          "96.0 F (Cooling water outlet)", "3.5 psi (Pressure drop)", "", "", "",
                          "29.0 mmHgA (Outlet pressure)", "99.0 F (Outlet temperature)"}));

  // A single ejector shows its suction conditions only; a pump last shows
  // its discharge.
  d = TwoStages();
  d.NStages = 1;
  d.Condensers = {};
  ASSERT_TRUE(Print(d));
  EXPECT_EQ(SymbolLabels()[0], (V{"100 pph (Motive flow)", "150.0 psig (Motive pressure)", "",
                                  "10.0 mmHgA (Suction pressure)", "71.0 F (Suction temperature)", "", "", "1A"}));
  d.NStages = 2;
  d.LRVPLastStage = 1;
  ASSERT_TRUE(Print(d));
  EXPECT_EQ(SymbolLabels()[1], (V{"", "", "20.0 mmHgA (Discharge pressure)", "98.0 F (Discharge temperature)", "1A",
                                  "12 gpm (Seal water flow)", "85.0 F (Seal water inlet)",
                                  "98.0 F (Seal water outlet)"}));
}

TEST_F(ProcessFlowDiagram, MetricLabelsAndUtilities) {
  PFDDesign d = TwoStages();
  d.NStages = 1;
  d.LRVPLastStage = 1;
  d.Condensers = {};
  d.Metric = 1;
  d.MotiveTemp = 0;
  d.TotalMotiveSteam = 2205;
  d.TotalCoolingWater = 4.4029f;
  ASSERT_TRUE(Print(d));
  using V = std::vector<std::string>;
  EXPECT_EQ(SymbolLabels()[0], (V{"10.0 mmHgA (Suction pressure)", "40.6 C (Suction temperature)", "", "", "1A",
                                  "2.7 M3/hr (Seal water flow)", "29.4 C (Seal water inlet)",
                                  "36.7 C (Seal water outlet)"}));
  EXPECT_EQ(TextFromEnd(8), "System utilities:");
  EXPECT_EQ(TextFromEnd(7), "   Motive Steam:  1000 kg/hr");
  EXPECT_EQ(TextFromEnd(6), "   Cooling Water: 1 M3/hr");

  // One conversion for a figure wherever the diagram shows it: a stage's
  // label and the total of the same flow read alike, at 2.2046 lb/kg as every
  // other page of the design converts it (2.205 would give 1149412).
  d = TwoStages();
  d.Metric = 1;
  d.Stages[2].MotiveFlow = 2534454;
  d.TotalMotiveSteam = 2534454;
  ASSERT_TRUE(Print(d));
  EXPECT_EQ(SymbolLabels()[0][0], "1149621 kg/hr (Motive flow)");
  EXPECT_EQ(TextFromEnd(7), "   Motive Steam:  1149621 kg/hr");

  d = TwoStages();
  d.Metric = 1;
  d.MotiveTemp = 350;
  ASSERT_TRUE(Print(d));
  EXPECT_EQ(SymbolLabels()[0][0], "91 kg/hr (Motive flow)");
  EXPECT_EQ(SymbolLabels()[0][1], "10.3 bar g (Motive pressure)");
  EXPECT_EQ(SymbolLabels()[0][2], "176.7 C (Motive temperature)");
  EXPECT_EQ(SymbolLabels()[1][1], "23 M3/hr (Cooling water flow)");
  EXPECT_EQ(SymbolLabels()[1][4], "0.3 bar (Pressure drop)");
}

TEST_F(ProcessFlowDiagram, TitleBlockAndPrintedPage) {
  installation_.CompanyHeading = "Acme Vac";
  PFDDesign d = TwoStages();
  d.TotalMotiveSteam = 1234.4f;
  ASSERT_TRUE(Print(d));
  EXPECT_EQ(TextFromEnd(7), "   Motive Steam:  1234 #/hr");
  EXPECT_EQ(TextFromEnd(6), "   Cooling Water: 456 gpm");
  EXPECT_EQ(TextFromEnd(5), "ACME VAC");
  EXPECT_EQ(TextFromEnd(4), "KESTROVA PROCESS FLOW DIAGRAM");
  // The file's name as every page of the design shows it: up to its first
  // ".", trimmed.
  std::string dateLine = "File: CASE1";
  dateLine.resize(56, ' ');
  EXPECT_EQ(TextFromEnd(3), dateLine + "Date: Dec 14, 2026");
  EXPECT_EQ(TextFromEnd(2), "Oxbrin Corporation, 410 Millrace Road, Harlow Falls, OH 44999");
  EXPECT_EQ(TextFromEnd(1), "Telephone:(555) 014-2270, Fax:(555) 014-2279");
  EXPECT_EQ(TextFromEnd(0), "Email:sales@oxbrin.example, WEBSITE:www.oxbrin.example");
  const TextEntity& addr = drawing_.DrawingModel.Texts(drawing_.DrawingModel.Texts.Count - 2);
  EXPECT_FLOAT_EQ(addr.X, 0);
  EXPECT_FLOAT_EQ(addr.BaseX, 9.75f);
  EXPECT_FLOAT_EQ(addr.Height, 0.078125f);
  EXPECT_EQ(addr.Angle, 90);
  EXPECT_EQ(addr.Origin, 6);

  // One page was drawn and the printer is back as before.
  EXPECT_EQ(page_.documents_ended, 1);
  ASSERT_EQ(page_.pages.size(), 1u);
  EXPECT_GT(page_.pages[0].strokes.size(), 500u);
  EXPECT_EQ(page_.Orientation(), 1);
  EXPECT_EQ(target_.MonoPrint, 0);
  EXPECT_EQ(target_.DrawingDevice, &device_);  // the printout has its own target
  EXPECT_EQ(drawing_.DrawingModel.DrawingHeader.SheetSize, 6);

  // The file line has room for the name up to two blanks before the date:
  // a longer name moves the date right until it ends at column 80, and a
  // name longer still is cut there with its mark.
  struct Name {
    std::string title, line;
  };
  const Name names[] = {
      {"REFINERY_VACUUM_TOWER_OVERHEAD_SYS1.JET",
       "File: REFINERY_VACUUM_TOWER_OVERHEAD_SYS1" + std::string(15, ' ') + "Date: Dec 14, 2026"},
      {std::string(48, 'X'), "File: " + std::string(48, 'X') + "  Date: Dec 14, 2026"},
      {std::string(50, 'X'), "File: " + std::string(50, 'X') + "  Date: Dec 14, 2026"},
      {"CRUDE VACUUM TOWER OVERHEAD EJECTORS FOR UNIT 42 REV C.JET",
       "File: CRUDE VACUUM TOWER OVERHEAD EJECTORS FOR UNIT 42 REV C  Date: Dec 14, 2026"},
      {"CRUDE VACUUM TOWER OVERHEAD EJECTORS FOR UNIT 42 REV C2.JET",
       "File: CRUDE VACUUM TOWER OVERHEAD EJECTORS FOR UNIT 42 REV~   Date: Dec 14, 2026"},
      {std::string(90, 'X'), "File: " + std::string(53, 'X') + "~  Date: Dec 14, 2026"},
  };
  for (const Name& n : names) {
    d.FileTitle = n.title;
    ASSERT_TRUE(Print(d));
    EXPECT_EQ(TextFromEnd(3), n.line) << n.title;
  }
  d.FileTitle = "R\xc3\xa9" "acteur.JET";  // the drawing keeps its texts in Windows-1252
  ASSERT_TRUE(Print(d));
  dateLine = "File: R\xe9" "acteur";
  dateLine.resize(56, ' ');
  EXPECT_EQ(TextFromEnd(3), dateLine + "Date: Dec 14, 2026");
}

// A utilities line that would come within 0.05 in of a symbol puts its
// figure on the next line, six blanks in, and the lines after it move along
// by the block's pitch; where no symbol stands near its end, it stays whole.
// Seven symbols start at x = 1.09375: the first ejector's body stands in the
// band of the steam line from y = 2.755, which 28 characters keep clear of;
// with two symbols the row starts at 1.5, clear of the block.
TEST_F(ProcessFlowDiagram, AUtilitiesFigureTooLongForItsLineGoesOnBelowItsLabel) {
  struct Case {
    const char* name;
    int stages;
    bool condensers;
    float steam, water;
    std::vector<std::string> block;
  } cases[] = {
      {"seven_symbols_five_digits", 4, true, 39549, 99000,
       {"System utilities:", "   Motive Steam:  39549 #/hr", "   Cooling Water: 99000 gpm"}},
      {"seven_symbols_six_digits", 4, true, 395495, 99000,
       {"System utilities:", "   Motive Steam:", "      395495 #/hr", "   Cooling Water: 99000 gpm"}},
      {"seven_symbols_seven_digits", 4, true, 3954954, 990000,
       {"System utilities:", "   Motive Steam:", "      3954954 #/hr", "   Cooling Water: 990000 gpm"}},
      {"seven_symbols_eight_digits", 4, true, 39549540, 9900000,
       {"System utilities:", "   Motive Steam:", "      39549540 #/hr", "   Cooling Water:", "      9900000 gpm"}},
      {"two_symbols", 2, false, 3954954, 990000,
       {"System utilities:", "   Motive Steam:  3954954 #/hr", "   Cooling Water: 990000 gpm"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PFDDesign d = TwoStages();
    d.NStages = k.stages;
    for (int c = 1; c <= 3; ++c) d.Condensers[static_cast<std::size_t>(c)].Present = k.condensers;
    d.TotalMotiveSteam = k.steam;
    d.TotalCoolingWater = k.water;
    ASSERT_TRUE(Print(d));
    // The block stands before the title block's six texts.
    const int n = static_cast<int>(k.block.size());
    for (int i = 0; i < n; ++i) {
      const TextEntity& t = drawing_.DrawingModel.Texts(drawing_.DrawingModel.Texts.Count - 6 - (n - 1 - i));
      EXPECT_EQ(t.Text.TrimmedRight(), k.block[static_cast<std::size_t>(i)]);
      EXPECT_FLOAT_EQ(t.BaseX, 0.6875f + 0.1875f * static_cast<float>(i));
      EXPECT_FLOAT_EQ(t.BaseY, 0);
    }
  }
}

TEST_F(ProcessFlowDiagram, APrinterFailureLeavesEverythingPutBack) {
  page_.fail_on_end = true;
  EXPECT_FALSE(Print(TwoStages()));
  EXPECT_EQ(target_.MonoPrint, 0);
  EXPECT_EQ(target_.DrawingDevice, &device_);
  EXPECT_EQ(page_.Orientation(), 1);
}

TEST_F(ProcessFlowDiagram, ATextOfPen8InTheSymbolFileIsNotPrinted) {
  PFDDesign d = TwoStages();
  d.NStages = 1;
  d.Condensers = {};
  auto strokes = [&] {
    page_ = platform::RecordingDevice{};
    EXPECT_TRUE(Print(d));
    return page_.pages[0].strokes.size();
  };
  const std::size_t all = strokes();
  templates_.Jet.Texts[0].Pen = 8;  // the motive flow label
  const std::size_t without = strokes();
  EXPECT_EQ(drawing_.DrawingModel.Texts(1).Text.TrimmedRight(), "100 pph (Motive flow)");
  EXPECT_LT(without + 20, all);
}

TEST_F(ProcessFlowDiagram, NoComponentsNoPage) {
  PFDDesign d = TwoStages();
  d.NStages = 0;
  d.Condensers = {};
  EXPECT_FALSE(Print(d));
  EXPECT_EQ(page_.documents_ended, 0);
}

TEST_F(ProcessFlowDiagram, LayersOfTheLastTemplateNeverHideTheDiagram) {
  drawing_.DrawingModel.LayerTable(0).LayerFlag = 2;
  drawing_.DrawingModel.DrawingHeader.ColourByLayer = 1;
  drawing_.DrawingModel.CurrentLayer = 5;
  ASSERT_TRUE(Print(TwoStages()));
  EXPECT_EQ(drawing_.DrawingModel.LayerTable(0).LayerFlag, 0);
  EXPECT_EQ(drawing_.DrawingModel.DrawingHeader.ColourByLayer, 0);
  EXPECT_EQ(drawing_.DrawingModel.Lines(1).Layer, 0);
  EXPECT_GT(page_.pages[0].strokes.size(), 500u);
}

// The whole-drawing print routine, on the recording drawing device.
TEST_F(ProcessFlowDiagram, PrintRoutineSkipsPen8AndGivesPen1AsColour2) {
  BuiltDrawing();
  AddLine(drawing_.DrawingModel, {0, 0, 1, 0, 0, 0, 1, 0, 0});
  AddLine(drawing_.DrawingModel, {0, 1, 1, 1, 0, 0, 8, 0, 0});
  AddText(drawing_.DrawingModel, {0, 2, 0, 0, 0.2, 0, 0, "AB", 8, 1, 0, 1000, 0});
  auto run = [&](PrintRenderOptions o) {
    device_.segments.clear();
    RenderModelForPrint(drawing_, target_, o);
    return device_.segments;
  };
  const auto all = run({});
  const auto skipped = run({.pen1_as_2 = false, .skip_pen8 = true});
  ASSERT_EQ(skipped.size(), 1u);
  EXPECT_GT(all.size(), 2u);
  EXPECT_EQ(skipped[0].colour, PaletteColour(1));
  const auto pen2 = run({.pen1_as_2 = true, .skip_pen8 = true});
  ASSERT_EQ(pen2.size(), 1u);
  EXPECT_EQ(pen2[0].colour, PaletteColour(2));
}

TEST(PrintWindowFit, TheLongerSideOfTheSheetFillsThePage) {
  struct Case {
    PrintWindow in;
    double aspect;
    PrintWindow out;
  } cases[] = {
      {{0, 0, 20, 5}, 2.0, {0, -2.5, 20, 7.5}},     // wide: full width, height added
      {{0, 0, 10, 10}, 2.0, {-5, 0, 15, 10}},       // tall: full height, width added
      {{-0.25, -0.25, 10.25, 7.75}, 1.3, {-0.25, -0.25 - (10.5 / 1.3 - 8) / 2, 10.25, 7.75 + (10.5 / 1.3 - 8) / 2}},
      {{0, 0, 4, 2}, 2.0, {0, 0, 4, 2}},
  };
  for (const Case& c : cases) {
    const PrintWindow w = FitWindowToAspect(c.in, c.aspect);
    EXPECT_DOUBLE_EQ(w.x0, c.out.x0);
    EXPECT_DOUBLE_EQ(w.y0, c.out.y0);
    EXPECT_DOUBLE_EQ(w.x1, c.out.x1);
    EXPECT_DOUBLE_EQ(w.y1, c.out.y1);
  }
}

}  // namespace
}  // namespace drawingtest
