// The vacuum system specification sheet, compared line by line with pages
// written by hand from the sheet's template lines and placements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/page_device.h"
#include "reports/data_sheet.h"
#include "reports/template_lines.h"

namespace reports {
namespace {

// A 76-character line with each text written from its column.
std::string At(std::initializer_list<std::pair<int, std::string>> parts) {
  std::string line(76, ' ');
  for (const auto& [col, text] : parts) line.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  line.resize(76, ' ');
  return line;
}
std::string At(int col, const std::string& text) { return At({{col, text}}); }
const std::string kBlank(76, ' ');
const std::string kRule = At(2, std::string(72, '_'));

// Two ejector stages with a surface inter- and after-condenser, standard units.
DataSheetCase TwoStage() {
  DataSheetCase c;
  c.CompanyHeading = "Oxbrin Corporation";
  c.AddressBlock = {"Address one", "Address two", "Address three"};
  c.Item = "Test item";
  c.Description = "Two stage test";
  c.Engineer = "ABC";
  c.FileTitle = "case1.jet";
  c.Date = "Dec 14, 2026";
  c.SuctionPressure = 25;
  c.SuctionTemp = 100;
  c.DischargePressure = 800;
  c.MotivePressure = 150;
  c.MotiveTemp = 0;
  c.WaterInletBox = "85";
  c.NStages = 2;
  c.Loads = {{100, 18, {1, 1, 1}}, {20, 29, {0, 0, 0}}};
  c.StageModel[1] = "12C";
  c.StageModel[2] = "8B";
  c.Slots[1] = {true, true, false, false, 30, 250.5f, 300, 85, 100.2f, 3.25f, "12x8BEM"};
  c.Slots[2] = {true, true, false, false, 25, 120, 150, 85, 95, 1.5f, "10x6BEM"};
  c.DesignBoxes = {"75", "300", "15", "250"};
  c.ProcessSideMaterial = c.TubeSheetMaterial = c.WaterSideMaterial = "STEEL";
  c.TubeMaterial = "ADMIRALTY";
  c.TubeOD = 0.75f;
  c.TubeBWG = 18;
  c.SuctionChamberMaterial = "CAST IRON";
  c.SteamNozzleMaterial = "416SS";
  c.SteamChestMaterial = "STEEL";
  c.NozzlePlateMaterial = "STEEL";
  c.EjectorCode = c.CondenserCode = "Oxbrin Standard";
  c.ComponentDesignations = {"8B", "10x6BEM", "12C", "12x8BEM"};
  c.UtilSteam = 750;
  c.UtilWater = 450;
  c.UtilPower = 0;
  c.UtilAnnualCost = 12345;
  return c;
}

TEST(DataSheet, TwoStagesWithoutPrecondenserWholePage) {
  const std::vector<std::string> want = {
      kBlank,
      kBlank,
      At(27, "Oxbrin Corporation"),
      At(20, "VACUUM SYSTEM SPECIFICATION SHEET"),
      kBlank,
      At({{4, "Item:"}, {17, "Test item"}, {55, "Date:"}, {61, "Dec 14, 2026"}}),
      At({{55, "User:"}, {61, "ABC"}}),
      At({{4, "Description:"}, {17, "Two stage test"}, {55, "File:"}, {61, "case1"}}),
      kBlank,
      At(21, "Two Stage Vacuum System Performance"),
      kRule,
      kBlank,
      At(4, "Absolute pressure maintained at ejector suction inlet_____25.0 mmHgA"),
      At(4, "Temp @ Suction Inlet__100.0 degF           Steam Press___150.0  psig"),
      At(4, "Non-condensibles_______20.0 #/hr  29.0 MW  Steam Temp______0.0  degF"),
      At(4, "Condensible Vapors_________ #/hr   ___ MW  Water Temp_____85.0  degF"),
      At(4, "Steam_________________100.0 #/hr           Disch Press___800.0 mmHgA"),
      kRule,
      kBlank,
      At(4, "____________________Stage Ejector.       Size_______________________"),
      kRule,
      kBlank,
      At(4, "Surface Intercondenser,____________________NONE_____________________"),
      At(4, "Water_______  gpm  In/Out______/_____ degF   Pressure Drop______ psi"),
      kRule,
      kBlank,
      At(4, "(1)-100%__1st_______Stage Ejector.       Size__________8B___________"),
      kRule,
      At({{4, "(1)-100%"}, {14, "HORIZONTAL"}}),
      At(4, "Surface Intercondenser, Size_____10x6BEM____ Surface______120.0 sqft"),
      At(4, "Water____150  gpm  In/Out__85.0/95.0_ degF   Pressure Drop__1.50 psi"),
      kRule,
      kBlank,
      At(4, "(1)-100%__2nd_______Stage Ejector.       Size__________12C__________"),
      kRule,
      At({{4, "(1)-100%"}, {14, "HORIZONTAL"}}),
      At(4, "Surface Aftercondenser, Size_____12x8BEM____ Surface______250.5 sqft"),
      At(4, "Water____300  gpm  In/Out__85.0/100.2 degF   Pressure Drop__3.25 psi"),
      kRule,
      At(17, "*** CONDENSER MATERIALS & DESIGN ***"),
      At({{50, "PROCESS"}, {61, "WATER"}}),
      At(4, "Process Side_________STEEL   Design Press  FV& __15.0   __75.0  psig"),
      At(4, "Tube Sheets__________STEEL   Hydro Test Press  __22.5   _112.5  psig"),
      At(4, "Water Side___________STEEL   Design Temp       _250.0   _300.0  degF"),
      At(4, "Tubes ___________ADMIRALTY   O.D._______0.750 in  BWG____18 avg wall"),
      At(23, "*** EJECTOR MATERIALS ***"),
      At(4, "Suction Chamber and Diffuser_______________________________CAST IRON"),
      At(4, "Steam Nozzle___________________________________________________416SS"),
      At(4, "Steam Chest____________________________________________________STEEL"),
      At(4, "Nozzle Plate___________________________________________________STEEL"),
      kRule,
      At(4, "Oxbrin Designation: 8B-10x6BEM-12C-12x8BEM__________________________"),
      At(4, "Utilities: Steam_____750 #/hr, Water____450  gpm, Power_________0 KW"),
      At(4, "Total annual utility cost: $12345___________________________________"),
      At(4, "Construction Code Ejectors: Oxbrin Standard_________________________"),
      At(4, "Construction Code Condensers: Oxbrin Standard_______________________"),
      kBlank,
      At(1, "Address one"),
      At(1, "Address two"),
      At(1, "Address three"),
  };
  const std::vector<std::string> got = BuildDataSheet(TwoStage());
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
  }
}

// One case: a change of the two-stage case, and the lines it must give.
struct SheetCase {
  const char* name;
  void (*change)(DataSheetCase&);
  std::vector<std::pair<int, std::string>> lines;  // line number, expected text
};

const SheetCase kSheetCases[] = {
    {"four_stages",
     [](DataSheetCase& c) {
       c.NStages = 4;
       c.StageModel[4] = "2AA";
       c.StageModel[3] = "4A";
     },
     {{10, At(20, "Four Stage Vacuum System Performance")},
      {19, At(4, "(1)-100%__1st_______Stage Ejector.       Size__________2AA__________")},
      {20, At(4, "(1)-100%__2nd_______Stage Ejector.       Size__________4A___________")},
      {27, At(4, "(1)-100%__3rd_______Stage Ejector.       Size__________8B___________")},
      {34, At(4, "(1)-100%__4th_______Stage Ejector.       Size__________12C__________")}}},
    {"precondenser_of_two_stages",
     [](DataSheetCase& c) {
       c.Slots[3] = {true, true, false, false, 40, 90, 80, 85, 90, 0.5f, "8x6BEM"};
     },
     {{10, At(12, "Precondenser and Two Stage Vacuum System Performance")},
      {13, At(4, "Absolute pressure maintained at precond suction inlet_____40.0 mmHgA")},
      {23, At(4, "Surface Precondenser, Size_______8x6BEM_____ Surface_______90.0 sqft")}}},
    // The option set by the user, but the design has no slot above its
    // stages: no precondenser anywhere on the sheet.
    {"three_stages_never_precondenser",
     [](DataSheetCase& c) {
       c.NStages = 3;
       c.StageModel[3] = "4A";
       c.Slots[3] = {true, true, false, false, 40, 90, 80, 85, 90, 0.5f, "8x6BEM"};
     },
     {{10, At(20, "Three Stage Vacuum System Performance")},
      {13, At(4, "Absolute pressure maintained at ejector suction inlet_____25.0 mmHgA")},
      {23, At(4, "Surface Intercondenser, Size_____8x6BEM_____ Surface_______90.0 sqft")}}},
    {"failed_slot_not_designed",
     [](DataSheetCase& c) {
       c.Slots[2].Designed = false;
       c.Slots[2].Model = "Not designed";
     },
     {{30, At(4, "Surface Intercondenser, Size__Not designed__ Surface___________ sqft")},
      {31, At(4, "Water_______  gpm  In/Out______/_____ degF   Pressure Drop______ psi")}}},
    {"barometric",
     [](DataSheetCase& c) {
       c.DirectContactCondensers = true;
       c.Slots[1].Barometric = true;
       c.Slots[1].Model = "24 MM";
       c.Slots[2].Barometric = true;
       c.Slots[2].Model = "16 MM";
     },
     {{36, At({{4, "(1)-100%"}, {14, "BAROMETRIC"}})},
      {37, At(4, "Barometric Condenser, Size________24 MM_____ Surface_________NA sqft")},
      {42, At(4, "Process Side_________STEEL   Design Press  FV& __15.0   ____NA  psig")},
      {43, At(4, "Tube Sheets_____________NA   Hydro Test Press  __22.5   ____NA  psig")},
      {44, At(4, "Nozzle(s)____________STEEL   Design Temp       _250.0   ____NA  degF")},
      {45, At(4, "Tubes __________________NA   O.D.__________NA in  BWG____NA avg wall")}}},
    {"metric",
     [](DataSheetCase& c) { c.Metric = true; },
     {{13, At(4, "Absolute pressure maintained at ejector suction inlet_____3.33  KPaA")},
      {14, At(4, "Temp @ Suction Inlet___37.8 degC           Steam Press___10.34  Barg")},
      {15, At(4, "Non-condensibles________9.1 kg/h  29.0 MW  Steam Temp______0.0  degC")},
      {17, At(4, "Steam__________________45.4 kg/h           Disch Press___106.7  KPaA")},
      {37, At(4, "Surface Aftercondenser, Size_____12x8BEM____ Surface_______23.3  sqM")},
      {38, At(4, "Water___68.1 M3/h  In/Out__29.4/37.9_ degC   Pressure Drop__0.22 bar")},
      {53, At(4, "Utilities: Steam_____340 kg/h, Water____102 M3/h, Power_________0 KW")}}},
    // A figure wider than its field takes the leader's room, never its label:
    // one underscore stays after the label, and what follows moves right, as
    // far as the rule (column 73); there the other fields give up their spare
    // underscores; a field that still does not fit goes on below, under the
    // first label.
    {"eight_digit_steam_keeps_an_underscore",
     [](DataSheetCase& c) { c.UtilSteam = 34240264; },
     {{53, At(4, "Utilities: Steam_34240264 #/hr, Water____450  gpm, Power_________0 KW")},
      {54, At(4, "Total annual utility cost: $12345___________________________________")}}},
    {"nine_digit_steam_to_the_rule",
     [](DataSheetCase& c) { c.UtilSteam = 121351264; },
     {{53, At(4, "Utilities: Steam_121351264 #/hr, Water____450  gpm, Power_________0 KW")}}},
    {"every_figure_past_its_leader",
     [](DataSheetCase& c) {
       c.UtilSteam = 121351264;
       c.UtilWater = 9900000;
       c.UtilPower = 12345678;
     },
     {{53, At(4, "Utilities: Steam_121351264 #/hr, Water_9900000  gpm, Power_12345678 KW")}}},
    {"power_on_a_second_line",
     [](DataSheetCase& c) {
       c.UtilSteam = 121351264;
       c.UtilWater = 9900000;
       c.UtilPower = 1073741824;
       c.UtilAnnualCost = 1073741824;
     },
     {{53, At(4, "Utilities: Steam_121351264 #/hr, Water_9900000  gpm,")},
      {54, At(15, "Power_1073741824 KW")},
      {55, At(4, "Total annual utility cost: $1073741824______________________________")},
      {57, At(4, "Construction Code Condensers: Oxbrin Standard_______________________")}}},
    // A condenser's water line keeps its label too: a water figure wider
    // than its leader keeps one underscore, and the temperatures, the
    // pressure drop and their units move right (at most to the rule).
    {"seven_digit_water_keeps_an_underscore",
     [](DataSheetCase& c) { c.Slots[1].WaterFlow = 1087655; },
     {{38, At(4, "Water_1087655  gpm  In/Out__85.0/100.2 degF   Pressure Drop__3.25 psi")}}},
    {"metric_water_beyond_the_size_limit_to_the_rule",
     [](DataSheetCase& c) {
       c.Metric = true;
       c.Slots[1].Model = "Over size limit";
       c.Slots[1].WaterFlow = 639284;  // 145,196.1 m3/h
     },
     {{37, At(4, "Surface Aftercondenser, Size_Over size limit Surface_______23.3  sqM")},
      {38, At(4, "Water_145196.1 M3/h  In/Out__29.4/37.9_ degC   Pressure Drop__0.22 bar")}}},
    // Every unit word of a metric sheet is metric, where no figure stands
    // before it as well: no condensible load, no water temperature typed, a
    // slot with nothing designed and an empty slot.
    {"metric_unit_words_without_figures",
     [](DataSheetCase& c) {
       c.Metric = true;
       c.WaterInletBox = "";
       c.Loads = {{100, 18, {1, 1, 1}}};
       c.Slots[2].Designed = false;
       c.Slots[2].Model = "Not designed";
     },
     {{15, At(4, "Non-condensibles___________ kg/h   ___ MW  Steam Temp______0.0  degC")},
      {16, At(4, "Condensible Vapors_________ kg/h   ___ MW  Water Temp_________  degC")},
      {23, At(4, "Surface Intercondenser,____________________NONE_____________________")},
      {24, At(4, "Water_______ M3/h  In/Out______/_____ degC   Pressure Drop______ bar")},
      {30, At(4, "Surface Intercondenser, Size__Not designed__ Surface___________  sqM")},
      {31, At(4, "Water_______ M3/h  In/Out______/_____ degC   Pressure Drop______ bar")},
      {42, At(4, "Process Side_________STEEL   Design Press  FV& ___1.0   ___5.2  barg")},
      {44, At(4, "Water Side___________STEEL   Design Temp       _121.1   _148.9  degC")},
      {45, At(4, "Tubes ___________ADMIRALTY   O.D._______19.05 mm  BWG____18 avg wall")}}},
    {"metric_barometric",
     [](DataSheetCase& c) {
       c.Metric = true;
       c.DirectContactCondensers = true;
       c.Slots[1].Barometric = true;
       c.Slots[1].Model = "24 MM";
       c.Slots[2].Barometric = true;
       c.Slots[2].Model = "16 MM";
     },
     {{37, At(4, "Barometric Condenser, Size________24 MM_____ Surface_________NA  sqM")},
      {42, At(4, "Process Side_________STEEL   Design Press  FV& ___1.0   ____NA  barg")},
      {43, At(4, "Tube Sheets_____________NA   Hydro Test Press  ___1.6   ____NA  barg")},
      {44, At(4, "Nozzle(s)____________STEEL   Design Temp       _121.1   ____NA  degC")},
      {45, At(4, "Tubes __________________NA   O.D.__________NA mm  BWG____NA avg wall")}}},
    {"metric_without_condensers",
     [](DataSheetCase& c) {
       c.Metric = true;
       c.Slots[1].Present = false;
       c.Slots[2].Present = false;
     },
     {{37, At(4, "Surface Aftercondenser,____________________NONE_____________________")},
      {38, At(4, "Water_______ M3/h  In/Out______/_____ degC   Pressure Drop______ bar")},
      {42, At(4, "Process Side______________   Design Press  FV& ______   ______  barg")},
      {43, At(4, "Tube Sheets_______________   Hydro Test Press  ______   ______  barg")},
      {44, At(4, "Water Side________________   Design Temp       ______   ______  degC")},
      {45, At(4, "Tubes ____________________   O.D.____________ mm  BWG______ avg wall")}}},
    {"metric_figures_past_their_leaders",
     [](DataSheetCase& c) {
       c.Metric = true;
       c.UtilSteam = 22046000;  // 10,000,000 kg/h
       c.UtilWater = 4402900;   // 1,000,000 m3/h
     },
     {{53, At(4, "Utilities: Steam_10000000 kg/h, Water_1000000 M3/h, Power_________0 KW")}}},
};

class DataSheetCases : public ::testing::TestWithParam<SheetCase> {};

TEST_P(DataSheetCases, LinesAsTheTemplateAndPlacementsGive) {
  DataSheetCase c = TwoStage();
  GetParam().change(c);
  const std::vector<std::string> got = BuildDataSheet(c);
  for (const auto& [n, text] : GetParam().lines) {
    EXPECT_EQ(got[static_cast<std::size_t>(n - 1)], text) << "line " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DataSheetCases, ::testing::ValuesIn(kSheetCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataSheet, PumpLastStageByMotorAndSupply) {
  struct {
    float motor;
    bool fifty;
    float number;
    const char* motor_line;
    const char* supply;
  } cases[] = {
      {50, false, 12, "Motor horsepower___________50 hp         Pump Speed_________1750 rpm", "460 Volt, 60 Cycle"},
      {49.9f, false, 12, "Motor horsepower___________50 hp         Pump Speed_________1750 rpm",
       "230/460 Volt, 60 Cycle"},
      {75, true, 60, "Motor horsepower___________75 hp         Pump Speed_________1750 rpm", "380 Volts, 50 Cycle"},
      // An unknown pump prints blanks and never reads the pump tables.
      {20, false, 0, "Motor horsepower_____________ hp         Pump Speed_____________ rpm", ""},
  };
  for (const auto& p : cases) {
    DataSheetCase c = TwoStage();
    c.PumpLastStage = true;
    c.PumpNumber = p.number;
    c.PumpPower = 12.5f;
    c.PumpSealWater = 4;
    c.PumpMotorHP = p.motor;
    c.PumpSpeed = 1750;
    c.FiftyCycles = p.fifty;
    c.StageModel[1] = "VPX-0150";
    const std::vector<std::string> got = BuildDataSheet(c);
    EXPECT_EQ(got[33], At(4, "(1)-100%__2nd_______Stage LRVP.          Size_______VPX-0150________"));
    EXPECT_EQ(got[34], At(4, "Brake horsepower_________12.5 hp         Seal Flow___________4.0 gpm"));
    EXPECT_EQ(got[35], At(4, p.motor_line)) << p.supply;
    // The supply is centred on the line's column 42, page column 45.
    std::string supply = At(4, "Electric Supply_____________________________________________________");
    const auto len = std::string(p.supply).size();
    if (len > 0) supply.replace(45 - len / 2 - 1, len, p.supply);
    EXPECT_EQ(got[36], supply) << p.supply;
    EXPECT_EQ(got[37], kBlank);
  }
}

// The designation's lines: whole where it fits, else each line ends after a
// "-" that joins two components, and only a component longer than the room
// is broken within it. A "-" never stands alone on a line (but on one of a
// single column): it goes with the caption after it.
TEST(SystemDesignationLines, BreakBetweenComponents) {
  struct Case {
    std::vector<std::string> captions;
    int room;
    std::vector<std::string> lines;
  } cases[] = {
      {{"110AA", "60A", "10x10BEM"}, 48, {"110AA-60A-10x10BEM"}},
      {{"10159460AA", "5063920A", "Not designed", "6B", "6x6BEM", "1C", "6x6BEM"},
       48,
       {"10159460AA-5063920A-Not designed-6B-6x6BEM-1C-", "6x6BEM"}},
      {{"110AA", "Over size limit", "6B"}, 12, {"110AA-", "Over size", "limit-6B"}},
      // A caption exactly as wide as the room stands whole; the "-" after
      // it opens the next line.
      {{"110AA", "Not designed", "6B"}, 12, {"110AA-", "Not designed", "-6B"}},
      {{"110AA", "Over size limit", "6B"}, 15, {"110AA-", "Over size limit", "-6B"}},
      {{"110AA", "Not designed"}, 12, {"110AA-", "Not designed"}},
      {{"110AA", "Not designed", "6B"}, 0, {"110AA-Not designed-6B"}},
      {{"6B", "123456789012345678901234567890"}, 20, {"6B-", "12345678901234567890", "1234567890"}},
      // Captions before and after the "-" each fill the room: the "-" opens
      // the next line with the first part of the caption after it.
      {{"110AA", "Not designed", "Not designed"}, 12, {"110AA-", "Not designed", "-Not", "designed"}},
      {{"6x6BEM", "6x6BEM", "1C"}, 6, {"6x6BEM", "-6x6BE", "M-1C"}},
      {{"110AA", "Not designed", "Not designe", "6B"}, 12, {"110AA-", "Not designed", "-Not designe", "-6B"}},
      // A caption broken over lines leaves its "-" to open the next line.
      {{"abcdefghijkl", "6B"}, 6, {"abcdef", "ghijkl", "-6B"}},
      {{"abcdefghijkl", "6x6BEM"}, 6, {"abcdef", "ghijkl", "-6x6BE", "M"}},
      // A line of one column has no room beside a "-".
      {{"A", "B"}, 1, {"A", "-", "B"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemDesignationLines(c.captions, c.room), c.lines) << c.captions[1];
}

// A system designation longer than its field (column 24 to the underscores'
// end at 71) goes on in a line inserted below it; the lines after it move
// down one, the last four stay the 10-point foot, and the sheet still
// prints on one page (its lines a little closer).
TEST(DataSheet, ALongDesignationGoesOnInASecondLine) {
  DataSheetCase c = TwoStage();
  c.ComponentDesignations = {"10159460AA", "5063920A", "Not designed", "6B", "6x6BEM", "1C", "6x6BEM"};
  const std::vector<std::string> got = BuildDataSheet(c);
  ASSERT_EQ(got.size(), 61u);
  // It breaks after the "-" that joins two of its components; the field's
  // underscores stand after its last part only.
  EXPECT_EQ(got[51], At(4, "Oxbrin Designation: 10159460AA-5063920A-Not designed-6B-6x6BEM-1C-"));
  EXPECT_EQ(got[52], At(24, "6x6BEM__________________________________________"));
  EXPECT_EQ(got[53], At(4, "Utilities: Steam_____750 #/hr, Water____450  gpm, Power_________0 KW"));
  EXPECT_EQ(got[56], At(4, "Construction Code Condensers: Oxbrin Standard_______________________"));
  EXPECT_EQ(got[57], kBlank);
  EXPECT_EQ(got[60], At(1, "Address three"));

  platform::RecordingDevice device;
  DrawDataSheetPage(device, BuildDataSheetPage(c));
  ASSERT_EQ(device.pages.size(), 1u);
  const auto& texts = device.pages[0].texts;
  ASSERT_EQ(texts.size(), 60u);
  EXPECT_EQ(texts[55].text, "   " + got[56]);  // the ejector code, 12 point
  EXPECT_EQ(texts[55].font.size, 12.0);
  EXPECT_EQ(texts[56].font.size, 10.0);
  EXPECT_EQ(texts.back().text, "           " + At(1, "Address three"));
  EXPECT_LT(texts.back().y + 227, device.PageHeightTwips());
}

TEST(DataSheet, PrintsEveryLineOnOnePage) {
  platform::RecordingDevice device;
  DrawDataSheetPage(device, BuildDataSheetPage(TwoStage()));
  ASSERT_EQ(device.pages.size(), 1u);
  const auto& texts = device.pages[0].texts;
  ASSERT_EQ(texts.size(), 59u);
  EXPECT_EQ(texts.front().text, "   " + kBlank);
  EXPECT_EQ(texts[1].text, "   " + At(27, "Oxbrin Corporation"));
  EXPECT_EQ(texts.back().text, "           " + At(1, "Address three"));
  EXPECT_EQ(texts.back().font.size, 10.0);
  // The last line's foot lies inside the printable height of the page.
  EXPECT_LT(texts.back().y + 227, device.PageHeightTwips());
}

// Long heading texts take the room up to two blanks short of the label
// after them, or up to the rules' end (column 73), and go on in lines below
// their own, in their column (up to the rules' end, for a text from column
// 17): nothing typed is lost, and each line breaks
// after a "-" or at a blank where it has one (platform::WrapText). A column
// holds one character however many bytes it takes. The file's name stays
// whole where it can: "File:" moves left as far as column 36 for it, and
// the description's room with it. Checked on the printed page: the line, the
// lines it goes on in, and the template's next line after them.
TEST(DataSheet, HeadingTextsGoOnInTheLinesBelowTheirOwn) {
  const std::string e10 = "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9";  // ten "e acute"
  struct Case {
    const char* name;
    void (*change)(DataSheetCase&);
    int line;  // page line, 1-based
    std::vector<std::string> lines;  // the line and those it goes on in
  };
  const std::string user = At({{55, "User:"}, {61, "ABC"}});
  const std::string blank(76, ' ');
  const Case cases[] = {
      {"item", [](DataSheetCase& c) { c.Item = "PLANT 7 CRUDE VACUUM TOWER EJECTOR PACKAGE FOR UNIT 42 REV C"; }, 6,
       {At({{4, "Item:"}, {17, "PLANT 7 CRUDE VACUUM TOWER EJECTOR"}, {55, "Date:"}, {61, "Dec 14, 2026"}}),
        At(17, "PACKAGE FOR UNIT 42 REV C"), user}},
      {"description", [](DataSheetCase& c) { c.Description = "Two stages, horizontal surface condensers, automatic stages"; },
       8,
       {At({{4, "Description:"}, {17, "Two stages, horizontal surface"}, {55, "File:"}, {61, "case1"}}),
        At(17, "condensers, automatic stages"), blank}},
      {"description_without_blanks",
       [](DataSheetCase& c) { c.Description = "TWO_STAGES_HORIZONTAL_SURFACE_CONDENSERS_AUTOMATIC"; }, 8,
       {At({{4, "Description:"}, {17, "TWO_STAGES_HORIZONTAL_SURFACE_CONDEN"}, {55, "File:"}, {61, "case1"}}),
        At(17, "SERS_AUTOMATIC"), blank}},
      {"engineer", [](DataSheetCase& c) { c.Engineer = "J. Q. Featherstonehaugh"; }, 7,
       {At({{55, "User:"}, {61, "J. Q."}}), At(61, "Featherstoneh"), At(61, "augh"),
        At({{4, "Description:"}, {17, "Two stage test"}, {55, "File:"}, {61, "case1"}})}},
      {"engineer_fits", [](DataSheetCase& c) { c.Engineer = "J. Q. Feather"; }, 7,
       {At({{55, "User:"}, {61, "J. Q. Feather"}}),
        At({{4, "Description:"}, {17, "Two stage test"}, {55, "File:"}, {61, "case1"}})}},
      {"file_fits_to_the_rule", [](DataSheetCase& c) { c.FileTitle = "TWO_STAGE_VS_.JET"; }, 8,
       {At({{4, "Description:"}, {17, "Two stage test"}, {55, "File:"}, {61, "TWO_STAGE_VS_"}}), blank}},
      {"file_moves_left_to_stay_whole", [](DataSheetCase& c) { c.FileTitle = "TWO_STAGE_VS_PRECOND.JET"; }, 8,
       {At({{4, "Description:"}, {17, "Two stage test"}, {48, "File:"}, {54, "TWO_STAGE_VS_PRECOND"}}), blank}},
      {"description_stops_short_of_the_moved_label",
       [](DataSheetCase& c) {
         c.FileTitle = "TWO_STAGE_VS_PRECOND.JET";
         c.Description = "Two stages, horizontal surface condensers, automatic stages";
       },
       8,
       {At({{4, "Description:"}, {17, "Two stages, horizontal"}, {48, "File:"}, {54, "TWO_STAGE_VS_PRECOND"}}),
        At(17, "surface condensers, automatic stages"), blank}},
      // Below its first line nothing stands beside a text from column 17:
      // its lines there run to the rule.
      {"lines_below_run_to_the_rule",
       [](DataSheetCase& c) {
         c.Item = "PLANT 7 CRUDE VACUUM TOWER EJECTOR PACKAGE FOR UNIT 42 REV C, AS QUOTED TO THE REFINERY IN MARCH";
       },
       6,
       {At({{4, "Item:"}, {17, "PLANT 7 CRUDE VACUUM TOWER EJECTOR"}, {55, "Date:"}, {61, "Dec 14, 2026"}}),
        At(17, "PACKAGE FOR UNIT 42 REV C, AS QUOTED TO THE REFINERY IN"), At(17, "MARCH"), user}},
      // A name longer than the room the moved label leaves is cut there,
      // with its mark.
      {"file_cut_with_its_mark",
       [](DataSheetCase& c) { c.FileTitle = "A_VERY_LONG_DESIGN_FILE_NAME_FOR_UNIT_42_REV_C.JET"; }, 8,
       {At({{4, "Description:"}, {17, "Two stage test"}, {36, "File:"}, {42, "A_VERY_LONG_DESIGN_FILE_NAME_FO~"}}),
        blank}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    DataSheetCase c = TwoStage();
    k.change(c);
    platform::RecordingDevice device;
    DrawDataSheetPage(device, BuildDataSheetPage(c));
    ASSERT_EQ(device.pages.size(), 1u);
    const std::vector<std::string> lines = device.pages[0].Lines();
    // Lines 2 to 60 and the lines the text goes on in (the last of the
    // case's lines is the template's next line).
    ASSERT_EQ(lines.size(), 59u + k.lines.size() - 2);
    for (std::size_t i = 0; i < k.lines.size(); ++i)
      EXPECT_EQ(lines[static_cast<std::size_t>(k.line - 2) + i], "   " + k.lines[i]) << i;
  }

  // Accented letters take one column each: "File:" stays at column 55.
  DataSheetCase c = TwoStage();
  c.Description = "Caf" + e10 + " line";
  const std::string want = At({{4, "Description:"}, {17, "Caf@@@@@@@@@@ line"}, {55, "File:"}, {61, "case1"}});
  std::string accented;
  for (char ch : want) accented += ch == '@' ? std::string("\xc3\xa9") : std::string(1, ch);
  EXPECT_EQ(BuildDataSheet(c)[7], accented);
}

}  // namespace
}  // namespace reports
