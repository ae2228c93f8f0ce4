// The quotation request, compared line by line with a page written by hand
// from its template lines and placements; its text copy's bytes and name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "../common/full_disk.h"
#include "../common/recorded_prints.h"
#include "../common/scratch_folder.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/page_device.h"
#include "reports/quotation_request.h"

namespace reports {
namespace {

namespace fs = std::filesystem;

std::string RequestAt(std::initializer_list<std::pair<int, std::string>> parts, int width = 76) {
  std::string line(static_cast<std::size_t>(width), ' ');
  for (const auto& [col, text] : parts) line.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  line.resize(static_cast<std::size_t>(width), ' ');
  return line;
}
std::string RequestAt(int col, const std::string& text) { return RequestAt({{col, text}}); }
const std::string kRequestBlank(76, ' ');

RequestVapor Database(const char* name, float mw) {
  RequestVapor v;
  v.kind = RequestVapor::kDatabase;
  v.Name = name;
  v.MolWeight = mw;
  return v;
}

QuotationCase Request() {
  QuotationCase c;
  c.CompanyHeading = "Oxbrin Corporation";
  c.AddresseeCompany = "Oxbrin Corporation";
  c.AddresseeFax = "(555) 014-2279";
  c.AddresseeDepartment = "Sales";
  c.AddressBlock = {"Address one", "Address two", "Address three"};
  c.UserInfo = {"Acme Chemical", "1 Main St", "Suite 2", "Springfield, IL", "555-0100", "555-0101", "eng@example.com",
                "Pat Smith"};
  c.Date = "Dec 14, 2026";
  c.Item = "Item 7";
  c.Description = "Reactor vent";
  c.Engineer = "PS";
  c.FileTitle = "case1.jet";
  c.Input = {"25", "100", "800", "150", "0", "85", "0", "0.002"};
  c.InputA = {"3.33", "37.78", "106.67", "10.34", "0", "29.44", "0", "0.00041"};
  c.Cost = {"5", "0.06", "0.1"};
  c.CondenserType = 0;
  c.StagesOption = 3;
  c.Rows[0] = {"WATER", "100", "45.4", {}};
  c.Rows[1] = {"1", "20", "9.1", Database("ACETONE", 58.08f)};
  RequestVapor udv;
  udv.kind = RequestVapor::kUserDefined;
  udv.Name = "MYSOLVENTX";
  udv.MolWeight = 88;
  udv.Points = {20, 10, 40, 35, 60, 100};
  udv.Alcohol = 1;
  c.Rows[2] = {"-1", "5.5", "2.5", udv};
  c.NonCondensibles = {{20, 29}};
  c.Design = {"75", "300", "15", "250"};
  c.DesignA = {"5.17", "148.9", "1.03", "121.1"};
  c.SuctionChamberMaterial = "CAST IRON";
  c.SteamNozzleMaterial = "416SS";
  c.SteamChestMaterial = c.NozzlePlateMaterial = "STEEL";
  c.LRVPMaterial = "CAST IRON";
  c.ProcessSideMaterial = c.TubeSheetMaterial = c.WaterSideMaterial = "STEEL";
  c.TubeMaterial = "ADMIRALTY";
  c.EjectorCode = c.CondenserCode = "Oxbrin Standard";
  c.ComponentDesignations = {"8B", "10x6BEM", "12C", "12x8BEM"};
  c.UtilSteam = 750;
  c.UtilWater = 450;
  c.UtilAnnualCost = 12345;
  return c;
}

TEST(QuotationRequest, WholePage) {
  std::vector<std::string> want = {
      RequestAt(27, "Oxbrin Corporation"),
      RequestAt(20, "VACUUM SYSTEM DESIGN PROGRAM DATA"),
      kRequestBlank,
      RequestAt({{4, "To:"}, {16, "Oxbrin Corporation"}, {53, "Fax: (555) 014-2279"}}),
      RequestAt({{4, "Attention:"}, {16, "Sales"}, {53, "Date:"}, {59, "Dec 14, 2026"}}),
      kRequestBlank,
      RequestAt({{4, "From:"}, {11, "Acme Chemical"}, {53, "Phone:"}, {59, "555-0100"}}),
      RequestAt({{11, "1 Main St"}, {53, "Fax:"}, {59, "555-0101"}}),
      RequestAt({{11, "Suite 2"}, {53, "Name:"}, {59, "Pat Smith"}}),
      RequestAt(11, "Springfield, IL"),
      RequestAt({{4, "Email:"}, {11, "eng@example.com"}}),
      RequestAt(4, std::string(68, '_')),
      RequestAt(4, "Please provide a vacuum system quotation based on the following:"),
      RequestAt({{4, "Item:"}, {17, "Item 7"}, {55, "User:"}, {61, "PS"}}),
      RequestAt({{4, "Description:"}, {17, "Reactor vent"}, {55, "File:"}, {61, "case1"}}),
      RequestAt(4, "============================ MAIN  INPUT ==========================="),
      RequestAt({{4, "Input Units:"}, {17, "Standard"}, {44, "Standard"}, {64, "Metric"}}),
      RequestAt({{4, "Suction Pressure___________________"}, {46, "25.00"}, {66, "3.33"}}),
      RequestAt({{4, "Suction Temp_______________________"}, {45, "100.00"}, {65, "37.78"}}),
      RequestAt({{4, "Discharge Pressure_________________"}, {45, "800.00"}, {64, "106.67"}}),
      RequestAt({{4, "Motive Pressure____________________"}, {45, "150.00"}, {65, "10.34"}}),
      RequestAt({{4, "Motive Temp (0=D&S)________________"}, {47, "0.00"}, {66, "0.00"}}),
      RequestAt({{4, "Cooling/Seal Water Inlet Temp______"}, {46, "85.00"}, {65, "29.44"}}),
      RequestAt({{4, "Maximum Water Outlet Temp__________"}, {47, "0.00"}, {66, "0.00"}}),
      RequestAt({{4, "Overall Fouling Factor_____________"}, {45, "0.0020"}, {64, "0.0004"}}),
      RequestAt({{4, "Cost of steam ($/1000 lbs.)_________________________"}, {58, "5.00"}}),
      RequestAt({{4, "Cost of electricity ($/KW hr)_______________________"}, {58, "0.06"}}),
      RequestAt({{4, "Cost of water ($/1000 gallons)______________________"}, {58, "0.10"}}),
      RequestAt({{4, "Condenser Type:_______(shell side condensing)_______"}, {58, "Shell & Tube"}, {71, "(BEM)"}}, 85),
      RequestAt({{4, "Number of Stages:___________________________________"}, {58, "Two"}}),
      RequestAt({{4, "Use precondenser:___________________________________"}, {58, "No"}}),
      RequestAt({{4, "Use liquid ring vacuum pump for last stage:_________"}, {58, "No"}}),
      RequestAt({{4, "Cycles:_____________________________________________"}, {58, "60 cycle"}}),
      RequestAt({{4, "Optimize:___________________________________________"}, {58, "Utilities"}}),
      RequestAt(4, "============================= LOAD INPUT ==========================="),
      RequestAt(4, "CONDENSIBLE LOADS:"),
      RequestAt(4, "ID#     #/hr     kg/h  MW Vpr Name   T1    P1    T2    P2    T3    P3 ALC"),
      RequestAt({{6, "0"}, {11, "100.0"}, {21, "45.4"}, {27, "18 WATER"}}),
      RequestAt({{6, "1"}, {12, "20.0"}, {22, "9.1"}, {27, "58"}, {30, "ACETONE"}}),
      RequestAt({{5, "-1"}, {13, "5.5"}, {22, "2.5"}, {27, "88"}, {30, "MYSOLVEN"}, {40, "20.00"}, {46, "10.00"},
          {52, "40.00"}, {58, "35.00"}, {64, "60.00"}, {70, "100"}, {76, "1"}}),
  };
  for (int r = 3; r <= 9; ++r) want.push_back(RequestAt(6, "0"));
  const std::vector<std::string> rest = {
      RequestAt({{4, "NON-CONDENSIBLE LOAD:"}, {32, "20.0"}, {36, "(#/hr)"}, {51, "9.1"}, {54, "(kg/h)"}, {64, "29"},
          {67, "AV.MW"}}),
      RequestAt(4, "======================= DESIGN REQUIREMENTS ========================"),
      RequestAt(22, "------ PROCESS ------   ------- WATER -------"),
      RequestAt({{4, "Design Press"}, {23, "15.0"}, {28, "psig"}, {35, "1.0"}, {39, "Barg"}, {47, "75.0"}, {52, "psig"},
          {59, "5.2"}, {63, "Barg"}}),
      RequestAt({{4, "Hydro Test Press"}, {23, "22.5"}, {28, "psig"}, {35, "1.5"}, {39, "Barg"}, {46, "112.5"},
          {52, "psig"}, {59, "7.8"}, {63, "Barg"}}),
      RequestAt({{4, "Design Temp"}, {22, "250.0"}, {28, "degF"}, {33, "121.1"}, {39, "degC"}, {46, "300.0"},
          {52, "degF"}, {57, "148.9"}, {63, "degC"}}),
      RequestAt(4, "=========================== MATERIALS =============================="),
      RequestAt(4, "Suction Chamber/Diff._________CAST IRON Process Side___________STEEL"),
      RequestAt(4, "Steam Nozzle______________________416SS Tube Sheets____________STEEL"),
      RequestAt(4, "Steam Chest_______________________STEEL Water Side_____________STEEL"),
      RequestAt(4, "Nozzle Plate______________________STEEL Tubes______________ADMIRALTY"),
      RequestAt(4, "LRVP__________________________CAST IRON"),
      RequestAt(4, "Code: Ejectors: Oxbrin Standard_____________________________________"),
      RequestAt(4, "Code: Condensers: Oxbrin Standard___________________________________"),
      kRequestBlank,
      RequestAt(4, "============================== RESULTS ============================="),
      RequestAt(4, "Oxbrin Designation: 8B-10x6BEM-12C-12x8BEM__________________________"),
      RequestAt(4, "Utilities: Steam_____750 #/hr, Water____450 gpm, Electric_____0 KWhr"),
      RequestAt(4, "Total annual utility cost: $12345___________________________________"),
  };
  want.insert(want.end(), rest.begin(), rest.end());
  const std::vector<std::string> got = BuildQuotationRequest(Request());
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
}

struct RequestCase {
  const char* name;
  void (*change)(QuotationCase&);
  std::vector<std::pair<int, std::string>> lines;
};

const RequestCase kRequestCases[] = {
    // A gap above a filled row, and an ID without a load: each row prints
    // the molecular weight of its own vapor.
    {"gap_above_and_id_without_load",
     [](QuotationCase& c) {
       c.Rows[1] = {"", "", "", {}};
       c.Rows[3] = {"5", "", "", Database("BENZENE", 78.11f)};
       c.Rows[4] = {"3000", "7", "3.2", {}};
     },
     {{39, RequestAt(6, "0")},
      {41, RequestAt({{6, "5"}, {13, "0.0"}, {22, "0.0"}, {27, "78"}, {30, "BENZENE"}})},
      {42, RequestAt({{3, "3000"}, {13, "7.0"}, {22, "3.2"}, {28, "0"}})}}},
    {"loads_of_1000_and_1000_1",
     [](QuotationCase& c) {
       c.Rows[1].Load = "1000";
       c.Rows[1].LoadA = "1000.1";
     },
     {{39, RequestAt({{6, "1"}, {10, "1000.0"}, {21, "1000"}, {27, "58"}, {30, "ACETONE"}})}}},
    {"long_database_name_cut_at_15",
     [](QuotationCase& c) { c.Rows[1].Vapor.Name = "METHYL ISOBUTYL KETONE"; },
     {{39, RequestAt({{6, "1"}, {12, "20.0"}, {22, "9.1"}, {27, "58"}, {30, "METHYL ISOBUTYL"}})}}},
    // A negative temperature takes four decimals: wider than its column, it
    // moves what follows right, which comes back to its own columns where
    // the narrower figures leave room.
    {"udv_small_values",
     [](QuotationCase& c) { c.Rows[2].Vapor.Points = {-10, 0.005, 0.5, 0.02, 150, 99.99f}; },
     {{40, RequestAt({{5, "-1"}, {13, "5.5"}, {22, "2.5"}, {27, "88"}, {30, "MYSOLVEN"}, {40, "-10.0000"},
                      {49, "0.0050"}, {56, "0.50"}, {61, "0.02"}, {66, "150"}, {70, "99.99"}, {76, "1"}})}}},
    {"empty_email", [](QuotationCase& c) { c.UserInfo[6] = "  "; }, {{11, RequestAt(4, "Email:")}}},
    {"direct_contact",
     [](QuotationCase& c) { c.CondenserType = 2; },
     {{29, RequestAt({{4, "Condenser Type:_____________________________________"}, {58, "Direct Contact"}}, 85)}}},
    {"tube_side_channel_heads",
     [](QuotationCase& c) {
       c.CondenserType = 1;
       c.FrontHead = 'A';
       c.RearHead = 'L';
     },
     {{29, RequestAt({{4, "Condenser Type:_______(tube side condensing)________"}, {58, "Shell & Tube"}, {71, "(AEL)"}},
                     85)}}},
    // A designation longer than its field goes on in a line inserted below
    // it; the utilities and the annual cost move down one.
    {"long_designation_goes_on_in_a_second_line",
     [](QuotationCase& c) {
       c.ComponentDesignations = {"10159460AA", "5063920A", "Not designed", "6B", "6x6BEM", "1C", "6x6BEM"};
     },
     {{64, RequestAt(4, "Oxbrin Designation: 10159460AA-5063920A-Not designed-6B-6x6BEM-1C-")},
      {65, RequestAt(24, "6x6BEM__________________________________________")},
      {66, RequestAt(4, "Utilities: Steam_____750 #/hr, Water____450 gpm, Electric_____0 KWhr")},
      {67, RequestAt(4, "Total annual utility cost: $12345___________________________________")}}},
    // An e-mail address has no word's end to cut at, and a cut at one of its
    // "-" would leave another valid address: one longer than its field goes
    // on in a second line after its last "." within the field, and the page
    // moves down one.
    {"long_email_goes_on_in_a_second_line",
     [](QuotationCase& c) { c.UserInfo[6] = "process.engineering.department@acme-chemical-company.example.com"; },
     {{11, RequestAt({{4, "Email:"}, {11, "process.engineering.department@acme-chemical-company.example."}})},
      {12, RequestAt(11, "com")},
      {13, RequestAt(4, std::string(68, '_'))},
      {66, RequestAt(4, "Utilities: Steam_____750 #/hr, Water____450 gpm, Electric_____0 KWhr")}}},
    // A figure wider than its field takes the leader's room, never its label;
    // the line ends at the rule (column 71): the other fields give up their
    // spare underscores, and a field that still does not fit goes on below.
    {"eight_digit_steam_keeps_an_underscore",
     [](QuotationCase& c) { c.UtilSteam = 34240264; },
     {{65, RequestAt(4, "Utilities: Steam_34240264 #/hr, Water____450 gpm, Electric____0 KWhr")}}},
    {"nine_digit_steam",
     [](QuotationCase& c) { c.UtilSteam = 121351264; },
     {{65, RequestAt(4, "Utilities: Steam_121351264 #/hr, Water____450 gpm, Electric___0 KWhr")}}},
    {"electric_on_a_second_line",
     [](QuotationCase& c) {
       c.UtilSteam = 121351264;
       c.UtilWater = 9900000;
       c.UtilPower = 12345678;
     },
     {{65, RequestAt(4, "Utilities: Steam_121351264 #/hr, Water_9900000 gpm,")},
      {66, RequestAt(15, "Electric_12345678 KWhr")},
      {67, RequestAt(4, "Total annual utility cost: $12345___________________________________")}}},
    // A typed figure too wide for the line beside its label (the check takes
    // any negative maximum outlet temperature: none is given) goes on alone
    // in the line below its label, which keeps an underscore; the lines
    // after it move down one.
    {"a_figure_too_wide_beside_its_label_goes_on_below_it",
     [](QuotationCase& c) { c.Input[6] = "-340282346638528859811704183484516925440"; },
     {{24, RequestAt(4, "Maximum Water Outlet Temp_")},
      {25, RequestAt(4, "-340282346638529000000000000000000000000.00               0.00")},
      {26, RequestAt({{4, "Overall Fouling Factor_____________"}, {45, "0.0020"}, {64, "0.0004"}})},
      {27, RequestAt({{4, "Cost of steam ($/1000 lbs.)_________________________"}, {58, "5.00"}})}}},
    {"metric_costs",
     [](QuotationCase& c) {
       c.Metric = true;
       c.Cost = {"11.02", "0.06", "0.26"};
     },
     {{17, RequestAt({{4, "Input Units:"}, {17, "Metric"}, {44, "Standard"}, {64, "Metric"}})},
      {26, RequestAt({{4, "Cost of steam ($/metric ton)________________________"}, {58, "11.02"}})},
      {28, RequestAt({{4, "Cost of water ($/metric ton)________________________"}, {58, "0.26"}})}}},
};

class RequestCases : public ::testing::TestWithParam<RequestCase> {};

TEST_P(RequestCases, Lines) {
  QuotationCase c = Request();
  GetParam().change(c);
  const std::vector<std::string> got = BuildQuotationRequest(c);
  for (const auto& [n, text] : GetParam().lines) EXPECT_EQ(got[static_cast<std::size_t>(n - 1)], text) << "line " << n;
}

INSTANTIATE_TEST_SUITE_P(Cases, RequestCases, ::testing::ValuesIn(kRequestCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An e-mail address typed into an address line of the sender is judged
// whole on every line it takes, beside the right-hand column and below it:
// it breaks after its last "." or "@" within each line's room, where the
// room holds none at the margin, never at one of its "-".
TEST(QuotationRequest, AnAddressInAnAddressLineBreaksOnlyAfterItsMarksOrAtTheMargin) {
  QuotationCase c = Request();
  const std::string address =
      "vacuum@ludwigshafen-vakuum-verfahrenstechnik-anlagenbau-gesellschaft-werk-nord-west.example.de";
  c.UserInfo[1] = address;
  const std::vector<std::string> got = BuildQuotationRequest(c);
  // The address's lines: from the line after the company's, in the sender's
  // column (11), up to the right-hand labels (column 50) beside them and to
  // the rule (71) below them.
  std::string joined;
  std::size_t line = 7;  // line 8 of the page
  std::vector<std::string> values;
  for (; line < got.size() && joined.size() < address.size(); ++line) {
    const std::string part = platform::Trim(got[line].substr(10, 61));
    const std::string value = part.substr(0, part.find("  "));
    const int room = got[line].find("Fax:") != std::string::npos || got[line].find("Name:") != std::string::npos
                         ? 40
                         : 61;
    const std::string in_room = address.substr(joined.size(), static_cast<std::size_t>(room));
    joined += value;
    values.push_back(value);
    if (joined.size() < address.size()) {
      // Up to the room's last "." or "@"; where it holds none, a full line,
      // or one a character short where the next opens with the "-" the
      // margin would have ended it with.
      const std::size_t mark = in_room.find_last_of(".@");
      if (mark != std::string::npos) {
        EXPECT_EQ(value, in_room.substr(0, mark + 1)) << got[line];
      } else {
        EXPECT_TRUE(static_cast<int>(value.size()) == room ||
                    (static_cast<int>(value.size()) == room - 1 && address[joined.size()] == '-'))
            << got[line];
      }
    }
  }
  EXPECT_EQ(values, (std::vector<std::string>{"vacuum@", "ludwigshafen-vakuum-verfahrenstechnik-an",
                                              "lagenbau-gesellschaft-werk-nord-west.example.de"}));
  EXPECT_EQ(joined, address);
}

TEST(QuotationRequest, CopyPaths) {
  const fs::path usr = "/u/usrfiles";
  struct {
    std::string file;
    std::string ext;
    std::string copy;
  } cases[] = {
      {"/d/case1.jet", ".JET", "/d/case1.TXT"},
      {"/d/CASE1.JET", ".JET", "/d/CASE1.TXT"},
      {"", ".JET", "/u/usrfiles/OUT.TXT"},
      {"/d/my.jet.files/case2.jet", ".JET", "/d/my.jet.files/case2.TXT"},
      {"/d/x.txt", ".JET", "/u/usrfiles/OUT.TXT"},
      {"/d/unit7.qtc", ".QTC", "/d/unit7.QTC.TXT"},
      {"", ".QTC", "/u/usrfiles/OUT.QTC.TXT"},
  };
  for (const auto& c : cases) EXPECT_EQ(QuotationCopyPath(c.file, usr, c.ext).string(), c.copy) << c.file;
}

class RequestOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fixture::ScratchPath(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    platform::SetMessageSink(&sink_);
  }
  void TearDown() override { platform::SetMessageSink(nullptr); }
  std::string Read(const fs::path& p) {
    auto b = platform::ReadBytes(p);
    return b ? std::string(b->begin(), b->end()) : std::string();
  }
  // The request of `c` printed as its printout prints it, on a recording
  // device of the test's print context (Device() once it is done), with its
  // text copy written to `copy`.
  platform::PrintoutOutcome Print(const QuotationCase& c, const fs::path& copy) {
    const platform::TemplatePage page = BuildQuotationRequestPage(c);
    return PrintRequestWithCopy(prints_.Context(), {"Kestrova Quotation Request", kRequestError, "quotation request"},
                                copy, QuotationCopyText(c, page.Lines()),
                                [&page](platform::PageDevice& device) { DrawQuotationRequestPage(device, page); });
  }
  const platform::RecordingDevice& Device() const { return prints_.jobs.back().device; }
  // The request of the test case changed by `change`, printed on a recording
  // device, and its text copy's lines.
  struct Printed {
    platform::RecordingDevice device;
    std::vector<std::string> copy;
  };
  Printed PrintChanged(void (*change)(QuotationCase&)) {
    QuotationCase c = Request();
    change(c);
    Printed out;
    const fs::path copy = dir_ / "case1.TXT";
    EXPECT_FALSE(Print(c, copy).Failed());
    out.device = Device();
    out.copy = platform::SplitLines(Read(copy));
    return out;
  }
  fs::path dir_;
  platform::RecordingSink sink_;
  test_support::RecordedPrints prints_;
};

TEST_F(RequestOutput, CopyBytesAndPrintedPage) {
  const fs::path copy = dir_ / "case1.TXT";
  ASSERT_EQ(Print(Request(), copy).failure, "");
  const platform::RecordingDevice& device = Device();
  EXPECT_TRUE(sink_.messages.empty());
  const std::string bytes = Read(copy);
  const std::vector<std::string> lines = platform::SplitLines(bytes);
  ASSERT_EQ(lines.size(), 1u + 66u + 1u + 3u);
  EXPECT_EQ(lines[0], " ");
  for (int i = 1; i <= 66; ++i) {
    EXPECT_EQ(lines[static_cast<std::size_t>(i)].size(), i == 29 ? 88u : 79u) << i;
  }
  EXPECT_EQ(lines[1], "   " + RequestAt(27, "Oxbrin Corporation"));
  EXPECT_EQ(lines[67], " ");
  EXPECT_EQ(lines[70], "Address three");
  EXPECT_EQ(bytes.find('\n') - 1, bytes.find("\r\n"));
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

  ASSERT_EQ(device.pages.size(), 1u);
  const auto& texts = device.pages[0].texts;
  ASSERT_EQ(texts.size(), 67u);
  EXPECT_EQ(texts[12].text, "   " + RequestAt(4, std::string(68, '_')));
  EXPECT_EQ(texts[12].font.size, 12.0);
  EXPECT_EQ(texts[13].text,
            "           " + RequestAt(4, "Please provide a vacuum system quotation based on the following:"));
  EXPECT_EQ(texts[13].font.size, 10.0);
  EXPECT_LT(texts.back().y + 227, device.PageHeightTwips());
}

// Long heading texts take the room up to two blanks short of the label
// after them, or up to the rules' end (column 71), and go on in lines below
// their own, in their column: nothing typed is lost. The addressee's texts
// (settings of the installation) stop short of the right-hand labels and the
// rule. A value stays whole where it can: the right-hand column of the
// addressee and sender block moves left, as a whole, by up to ten columns,
// and "File:" moves left. A column holds one character, on the printed page
// and in the text copy (Windows-1252, one byte a character). Page line n is
// text n; the lines a text goes on in follow it.
TEST_F(RequestOutput, HeadingTextsGoOnInTheLinesBelowTheirOwn) {
  struct Case {
    const char* name;
    void (*change)(QuotationCase&);
    int line;
    std::vector<std::string> lines;  // the line and those it goes on in; '%' stands for an "e acute"
  };
  const Case cases[] = {
      {"item", [](QuotationCase& c) { c.Item = "PLANT 7 CRUDE VACUUM TOWER EJECTOR PACKAGE FOR UNIT 42 REV C"; }, 14,
       {RequestAt({{4, "Item:"}, {17, "PLANT 7 CRUDE VACUUM TOWER EJECTOR"}, {55, "User:"}, {61, "PS"}}),
        RequestAt(17, "PACKAGE FOR UNIT 42 REV C")}},
      {"engineer", [](QuotationCase& c) { c.Engineer = "J. Q. Featherstonehaugh"; }, 14,
       {RequestAt({{4, "Item:"}, {17, "Item 7"}, {55, "User:"}, {61, "J. Q."}}), RequestAt(61, "Featherston"),
        RequestAt(61, "ehaugh")}},
      {"item_and_engineer",
       [](QuotationCase& c) {
         c.Item = "PLANT 7 CRUDE VACUUM TOWER EJECTOR PACKAGE FOR UNIT 42 REV C";
         c.Engineer = "J. Q. Featherstonehaugh";
       },
       14,
       {RequestAt({{4, "Item:"}, {17, "PLANT 7 CRUDE VACUUM TOWER EJECTOR"}, {55, "User:"}, {61, "J. Q."}}),
        RequestAt({{17, "PACKAGE FOR UNIT 42 REV C"}, {61, "Featherston"}}), RequestAt(61, "ehaugh")}},
      {"description", [](QuotationCase& c) { c.Description = "Two stages, horizontal surface condensers, automatic stages"; },
       15,
       {RequestAt({{4, "Description:"}, {17, "Two stages, horizontal surface"}, {55, "File:"}, {61, "case1"}}),
        RequestAt(17, "condensers, automatic stages")}},
      {"file", [](QuotationCase& c) { c.FileTitle = "TWO_STAGE_VS_PRECOND.JET"; }, 15,
       {RequestAt({{4, "Description:"}, {17, "Reactor vent"}, {46, "File:"}, {52, "TWO_STAGE_VS_PRECOND"}})}},
      {"accents", [](QuotationCase& c) { c.Description = "Caf\xc3\xa9 \xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"; }, 15,
       {RequestAt({{4, "Description:"}, {17, "Caf% %%%%%%%%%"}, {55, "File:"}, {61, "case1"}})}},
      {"phone_one_past_the_rule", [](QuotationCase& c) { c.UserInfo[4] = "(555) 010-2000"; }, 7,
       {RequestAt({{4, "From:"}, {11, "Acme Chemical"}, {52, "Phone:"}, {58, "(555) 010-2000"}})}},
      {"name_ten_past_the_rule", [](QuotationCase& c) { c.UserInfo[7] = "J. Q. Featherstonehaugh"; }, 9,
       {RequestAt({{11, "Suite 2"}, {43, "Name:"}, {49, "J. Q. Featherstonehaugh"}})}},
      {"the_column_moves_as_a_whole", [](QuotationCase& c) { c.UserInfo[7] = "J. Q. Featherstonehaugh"; }, 4,
       {RequestAt({{4, "To:"}, {16, "Oxbrin Corporation"}, {43, "Fax: (555) 014-2279"}})}},
      {"email_that_fits",
       [](QuotationCase& c) { c.UserInfo[6] = "process.engineering.department@acme-chemical-company.example"; }, 11,
       {RequestAt({{4, "Email:"}, {11, "process.engineering.department@acme-chemical-company.example"}})}},
      {"addressee_fax", [](QuotationCase& c) { c.AddresseeFax = "(555) 014-2279 or 2280"; }, 4,
       {RequestAt({{4, "To:"}, {16, "Oxbrin Corporation"}, {45, "Fax: (555) 014-2279 or 2280"}})}},
      {"addressee", [](QuotationCase& c) { c.AddresseeDepartment = "Sales and Applications Engineering Department"; },
       5,
       {RequestAt({{4, "Attention:"}, {16, "Sales and Applications Engineering"}, {53, "Date:"}, {59, "Dec 14, 2026"}})}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    QuotationCase c = Request();
    k.change(c);
    const fs::path copy = dir_ / "case1.TXT";
    ASSERT_FALSE(Print(c, copy).Failed());
    const platform::RecordingDevice& device = Device();
    ASSERT_EQ(device.pages.size(), 1u);
    ASSERT_EQ(device.pages[0].texts.size(), 66u + k.lines.size());
    const std::vector<std::string> lines = platform::SplitLines(Read(copy));
    ASSERT_EQ(lines.size(), 1u + 65u + k.lines.size() + 1u + 3u);
    for (std::size_t i = 0; i < k.lines.size(); ++i) {
      std::string page, copied;
      for (char ch : k.lines[i]) {
        page += ch == '%' ? std::string("\xc3\xa9") : std::string(1, ch);
        copied += ch == '%' ? std::string("\xe9") : std::string(1, ch);
      }
      const std::size_t n = static_cast<std::size_t>(k.line) + i;
      EXPECT_EQ(device.pages[0].texts[n].text, (k.line <= 12 ? "   " : "           ") + page) << i;
      EXPECT_EQ(lines[n], "   " + copied) << i;
    }
  }
}

// Nothing of the sender is cut: a value that does not fit its field goes on
// in the lines below it in its column (the right-hand column after it has
// moved left as far as it goes), the left-hand column's lines stop two blanks
// short of the right-hand labels beside them and run to the rule below them,
// and the block grows by the lines the longer column needs. The page and the
// text copy show the same block, from line 4 to the rule under it.
TEST_F(RequestOutput, SenderValuesGoOnInTheLinesOfTheirColumn) {
  const std::string rule = RequestAt(4, std::string(68, '_'));
  const std::string to = RequestAt({{4, "To:"}, {16, "Oxbrin Corporation"}, {53, "Fax: (555) 014-2279"}});
  const std::string attention = RequestAt({{4, "Attention:"}, {16, "Sales"}, {53, "Date:"}, {59, "Dec 14, 2026"}});
  const std::string moved_to = RequestAt({{4, "To:"}, {16, "Oxbrin Corporation"}, {43, "Fax: (555) 014-2279"}});
  const std::string moved_attention =
      RequestAt({{4, "Attention:"}, {16, "Sales"}, {43, "Date:"}, {49, "Dec 14, 2026"}});
  const std::string email = RequestAt({{4, "Email:"}, {11, "eng@example.com"}});
  const struct {
    const char* name;
    void (*change)(QuotationCase&);
    std::vector<std::string> block;  // lines 4 to the rule
  } cases[] = {
      {"company_on_two_lines",
       [](QuotationCase& c) { c.UserInfo[0] = "Acme Chemical Company of the Greater Springfield Area"; },
       {to, attention, kRequestBlank,
        RequestAt({{4, "From:"}, {11, "Acme Chemical Company of the Greater"}, {53, "Phone:"}, {59, "555-0100"}}),
        RequestAt({{11, "Springfield Area"}, {53, "Fax:"}, {59, "555-0101"}}),
        RequestAt({{11, "1 Main St"}, {53, "Name:"}, {59, "Pat Smith"}}), RequestAt(11, "Suite 2"),
        RequestAt(11, "Springfield, IL"), email, rule}},
      {"phone_with_its_extension", [](QuotationCase& c) { c.UserInfo[4] = "+1 (555) 010-2000 ext. 4471"; },
       {moved_to, moved_attention, kRequestBlank,
        RequestAt({{4, "From:"}, {11, "Acme Chemical"}, {43, "Phone:"}, {49, "+1 (555) 010-2000 ext."}}),
        RequestAt({{11, "1 Main St"}, {49, "4471"}}), RequestAt({{11, "Suite 2"}, {43, "Fax:"}, {49, "555-0101"}}),
        RequestAt({{11, "Springfield, IL"}, {43, "Name:"}, {49, "Pat Smith"}}), email, rule}},
      {"fax_on_two_lines", [](QuotationCase& c) { c.UserInfo[5] = "555-0101 (plant office, evenings)"; },
       {moved_to, moved_attention, kRequestBlank,
        RequestAt({{4, "From:"}, {11, "Acme Chemical"}, {43, "Phone:"}, {49, "555-0100"}}),
        RequestAt({{11, "1 Main St"}, {43, "Fax:"}, {49, "555-0101 (plant office,"}}),
        RequestAt({{11, "Suite 2"}, {49, "evenings)"}}),
        RequestAt({{11, "Springfield, IL"}, {43, "Name:"}, {49, "Pat Smith"}}), email, rule}},
      // A name of two words longer than the column: the surname goes on in
      // the next lines, broken where the column ends; the block grows.
      {"name_of_two_words",
       [](QuotationCase& c) { c.UserInfo[7] = "Maximiliano Wolfeschlegelsteinhausenbergerdorffwelchevor"; },
       {moved_to, moved_attention, kRequestBlank,
        RequestAt({{4, "From:"}, {11, "Acme Chemical"}, {43, "Phone:"}, {49, "555-0100"}}),
        RequestAt({{11, "1 Main St"}, {43, "Fax:"}, {49, "555-0101"}}),
        RequestAt({{11, "Suite 2"}, {43, "Name:"}, {49, "Maximiliano"}}),
        RequestAt({{11, "Springfield, IL"}, {49, "Wolfeschlegelsteinhause"}}), RequestAt(49, "nbergerdorffwelchevor"),
        email, rule}},
      // Below the right-hand column the left-hand one runs to the rule.
      {"fourth_address_line",
       [](QuotationCase& c) { c.UserInfo[3] = "Springfield, Illinois 62701, United States of America, North America"; },
       {to, attention, kRequestBlank,
        RequestAt({{4, "From:"}, {11, "Acme Chemical"}, {53, "Phone:"}, {59, "555-0100"}}),
        RequestAt({{11, "1 Main St"}, {53, "Fax:"}, {59, "555-0101"}}),
        RequestAt({{11, "Suite 2"}, {53, "Name:"}, {59, "Pat Smith"}}),
        RequestAt(11, "Springfield, Illinois 62701, United States of America, North"), RequestAt(11, "America"),
        email, rule}},
      // An address longer than two lines of its field, on three: nothing is
      // cut.
      {"email_on_three_lines",
       [](QuotationCase& c) {
         c.UserInfo[6] = "process.engineering.department.vacuum.systems.and.ejectors.of.the.plant@"
                         "acmechemicalcompany.greaterspringfieldarea.example.com";
       },
       {to, attention, kRequestBlank,
        RequestAt({{4, "From:"}, {11, "Acme Chemical"}, {53, "Phone:"}, {59, "555-0100"}}),
        RequestAt({{11, "1 Main St"}, {53, "Fax:"}, {59, "555-0101"}}),
        RequestAt({{11, "Suite 2"}, {53, "Name:"}, {59, "Pat Smith"}}), RequestAt(11, "Springfield, IL"),
        RequestAt({{4, "Email:"}, {11, "process.engineering.department.vacuum.systems.and.ejectors."}}),
        RequestAt(11, "of.the.plant@acmechemicalcompany.greaterspringfieldarea."), RequestAt(11, "example.com"), rule}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const Printed printed = PrintChanged(k.change);
    const platform::RecordingDevice& device = printed.device;
    const std::vector<std::string>& copied = printed.copy;
    ASSERT_EQ(device.pages.size(), 1u);
    const auto& texts = device.pages[0].texts;
    const std::size_t grown = k.block.size() - 9;
    ASSERT_EQ(texts.size(), 67u + grown);
    ASSERT_EQ(copied.size(), 1u + 66u + grown + 1u + 3u);
    for (std::size_t i = 0; i < k.block.size(); ++i) {
      EXPECT_EQ(texts[4 + i].text, "   " + k.block[i]) << "line " << 4 + i;
      EXPECT_EQ(copied[4 + i], "   " + k.block[i]) << "line " << 4 + i;
      // The block, to the rule under it, at 12 point; the page below at 10.
      EXPECT_EQ(texts[4 + i].font.size, 12.0);
    }
    EXPECT_EQ(texts[4 + k.block.size()].font.size, 10.0);
    EXPECT_EQ(texts[4 + k.block.size()].text,
              "           " + RequestAt(4, "Please provide a vacuum system quotation based on the following:"));
    EXPECT_LT(texts.back().y + 227, device.PageHeightTwips());
  }
}

// The page and the text copy of a request with texts that go on in further
// lines: one line more in each for each of them; the sender block, to the
// rule under it, stays at 12 point and the rest at 10, and the page still
// prints on one sheet.
TEST_F(RequestOutput, TextsThatGoOnInFurtherLinesKeepThePageOnOneSheet) {
  const struct {
    const char* name;
    void (*change)(QuotationCase&);
    int added;
    int heading;  // lines at 12 point, to the rule under the sender block
  } cases[] = {
      {"designation",
       [](QuotationCase& c) {
         c.ComponentDesignations = {"10159460AA", "5063920A", "Not designed", "6B", "6x6BEM", "1C", "6x6BEM"};
       },
       1, 12},
      {"email", [](QuotationCase& c) { c.UserInfo[6] = "process.engineering.department@acme-chemical-company.example.com"; },
       1, 13},
      {"all_three",
       [](QuotationCase& c) {
         c.ComponentDesignations = {"10159460AA", "5063920A", "Not designed", "6B", "6x6BEM", "1C", "6x6BEM"};
         c.UserInfo[6] = "process.engineering.department@acme-chemical-company.example.com";
         c.UtilSteam = 121351264;
         c.UtilWater = 9900000;
         c.UtilPower = 12345678;
       },
       3, 13},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const Printed printed = PrintChanged(k.change);
    const platform::RecordingDevice& device = printed.device;
    const std::vector<std::string>& lines = printed.copy;
    const std::size_t page_lines = 66u + static_cast<std::size_t>(k.added);
    ASSERT_EQ(lines.size(), 1u + page_lines + 1u + 3u);
    EXPECT_EQ(lines[page_lines], "   " + RequestAt(4, "Total annual utility cost: $12345___________________________________"));
    EXPECT_EQ(lines.back(), "Address three");
    ASSERT_EQ(device.pages.size(), 1u);
    const auto& texts = device.pages[0].texts;
    ASSERT_EQ(texts.size(), 1u + page_lines);
    const auto heading = static_cast<std::size_t>(k.heading);
    EXPECT_EQ(texts[heading].text, "   " + RequestAt(4, std::string(68, '_')));
    EXPECT_EQ(texts[heading].font.size, 12.0);
    EXPECT_EQ(texts[heading + 1].font.size, 10.0);
    EXPECT_EQ(texts.back().text, "           " + lines[page_lines].substr(3));
    EXPECT_LT(texts.back().y + 227, device.PageHeightTwips());
  }
}

TEST_F(RequestOutput, FailingCopyKeepsTheOldOneAndStillPrints) {
  const fs::path copy = dir_ / "case1.TXT";
  std::ofstream(copy, std::ios::binary) << "old copy";
  platform::PrintoutOutcome out;
  {
    fixture::FullDisk full(1024);
    out = Print(Request(), copy);
  }
  const platform::RecordingDevice& device = Device();
  EXPECT_TRUE(out.Failed());
  EXPECT_TRUE(out.printed);
  EXPECT_EQ(Read(copy), "old copy");
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_EQ(out.failure, "Error printing input data!  61 Disk full\r\nThe text copy could not be saved as\r\n" +
                             copy.string());
  EXPECT_EQ(device.documents_ended, 1);
}

// Where the page went to a PDF, the outcome names the text copy with it; on
// a printer, or when the copy could not be written, the copy is not among
// the saved files.
TEST_F(RequestOutput, APageSavedAsAPdfNamesItsCopyWithIt) {
  const fs::path copy = dir_ / "case1.TXT";
  const std::string pdf = (dir_ / "request.pdf").string();
  struct Row {
    const char* name;
    std::string pdf;  // the device stands for it; empty: a printer
    bool copy_written;
    std::string saved, saved_message;
  };
  const Row rows[] = {
      {"on a printer", "", true, "", ""},
      {"saved as a PDF", pdf, true, pdf + "\r\n" + copy.string(),
       "No printer is installed.  The quotation request was saved as " + pdf +
           "\r\nIts text copy was saved as " + copy.string()},
      {"saved as a PDF, the copy lost", pdf, false, pdf,
       "No printer is installed.  The quotation request was saved as " + pdf},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    fs::remove(copy);
    prints_.pdf = r.pdf;
    platform::PrintoutOutcome out;
    {
      std::optional<fixture::FullDisk> full;
      if (!r.copy_written) full.emplace(1024);
      out = Print(Request(), copy);
    }
    EXPECT_TRUE(out.printed);
    EXPECT_EQ(out.saved, r.saved);
    EXPECT_EQ(out.saved_message, r.saved_message);
    EXPECT_EQ(fs::exists(copy), r.copy_written);
    EXPECT_EQ(out.failure.empty(), r.copy_written) << out.failure;
  }
}

TEST_F(RequestOutput, PrinterFailingAtTheEndLeavesACompleteCopy) {
  const fs::path copy = dir_ / "case1.TXT";
  prints_.fail_on_end = true;
  const platform::PrintoutOutcome out = Print(Request(), copy);
  EXPECT_FALSE(out.printed);
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_EQ(out.failure, "Error printing input data!  482 Printer error");
  EXPECT_EQ(platform::SplitLines(Read(copy)).size(), 71u);
}

}  // namespace
}  // namespace reports
