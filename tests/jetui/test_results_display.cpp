// The results display and the component strip record, without any window:
// model designations, panel texts in both unit systems, and the order,
// kinds, pictures and captions of the strip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common/vpx_fixture.h"
#include "design/condenser_design.h"
#include "design/design_model.h"
#include "design/lrvp_catalog.h"
#include "jetui/component_names.h"
#include "jetui/component_strip.h"
#include "jetui/jet_document.h"
#include "jetui/results_display.h"
#include "properties/program_constants.h"


namespace jetui {
namespace {

// A design data model filled by hand: NStages ejector stages (sizes 1.5,
// 2.5, 3, 4 for stages 1 to 4), the given condenser slots designed, and a
// pump last stage when asked.
class ResultsModel : public ::testing::Test {
 protected:
  // Puts the document back to a blank design before each case. It clears run results and condenser
  // statuses and loads a catalogue with no pump named. It marks no condenser slot present, uses
  // the surface-condenser settings that Condenser writes, sets both heads to 0 and empties both
  // name tables. FailedCondenserShowsAsNotDesigned calls it again for each row, so every value a
  // row depends on must be reset here.
  void SetUp() override {
    doc_.Design().ClearRunResults();
    design::ClearCondDesignStatus(doc_.Design());
    // ASSERT_TRUE inside a void member only returns from SetUp, so a failed load leaves the
    // fixture half set up and the case fails here.
    ASSERT_TRUE(fixture::LoadVPX(design::LRVPCatalogData{}));  // no pump named
    doc_.Design().CondPresent1 = doc_.Design().CondPresent2 = doc_.Design().CondPresent3 = 0;
    doc_.Design().LRVPLastStage = 0;
    // These two values are what Condenser writes for a surface condenser; Condenser(slot, true)
    // switches them to 2 and 4.0.
    doc_.Design().CondenserType = 1;
    doc_.Design().CondDesignParams(23) = 0;
    doc_.Design().DesignWindow.cmboInletHead = 0;
    doc_.Design().DesignWindow.cmboReturnHead = 0;
    // Emptied so that names left from an earlier run cannot leak into the name checks of the next
    // case.
    doc_.StageModel.Clear();
    doc_.CondenserModel.Clear();
  }

  // n must lie from 1 to 4 because sizes holds four entries indexed by k - 1. The values are
  // traced for stage 3: motive 300.4 shows as "300", suction 3.5 as "3.50", discharge 3 as "3.00"
  // and motive connection 0.75 as "0.75".
  void Stages(int n) {
    doc_.Design().NStages = static_cast<Int16>(n);
    const float sizes[] = {1.5f, 2.5f, 3, 4};
    for (int k = 1; k <= n; ++k) {
      doc_.Design().StageRes(k, 3) = 100.0f * static_cast<float>(k) + 0.4f;  // motive, lb/h
      doc_.Design().StageRes(k, 5) = sizes[k - 1];
      doc_.Design().StageRes(k, 45) = static_cast<float>(k) + 0.5f;  // suction connection
      doc_.Design().StageRes(k, 47) = static_cast<float>(k);         // discharge connection
      doc_.Design().StageRes(k, 53) = 0.75f;                         // motive connection
    }
  }

  // Turns stage 1 into a pump stage with no motive steam. The pump number goes into both the stage
  // size and LRVPRes. The catalogue is then reloaded with only entry 7 named, so Pump(7) finds
  // "LRS00120-60 " and any other number finds no name.
  void Pump(float number) {
    doc_.Design().LRVPLastStage = 1;
    doc_.Design().StageRes(1, 3) = 0;
    doc_.Design().StageRes(1, 5) = number;
    doc_.Design().LRVPRes(1, 1) = number;
    auto catalogue = std::make_unique<design::LRVPCatalogData>();
    catalogue->LRVPName(7) = "LRS00120-60 ";
    ASSERT_TRUE(fixture::LoadVPX(*catalogue));
  }

