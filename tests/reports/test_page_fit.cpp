// Long values on every page that shows them: a reference design with
// utilities, sender texts and a file name far longer than the usual ones,
// printed as the results window and the user window print them (the data
// sheet, the quotation request and its text copy, the flow diagram, the
// registration request), on the recording page device. Every figure and
// text stands whole inside its field, its rule and the paper: nothing passes
// a rule the template does not pass itself, no label is overwritten, a text
// that goes on in a second line is whole when its lines are read together,
// the file's name is whole where a page has room for it and ends with its
// cut mark where not, the steam total is one figure on every page, and the
// flow diagram's utilities keep clear of its symbols.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../common/page_checks.h"
#include "../common/recorded_prints.h"
#include "../common/scratch_folder.h"
#include "design/design_columns.h"
#include "design/design_model.h"
#include "drawing/pfd.h"
#include "drawing/pfd_design.h"
#include "drawing/render.h"
#include "jetui/jet_document.h"
#include "jetui/results_display.h"
#include "page_dump_text.h"
#include "platform/common_routines.h"
#include "platform/files.h"
#include "platform/formatting.h"
#include "platform/numbers.h"
#include "platform/page_device.h"
#include "platform/program_paths.h"
#include "reports/data_sheet.h"
#include "reports/design_cases.h"
#include "reports/quotation_request.h"
#include "reports/report_print.h"
#include "shell/registration.h"
#include "shell/user_info.h"
#include "thermocompressor/tc_document.h"
#include "thermocompressor/tc_print.h"

// A namespace of its own: the test program is built as one unit with the
// reference pages' test.
namespace long_values {

namespace fs = std::filesystem;

fs::path CasesDir() { return fs::path(KESTROVA_TEST_DIR) / ".." / "cases"; }

// A recording device that also keeps where each text drawn in strokes
// starts among the page's strokes: a drawing draws its lines and arcs first,
// then its texts one after another.
struct StrokeTextDevice : platform::RecordingDevice {
  std::vector<std::size_t> text_starts;
  void NoteStrokeText(const platform::StrokeTextCall& text) override {
    RecordingDevice::NoteStrokeText(text);
    text_starts.push_back(pages.back().strokes.size());
  }
};

// The printed pages of one document: each line as the page prints it.
struct Printed {
  std::vector<std::string> sheet, request, copy, registration;
};

std::vector<std::string> Texts(const platform::RecordingDevice& device) {
  std::vector<std::string> out;
  for (const auto& page : device.pages)
    for (const auto& t : page.texts) out.push_back(t.text);
  return out;
}

// The column of a line's last printed character (0 for a blank line).
int LastColumn(const std::string& line) {
  const std::size_t last = line.find_last_not_of(' ');
  return last == std::string::npos ? 0 : platform::TextColumns(line.substr(0, last + 1));
}

// The lines that pass `column`, printed by the same routine with ordinary
// values: the template's own (a heads text or a load table's last column).
std::set<std::string> PastColumn(const std::vector<std::string>& lines, int column) {
  std::set<std::string> out;
  for (const std::string& l : lines)
    if (LastColumn(l) > column) out.insert(l);
  return out;
}

// The value after `label` on the line that holds it, and on the lines below
// it that go on from the same column, read together (a blank for each
// break).
std::string ValueFrom(const std::vector<std::string>& lines, const std::string& label) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t at = lines[i].find(label);
    if (at == std::string::npos) continue;
    const std::size_t from = lines[i].find_first_not_of(' ', at + label.size());
    if (from == std::string::npos) return {};
    std::string value = platform::Trim(lines[i].substr(from));
    for (std::size_t k = i + 1; k < lines.size(); ++k) {
      const std::string& next = lines[k];
      if (next.find_first_not_of(' ') != from || next.compare(from, 4, "____") == 0) break;
      value += " " + platform::Trim(next);
    }
    return value;
  }
  return "(no " + label + ")";
}

