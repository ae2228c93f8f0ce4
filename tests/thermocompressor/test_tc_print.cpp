// The thermo-compressor's data sheet and quotation request on the
// recording device, with the traced case (10 psia saturated suction to
// 15 psia, 250 psig saturated motive steam, 100 lb/h): the lines against
// pages written out by hand, the page layout, the text copy's bytes and
// name, the printer failing, the drawing on the sheet (placement, outline,
// entities, restored state, a missing template, a sheet without extent) and
// the drawing's values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "../common/page_checks.h"
#include "../common/recorded_prints.h"
#include "../common/scratch_folder.h"
#include "design/design_columns.h"
#include "design/design_model.h"
#include "drawing/drawing_file.h"
#include "drawing/drawing_model.h"
#include "drawing/print_drawing.h"
#include "drawing/render.h"
#include "drawing/stroke_font.h"
#include "jetui/jet_document.h"
#include "jetui/results_display.h"
#include "platform/page_device.h"
#include "platform/paged_lines.h"
#include "reports/quotation_request.h"
#include "platform/program_paths.h"
#include "shell/user_info.h"
#include "shell/user_info.h"
#include "tc_test_support.h"
#include "thermocompressor/tc_design_command.h"
#include "thermocompressor/tc_document.h"
#include "thermocompressor/tc_print.h"

namespace {

namespace tc = thermocompressor;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The traced case's sheet, standard units, saved as unit7.qtc.
const Lines kSheetStandard = {
    "                                                                            ",
    "                                                                            ",
    "                          Oxbrin Corporation                                ",
    "                 THERMO COMPRESSOR SPECIFICATION SHEET                      ",
    "                                                                            ",
    "   Item:        TC-7                                  Date: Dec 14, 2026    ",
    "                                                      User: JQ              ",
    "   Description: Evaporator vapour recompression       File: unit7           ",
    "                                                                            ",
    "                                Size: 2x2TC                                 ",
    " ________________________________________________________________________   ",
    "   Motive Steam Pressure____________________________________250.0  psig     ",
    "   Motive Steam Temperature________________________________405.98  degF     ",
    "   Motive Flow Rate_________________________________________64.21  #/hr     ",
    "                                                                            ",
    "   Suction Pressure_________________________________________10.00  psia     ",
    "   Suction Temperature_____________________________________193.12  degF     ",
    "   Load (steam)____________________________________________100.00  #/hr     ",
    "   Discharge Pressure_______________________________________15.00  psia     ",
    "   Discharge Temperature___________________________________244.69  degF     ",
    " ________________________________________________________________________   ",
    "                                                                            ",
    "                              *** MATERIALS ***                             ",
    "   Suction Chamber and Diffuser___________________________________STEEL     ",
    "   Steam Nozzle___________________________________________________316SS     ",
    "   Steam Chest____________________________________________________STEEL     ",
    "   Nozzle Plate___________________________________________________304SS     ",
    " ________________________________________________________________________   ",
    "                                                                            ",
    "   Construction Code Ejectors: HEI_____________________________________     ",
    " ________________________________________________________________________   ",
    "                                                                            ",
    "                         *** PRELIMINARY DRAWING ***                        ",
};

// Lines 12 to 20 in metric units: two decimals everywhere, the unit words in
// columns 68 to 71.
const Lines kSheetMetricValues = {
    "   Motive Steam Pressure____________________________________17.24  barg     ",
    "   Motive Steam Temperature________________________________207.77  degC     ",
    "   Motive Flow Rate_________________________________________29.12  kg/h     ",
    "                                                                            ",
    "   Suction Pressure__________________________________________0.69  bara     ",
    "   Suction Temperature______________________________________89.51  degC     ",
    "   Load (steam)_____________________________________________45.36  kg/h     ",
    "   Discharge Pressure________________________________________1.03  bara     ",
    "   Discharge Temperature___________________________________118.16  degC     ",
};

const Lines kRequestStandard = {
    "                          Oxbrin Corporation                                ",
    "                 THERMO COMPRESSOR DESIGN PROGRAM DATA                      ",
    "                                                                            ",
    "   To:         Oxbrin Corporation                  Fax: (555) 014-2279      ",
    "   Attention:  Applications Engineering            Date: Dec 14, 2026       ",
    "                                                                            ",
    "   From:  Millbank Paper Co.                       Phone:(555) 010-3344     ",
    "          12 River Street                          Fax:  (555) 010-3345     ",
    "          Suite 4                                  Name: J. Quill           ",
    "          Dayton, OH 45402                                                  ",
    "   Email: jq@millbank.example                                               ",
    "   ____________________________________________________________________     ",
    "   Please provide a thermo compressor quotation based on the following:     ",
    "   Item:        TC-7                                  User: JQ              ",
    "   Description: Evaporator vapour recompression       File: unit7           ",
    "                                                                            ",
    "   ============================ MAIN  INPUT ===========================     ",
    "   Input Units: Standard                   Standard            Metric       ",
    "   Suction Pressure___________________       10.00               0.69       ",
    "   Suction Temperature (0=D&S)________        0.00               0.00       ",
    "   Discharge Pressure_________________       15.00               1.03       ",
    "   Motive Pressure____________________      250.00              17.24       ",
    "   Motive Temp (0=D&S)________________        0.00               0.00       ",
    "   Load (steam)_______________________      100.00              45.36       ",
    "                                                                            ",
    "   =========================== MATERIALS ==============================     ",
    "   Suction Chamber/Diff.__________________________________________STEEL     ",
    "   Steam Nozzle___________________________________________________316SS     ",
    "   Steam Chest____________________________________________________STEEL     ",
    "   Nozzle Plate___________________________________________________304SS     ",
    "   Code of Construction:____________________________________________HEI     ",
    "                                                                            ",
    "   ============================== RESULTS =============================     ",
    "   Size:__________________________________________________________2x2TC     ",
    "   Motive Steam Flow____________________________________________64 #/hr     ",
};

const std::array<std::string, 3> kAddress = {"Oxbrin Corporation * 410 Millrace Road",
                                             "Phone (555) 014-2270", "Vacuum systems"};

// A recording device whose pages outlive it, for the devices the print
// sequence opens and drops.
struct KeptPages {
  std::vector<platform::RecordingDevice::Page> pages;
  int documents_ended = 0;
};
class KeptRecording : public platform::RecordingDevice {
 public:
  explicit KeptRecording(KeptPages& out, bool fail) : out_(out) { fail_on_end = fail; }
  ~KeptRecording() override {
    for (const Page& p : pages)
      if (!p.texts.empty() || !p.strokes.empty()) out_.pages.push_back(p);
    out_.documents_ended += documents_ended;
  }