  // A slot other than 1 or 2 falls to CondPresent3. CondenserType and CondDesignParams(23) are
  // shared by all slots, so the direct_contact flag of the last call decides the type for every
  // slot. The results are fixed, for example 215.37 ft2 shows as "215.4" and 120.25 gpm as
  // "120.3".
  void Condenser(int slot, bool direct_contact = false) {
    (slot == 1   ? doc_.Design().CondPresent1
     : slot == 2 ? doc_.Design().CondPresent2
                 : doc_.Design().CondPresent3) = 1;
    doc_.Design().CondenserType = direct_contact ? 2 : 1;
    doc_.Design().CondDesignParams(23) = direct_contact ? 4.0f : 0.0f;
    doc_.Design().CondRes(slot, 79) = direct_contact ? 24.0f : 12.0f;  // shell or barometric diameter
    doc_.Design().CondRes(slot, 80) = 8;                               // tube length
    doc_.Design().CondRes(slot, 81) = 215.37f;                         // surface, ft2
    doc_.Design().CondRes(slot, 82) = 120.25f;                         // water, gpm
    doc_.Design().CondRes(slot, 83) = 85;                              // water in, F
    doc_.Design().CondRes(slot, 84) = 95.5f;                           // water out, F
    doc_.Design().CondRes(slot, 85) = 2.9007f;                         // pressure drop, psi
  }

  // Named, then shown, as the design command does.
  JetResultsTexts Show(int stages, bool metric) {
    // Naming must come first, because BuildJetResultsTexts only reads the names the document holds
    // (see TextsShowTheDocumentsNamesAndWriteNone).
    NameComponents(doc_);
    return BuildJetResultsTexts(doc_, static_cast<Int16>(stages), metric);
  }