// Blanks taken out: a value broken over lines loses the blank at each
// break.
std::string Unblanked(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

// The sender block of a quotation request, page or text copy, read by its
// columns: from the "From:" line to the line before "Email:", the left-hand
// column (from the company's column up to the right-hand labels) and the
// right-hand one (after its labels), each read down its lines; then the
// e-mail address's lines to the rule under the block. Every value stands
// whole, in order and once, in its column, inside the rule (column 71 of
// the page, behind the three blanks each of these lines has).
void ExpectWholeSender(const std::vector<std::string>& lines, const shell::UserInfoFields& sender) {
  const auto from = std::find_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.find("From:") != std::string::npos; });
  ASSERT_NE(from, lines.end());
  const auto email = std::find_if(from, lines.end(),
                                  [](const std::string& l) { return l.find("Email:") != std::string::npos; });
  ASSERT_NE(email, lines.end());
  const std::size_t left = from->find("From:") + 7;
  const std::size_t right = from->find("Phone:");
  ASSERT_NE(right, std::string::npos);
  // The right-hand column's lines stand from the "From:" line down, each
  // with its label or, where a value goes on, blanks under the labels; below
  // them the left-hand column runs to the rule.
  std::string left_column, right_column, email_lines;
  bool right_ended = false;
  for (auto l = from; l != email; ++l) {
    EXPECT_LE(LastColumn(*l), 3 + 71) << *l;
    std::string r = l->size() > right ? l->substr(right) : std::string();
    const bool labelled = r.starts_with("Phone:") || r.starts_with("Fax:") || r.starts_with("Name:");
    const bool goes_on = r.size() > 6 && r.find_first_not_of(' ') == 6;
    right_ended = right_ended || !(labelled || goes_on) || l->compare(right - 2, 2, "  ") != 0;
    if (right_ended) {
      left_column += " " + l->substr(left);
      continue;
    }
    left_column += " " + l->substr(left, right - left);
    for (const char* label : {"Phone:", "Fax:", "Name:"})
      if (r.starts_with(label)) r = r.substr(std::string(label).size());
    right_column += " " + r;
  }
  auto l = email;
  for (; l != lines.end() && platform::Trim(*l).find("___") != 0; ++l) {
    EXPECT_LE(LastColumn(*l), 3 + 71) << *l;
    email_lines += l->substr(left);
  }
  EXPECT_NE(l, lines.end());
  EXPECT_EQ(Unblanked(left_column), Unblanked(sender[0] + sender[1] + sender[2] + sender[3]));
  EXPECT_EQ(Unblanked(right_column), Unblanked(sender[4] + sender[5] + sender[7]));
  EXPECT_EQ(Unblanked(email_lines), Unblanked(sender[6]));
}

struct Row {
  const char* name;
  bool metric;
  float steam, water, power, cost;  // the utilities as the design leaves them
  std::array<std::string, 8> sender;
  std::string file;                 // the design file's name
  // As the pages show it: whole where a page has room, else cut with its
  // mark (the sheet has 32 columns for it, the request 30).
  std::string sheet_file, request_file, pfd_file;
};

const std::array<std::string, 8> kLongSender = {
    "Consolidated Petrochemical Refining and Vacuum Equipment Company of North America",
    "Building 7, Gate 3, Refinery Row North, past the tank farm and the flare stack",
    "Suite 5",
    "Port Able, TX 77999, United States of America, North American Operations Division",
    "+1 (555) 010-2000 ext. 4471",
    "(555) 010-2001",
    "process.engineering.department@acme-chemical-company.example.com",
    "Jonathan Quincy Featherstonehaugh"};
const std::array<std::string, 8> kShortSender = {
    "Acme Process Co.", "12 Refinery Row", "Suite 5", "Port Able, TX 77999", "(555) 010-2000", "(555) 010-2001",
    "j.smith@acme.example", "J. Smith"};