 private:
  KeptPages& out_;
};

class TCPrint : public tc_test::TCTest {
 protected:
  void SetUp() override {
    tc_test::TCTest::SetUp();
    static bool font = drawing::InitDrawing(fs::path(KESTROVA_PGMFILES_DIR) / "DRAWTEXT.DTA", platform::Sink());
    ASSERT_TRUE(font);
    platform::SetProgramFolders(fs::path(KESTROVA_PGMFILES_DIR).parent_path(), {});
    dir_ = fixture::ScratchPath(testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);

    doc_.TCInput = tc_test::MakeCase({"10", "0", "15", "250", "0", "100"});
    ASSERT_TRUE(tc::DesignCase(doc_, sink).Completed());
    doc_.TCInput.txtHeadingInput(0) = " TC-7 ";
    doc_.TCInput.txtHeadingInput(1) = "Evaporator vapour recompression";
    doc_.TCInput.txtHeadingInput(2) = "JQ";
    doc_.TCInput.cmboSuctionChamberMaterial = 1;
    doc_.TCInput.cmboSteamNozzleMaterial = 2;
    doc_.TCInput.cmboNozzlePlateMaterial = 1;
    doc_.TCInput.cmboJetCode = 2;
    doc_.TCData.TCFileName = (dir_ / "unit7.qtc").string();
    doc_.TCData.TCFileTitle = "unit7.qtc";
    // The installation and the user of the pages written out above.
    context_.installation.CompanyAddressBlock = kAddress;
    for (int i = 0; i < shell::kUserInfoFields; ++i)
      context_.user_info[static_cast<std::size_t>(i)] = kUserInfo[static_cast<std::size_t>(i)];
    context_.open = Opener(sheet_, request_);
    context_.date = kDate;
    context_.user_folder = dir_ / "usr";
    c_ = tc::TCPrintCaseOf(doc_, context_);
  }

  tc::TCPrintCase Metric() const {
    tc::TCPrintCase m = c_;
    m.Input.OptionUnits = 1;
    return m;
  }
  // Each device the print sequence opens, kept after it is dropped.
  platform::PrintJobOpener Opener(KeptPages& sheet, KeptPages& request, bool sheet_fails = false) {
    return [&sheet, &request, sheet_fails](const std::string& doc) -> std::unique_ptr<platform::PageDevice> {
      if (doc == tc::kTCSheetDocName) return std::make_unique<KeptRecording>(sheet, sheet_fails);
      return std::make_unique<KeptRecording>(request, false);
    };
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& m : sink.messages) out.push_back(m.text);
    return out;
  }
  // The results window's Print: the sheet, then the request.
  std::vector<platform::PrintoutOutcome> PrintBoth() {
    return {tc::PrintTCSpecSheet(doc_, context_), tc::PrintTCQuotationRequest(doc_, context_)};
  }
  // The fixture's print context, its jobs kept whole in prints_ (the last
  // one's device: Printed()).
  platform::PrintContext Recorded() {
    platform::PrintContext context = context_;
    context.open = prints_.Context().open;
    return context;
  }
  const platform::RecordingDevice& Printed() const { return prints_.jobs.back().device; }

  static constexpr const char* kDate = "Dec 14, 2026";
  static constexpr std::array<const char*, 8> kUserInfo = {
      "Millbank Paper Co.", "12 River Street", "Suite 4", "Dayton, OH 45402",
      "(555) 010-3344",     "(555) 010-3345",  "jq@millbank.example", "J. Quill"};
  fs::path dir_;
  tc::TCDocument doc_;  // the designed case
  tc::TCPrintCase c_;   // its pages' case
  // The document's printouts as the results window prints them, each on a
  // recording device kept after it is dropped.
  platform::PrintContext context_;
  KeptPages sheet_, request_;
  test_support::RecordedPrints prints_;
  // The drawing a window shows, and its target: printouts leave them alone.
  drawing::Drawing shown_;
  drawing::RenderTarget target_;
};

// --- The lines ------------------------------------------------------------

TEST_F(TCPrint, SpecSheetLinesStandardAndMetric) {
  EXPECT_EQ(tc::BuildTCSpecSheet(c_), kSheetStandard);

  // Metric, without a file: the converted values and the empty File field.
  tc::TCPrintCase m = Metric();
  m.FileTitle.clear();
  m.FileName.clear();
  const Lines metric = tc::BuildTCSpecSheet(m);
  ASSERT_EQ(metric.size(), 33u);
  EXPECT_EQ(Lines(metric.begin() + 11, metric.begin() + 20), kSheetMetricValues);
  EXPECT_EQ(metric[7], "   Description: Evaporator vapour recompression       File:                 ");
  // Everything else is the standard page.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33})
    EXPECT_EQ(metric[static_cast<std::size_t>(n - 1)], kSheetStandard[static_cast<std::size_t>(n - 1)]) << n;
}

// The file's name up to its first ".", whole where the heading has room for
// it (its label moves left as far as column 36 for it), else cut to that room
// with its mark: 32 columns on the sheet, 30 on the request.
TEST_F(TCPrint, FileTitleUpToItsFirstDot) {
  struct Case {
    const char* title;
    const char* sheet;
    const char* request;
  } cases[] = {{"unit7.qtc", "unit7", "unit7"},
               {"UNIT7.QTC", "UNIT7", "UNIT7"},
               {"a.b.qtc", "a", "a"},
               {".qtc", ".qtc", ".qtc"},
               {"plain", "plain", "plain"},
               {"", "", ""},
               {"REFINERY_VACUUM_TOWER_OVERHEAD.QTC", "REFINERY_VACUUM_TOWER_OVERHEAD",
                "REFINERY_VACUUM_TOWER_OVERHEAD"},
               {"REFINERY_VACUUM_TOWER_OVERHEAD_SYS1.QTC", "REFINERY_VACUUM_TOWER_OVERHEAD_~",
                "REFINERY_VACUUM_TOWER_OVERHEA~"}};
  auto field = [](const std::string& line) { return platform::Trim(line.substr(line.find("File:"))); };
  for (const Case& k : cases) {
    c_.FileTitle = k.title;
    EXPECT_EQ(field(tc::BuildTCSpecSheet(c_)[7]), platform::Trim(std::string("File: ") + k.sheet)) << k.title;
    EXPECT_EQ(field(tc::BuildTCQuotationRequest(c_)[14]), platform::Trim(std::string("File: ") + k.request))
        << k.title;
  }
}

// A description that would run into "File:" stops two blanks before it and
// goes on in the line below, in its column, on both printed pages.
TEST_F(TCPrint, ALongDescriptionGoesOnBelowItsLine) {
  doc_.TCInput.txtHeadingInput(1) = "Evaporator vapour recompression for the third effect";
  const std::string want =
      "   Description: Evaporator vapour recompression for   File: unit7           ";
  const std::string below = std::string(16, ' ') + "the third effect" + std::string(44, ' ');
  for (const platform::PrintoutOutcome& o : PrintBoth()) ASSERT_FALSE(o.Failed());
  const KeptPages& sheet = sheet_;
  const KeptPages& request = request_;
  ASSERT_EQ(sheet.pages.size(), 1u);
  ASSERT_EQ(request.pages.size(), 1u);
  ASSERT_GT(sheet.pages[0].Lines().size(), 7u);
  ASSERT_GT(request.pages[0].Lines().size(), 16u);
  EXPECT_EQ(sheet.pages[0].Lines()[6], "   " + want);    // sheet line 8
  EXPECT_EQ(sheet.pages[0].Lines()[7], "   " + below);
  EXPECT_EQ(request.pages[0].Lines()[15], "   " + want);  // request line 15
  EXPECT_EQ(request.pages[0].Lines()[16], "   " + below);
}