  JetDocument doc_;
};

// ---------------------------------------------------------------------------
// Model designations

TEST_F(ResultsModel, StageModelsAreSizeAndLetterOrThePumpModel) {
  // The letters run from the suction stage down: the highest stage gets "AA", then "A", "B" and
  // "C" for stage 1. A surface condenser is shell diameter x tube length followed by head letters.
  Stages(4);
  Condenser(3);
  Condenser(2);
  NameComponents(doc_);
  EXPECT_EQ(doc_.StageModel(4), "4AA");
  EXPECT_EQ(doc_.StageModel(3), "3A");
  EXPECT_EQ(doc_.StageModel(2), "2.5B");
  EXPECT_EQ(doc_.StageModel(1), "1.5C");
  EXPECT_EQ(doc_.CondenserModel(3), "12x8BEM");
  EXPECT_EQ(doc_.CondenserModel(2), "12x8BEM");

  // Channel heads change the front and rear letters.
  doc_.Design().DesignWindow.cmboInletHead = 1;
  doc_.Design().DesignWindow.cmboReturnHead = 1;
  NameComponents(doc_);
  EXPECT_EQ(doc_.CondenserModel(3), "12x8AEL");
}

// Characters three to eight of "LRS00120-60 " are "S00120".
TEST_F(ResultsModel, PumpStageTakesCharactersThreeToEightOfTheCatalogueName) {
  Stages(2);
  Pump(7);
  const JetResultsTexts t = Show(2, false);
  EXPECT_EQ(doc_.StageModel(1), "S00120");
  // Column 1 is stage 1, because the columns start at the suction stage.
  EXPECT_EQ(t.txtOutJet[1][0], "S00120");
  EXPECT_EQ(t.txtOutJet[1][1], "-");  // a pump uses no motive steam
}

TEST_F(ResultsModel, PumpStageWithoutAPumpIsTwelveBlanksAndNeverReadsTheCatalogue) {
  Stages(2);
  // None of these numbers is 7, so none has a catalogue name. The 400 case checks that a number
  // past the catalogue is never read.
  for (float none : {0.0f, -1.0f, 90.0f, 400.0f}) {
    Pump(none);
    const JetResultsTexts t = Show(2, false);
    EXPECT_EQ(doc_.StageModel(1), std::string(12, ' ')) << none;
    EXPECT_EQ(t.txtOutJet[1][0], "") << none;
  }
}

TEST_F(ResultsModel, DirectContactCondenserIsDiameterAndMMWithoutSurface) {
  Stages(2);
  Condenser(1, true);
  const JetResultsTexts t = Show(2, false);
  // A direct contact model is the barometric diameter 24 followed by "MM", and its surface column
  // shows "-".
  EXPECT_EQ(doc_.CondenserModel(1), "24MM");
  ASSERT_EQ(t.condenser_columns, 1);
  EXPECT_EQ(t.txtOutCND[0][0], "24MM");
  EXPECT_EQ(t.txtOutCND[0][1], "-");
  EXPECT_EQ(t.txtOutCND[0][2], "120.3");
}

// How a slot's design ended decides its column: nothing designed shows "Not
// designed" and "-"; beyond the size limit every figure it was designed for,
// under "Over size limit" (in both unit systems, direct contact too).
TEST_F(ResultsModel, FailedCondenserShowsAsNotDesigned) {
  // Only slot 2's status is changed. Columns run 3, 2, 1, so row.column is compared with column 1.
  // The metric size-limit figures are the same conversions traced in
  // MetricConvertsFlowsAreasTemperaturesAndPressuresButNotDiameters.
  const struct {
    design::CondStatusCode status;
    bool direct_contact;
    bool metric;
    std::array<std::string, 5> column;
  } rows[] = {
      {design::kCondErrorTrap, false, false, {kNotDesigned, "-", "-", "-", "-"}},
      {design::kCondNothingCondenses, false, true, {kNotDesigned, "-", "-", "-", "-"}},
      {design::kCondWaterInput, true, false, {kNotDesigned, "-", "-", "-", "-"}},
      {design::kCondSizeLimit, false, false, {kBeyondSizeLimit, "215.4", "120.3", "85.0 / 95.5", "2.9"}},
      {design::kCondSizeLimit, false, true, {kBeyondSizeLimit, "20.0", "27.3", "29.4 / 35.3", "0.2"}},
      {design::kCondSizeLimit, true, false, {kBeyondSizeLimit, "-", "120.3", "85.0 / 95.5", "2.9"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.status << (row.direct_contact ? " direct contact" : "")
                                      << (row.metric ? " metric" : ""));
    // TEST_F runs SetUp once per test, so the loop calls it again to give each row a fresh
    // document.
    SetUp();
    Stages(3);
    Condenser(3, row.direct_contact);
    Condenser(2, row.direct_contact);
    Condenser(1, row.direct_contact);
    doc_.Design().CondDesignStatus(2) = row.status;
    const JetResultsTexts t = Show(3, row.metric);
    EXPECT_EQ(doc_.CondenserModel(2), row.column[0]);
    EXPECT_EQ(t.txtOutCND[1], row.column);
    // Columns 0 and 2 are slots 3 and 1, which have identical water flows, so both are filled and
    // equal.
    EXPECT_EQ(t.txtOutCND[0][2], t.txtOutCND[2][2]);  // the slots around it are shown
    EXPECT_NE(t.txtOutCND[0][0], row.column[0]);
  }
}

// A condenser's water flow above 0 never shows as 0: its box takes the
// digits it needs, in both unit systems (0.094 gpm is 0.0213 M3/hr).
TEST_F(ResultsModel, ASmallWaterFlowShowsItsFirstDigit) {
  // 0.094 gpm rounds to "0.1" at one decimal. Its metric 0.0213 would be "0.0", so the box widens
  // to two places and shows "0.02". A flow of exactly 0 stays at one decimal.
  Stages(2);
  Condenser(1);
  doc_.Design().CondRes(1, 82) = 0.094f;
  EXPECT_EQ(Show(2, false).txtOutCND[0][2], "0.1");
  EXPECT_EQ(Show(2, true).txtOutCND[0][2], "0.02");
  doc_.Design().CondRes(1, 82) = 0;
  EXPECT_EQ(Show(2, true).txtOutCND[0][2], "0.0");  // none is none
}

// Only stages 1 to NStages and present slots are renamed; stages 3 and 4 and slots 1 and 3 keep
// their old text.
TEST_F(ResultsModel, NamingKeepsTheNamesOfStagesAndSlotsTheDesignLacks) {
  doc_.StageModel(4) = "old 4";
  doc_.StageModel(3) = "old 3";
  doc_.CondenserModel(3) = "old slot 3";
  doc_.CondenserModel(1) = "old slot 1";
  Stages(2);
  Condenser(2);
  NameComponents(doc_);
  EXPECT_EQ(doc_.StageModel(2), "2.5B");
  EXPECT_EQ(doc_.StageModel(1), "1.5C");
  EXPECT_EQ(doc_.CondenserModel(2), "12x8BEM");
  EXPECT_EQ(doc_.StageModel(4), "old 4");
  EXPECT_EQ(doc_.StageModel(3), "old 3");
  EXPECT_EQ(doc_.CondenserModel(3), "old slot 3");
  EXPECT_EQ(doc_.CondenserModel(1), "old slot 1");
}

// The panels show the names the document holds and name nothing
// themselves: a name the model would give differently stays as it is.
TEST_F(ResultsModel, TextsShowTheDocumentsNamesAndWriteNone) {
  Stages(2);
  Condenser(2);
  doc_.StageModel(2) = "7 Z";
  doc_.StageModel(1) = "";
  doc_.CondenserModel(2) = "named before";
  // A const reference proves that building the texts cannot write names into the document.
  const JetDocument& named = doc_;
  for (bool metric : {false, true}) {
    SCOPED_TRACE(metric);
    const JetResultsTexts t = BuildJetResultsTexts(named, 2, metric);
    // Blanks are removed from the shown name ("7 Z" becomes "7Z"), while the stored name keeps
    // them.
    EXPECT_EQ(t.txtOutJet[0][0], "7Z");  // without its blanks
    EXPECT_EQ(t.txtOutJet[1][0], "");
    EXPECT_EQ(t.txtOutJet[1][2], "1.50");  // the numbers still come from the model
    EXPECT_EQ(t.txtOutCND[0][0], "named before");
    EXPECT_EQ(doc_.StageModel(2), "7 Z");
    EXPECT_EQ(doc_.StageModel(1), "");
    EXPECT_EQ(doc_.CondenserModel(2), "named before");
  }
}

// ---------------------------------------------------------------------------
// Panel texts

TEST_F(ResultsModel, ThreeStagesWithAllCondensersInStandardUnits) {
  // Utility totals are shown as whole numbers: 1234.4 becomes "1234" and 250.5 becomes "251".
  Stages(3);
  Condenser(3);
  Condenser(2);
  Condenser(1);
  doc_.Design().UtilSummary(1, 1) = 1234.4f;
  doc_.Design().UtilSummary(2, 1) = 250.5f;
  doc_.Design().UtilSummary(3, 1) = 0;
  doc_.Design().UtilSummary(1, 2) = 49376.2f;
  doc_.Design().UtilSummary(2, 2) = 12024;
  doc_.Design().UtilSummary(3, 2) = 0;
  doc_.Design().UtilSummary(0, 0) = 61400.2f;
  const JetResultsTexts t = Show(3, false);

  EXPECT_EQ(t.lblOUTA, (std::array<std::string, 3>{"Total Motive Steam (#/hr)", "Total Water (gpm)",
                                                   "Total Power (KW)"}));
  EXPECT_EQ(t.lblOUTB[0], "Model                ");
  EXPECT_EQ(t.lblOUTB[1], "Motive (#/hr)");
  EXPECT_EQ(t.lblOUTC[0], "Model                    ");
  EXPECT_EQ(t.lblOUTC[3], "Water Inlet / Outlet (degF)");
  EXPECT_EQ(t.lblOUTC[4], "Water Pressure Drop (psi)");
  EXPECT_EQ(t.txtOUTA,
            (std::array<std::string, 7>{"1234", "251", "0", "49376", "12024", "0", "61400"}));

  // The suction stage stands first, stage 1 last.
  ASSERT_EQ(t.ejector_columns, 3);
  // Stage 3's row is traced from Stages: 300.4 lb/h becomes "300", 3.5 becomes "3.50", 3 becomes
  // "3.00" and 0.75 becomes "0.75".
  EXPECT_EQ(t.txtOutJet[0], (std::array<std::string, 5>{"3A", "300", "3.50", "3.00", "0.75"}));
  EXPECT_EQ(t.txtOutJet[1][0], "2.5B");
  EXPECT_EQ(t.txtOutJet[2], (std::array<std::string, 5>{"1.5C", "100", "1.50", "1.00", "0.75"}));

  ASSERT_EQ(t.condenser_columns, 3);
  // condenser_slot maps each shown column to its slot number.
  EXPECT_EQ(t.condenser_slot, (std::array<Int16, 3>{3, 2, 1}));
  EXPECT_EQ(t.txtOutCND[0],
            (std::array<std::string, 5>{"12x8BEM", "215.4", "120.3", "85.0 / 95.5", "2.9"}));
}

TEST_F(ResultsModel, MetricConvertsFlowsAreasTemperaturesAndPressuresButNotDiameters) {
  Stages(2);
  Condenser(1);
  doc_.Design().UtilSummary(1, 1) = 2204.6f;  // lb/h: 1000 kg/h
  doc_.Design().UtilSummary(2, 1) = 440.29f;  // gpm: 100 m3/h
  doc_.Design().UtilSummary(3, 1) = 15;
  const JetResultsTexts t = Show(2, true);

  EXPECT_EQ(t.lblOUTA[0], "Total Motive Steam (kg/h)");
  EXPECT_EQ(t.lblOUTA[1], "Total Water (M3/hr)");
  EXPECT_EQ(t.lblOUTB[1], "Motive (kg/hr)");
  EXPECT_EQ(t.lblOUTB[2], "Suction Dia. (in.)");
  EXPECT_EQ(t.lblOUTC[1], "Surface (sq.M.)");
  EXPECT_EQ(t.lblOUTC[2], "Water Flow (M3/hr)");
  EXPECT_EQ(t.lblOUTC[3], "Water Inlet / Outlet (degC)");
  EXPECT_EQ(t.lblOUTC[4], "Water Pressure Drop (bar)");
  EXPECT_EQ(t.txtOUTA[0], "1000");
  EXPECT_EQ(t.txtOUTA[1], "100");
  EXPECT_EQ(t.txtOUTA[2], "15");

  // Stage 2's 200.4 lb/h is 90.9 kg/h; the diameters stay in inches.
  EXPECT_EQ(t.txtOutJet[0], (std::array<std::string, 5>{"2.5B", "91", "2.50", "2.00", "0.75"}));
  // 215.37 ft2 = 20.0 m2; 120.25 gpm = 27.3 m3/h; 85 / 95.5 F = 29.4 / 35.3 C;
  // 2.9007 psi = 0.2 bar.
  EXPECT_EQ(t.txtOutCND[0],
            (std::array<std::string, 5>{"12x8BEM", "20.0", "27.3", "29.4 / 35.3", "0.2"}));
}

// With a pump as stage 1, only slots 3 and 2 are present. The third entry of condenser_slot is 0
// because that column is unused.
TEST_F(ResultsModel, PumpLastStageWithPrecondenserFillsTwoCondenserColumns) {
  Stages(2);
  Pump(7);
  Condenser(3);
  Condenser(2);
  const JetResultsTexts t = Show(2, false);
  ASSERT_EQ(t.ejector_columns, 2);
  EXPECT_EQ(t.txtOutJet[0][0], "2.5B");
  EXPECT_EQ(t.txtOutJet[1][0], "S00120");
  EXPECT_EQ(t.condenser_columns, 2);
  EXPECT_EQ(t.condenser_slot, (std::array<Int16, 3>{3, 2, 0}));
}

TEST_F(ResultsModel, OneStageWithoutCondensers) {
  Stages(1);
  const JetResultsTexts t = Show(1, false);
  EXPECT_EQ(t.ejector_columns, 1);
  EXPECT_EQ(t.condenser_columns, 0);
  EXPECT_EQ(t.txtOutJet[0][0], "1.5C");
}

// The dump is written as OUT.CSV directly in the system temporary directory.
TEST(DiagnosticDump, GoesToTheTemporaryFolder) {
  const auto path = DiagnosticDumpPath();
  EXPECT_EQ(path.filename(), "OUT.CSV");
  EXPECT_EQ(path.parent_path(), std::filesystem::temp_directory_path());
}

// ---------------------------------------------------------------------------
// The strip record

struct StripCase {
  // It is also the suffix of the instance name, through the lambda at the end of
  // INSTANTIATE_TEST_SUITE_P.
  const char* name;
  int stages;
  bool pump;
  // Condenser is called in this order, so with direct_contact the last call sets the shared
  // condenser type.
  std::vector<int> slots;  // condenser slots present
  bool direct_contact;
  // Expected entries: kind and number per place.
  std::vector<std::pair<Int16, Int16>> entries;
};

// Combines the fixture's helpers with one StripCase per instance.
class StripOrder : public ResultsModel, public ::testing::WithParamInterface<StripCase> {};

TEST_P(StripOrder, EntriesFollowTheGas) {
  const StripCase& c = GetParam();
  Stages(c.stages);
  if (c.pump) Pump(7);
  for (int slot : c.slots) Condenser(slot, c.direct_contact);
  NameComponents(doc_);
  // An old selection must not survive the rebuild.
  doc_.LastComponentIndex = 6;
  for (int i = 0; i <= 6; ++i) doc_.ComponentImageState(i, 3) = 1;

  BuildComponentStrip(doc_);

  // LastComponentIndex is the index of the last filled place, so it is the entry count minus one.
  ASSERT_EQ(doc_.LastComponentIndex, static_cast<Int16>(c.entries.size()) - 1);
  for (int i = 0; i < static_cast<int>(c.entries.size()); ++i) {
    const auto [kind, number] = c.entries[static_cast<std::size_t>(i)];
    SCOPED_TRACE(i);
    EXPECT_EQ(doc_.ComponentImageState(i, 1), kind);
    EXPECT_EQ(doc_.ComponentImageState(i, 2), number);
    EXPECT_EQ(doc_.ComponentImageState(i, 3), 0);
    // Stages and pumps take their caption from StageModel and condensers from CondenserModel, each
    // under the number stored in column 2.
    const std::string caption = kind == kEjectorStage || kind == kVacuumPump
                                    ? doc_.StageModel(number)
                                    : doc_.CondenserModel(number);
    EXPECT_EQ(doc_.ComponentDesignation(i), caption);
    EXPECT_EQ(doc_.ComponentPictureFiles(i, 1), ComponentPictureFile(kind, false));
    EXPECT_EQ(doc_.ComponentPictureFiles(i, 2), ComponentPictureFile(kind, true));
  }
  // Places past the last entry, up to kStripPlaces, must be cleared to kind 0 with an empty
  // caption.
  for (int i = static_cast<int>(c.entries.size()); i < kStripPlaces; ++i) {
    EXPECT_EQ(doc_.ComponentImageState(i, 1), 0);
    EXPECT_EQ(doc_.ComponentDesignation(i), "");
  }
}

// These short aliases keep the expected-entry tables readable.
constexpr Int16 J = kEjectorStage, S = kSurfaceCondenser, B = kBarometricCondenser,
                P = kVacuumPump;

// Each table lists the strip from the suction stage toward stage 1 or the pump. A condenser stands
// after the stage it follows, and slot 3 stands ahead of stage 2 when the last stage is a pump.
INSTANTIATE_TEST_SUITE_P(
    Designs, StripOrder,
    ::testing::Values(
        StripCase{"OneStageAlone", 1, false, {}, false, {{J, 1}}},
        StripCase{"OneStagePrecondenserAndAfterCondenser", 1, false, {2, 1}, false,
                  {{S, 2}, {J, 1}, {S, 1}}},
        StripCase{"OnePump", 1, true, {}, false, {{P, 1}}},
        StripCase{"OnePumpWithPrecondenser", 1, true, {2}, true, {{B, 2}, {P, 1}}},
        StripCase{"TwoStages", 2, false, {2, 1}, false, {{J, 2}, {S, 2}, {J, 1}, {S, 1}}},
        // The precondenser of a two-stage system (slot 3) stands ahead of
        // stage 2, where the gas meets it.
        StripCase{"TwoStagesPumpAndPrecondenser", 2, true, {3, 2}, false,
                  {{S, 3}, {J, 2}, {S, 2}, {P, 1}}},
        StripCase{"TwoStagesWithoutCondensers", 2, false, {}, false, {{J, 2}, {J, 1}}},
        StripCase{"ThreeStagesBarometric", 3, false, {3, 2, 1}, true,
                  {{J, 3}, {B, 3}, {J, 2}, {B, 2}, {J, 1}, {B, 1}}},
        StripCase{"ThreeStagesPump", 3, true, {3, 2}, false,
                  {{J, 3}, {S, 3}, {J, 2}, {S, 2}, {P, 1}}},
        StripCase{"FourStagesAllCondensers", 4, false, {3, 2, 1}, false,
                  {{J, 4}, {J, 3}, {S, 3}, {J, 2}, {S, 2}, {J, 1}, {S, 1}}},
        StripCase{"FourStagesPump", 4, true, {3, 2}, false,
                  {{J, 4}, {J, 3}, {S, 3}, {J, 2}, {S, 2}, {P, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Pump(0) selects no catalogue entry, so the caption is the twelve-blank name and the dim pump
// picture is used.
TEST_F(ResultsModel, StripCaptionOfAPumpWithoutSelectionIsTwelveBlanks) {
  Stages(1);
  Pump(0);
  NameComponents(doc_);
  BuildComponentStrip(doc_);
  ASSERT_EQ(doc_.LastComponentIndex, 0);
  EXPECT_EQ(doc_.ComponentImageState(0, 1), kVacuumPump);
  EXPECT_EQ(doc_.ComponentDesignation(0), std::string(12, ' '));
  EXPECT_EQ(doc_.ComponentPictureFiles(0, 1), "VPSMdim.bmp");
}

// HighlightComponent sets column 3 of one place. Index 5 lies beyond LastComponentIndex 2 and is
// left at 0.
TEST_F(ResultsModel, HighlightMarksOneEntryAndDimClearsAll) {
  Stages(2);
  Condenser(2);
  NameComponents(doc_);
  BuildComponentStrip(doc_);
  ASSERT_EQ(doc_.LastComponentIndex, 2);
  HighlightComponent(doc_, 1);
  EXPECT_EQ(doc_.ComponentImageState(1, 3), 1);
  HighlightComponent(doc_, 5);  // no entry there
  EXPECT_EQ(doc_.ComponentImageState(5, 3), 0);
  DimAllComponents(doc_);
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(doc_.ComponentImageState(i, 3), 0);
}

// The flag picks the picture: false gives the dim bitmap and true the bright one, for each of the
// four kinds.
TEST(ComponentPictures, EveryKindHasItsFiles) {
  EXPECT_EQ(ComponentPictureFile(kEjectorStage, false), "JSMdim.bmp");
  EXPECT_EQ(ComponentPictureFile(kEjectorStage, true), "JSMbrt.bmp");
  EXPECT_EQ(ComponentPictureFile(kSurfaceCondenser, false), "CSMdim.bmp");
  EXPECT_EQ(ComponentPictureFile(kSurfaceCondenser, true), "CSMbrt.bmp");
  EXPECT_EQ(ComponentPictureFile(kBarometricCondenser, false), "BSMdim.bmp");
  EXPECT_EQ(ComponentPictureFile(kBarometricCondenser, true), "BSMbrt.bmp");
  EXPECT_EQ(ComponentPictureFile(kVacuumPump, false), "VPSMdim.bmp");
  EXPECT_EQ(ComponentPictureFile(kVacuumPump, true), "VPSMbrt.bmp");
}

}  // namespace
}  // namespace jetui