const Row kRows[] = {
    {"nine_digit_steam_and_long_sender_texts", false, 121351264, 990000, 12345678, 1073741824, kLongSender,
     "PLANT7_CRUDE_UNIT_VACUUM_SYSTEM_REV2.JET", "PLANT7_CRUDE_UNIT_VACUUM_SYSTEM~", "PLANT7_CRUDE_UNIT_VACUUM_SYST~",
     "PLANT7_CRUDE_UNIT_VACUUM_SYSTEM_REV2"},
    {"eight_digit_steam_metric", true, 34240264, 990000, 0, 20547, kShortSender,
     "PLANT7_CRUDE_UNIT_VACUUM_SYSTEM_REV2.JET", "PLANT7_CRUDE_UNIT_VACUUM_SYSTEM~", "PLANT7_CRUDE_UNIT_VACUUM_SYST~",
     "PLANT7_CRUDE_UNIT_VACUUM_SYSTEM_REV2"},
    {"seven_digit_steam_beside_the_first_ejector", false, 3954954, 990000, 0, 20547, kShortSender,
     "FOUR_STAGE_HS10_OVERHEAD_EJECTORS.JET", "FOUR_STAGE_HS10_OVERHEAD_EJECTO~", "FOUR_STAGE_HS10_OVERHEAD_EJEC~",
     "FOUR_STAGE_HS10_OVERHEAD_EJECTORS"},
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

std::string Figure(double v) { return platform::Trim(platform::FormatFixed(v, 12.0)); }

class LongValues : public ::testing::TestWithParam<Row> {
 protected:
  void SetUp() override {
    const fs::path file = CasesDir() / "FOUR_STAGE_HS10.JET";
    ASSERT_EQ(page_dump::StartDesignPrinting(file, KESTROVA_PGMFILES_DIR, {}), "");
    doc_ = std::make_unique<jetui::JetDocument>();
    ASSERT_EQ(page_dump::ReadDesignCase(*doc_, file), "");
    ASSERT_EQ(page_dump::DesignCase(*doc_), "");
    // The pages as the reference case prints them: the lines its templates
    // run past the rules themselves.
    ordinary_ = Print();
  }

  void Apply(const Row& row) {
    design::DesignModel& m = doc_->Design();
    m.UtilSummary(design::kUtilSteam, design::kUtilAmount) = row.steam;
    m.UtilSummary(design::kUtilWater, design::kUtilAmount) = row.water;
    m.UtilSummary(design::kUtilPower, design::kUtilAmount) = row.power;
    m.UtilSummary(design::kUtilTotalRow, design::kUtilTotalCost) = row.cost;
    doc_->JetInput.OptionUnits = row.metric ? 1 : 0;
    doc_->JetFileTitle = row.file;
    sender_ = row.sender;
  }

  Printed Print() {
    Printed out;
    const std::string date = page_dump::kFixedPrintDate;
    test_support::RecordedPrints prints;
    platform::PrintContext context = prints.Context(date, fixture::ScratchFolder::Path());
    context.user_info = sender_;
    EXPECT_TRUE(reports::PrintDataSheet(*doc_, context).printed);
    out.sheet = Texts(prints.jobs.back().device);
    // The text copy goes beside the design's file.
    const fs::path copy = fixture::ScratchFolder::Path() / "LONG.TXT";
    doc_->JetFileName = (fixture::ScratchFolder::Path() / "LONG.JET").string();
    EXPECT_EQ(reports::PrintQuotationRequest(*doc_, context).failure, "");
    // Read as one page: a following page's repeat of the heading left out.
    out.request = test_support::TextsWithoutRepeats(prints.jobs.back().device);
    const std::optional<std::vector<std::uint8_t>> bytes = platform::ReadBytes(copy);
    EXPECT_TRUE(bytes.has_value());
    if (bytes) out.copy = platform::SplitLines(platform::Cp1252ToUtf8(std::string(bytes->begin(), bytes->end())));
    fs::remove(copy);
    test_support::RecordedPrints registration;
    EXPECT_TRUE(shell::PrintRegistrationRequest(sender_, registration.Context(date)).printed);
    platform::RecordingDevice paper;
    for (const auto& page : registration.Pages()) {
      for (const auto& t : page.texts) {
        out.registration.push_back(t.text);
        paper.SetFontSize(t.font.size);
        EXPECT_LE(t.y + paper.TextHeight(), paper.PageHeightTwips()) << t.text;
      }
    }
    return out;
  }

  std::unique_ptr<jetui::JetDocument> doc_;
  // The sender of the requests: the dumped pages' until a row gives its own.
  shell::UserInfoFields sender_ = page_dump::kSender;
  Printed ordinary_;
};

TEST_P(LongValues, StandWholeInsideTheirFieldsOnEveryPage) {
  const Row& row = GetParam();
  Apply(row);
  const Printed p = Print();

  // The sheet: its lines behind three blanks, the rules to column 73.
  // The request and its copy: behind three blanks (the page's 10-point part
  // behind eleven), the rules to column 71.
  const auto past_sheet = PastColumn(ordinary_.sheet, 3 + 73);
  for (const std::string& l : p.sheet) {
    if (l.starts_with("           ")) continue;  // the 10-point foot
    EXPECT_TRUE(LastColumn(l) <= 3 + 73 || past_sheet.contains(l)) << l;
  }
  const auto past_copy = PastColumn(ordinary_.copy, 3 + 71);
  for (const std::string& l : p.copy) EXPECT_TRUE(LastColumn(l) <= 3 + 71 || past_copy.contains(l)) << l;
  ASSERT_EQ(p.request.size(), p.copy.size() - 4);  // the copy adds a blank line and the address block
  for (std::size_t i = 1; i < p.request.size(); ++i)
    EXPECT_EQ(platform::Trim(p.request[i]), platform::Trim(p.copy[i])) << "line " << i;

  // Every utilities figure whole, right after its leader, which keeps at
  // least one underscore after its label; the annual cost after its "$".
  const double steam = row.metric ? platform::LbToKg(row.steam) : row.steam;
  const double water = row.metric ? row.water / 4.4029 : row.water;
  auto holds = [](const std::vector<std::string>& lines, const std::string& pattern) {
    const std::regex re(pattern);
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return std::regex_search(l, re); });
  };
  EXPECT_TRUE(holds(p.sheet, "Utilities: Steam_+" + Figure(steam) + (row.metric ? " kg/h," : " #/hr,")));
  EXPECT_TRUE(holds(p.sheet, " Water_+" + Figure(water) + (row.metric ? " M3/h," : "  gpm,")));
  EXPECT_TRUE(holds(p.sheet, " Power_+" + Figure(row.power) + " KW"));
  EXPECT_TRUE(holds(p.sheet, "Total annual utility cost: \\$" + Figure(row.cost) + "_"));
  for (const auto* lines : {&p.request, &p.copy}) {
    EXPECT_TRUE(holds(*lines, "Utilities: Steam_+" + Figure(row.steam) + " #/hr,"));
    EXPECT_TRUE(holds(*lines, " Water_+" + Figure(row.water) + " gpm,"));
    EXPECT_TRUE(holds(*lines, " Electric_+" + Figure(row.power) + " KWhr"));
    EXPECT_TRUE(holds(*lines, "Total annual utility cost: \\$" + Figure(row.cost) + "_"));
    // The sender block: every value whole, in the lines of its column it
    // needs.
    ExpectWholeSender(*lines, row.sender);
  }

  // The file's name, whole or cut with its mark, on every page.
  EXPECT_TRUE(holds(p.sheet, "File: " + row.sheet_file + " "));
  EXPECT_TRUE(holds(p.request, "File: " + row.request_file + " "));
  EXPECT_TRUE(holds(p.copy, "File: " + row.request_file + " "));

  // The registration request: the sender block inside the margin (column
  // 72), no line past the paper, every text whole when its lines are read
  // together.
  for (const std::string& l : p.registration) EXPECT_LE(LastColumn(l), 80) << l;  // 12-point columns on the paper
  for (const char* label : {"Company: ", "Phone:   ", "Fax:     ", "User:    "}) {
    const std::string value = ValueFrom(p.registration, label);
    EXPECT_TRUE(std::find(row.sender.begin(), row.sender.end(), value) != row.sender.end()) << label << " " << value;
  }
  std::string email = ValueFrom(p.registration, "Email:");
  email.erase(std::remove(email.begin(), email.end(), ' '), email.end());
  EXPECT_EQ(email, row.sender[6]);
  const auto company = std::find_if(p.registration.begin(), p.registration.end(),
                                    [](const std::string& l) { return l.find("Company:") != std::string::npos; });
  const auto comments = std::find_if(p.registration.begin(), p.registration.end(),
                                     [](const std::string& l) { return l.find("comments") != std::string::npos; });
  ASSERT_LT(company, comments);
  for (auto l = company; l != comments; ++l) EXPECT_LE(LastColumn(*l), 72) << *l;

  // The flow diagram: its file line, and the utilities block clear of every
  // symbol stroke.
  const std::optional<drawing::PFDTemplatesRec> templates = drawing::ReadPFDData(platform::PgmFile("PFD.DTA"));
  ASSERT_TRUE(templates);
  StrokeTextDevice pfd;
  const drawing::PFDDesign design =
      drawing::PFDDesignFromResults(*doc_, doc_->Design().NStages, page_dump::kFixedPrintDate);
  const auto diagram = std::make_unique<drawing::Drawing>();
  drawing::PFDComponentsRec components;
  ASSERT_TRUE(drawing::BuildPFD(*templates, *diagram, components, design));
  drawing::DrawPFD(*diagram, design, platform::InstallationTexts{}, pfd);
  const auto& page = pfd.pages.back();
  ASSERT_EQ(page.stroke_texts.size(), pfd.text_starts.size());
  ASSERT_FALSE(pfd.text_starts.empty());
  const std::size_t symbol_strokes = pfd.text_starts.front();
  std::string shown_file, figures;
  int utilities = 0;
  for (std::size_t t = 0; t < page.stroke_texts.size(); ++t) {
    const platform::StrokeTextCall& text = page.stroke_texts[t];
    const std::string words = platform::Trim(text.Text);
    if (words.starts_with("File: ")) shown_file = words.substr(0, words.find("  "));
    // The utilities block: the texts at the sheet's edge (y = 0) right of
    // the file line.
    if (text.Y != 0 || text.X <= 0.5) continue;
    ++utilities;
    figures += " " + words;
    const std::size_t end = t + 1 < pfd.text_starts.size() ? pfd.text_starts[t + 1] : page.strokes.size();
    double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
    for (std::size_t k = pfd.text_starts[t]; k < end; ++k) {
      const auto& s = page.strokes[k];
      x1 = std::min({x1, s.x1, s.x2});
      x2 = std::max({x2, s.x1, s.x2});
      y1 = std::min({y1, s.y1, s.y2});
      y2 = std::max({y2, s.y1, s.y2});
    }
    ASSERT_LT(x1, x2) << words;
    // No symbol stroke comes within 20 twips of the text's ink.
    for (std::size_t k = 0; k < symbol_strokes; ++k) {
      const auto& s = page.strokes[k];
      if (s.kind != platform::RecordingDevice::Stroke::kLine) continue;
      // The stroke clipped to the text's box, grown by the clearance.
      double lo = 0, hi = 1;
      const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
      auto clip = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double r = q / p;
        if (p < 0) lo = std::max(lo, r);
        else hi = std::min(hi, r);
        return lo <= hi;
      };
      const bool meets = clip(-dx, s.x1 - (x1 - 20)) && clip(dx, (x2 + 20) - s.x1) && clip(-dy, s.y1 - (y1 - 20)) &&
                         clip(dy, (y2 + 20) - s.y1);
      EXPECT_FALSE(meets) << "\"" << words << "\" meets symbol stroke " << k;
    }
  }
  EXPECT_EQ(shown_file, "File: " + row.pfd_file);
  EXPECT_GE(utilities, 3);
  // The diagram's steam total is the sheet's figure, and the results
  // window's, in both unit systems.
  const std::string steam_unit = row.metric ? " kg/hr" : " #/hr";
  EXPECT_NE(figures.find(Figure(steam) + steam_unit), std::string::npos) << figures;
  const jetui::JetResultsTexts results =
      jetui::BuildJetResultsTexts(*doc_, doc_->Design().NStages, row.metric);
  EXPECT_EQ(platform::Trim(results.txtOUTA[0]), Figure(steam));
}