// Long heading texts take the room up to two blanks short of the next label,
// or up to the rules' end (column 73 on the sheet, 71 on the request), and go
// on in lines below their own, in their column; an accented letter takes one
// column. The file's name stays whole: "File:" moves left for it.
TEST_F(TCPrint, HeadingTextsGoOnInTheLinesBelowTheirOwn) {
  const std::string e = "\xc3\xa9";
  c_.Input.txtHeadingInput(0) = "PLANT 7 CRUDE VACUUM TOWER EJECTOR PACKAGE FOR UNIT 42 REV C";
  c_.Input.txtHeadingInput(1) = "Caf" + e + " " + e + e + e + e + e + e + e + e + e;
  c_.Input.txtHeadingInput(2) = "J. Q. Featherstonehaugh";
  c_.FileTitle = "TWO_STAGE_VS_PRECOND.QTC";
  auto at = [](std::initializer_list<std::pair<int, std::string>> parts) {
    std::string line(76, ' ');
    for (const auto& [col, text] : parts) line.replace(static_cast<std::size_t>(col - 1), text.size(), text);
    return line;
  };
  const std::string description = "   Description: Caf" + e + " " + e + e + e + e + e + e + e + e + e;
  const Lines sheet = tc::BuildTCSpecSheet(c_);
  ASSERT_EQ(sheet.size(), 33u + 3u);
  EXPECT_EQ(sheet[5], "   Item:        PLANT 7 CRUDE VACUUM TOWER EJECTOR    Date: Dec 14, 2026    ");
  EXPECT_EQ(sheet[6], at({{17, "PACKAGE FOR UNIT 42 REV C"}}));
  EXPECT_EQ(sheet[7], "                                                      User: J. Q.           ");
  EXPECT_EQ(sheet[8], at({{61, "Featherstoneh"}}));
  EXPECT_EQ(sheet[9], at({{61, "augh"}}));
  EXPECT_EQ(sheet[10], description + std::string(17, ' ') + "File: TWO_STAGE_VS_PRECOND   ");
  EXPECT_EQ(sheet[11], kSheetStandard[8]);
  const Lines request = tc::BuildTCQuotationRequest(c_);
  ASSERT_EQ(request.size(), 35u + 2u);
  EXPECT_EQ(request[13], "   Item:        PLANT 7 CRUDE VACUUM TOWER EJECTOR    User: J. Q.           ");
  EXPECT_EQ(request[14], at({{17, "PACKAGE FOR UNIT 42 REV C"}, {61, "Featherston"}}));
  EXPECT_EQ(request[15], at({{61, "ehaugh"}}));
  EXPECT_EQ(request[16], description + std::string(15, ' ') + "File: TWO_STAGE_VS_PRECOND     ");
  EXPECT_EQ(request[17], kRequestStandard[15]);
}

TEST_F(TCPrint, RequestLinesStandardAndMetric) {
  EXPECT_EQ(tc::BuildTCQuotationRequest(c_), kRequestStandard);

  // Metric: only the units word changes; both columns print as typed and a
  // temperature typed as 0 (its metric box empty) prints 0.00 in both.
  tc::TCPrintCase m = Metric();
  ASSERT_EQ(m.Input.txtInputA(tc::kSuctionTemperature), "");
  Lines want = kRequestStandard;
  want[17] = "   Input Units: Metric                     Standard            Metric       ";
  EXPECT_EQ(tc::BuildTCQuotationRequest(m), want);

  // Typed texts are read by their leading number.
  m.Input.txtInput(tc::kLoad) = "100 lb/h";
  m.Input.txtInputA(tc::kLoad) = "45.3597";
  EXPECT_EQ(tc::BuildTCQuotationRequest(m)[23], kRequestStandard[23]);

  // No e-mail: "Email:" alone.
  m.UserInfo[6] = "  ";
  EXPECT_EQ(tc::BuildTCQuotationRequest(m)[10], "   Email:" + std::string(67, ' '));
}

TEST_F(TCPrint, DocumentsReadTheirOwnDocumentNotTheSystemDesign) {
  const tc::TCPrintCase now = tc::TCPrintCaseOf(doc_, context_);
  EXPECT_EQ(now.Designation, "2x2TC");
  EXPECT_EQ(now.Res(tc::kTCMotiveFlow), doc_.TCStageRes(tc::kTCMotiveFlow));
  EXPECT_EQ(now.FileTitle, "unit7.qtc");
  EXPECT_EQ(now.AddresseeCompany, context_.installation.QuotationAddressee.Company);
  EXPECT_EQ(now.AddresseeDepartment, context_.installation.QuotationAddressee.Department);
  EXPECT_EQ(now.AddressBlock, context_.installation.CompanyAddressBlock);

  // A system design's stage 1 does not reach either document or the drawing.
  jetui::JetDocument program_document;
  program_document.Design().StageRes(1, design::kStageMotiveFlow) = 9999;
  program_document.Design().StageRes(1, design::kStageDimA) = 99;
  program_document.StageModel(1) = "9Z";
  tc::TCPrintCase again = tc::TCPrintCaseOf(doc_, context_);
  again.CompanyHeading = c_.CompanyHeading;
  again.AddressBlock = c_.AddressBlock;
  again.UserInfo = c_.UserInfo;
  again.AddresseeCompany = c_.AddresseeCompany;
  again.AddresseeFax = c_.AddresseeFax;
  again.AddresseeDepartment = c_.AddresseeDepartment;
  EXPECT_EQ(tc::BuildTCSpecSheet(again), kSheetStandard);
  EXPECT_EQ(tc::BuildTCQuotationRequest(again), kRequestStandard);
  ASSERT_EQ(tc::PrepareTCDrawing(shown_.DrawingModel, doc_, sink), 0);
  const auto& m = shown_.DrawingModel;
  for (int k = 1; k <= m.Texts.Count; ++k) EXPECT_NE(platform::Trim(m.Texts(k).Text.Str()), "9Z");
}

// --- The printed pages ----------------------------------------------------