INSTANTIATE_TEST_SUITE_P(Rows, LongValues, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// The lines of a request's text copy, which is removed once read.
std::vector<std::string> ReadCopy(const fs::path& copy) {
  const std::optional<std::vector<std::uint8_t>> bytes = platform::ReadBytes(copy);
  EXPECT_TRUE(bytes.has_value());
  std::vector<std::string> lines;
  if (bytes) lines = platform::SplitLines(platform::Cp1252ToUtf8(std::string(bytes->begin(), bytes->end())));
  fs::remove(copy);
  return lines;
}

// Pages whose every text stands on the paper.
void OnPaper(const platform::RecordingDevice& device) {
  ASSERT_FALSE(device.pages.empty());
  // A line's height: 272 twips at 12 point.
  for (const auto& page : device.pages)
    for (const auto& t : page.texts) EXPECT_LE(t.y + 272 * t.font.size / 12, device.PageHeightTwips()) << t.text;
}

// Every user field at the longest its box takes, through the system and
// the thermo-compressor requests and their text copies: every character of
// every value stands once, in order, inside the rule, and each page stays on
// its paper. One value in each column has no blank to break at (cut where
// the column ends), the others break between their words.
TEST(LongSender, EveryFieldAtTheLongestItsBoxTakes) {
  // A text of exactly kUserInfoBoxLength characters from `words`, repeated.
  auto longest = [](const std::string& words) {
    std::string text;
    while (static_cast<int>(text.size()) < shell::kUserInfoBoxLength) text += (text.empty() ? "" : " ") + words;
    text.resize(static_cast<std::size_t>(shell::kUserInfoBoxLength));
    return platform::Trim(text) == text ? text : text.substr(0, text.size() - 1) + "x";
  };
  const shell::UserInfoFields sender = {
      longest("Consolidated Petrochemical Refining and Vacuum Equipment Company of North America"),
      longest("Building 7, Gate 3, Refinery Row North, past the tank farm"),
      longest("ConsolidatedPetrochemicalRefiningWorksTankFarmNorthGate"),
      longest("Port Able, TX 77999, United States of America"),
      longest("+1 (555) 010-2000 ext. 4471 or 4472"),
      longest("(555) 010-2001 plant office, evenings"),
      longest("process.engineering.department.vacuum.systems@acmechemicalcompany.example.com"),
      longest("JonathanQuincyFeatherstonehaughCholmondeley")};
  for (const std::string& value : sender) ASSERT_EQ(platform::TextColumns(value), shell::kUserInfoBoxLength);
  const std::string date = page_dump::kFixedPrintDate;

  {
    SCOPED_TRACE("system design");
    const fs::path file = CasesDir() / "FOUR_STAGE_HS10.JET";
    ASSERT_EQ(page_dump::StartDesignPrinting(file, KESTROVA_PGMFILES_DIR, {}), "");
    auto doc = std::make_unique<jetui::JetDocument>();
    ASSERT_EQ(page_dump::ReadDesignCase(*doc, file), "");
    ASSERT_EQ(page_dump::DesignCase(*doc), "");
    test_support::RecordedPrints prints;
    platform::PrintContext context = prints.Context(date);
    context.user_info = sender;
    const fs::path copy = fixture::ScratchFolder::Path() / "LONGEST.TXT";
    doc->JetFileName = (fixture::ScratchFolder::Path() / "LONGEST.JET").string();
    ASSERT_EQ(reports::PrintQuotationRequest(*doc, context).failure, "");
    const platform::RecordingDevice& device = prints.jobs.back().device;
    ExpectWholeSender(Texts(device), sender);
    ExpectWholeSender(ReadCopy(copy), sender);
    OnPaper(device);
  }
  {
    SCOPED_TRACE("thermo-compressor");
    thermocompressor::TCDocument doc;
    ASSERT_EQ(page_dump::DesignTCCase(CasesDir() / "TC_TRACED.QTC", KESTROVA_PGMFILES_DIR, doc), "");
    test_support::RecordedPrints prints;
    platform::PrintContext context = prints.Context(date);
    context.user_info = sender;
    const fs::path copy = fixture::ScratchFolder::Path() / "LONGEST.QTC.TXT";
    doc.TCData.TCFileName = (fixture::ScratchFolder::Path() / "LONGEST.QTC").string();
    ASSERT_EQ(thermocompressor::PrintTCQuotationRequest(doc, context).failure, "");
    const platform::RecordingDevice& device = prints.jobs.back().device;
    ExpectWholeSender(Texts(device), sender);
    ExpectWholeSender(ReadCopy(copy), sender);
    OnPaper(device);
  }
}

// A heading field of a printed page: the text after `label` in `width`
// columns, read down the lines below its own that go on in its column
// (blank before column 17, the texts' first column, without a label, and
// holding a part of it), `below` columns wide (0: `width`).
struct FieldRead {
  std::string text;  // the parts, joined by a blank
  bool inside = true;  // every part within its columns
};
FieldRead ReadField(const std::vector<std::string>& lines, std::size_t prefix, const std::string& label, int width,
                    int below = 0) {
  FieldRead out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t at = lines[i].find(label);
    if (at == std::string::npos) continue;
    // The text stands from the label's column + 6 ("Date:", "User:",
    // "File:") or from column 17 ("Item:", "Description:").
    const std::size_t from = label == "Item:" || label == "Description:" ? prefix + 16 : at + 6;
    // A part of the field: its columns, which a text running on past them
    // would leave without a blank at their end.
    auto part = [&](const std::string& l, int columns) {
      const std::size_t w = static_cast<std::size_t>(columns);
      const std::string cell = l.size() > from ? l.substr(from, w) : std::string();
      const std::size_t end = std::min(l.size(), from + w);
      if (end < l.size() && l[end] != ' ' && l[end - 1] != ' ') out.inside = false;
      return platform::Trim(cell);
    };
    out.text = part(lines[i], width);
    for (std::size_t k = i + 1; k < lines.size(); ++k) {
      if (platform::Trim(lines[k].substr(0, std::min(lines[k].size(), prefix + 16))) != "") break;
      if (lines[k].find("User:") != std::string::npos) break;  // the sheet's line after the item's
      const std::string more = part(lines[k], below > 0 ? below : width);
      if (more.empty()) break;
      out.text += " " + more;
    }
    return out;
  }
  out.text = "(no " + label + ")";
  return out;
}