// The sheet's page: lines 2 to 33, then the drawing in the room of 21
// lines the template keeps for it, and under that room three 10-point blank
// lines and the address block, all on one letter page; the drawing's room
// holds no text and the address block stands below it.
TEST_F(TCPrint, SheetPageLayout) {
  ASSERT_EQ(tc::PrintTCSpecSheet(doc_, Recorded()).failure, "");
  const platform::RecordingDevice& device = Printed();
  EXPECT_TRUE(sink.messages.empty());
  ASSERT_EQ(device.pages.size(), 1u);
  EXPECT_EQ(device.documents_ended, 1);
  Lines want;
  for (int n = 2; n <= 33; ++n) want.push_back("   " + kSheetStandard[static_cast<std::size_t>(n - 1)]);
  for (int i = 0; i < 3; ++i) want.push_back("  ");
  for (const std::string& a : kAddress) want.push_back("           " + a);
  const auto& page = device.pages[0];
  EXPECT_EQ(page.Lines(), want);

  const double H = device.PageHeightTwips();
  const double room_top = H * 7 / 12, room_bottom = H * 11 / 12;
  ASSERT_EQ(page.texts.size(), want.size());
  for (std::size_t i = 0; i < page.texts.size(); ++i) {
    const auto& t = page.texts[i];
    const double size = i < 32 ? 12.0 : 10.0;
    EXPECT_EQ(t.font, (platform::FontSpec{"Courier New", size, false})) << i;
    const bool blank = platform::Trim(t.text).empty();
    const double bottom = t.y + (size == 12 ? 272.0 : 226.67);
    EXPECT_LE(bottom, H) << i;  // on the page
    if (!blank) {
      EXPECT_TRUE(bottom <= room_top || t.y >= room_bottom) << i << " " << t.text;
    }
  }
  for (std::size_t i = want.size() - 3; i < want.size(); ++i) EXPECT_GE(page.texts[i].y, room_bottom);
  // The address block where the 53 lines of the template and the three
  // blank lines put it, at 0.94 of their height.
  const double h12 = test_support::NaturalHeight(12), h10 = test_support::NaturalHeight(10);
  EXPECT_NEAR(page.texts[want.size() - 3].y, (53 * h12 + 3 * h10) * 0.94, 1e-6);
}

// Descriptions that go on in more lines: where the sheet still fits its page
// at its own pitch, the drawing stands lower under its title, as far under
// it as the template has it; where only closer lines keep it on one page,
// they come as close as that needs; a longer sheet goes on to a second page
// at its own pitch. The address block of every one-page sheet stands at one
// place, a blank line of its size under the drawing at the lowest; a longer
// sheet's at the bottom of each page.
TEST_F(TCPrint, AOnePageSheetKeepsItsPitchAndItsFootMovingItsDrawingDownFirst) {
  const double h12 = test_support::NaturalHeight(12), h10 = test_support::NaturalHeight(10);
  const double place = (53 * h12 + 3 * h10) * 0.94;
  auto words = [](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? " " : "") + std::string("vapour");
    return s;
  };
  struct Case {
    std::string description;
    std::size_t pages;
    bool own_pitch;
  } cases[] = {
      {doc_.TCInput.txtHeadingInput(1), 1, true},
      {"Evaporator vapour recompression for the third effect, with spare nozzle, diffuser and gaskets for two years",
       1, true},
      {words(30), 1, true},
      {words(70), 1, false},
      {words(120), 2, true},
  };
  double gap = -1;  // the template's room between the title and the drawing
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description.size());
    doc_.TCInput.txtHeadingInput(1) = c.description;
    ASSERT_EQ(tc::PrintTCSpecSheet(doc_, Recorded()).failure, "");
    const platform::RecordingDevice& device = Printed();
    ASSERT_EQ(device.pages.size(), c.pages);
    EXPECT_GE(test_support::LeastLinePitch(device), platform::kLeastLinePitch);
    EXPECT_EQ(test_support::PastThePaper(device), "");
    const auto& texts = device.pages[0].texts;
    const double pitch = (texts[2].y - texts[1].y) / h12;
    if (c.own_pitch) {
      EXPECT_NEAR(pitch, 0.94, 1e-9);
    } else {
      EXPECT_LT(pitch, 0.94 - 1e-3);
    }
    const auto& last = device.pages.back();
    const std::size_t n = last.texts.size();
    const double foot = last.texts[n - 3].y;
    if (c.pages == 1) {
      EXPECT_NEAR(foot, place, 1e-6);
    } else {
      for (const auto& p : device.pages) EXPECT_NEAR(p.texts[p.texts.size() - 3].y, foot, 1e-6);
      EXPECT_GT(foot, place);
    }
    // The drawing's sheet (its outline is drawn first) under its title, at
    // the template's room, and a blank line of the address block's size
    // above it.
    double top = 1e9, bottom = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      top = std::min({top, last.strokes[i].y1, last.strokes[i].y2});
      bottom = std::max({bottom, last.strokes[i].y1, last.strokes[i].y2});
    }
    const auto title = std::find_if(last.texts.begin(), last.texts.end(), [](const auto& t) {
      return t.text.find("PRELIMINARY DRAWING") != std::string::npos;
    });
    ASSERT_NE(title, last.texts.end());
    if (gap < 0) gap = top - (title->y + h12);
    EXPECT_GT(gap, h12 / 2);
    EXPECT_GE(top - (title->y + h12), gap - 0.5);
    if (c.pages == 1) {
      EXPECT_LE(bottom, foot - h10 * 0.94 + 0.5);
    }
  }
}

TEST_F(TCPrint, RequestPageAndTextCopy) {
  const fs::path copy = tc::TCQuotationCopyPath(c_.FileName, dir_);
  EXPECT_EQ(copy, dir_ / "unit7.QTC.TXT");
  ASSERT_EQ(tc::PrintTCQuotationRequest(doc_, Recorded()).failure, "");
  const platform::RecordingDevice& device = Printed();
  EXPECT_TRUE(sink.messages.empty());
  ASSERT_EQ(device.pages.size(), 1u);
  Lines want = {" "};
  for (const std::string& l : kRequestStandard) want.push_back("   " + l);
  for (int i = 0; i < 17; ++i) want.push_back(" ");
  for (int i = 0; i < 3; ++i) want.push_back("  ");
  for (const std::string& a : kAddress) want.push_back("           " + a);
  const auto& page = device.pages[0];
  EXPECT_EQ(page.Lines(), want);
  for (const auto& t : page.texts) EXPECT_LE(t.y + 272.0, device.PageHeightTwips()) << t.text;
  EXPECT_EQ(page.texts.back().font.size, 10.0);
  EXPECT_EQ(page.texts[52].font.size, 12.0);

  std::string bytes = " \r\n";
  for (const std::string& l : kRequestStandard) bytes += "   " + l + "\r\n";
  bytes += " \r\n";
  for (const std::string& a : kAddress) bytes += a + "\r\n";
  EXPECT_EQ(ReadAll(copy), bytes);
  // 35 lines of 79 characters between the blank lines.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 1 + 35 + 1 + 3);
}

// A sender's e-mail address longer than its field goes on in a second line
// from the field's end, never cut at its "-", as on the system's request
// (the same routine); the line comes out of the
// blank lines above the foot, so the page keeps its length.
TEST_F(TCPrint, ALongEmailGoesOnInASecondLineAndThePageKeepsItsLength) {
  ASSERT_EQ(tc::PrintTCQuotationRequest(doc_, Recorded()).failure, "");
  const platform::RecordingDevice before = Printed();
  c_.UserInfo[6] = "process.engineering.department@acme-chemical-company.example.com";
  context_.user_info[6] = c_.UserInfo[6];
  const Lines got = tc::BuildTCQuotationRequest(c_);
  ASSERT_EQ(got.size(), 36u);
  auto at = [](int col, const std::string& text) {
    std::string line(76, ' ');
    line.replace(static_cast<std::size_t>(col - 1), text.size(), text);
    return line;
  };
  EXPECT_EQ(got[10], at(4, "Email: process.engineering.department@acme-chemical-company.example."));
  EXPECT_EQ(got[11], at(11, "com"));
  EXPECT_EQ(got[12], kRequestStandard[11]);  // the rule under the block
  EXPECT_EQ(got[13], kRequestStandard[12]);
  EXPECT_EQ(got.back(), kRequestStandard.back());

  ASSERT_EQ(tc::PrintTCQuotationRequest(doc_, Recorded()).failure, "");
  const auto& texts = Printed().pages[0].texts;
  ASSERT_EQ(texts.size(), before.pages[0].texts.size());
  EXPECT_EQ(texts.back().y, before.pages[0].texts.back().y);
  EXPECT_EQ(texts[12].text, "   " + got[11]);
}

TEST_F(TCPrint, TextCopyNames) {
  const fs::path usr = dir_ / "usrfiles";
  const fs::path qtc_folder = dir_ / "cases.qtc";
  struct Case {
    std::string file;
    fs::path copy;
  } cases[] = {
      {(dir_ / "unit7.qtc").string(), dir_ / "unit7.QTC.TXT"},
      {(dir_ / "UNIT7.QTC").string(), dir_ / "UNIT7.QTC.TXT"},
      {(dir_ / "Unit7.Qtc").string(), dir_ / "Unit7.QTC.TXT"},
      {"", usr / "OUT.QTC.TXT"},
      {(dir_ / "unit7.jet").string(), usr / "OUT.QTC.TXT"},
      {(dir_ / "unit7.qtc.bak").string(), usr / "OUT.QTC.TXT"},
      {(qtc_folder / "unit7.qtc").string(), qtc_folder / "unit7.QTC.TXT"},
  };
  for (const Case& k : cases) EXPECT_EQ(tc::TCQuotationCopyPath(k.file, usr), k.copy) << k.file;

  // A .JET and a .QTC of one name in one folder: two copies that never meet.
  const fs::path jet_copy = reports::QuotationCopyPath((dir_ / "unit7.jet").string(), usr);
  EXPECT_NE(jet_copy, tc::TCQuotationCopyPath((dir_ / "unit7.qtc").string(), usr));
  EXPECT_EQ(jet_copy, dir_ / "unit7.TXT");
}

TEST_F(TCPrint, PrintSequenceWithoutAPrinterFailure) {
  const std::vector<platform::PrintoutOutcome> o = PrintBoth();
  for (const platform::PrintoutOutcome& one : o) {
    EXPECT_FALSE(one.Failed()) << one.failure;
    EXPECT_EQ(one.saved, "");
  }
  EXPECT_TRUE(sink.messages.empty());
  ASSERT_EQ(sheet_.pages.size(), 1u);
  ASSERT_EQ(request_.pages.size(), 1u);
  EXPECT_EQ(sheet_.pages[0].Lines()[2], "   " + kSheetStandard[3]);
  EXPECT_EQ(request_.pages[0].Lines()[2], "   " + kRequestStandard[1]);
  EXPECT_FALSE(sheet_.pages[0].strokes.empty());  // the drawing
  EXPECT_TRUE(fs::exists(dir_ / "unit7.QTC.TXT"));
}

// The sheet's job fails at its end: its outcome says so, and the request is
// still printed with its copy complete; the drawing state is put back.
TEST_F(TCPrint, PrinterFailingAtTheEndOfTheSheet) {
  context_.open = Opener(sheet_, request_, true);
  const std::vector<platform::PrintoutOutcome> o = PrintBoth();
  EXPECT_TRUE(o[0].Failed());
  EXPECT_EQ(o[0].failure, "Error creating thermo compressor specification sheet! 482 Printer error");
  EXPECT_FALSE(o[1].Failed()) << o[1].failure;
  EXPECT_TRUE(sink.messages.empty());
  ASSERT_EQ(request_.pages.size(), 1u);
  EXPECT_EQ(request_.pages[0].Lines().size(), 1u + 35 + 17 + 6);
  std::string bytes = " \r\n";
  for (const std::string& l : kRequestStandard) bytes += "   " + l + "\r\n";
  bytes += " \r\n";
  for (const std::string& a : kAddress) bytes += a + "\r\n";
  EXPECT_EQ(ReadAll(dir_ / "unit7.QTC.TXT"), bytes);
  EXPECT_EQ(target_.MonoPrint, 0);
  EXPECT_EQ(target_.DrawingDevice, nullptr);
}

TEST_F(TCPrint, NoPrinterAtAll) {
  doc_.TCData.TCFileName.clear();
  context_.open = [](const std::string&) { return std::unique_ptr<platform::PageDevice>(); };
  context_.user_folder = dir_;
  const std::vector<platform::PrintoutOutcome> o = PrintBoth();
  EXPECT_EQ(o[0].failure, "Error creating thermo compressor specification sheet! 482 Printer error");
  EXPECT_EQ(o[1].failure, "Error printing thermo compressor input data!  482 Printer error");
  EXPECT_FALSE(o[0].printed || o[1].printed);
  EXPECT_TRUE(sink.messages.empty());
  // The copy does not depend on the printer.
  EXPECT_EQ(ReadAll(dir_ / "OUT.QTC.TXT").substr(0, 3), " \r\n");
}

// Without a printer the pages go to PDF files, which the outcomes name; the
// request's names its text copy too.
TEST_F(TCPrint, PdfFilesNamedInTheOutcomes) {
  struct PdfLike : KeptRecording {
    PdfLike(KeptPages& out, std::string path) : KeptRecording(out, false), path_(std::move(path)) {}
    std::string OutputDescription() const override { return path_; }
    std::string path_;
  };
  context_.open = [&](const std::string& doc) -> std::unique_ptr<platform::PageDevice> {
    if (doc == tc::kTCSheetDocName) return std::make_unique<PdfLike>(sheet_, "/u/sheet.pdf");
    return std::make_unique<PdfLike>(request_, "/u/request.pdf");
  };
  const std::vector<platform::PrintoutOutcome> o = PrintBoth();
  EXPECT_TRUE(o[0].printed && o[1].printed);
  EXPECT_EQ(o[0].saved, "/u/sheet.pdf");
  EXPECT_EQ(o[0].saved_message,
            "No printer is installed.  The thermo compressor specification sheet was saved as /u/sheet.pdf");
  const std::string copy = (dir_ / "unit7.QTC.TXT").string();
  EXPECT_EQ(o[1].saved, "/u/request.pdf\r\n" + copy);
  EXPECT_EQ(o[1].saved_message, "No printer is installed.  The thermo compressor quotation request was saved as "
                                "/u/request.pdf\r\nIts text copy was saved as " + copy);
  EXPECT_TRUE(sink.messages.empty());
}