// Every typed heading text at a length far past its field (the heading
// boxes take any length), the item and the engineer with a word longer
// than their fields, on the sheets, the requests and their text copies of
// the system design and of the thermo-compressor, in both unit systems:
// every character of each text stands once, in order, in its column and
// within its field (the lines a text goes on in follow its own); the date
// stands whole; the file's name stands whole or cut with its mark; no line
// passes the rule the ordinary page keeps; each page stays on its paper, and
// the thermo-compressor's sheet keeps its text above its drawing.
TEST(LongHeading, EveryTextWholeInItsColumnOnEveryPage) {
  auto long_text = [](const std::string& words, int length) {
    std::string text;
    while (static_cast<int>(text.size()) < length) text += (text.empty() ? "" : " ") + words;
    text.resize(static_cast<std::size_t>(length));
    return platform::Trim(text);
  };
  const std::string item = long_text("PLANT7-CRUDE-VACUUM-TOWER-OVERHEAD-EJECTOR-PACKAGE unit 42 rev C", 200);
  const std::string description =
      long_text("Two stages, horizontal surface condensers, automatic stages, for the overhead of the crude tower", 200);
  const std::string engineer = long_text("JonathanQuincyFeatherstonehaugh Cholmondeley", 200);
  const std::string file = long_text("PLANT7_CRUDE_UNIT_VACUUM_SYSTEM_REV2_OVERHEAD_EJECTORS", 120) + ".JET";
  const std::string date = page_dump::kFixedPrintDate;
  // One page's heading: the texts whole in their fields, the rule kept
  // (but where the ordinary page's own line passes it).
  struct Page {
    const char* name;
    std::vector<std::string> lines, ordinary;
    std::size_t prefix;  // the blanks in front of the heading's lines
    int rule_end;
    bool sheet;  // a sheet: the date after "Date:"
  };
  auto check = [&](const Page& p, const std::string& shown_file) {
    SCOPED_TRACE(p.name);
    const auto past = PastColumn(p.ordinary, static_cast<int>(p.prefix) + p.rule_end);
    for (const std::string& l : p.lines)
      EXPECT_TRUE(LastColumn(l) <= static_cast<int>(p.prefix) + p.rule_end || past.contains(l)) << l;
    // A text from column 17 goes on up to the rule, but for the request's
    // item, beside whose lines the engineer's stand.
    const FieldRead i = ReadField(p.lines, p.prefix, "Item:", 36, p.sheet ? p.rule_end - 16 : 36);
    EXPECT_TRUE(i.inside);
    EXPECT_EQ(Unblanked(i.text), Unblanked(item)) << i.text;
    const FieldRead e = ReadField(p.lines, p.prefix, "User:", p.rule_end - 60);
    EXPECT_TRUE(e.inside);
    EXPECT_EQ(Unblanked(e.text), Unblanked(engineer)) << e.text;
    if (p.sheet) {
      // The date, on the item's line.
      EXPECT_TRUE(std::any_of(p.lines.begin(), p.lines.end(), [&](const std::string& l) {
        const std::size_t at = l.find("Date:");
        return l.find("Item:") != std::string::npos && at != std::string::npos &&
               platform::Trim(l.substr(at)) == "Date: " + date;
      }));
    }
    // The file's field, and the description up to two blanks before it.
    const auto line = std::find_if(p.lines.begin(), p.lines.end(),
                                   [](const std::string& l) { return l.find("Description:") != std::string::npos; });
    ASSERT_NE(line, p.lines.end());
    const std::size_t label = line->find("File:");
    ASSERT_NE(label, std::string::npos);
    EXPECT_EQ(platform::Trim(line->substr(label)), "File: " + shown_file);
    const FieldRead d = ReadField(p.lines, p.prefix, "Description:", static_cast<int>(label - 2 - (p.prefix + 16)),
                                  p.rule_end - 16);
    EXPECT_TRUE(d.inside);
    EXPECT_EQ(Unblanked(d.text), Unblanked(description)) << d.text;
  };
  const std::string sheet_file = "PLANT7_CRUDE_UNIT_VACUUM_SYSTEM~", request_file = "PLANT7_CRUDE_UNIT_VACUUM_SYST~";

  for (bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "standard");
    {
      const fs::path jet = CasesDir() / "FOUR_STAGE_HS10.JET";
      ASSERT_EQ(page_dump::StartDesignPrinting(jet, KESTROVA_PGMFILES_DIR, {}), "");
      auto doc = std::make_unique<jetui::JetDocument>();
      ASSERT_EQ(page_dump::ReadDesignCase(*doc, jet), "");
      ASSERT_EQ(page_dump::DesignCase(*doc), "");
      doc->JetInput.OptionUnits = metric ? 1 : 0;
      // The sheet, the request and its copy as printed.
      struct Printed {
        std::vector<std::string> sheet, request, copy;
      };
      auto print = [&] {
        Printed out;
        test_support::RecordedPrints prints;
        platform::PrintContext context = prints.Context(date);
        context.user_info = page_dump::kSender;
        EXPECT_TRUE(reports::PrintDataSheet(*doc, context).printed);
        OnPaper(prints.jobs.back().device);
        out.sheet = Texts(prints.jobs.back().device);
        // The text copy goes beside the design's file.
        doc->JetFileName = (fixture::ScratchFolder::Path() / "HEADING.JET").string();
        EXPECT_EQ(reports::PrintQuotationRequest(*doc, context).failure, "");
        OnPaper(prints.jobs.back().device);
        out.request = Texts(prints.jobs.back().device);
        out.copy = ReadCopy(fixture::ScratchFolder::Path() / "HEADING.TXT");
        return out;
      };
      const Printed ordinary = print();
      doc->JetInput.txtHeadingInput(0) = item;
      doc->JetInput.txtHeadingInput(1) = description;
      doc->JetInput.txtHeadingInput(2) = engineer;
      doc->JetFileTitle = file;
      const Printed p = print();
      check({"sheet", p.sheet, ordinary.sheet, 3, 73, true}, sheet_file);
      check({"request", p.request, ordinary.request, 11, 71, false}, request_file);
      check({"request's copy", p.copy, ordinary.copy, 3, 71, false}, request_file);
    }
    {
      thermocompressor::TCDocument doc;
      ASSERT_EQ(page_dump::DesignTCCase(CasesDir() / "TC_TRACED.QTC", KESTROVA_PGMFILES_DIR, doc), "");
      doc.TCInput.OptionUnits = metric ? 1 : 0;
      struct Printed {
        std::vector<std::string> sheet, request, copy;
        double text_bottom = 0, drawing_top = 1e9;  // of the sheet's 12-point texts and its drawing
      };
      auto print = [&] {
        Printed out;
        test_support::RecordedPrints prints;
        platform::PrintContext context = prints.Context(date);
        context.user_info = page_dump::kSender;
        EXPECT_EQ(thermocompressor::PrintTCSpecSheet(doc, context).failure, "");
        const platform::RecordingDevice& sheet = prints.jobs.back().device;
        OnPaper(sheet);
        out.sheet = Texts(sheet);
        // The drawing's outline is drawn first.
        const auto& page = sheet.pages.back();
        EXPECT_GE(page.strokes.size(), 4u);
        for (std::size_t k = 0; k < 4 && k < page.strokes.size(); ++k)
          out.drawing_top = std::min({out.drawing_top, page.strokes[k].y1, page.strokes[k].y2});
        platform::RecordingDevice paper;
        for (const auto& t : page.texts)
          if (t.font.size == 12 && !platform::Trim(t.text).empty()) {
            paper.SetFontSize(t.font.size);
            out.text_bottom = std::max(out.text_bottom, t.y + paper.TextHeight());
          }
        // The text copy goes beside the case's file.
        doc.TCData.TCFileName = (fixture::ScratchFolder::Path() / "HEADING.QTC").string();
        EXPECT_EQ(thermocompressor::PrintTCQuotationRequest(doc, context).failure, "");
        OnPaper(prints.jobs.back().device);
        out.request = Texts(prints.jobs.back().device);
        out.copy = ReadCopy(fixture::ScratchFolder::Path() / "HEADING.QTC.TXT");
        return out;
      };
      const Printed ordinary = print();
      doc.TCInput.txtHeadingInput(0) = item;
      doc.TCInput.txtHeadingInput(1) = description;
      doc.TCInput.txtHeadingInput(2) = engineer;
      doc.TCData.TCFileTitle = file;
      const Printed p = print();
      check({"thermo-compressor sheet", p.sheet, ordinary.sheet, 3, 73, true}, sheet_file);
      EXPECT_LE(p.text_bottom, p.drawing_top + 0.5);
      check({"thermo-compressor request", p.request, ordinary.request, 3, 71, false}, request_file);
      check({"thermo-compressor request's copy", p.copy, ordinary.copy, 3, 71, false}, request_file);
    }
  }
}

}  // namespace long_values