// The copy that cannot be written is named with its cause; the page is
// printed all the same.
TEST_F(TCPrint, CopyThatCannotBeWrittenDoesNotStopThePage) {
  const fs::path copy = dir_ / "no such folder" / "x.QTC.TXT";
  doc_.TCData.TCFileName = (dir_ / "no such folder" / "x.qtc").string();
  const platform::PrintoutOutcome o = tc::PrintTCQuotationRequest(doc_, Recorded());
  const platform::RecordingDevice& device = Printed();
  EXPECT_TRUE(o.printed);
  EXPECT_EQ(o.failure, "Error printing thermo compressor input data!  76 Path not found\r\n"
                       "The text copy could not be saved as\r\n" + copy.string());
  EXPECT_TRUE(sink.messages.empty());
  ASSERT_EQ(device.pages.size(), 1u);
  EXPECT_EQ(device.documents_ended, 1);
}

// --- The drawing on the sheet ---------------------------------------------

// Heading texts and a sender too long for one page: both documents go on to
// a second page at their own pitch, which repeats the company line, the
// title and the item's lines (the request also its addressee and date: the
// case's heading, grown long, is left off) and carries the address block at
// the page's bottom, as the first does and as the system's sheet has it; the
// sheet's drawing, at its size, stands on the second page under its title,
// as far under it as the template has it. A block of the template stands on
// one page.
TEST_F(TCPrint, ALongCaseGoesOnToASecondPageWithTheHeadingAndTheFoot) {
  const double h12 = test_support::NaturalHeight(12);
  // The template's room between the drawing's title and the drawing.
  ASSERT_EQ(tc::PrintTCSpecSheet(doc_, Recorded()).failure, "");
  double gap = 0;
  {
    const auto& page = Printed().pages[0];
    double top = 1e9;
    for (std::size_t i = 0; i < 4; ++i) top = std::min({top, page.strokes[i].y1, page.strokes[i].y2});
    gap = top - (page.texts[31].y + h12);
    ASSERT_NE(page.texts[31].text.find("PRELIMINARY DRAWING"), std::string::npos);
    EXPECT_GT(gap, h12 / 2);
  }
  doc_.TCInput.txtHeadingInput(0) = std::string(60, 'I') + " item";
  doc_.TCInput.txtHeadingInput(1) = "description " + std::string(150, 'D');
  doc_.TCInput.txtHeadingInput(2) = "engineer " + std::string(90, 'E');
  for (std::string& field : context_.user_info) field = "sender " + std::string(90, 'S');
  for (const platform::PrintoutOutcome& o : PrintBoth()) ASSERT_FALSE(o.Failed());
  struct Case {
    const char* what;
    const KeptPages& printed;
    std::size_t heading;  // the heading's texts a second page repeats
    std::size_t job;      // and the item's lines
  };
  for (const Case& k : {Case{"sheet", sheet_, 4, 2}, Case{"request", request_, 7, 2}}) {
    SCOPED_TRACE(k.what);
    ASSERT_EQ(k.printed.pages.size(), 2u);
    const auto& first = k.printed.pages[0].texts;
    const auto& second = k.printed.pages[1].texts;
    ASSERT_GT(second.size(), k.heading + 2 + kAddress.size());
    for (std::size_t i = 0; i < k.heading; ++i) {
      EXPECT_EQ(second[i].text, first[i].text) << i;
      EXPECT_EQ(second[i].y, first[i].y) << i;
    }
    // Then the item line and the line the item goes on in: every page names
    // the job.
    const auto item = std::find_if(first.begin(), first.end(),
                                   [](const auto& t) { return t.text.find("Item:") != std::string::npos; });
    ASSERT_NE(item, first.end());
    for (std::size_t i = 0; i < k.job; ++i) EXPECT_EQ(second[k.heading + i].text, (item + i)->text) << i;
    EXPECT_NE((item + 1)->text.find("item"), std::string::npos);
    EXPECT_NEAR(second[k.heading].y, second[k.heading - 1].y + h12 * 0.94, 1e-6);
    EXPECT_NE(second[k.heading + k.job].text, (item + k.job)->text);
    for (const auto& page : k.printed.pages) {
      const std::size_t n = page.texts.size();
      for (std::size_t i = 0; i < kAddress.size(); ++i)
        EXPECT_EQ(page.texts[n - kAddress.size() + i].text, "           " + kAddress[i]);
      // At the document's own pitch: a 12-point line 0.94 of its height
      // below the one before.
      EXPECT_NEAR(page.texts[2].y - page.texts[1].y, 272 * 0.94, 1);
      // The foot at the bottom: its three blank lines and the address
      // block, the last line ending at the page's bottom.
      const double h10 = test_support::NaturalHeight(10);
      EXPECT_NEAR(page.texts[n - 1].y + h10, platform::RecordingDevice().PageHeightTwips() - 1, 1e-6);
      for (std::size_t i = n - 6; i + 1 < n; ++i) EXPECT_NEAR(page.texts[i + 1].y - page.texts[i].y, h10 * 0.94, 1e-6);
      EXPECT_EQ(platform::Trim(page.texts[n - 6].text), "");
    }
  }
  // The sheet's materials stand together with their title.
  const auto& sheet = sheet_.pages;
  auto on = [](const platform::RecordingDevice::Page& page, const std::string& text) {
    return std::any_of(page.texts.begin(), page.texts.end(),
                       [&](const auto& t) { return t.text.find(text) != std::string::npos; });
  };
  for (const auto& page : sheet) EXPECT_EQ(on(page, "*** MATERIALS ***"), on(page, "Nozzle Plate"));
  // The drawing on the second page only, under its title at the template's
  // room.
  EXPECT_TRUE(sheet[0].strokes.empty());
  ASSERT_GE(sheet[1].strokes.size(), 4u);
  double top = 1e9, text_end = 0;
  for (std::size_t i = 0; i < 4; ++i) top = std::min({top, sheet[1].strokes[i].y1, sheet[1].strokes[i].y2});
  for (const auto& t : sheet[1].texts)
    if (t.font.size == 12) text_end = std::max(text_end, t.y + h12);
  EXPECT_NEAR(top, text_end + gap, 0.5);
}

// Where the sheet lands, as fractions of the page: its right edge at three
// quarters of the width; a relatively tall sheet from 7/12 to 11/12 of the
// height, narrower, its left edge right of the quarter mark; a relatively
// wide one over the middle half of the width, its top edge moved up. A
// sheet whose top leaves the text too little room stands lower, right under
// the text, at its size; the text's lines never come closer than 0.9 of
// their height.
TEST_F(TCPrint, DrawingPlacementOnThePage) {
  struct Case {
    const char* what;
    float width, height;  // the sheet size's inches (scale 6 in NJET.CAD)
    bool tall;
    std::size_t pages;
    bool lower;  // than its place, under the text
  } cases[] = {{"tall", 4, 10, true, 1, false}, {"wide", 16, 10, false, 1, false},
               {"wide and flat", 20, 3, false, 1, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    sink.messages.clear();
    const auto sheet = std::make_unique<drawing::Drawing>();
    sheet->DrawingModel.SheetSizes(7) = {k.width, k.height};
    ASSERT_FALSE(tc::PrintTCSpecSheet(doc_, Recorded(), sheet.get()).Failed());
    const platform::RecordingDevice& device = Printed();
    const double PW = device.PageWidthTwips(), PH = device.PageHeightTwips();
    ASSERT_EQ(device.pages.size(), k.pages);
    EXPECT_GE(test_support::LeastLinePitch(device), platform::kLeastLinePitch);
    const auto& strokes = device.pages.back().strokes;
    ASSERT_GE(strokes.size(), 4u);
    // The outline comes first: four sides of a box.
    double l = 1e9, r = -1e9, t = 1e9, b = -1e9;
    for (int i = 0; i < 4; ++i) {
      const auto& s = strokes[static_cast<std::size_t>(i)];
      l = std::min({l, s.x1, s.x2});
      r = std::max({r, s.x1, s.x2});
      t = std::min({t, s.y1, s.y2});
      b = std::max({b, s.y1, s.y2});
      EXPECT_TRUE(s.x1 == s.x2 || s.y1 == s.y2);
      EXPECT_EQ(s.width, 3);
    }
    EXPECT_NEAR(r, 0.75 * PW, 1);
    if (k.tall) {
      EXPECT_NEAR(t, PH * 7 / 12, 1);
      EXPECT_NEAR(b, PH * 11 / 12, 1);
      EXPECT_GT(l, 0.25 * PW + 1);
    } else {
      EXPECT_NEAR(l, 0.25 * PW, 1);
      EXPECT_LT(t, PH * 7 / 12 - 1);
      EXPECT_LT(b, PH * 11 / 12 - 1);
    }
    // The aspect ratio of the sheet is kept.
    EXPECT_NEAR((r - l) / (b - t), k.width / k.height, 1e-3);
    // The text ends above the sheet, right above it where the sheet stands
    // lower than its place.
    double text_end = 0;
    for (const auto& text : device.pages.back().texts)
      if (text.font.size == 12 && platform::Trim(text.text) != "")
        text_end = std::max(text_end, text.y + test_support::NaturalHeight(12));
    EXPECT_LE(text_end, t + 1e-6);
    if (k.lower) {
      EXPECT_NEAR(text_end, t, 1e-6);
    }
  }
}

TEST(TCDrawingWindow, TwiceTheExtentWideAndThreeTimesItHigh) {
  // Page 8 x 10.5 in: the area's aspect (4 / 3.5).
  tc::TCSheetWindow w;
  ASSERT_TRUE(tc::TCDrawingWindow(96, 60, 8, 10.5, w));
  const double dx = 96, dy = 96 / (4 / 3.5);
  EXPECT_DOUBLE_EQ(w.right - w.left, 2 * dx);
  EXPECT_NEAR(w.top - w.bottom, 3 * dy, 1e-9);
  EXPECT_DOUBLE_EQ(w.right, 96 + dx / 2);
  EXPECT_NEAR(w.top, 1.25 * 60 + 1.5 * dy, 1e-9);
  for (const auto& [W, H] : std::vector<std::pair<double, double>>{{0.0, 60.0}, {96.0, 0.0}, {-1.0, 5.0}, {std::nan(""), 5.0}, {5.0, INFINITY}})
    EXPECT_FALSE(tc::TCDrawingWindow(W, H, 8, 10.5, w)) << W << " " << H;
  EXPECT_FALSE(tc::TCDrawingWindow(96, 60, 0, 10.5, w));
}

// Every entity is drawn after the outline, as the engine's print routine
// draws them through the same window (pen 1 given as 2); afterwards
// a window's target has no device, the printer is back in twips, the
// sheet's view holds the window, and a window's drawing is untouched.
TEST_F(TCPrint, EntitiesAndTheStateAfterTheSheet) {
  const platform::Int16 err = drawing::ReadDrawingFile(shown_.DrawingModel, platform::PgmFile("NBARO.CAD"), 0, sink);
  ASSERT_EQ(err, 0);
  const auto before = std::make_unique<drawing::DrawingModelRec>(shown_.DrawingModel);

  const auto sheet = std::make_unique<drawing::Drawing>();
  ASSERT_FALSE(tc::PrintTCSpecSheet(doc_, Recorded(), sheet.get()).Failed());
  const platform::RecordingDevice& device = Printed();
  const auto& strokes = device.pages.at(0).strokes;
  EXPECT_EQ(target_.MonoPrint, 0);
  EXPECT_EQ(target_.DrawingDevice, nullptr);
  EXPECT_EQ(device.ScaleWidth(), 11520);
  EXPECT_EQ(device.ScaleHeight(), 15120);
  EXPECT_EQ(device.DrawWidth(), 1);
  EXPECT_EQ(shown_.DrawingModel.Lines.Count, before->Lines.Count);
  EXPECT_EQ(shown_.DrawingModel.LoadSerial, before->LoadSerial);
  tc::TCSheetWindow w;
  ASSERT_TRUE(tc::TCDrawingWindow(96, 60, device.PageWidthTwips(), device.PageHeightTwips(), w));
  EXPECT_FLOAT_EQ(sheet->DrawingView.ViewXMin, static_cast<float>(w.left));
  EXPECT_FLOAT_EQ(sheet->DrawingView.ViewYMax, static_cast<float>(w.top));
  EXPECT_FLOAT_EQ(sheet->DrawingView.ViewHeight, static_cast<float>(w.top - w.bottom));

  // The same drawing through the same window on a recording drawing device.
  ASSERT_EQ(tc::PrepareTCDrawing(shown_.DrawingModel, c_.Res, c_.Designation, 0, sink), 0);
  drawing::RecordingDrawingDevice rec(8, 10.5);
  target_.DrawingDevice = &rec;
  target_.MonoPrint = -1;
  drawing::ApplyPrintWindow(shown_, rec, {w.left, w.bottom, w.right, w.top});
  drawing::RenderModelForPrint(shown_, target_, {.pen1_as_2 = true, .skip_pen8 = false});
  target_.DrawingDevice = nullptr;
  target_.MonoPrint = 0;
  ASSERT_GT(rec.segments.size(), 50u);
  ASSERT_EQ(strokes.size(), 4 + rec.segments.size());
  // Spot checks: the first and the last entity strokes land where the
  // recorded world segments map to on the page.
  auto to_page = [&](double x, double y) {
    return std::pair{(x - w.left) / (w.right - w.left) * device.PageWidthTwips(),
                     (w.top - y) / (w.top - w.bottom) * device.PageHeightTwips()};
  };
  for (std::size_t i : {std::size_t{0}, rec.segments.size() - 1}) {
    const auto [x, y] = to_page(rec.segments[i].x1, rec.segments[i].y1);
    EXPECT_NEAR(strokes[4 + i].x1, x, 0.5) << i;
    EXPECT_NEAR(strokes[4 + i].y1, y, 0.5) << i;
  }
  for (const auto& s : rec.segments) EXPECT_EQ(s.colour, drawing::MakeRgb(0, 0, 0));
}

// A printer failing at the end of the sheet's job: its message, and the
// printer and the drawing state put back all the same.
TEST_F(TCPrint, PrinterStateRestoredAfterAFailedSheet) {
  prints_.fail_on_end = true;
  EXPECT_EQ(tc::PrintTCSpecSheet(doc_, Recorded()).failure,
            "Error creating thermo compressor specification sheet! 482 Printer error");
  const platform::RecordingDevice& device = Printed();
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(target_.MonoPrint, 0);
  EXPECT_EQ(target_.DrawingDevice, nullptr);
  EXPECT_EQ(device.ScaleWidth(), 11520);
  EXPECT_EQ(device.ScaleHeight(), 15120);
  EXPECT_EQ(device.DrawWidth(), 1);
  EXPECT_EQ(device.Orientation(), 1);
}

// A template that cannot be read: the sheet's failure names the cause and
// the printout shows nothing itself (the print command tells it); no page is
// started, the model holds nothing of another drawing, and the drawing state
// is as before.
TEST_F(TCPrint, MissingTemplateNoSheet) {
  const fs::path program = dir_ / "program";
  fs::create_directories(program / "pgmfiles");
  platform::SetProgramFolders(program, {});
  const platform::PrintoutOutcome sheet = tc::PrintTCSpecSheet(doc_, Recorded());
  EXPECT_EQ(prints_.opened, 0);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(sheet.failure, "Error creating thermo compressor specification sheet! 53 File not found");
  EXPECT_EQ(target_.MonoPrint, 0);

  // The panel's preparation: failure, and no entities of an earlier drawing.
  platform::SetProgramFolders(fs::path(KESTROVA_PGMFILES_DIR).parent_path(), {});
  const platform::Int16 err = drawing::ReadDrawingFile(shown_.DrawingModel, platform::PgmFile("NBARO.CAD"), 0, sink);
  ASSERT_EQ(err, 0);
  platform::SetProgramFolders(program, {});
  EXPECT_EQ(tc::PrepareTCDrawing(shown_.DrawingModel, doc_, sink), 1);
  const auto& m = shown_.DrawingModel;
  EXPECT_EQ(m.Lines.Count + m.Arcs.Count + m.Texts.Count + m.LinearDims.Count + m.Leaders.Count, 0);

  // The whole print sequence: the sheet's failure, the request printed.
  sink.messages.clear();
  const std::vector<platform::PrintoutOutcome> o = PrintBoth();
  EXPECT_EQ(o[0].failure, "Error creating thermo compressor specification sheet! 53 File not found");
  EXPECT_FALSE(o[1].Failed()) << o[1].failure;
  EXPECT_TRUE(sheet_.pages.empty());
  EXPECT_EQ(request_.pages.size(), 1u);
}

TEST_F(TCPrint, SheetWithoutExtentIsRefused) {
  const auto sheet = std::make_unique<drawing::Drawing>();
  for (int i = 0; i <= drawing::kSheetSizes; ++i) sheet->DrawingModel.SheetSizes(i) = {0, 0};
  EXPECT_EQ(tc::PrintTCSpecSheet(doc_, Recorded(), sheet.get()).failure,
            "Error creating thermo compressor specification sheet! 11 Division by zero");
  EXPECT_EQ(prints_.opened, 0);
  EXPECT_TRUE(sink.messages.empty());
}

// --- The drawing's values -------------------------------------------------

// The placeholders of NJET.CAD filled from the tool's results: A, B, C as
// dimension texts (millimetres in metric), the connections in inches, NPT
// or 150#RF, the designation; no placeholder left.
TEST_F(TCPrint, DrawingValues) {
  struct Case {
    const char* what;
    std::array<std::string, 6> input;
    platform::Int16 metric;
    Lines dims;                    // A, B, C
    std::vector<std::string> has;  // texts present
    const char* absent;
  } cases[] = {
      {"traced, standard", {"10", "0", "15", "250", "0", "100"}, 0, {"4\"", "3 1/2\"", "19 1/2\""},
       {"2\"", "1/2\"", "NPT", "2x2TC"}, "150#RF"},
      {"traced, metric", {"10", "0", "15", "250", "0", "100"}, 1, {"102mm", "89mm", "495mm"},
       {"2\"", "1/2\"", "NPT", "2x2TC"}, "150#RF"},
      {"body 1", {"25", "0", "45", "250", "0", "100"}, 0, {"4\"", "3 1/2\"", "9 1/2\""},
       {"2\"", "1/2\"", "NPT", "2x2TC"}, "150#RF"},
      {"body 8, metric, 3 in motive", {"10", "0", "11", "250", "0", "50000"}, 1, {"660mm", "711mm", "6020mm"},
       {"36\"", "3\"", "150#RF", "36x36TC"}, "NPT"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    doc_.TCInput = tc_test::MakeCase(k.input);
    ASSERT_TRUE(tc::DesignCase(doc_, sink).Completed());
    doc_.TCInput.OptionUnits = k.metric;
    ASSERT_EQ(tc::PrepareTCDrawing(shown_.DrawingModel, doc_, sink), 0);
    const auto& m = shown_.DrawingModel;
    Lines dims, texts;
    for (int i = 1; i <= m.LinearDims.Count; ++i) dims.push_back(platform::Trim(m.LinearDims(i).Text.Str()));
    for (int i = 1; i <= m.Texts.Count; ++i) texts.push_back(platform::Trim(m.Texts(i).Text.Str()));
    EXPECT_EQ(dims, k.dims);
    for (const std::string& h : k.has) EXPECT_NE(std::find(texts.begin(), texts.end(), h), texts.end()) << h;
    EXPECT_EQ(std::find(texts.begin(), texts.end(), k.absent), texts.end());
    // The title block names the thermo-compressor, not the ejector whose
    // template it shares.
    EXPECT_NE(std::find(texts.begin(), texts.end(), tc::kTCDrawingKind), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), tc::kJetDrawingKind), texts.end());
    for (const std::string& t : dims) EXPECT_NE(t.back(), '?') << t;
    for (const std::string& t : texts) EXPECT_TRUE(t.empty() || t.back() != '?') << t;
  }
}

}  // namespace
