// The sheet and request cases filled from a designed reference case: the
// precondenser named only when the design holds one, and every load row's
// molecular weight that of its own vapor whatever the rows above it hold.
#include <gtest/gtest.h>

#include <cctype>

#include "../common/udv_fixture.h"
#include "../design/test_design_driver_support.h"
#include "design/design_columns.h"
#include "jetui/design_command.h"
#include "jetui/jet_files.h"
#include "platform/numbers.h"
#include "platform/printout.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "jetui/jet_document.h"
#include "reports/design_cases.h"
#include "reports/template_lines.h"
#include "platform/formatting.h"

namespace {

using namespace reports;

// What the print seam gives the pages: the date, no sender, the texts an
// installation starts with.
platform::PrintContext Dated() {
  platform::PrintContext context;
  context.date = "Dec 14, 2026";
  return context;
}

class DesignCases : public driver_test::DesignRunTest {
 protected:
  jetui::JetInputRecord Read(const char* file) {
    jetui::JetInputRecord rec;
    EXPECT_TRUE(jetui::ReadJetFile(driver_test::CasesDir() / file, rec, sink));
    return rec;
  }
  // The case designed by the Design System command, which names its
  // components and builds their strip.
  void Design(jetui::JetInputRecord& rec) {
    doc_.JetInput = rec;
    ASSERT_TRUE(jetui::DesignCase(doc_, sink).Completed());
  }

  // The document of the designs, with the design model the runs work on.
  jetui::JetDocument doc_;
};

TEST_F(DesignCases, APrecondenserOnlyWhenTheDesignHasOne) {
  jetui::JetInputRecord pre = Read("ONE_STAGE_PRECOND_HS.JET");
  Design(pre);
  std::vector<std::string> L = BuildDataSheet(DataSheetCaseFromDesign(doc_, Dated()));
  // Sheet line n below line 8 is L[n - 1 + below]: the description of each
  // case goes on in one line under line 8.
  const std::size_t below = 1;
  EXPECT_EQ(platform::Trim(L[10 - 1 + below]), "Precondenser and One Stage Vacuum System Performance");
  EXPECT_EQ(L[13 - 1 + below].substr(35, 7), "precond");
  const std::string inlet =
      platform::Trim(platform::FormatFixed(doc_.Design().CondRes(2, design::kCondInletPressure), 12.1));
  EXPECT_NE(L[13 - 1 + below].find(inlet), std::string::npos)
      << L[13 - 1 + below];

  // Three stages with the option ticked: no precondenser is designed.
  jetui::JetInputRecord three = Read("THREE_STAGE_HS_UDV.JET");
  three.chkboxPreCondenser = 1;
  Design(three);
  ASSERT_EQ(doc_.Design().PrecondenserOption, -1);
  L = BuildDataSheet(DataSheetCaseFromDesign(doc_, Dated()));
  EXPECT_EQ(platform::Trim(L[10 - 1 + below]), "Three Stage Vacuum System Performance");
  EXPECT_EQ(L[13 - 1 + below].substr(35, 7), "ejector");
  // The designation joins the strip's captions.
  std::string designation;
  for (int i = 0; i <= doc_.LastComponentIndex; ++i)
    designation += (i ? "-" : "") + platform::Trim(doc_.ComponentDesignation(i));
  EXPECT_EQ(L[52 - 1 + below].substr(23, designation.size()), designation);
}

TEST_F(DesignCases, EachLoadRowShowsItsOwnVaporsMolecularWeight) {
  jetui::JetInputRecord rec = Read("THREE_STAGE_HS_UDV.JET");
  // Row 1 emptied (a gap above the others) and row 4 without a load.
  rec.txtCID(1) = "";
  rec.txtCpph(1) = "";
  rec.txtCpphA(1) = "";
  rec.txtCpph(4) = "";
  rec.txtCpphA(4) = "";
  Design(rec);
  const std::vector<std::string> all = BuildQuotationRequest(QuotationCaseFromDesign(doc_, Dated()));
  // The request's lines without the one the case's description goes on in
  // below line 15.
  ASSERT_GT(all.size(), 16u);
  std::vector<std::string> L(all.begin(), all.begin() + 15);
  L.insert(L.end(), all.begin() + 16, all.end());
  auto mw = [&](int row) { return platform::Trim(L[static_cast<std::size_t>(37 + row)].substr(24, 4)); };
  auto text = [](float v) { return platform::Trim(platform::FormatFixed(v, 6.0)); };
  EXPECT_EQ(mw(2), text(properties::UDVData(1, properties::kUDVMW))) << L[39];
  EXPECT_EQ(mw(3), text(properties::UDVData(2, properties::kUDVMW))) << L[40];
  EXPECT_EQ(mw(4), text(properties::PsatData(191, properties::kPsatMW))) << L[41];
  EXPECT_EQ(L[41].substr(29, 15), properties::PsatName(191).substr(0, 15)) << L[41];
  EXPECT_EQ(L[39].substr(29, 8), properties::UDVName(1).substr(0, 8)) << L[39];
  // A number that names no vapor.
  EXPECT_EQ(RequestVaporOf("9999").kind, RequestVapor::kNone);
  EXPECT_EQ(RequestVaporOf("-99").kind, RequestVapor::kNone);
  EXPECT_EQ(RequestVaporOf("").kind, RequestVapor::kNone);
  // A user-defined vapor is named by its ID, not its row: with the second
  // vapor's ID -4, -4 is that vapor and -2 is none.
  fixture::SetUDVValue(2, properties::kUDVId, -4);
  const RequestVapor four = RequestVaporOf("-4");
  EXPECT_EQ(four.kind, RequestVapor::kUserDefined);
  EXPECT_EQ(four.Name, platform::Trim(properties::UDVName(2)));
  EXPECT_EQ(four.MolWeight, properties::UDVData(2, properties::kUDVMW));
  EXPECT_EQ(RequestVaporOf("-2").kind, RequestVapor::kNone);
  fixture::SetUDVValue(2, properties::kUDVId, -2);
  ASSERT_EQ(properties::UDVRowOfID(-2), 2);
}

// FOUR_STAGE_HS10 with 990,000 lb/h of water: a designation longer than its
// field. On the sheet (line 52) and the request (line 64) it stops at the
// field's end, column 71, breaks after the "-" that joins two of its
// components (whatever stands beside it: a caption is never broken while it
// fits the field) and goes on in the line below from column 24; read back it
// is the whole designation.
TEST_F(DesignCases, ALongDesignationStopsAtTheRuleAndGoesOn) {
  jetui::JetInputRecord rec = Read("FOUR_STAGE_HS10.JET");
  rec.txtCpph(0) = "990000";
  Design(rec);
  std::vector<std::string> captions;
  for (int i = 0; i <= doc_.LastComponentIndex; ++i) captions.push_back(doc_.ComponentDesignation(i));
  const std::string designation = SystemDesignation(captions);
  ASSERT_GT(designation.size(), 48u) << designation;  // longer than its field
  const std::vector<std::string> sheet = BuildDataSheet(DataSheetCaseFromDesign(doc_, Dated()));
  const std::vector<std::string> request = BuildQuotationRequest(QuotationCaseFromDesign(doc_, Dated()));
  // The case's description goes on in one line below its own on both pages.
  for (const auto& [page, line] : {std::pair{&sheet, 52 + 1}, std::pair{&request, 64 + 1}}) {
    const std::string& first = (*page)[static_cast<std::size_t>(line - 1)];
    const std::string& second = (*page)[static_cast<std::size_t>(line)];
    ASSERT_EQ(first.substr(3, 20), "Oxbrin Designation: ") << first;
    auto field = [](const std::string& l) {
      const std::size_t end = l.find_last_not_of("_ ");
      return l.substr(23, end == std::string::npos || end < 23 ? 0 : end - 22);
    };
    EXPECT_EQ(first.substr(71), "     ") << first;
    EXPECT_EQ(second.substr(0, 23), std::string(23, ' ')) << second;
    EXPECT_EQ(second.substr(71), "     ") << second;
    const std::string a = field(first), b = field(second);
    EXPECT_EQ(a + b, designation);
    // The first line holds whole components, each with its joining "-".
    std::vector<std::string> first_line = {captions.front()};
    while (SystemDesignation(first_line) + "-" != a && first_line.size() < captions.size())
      first_line.push_back(captions[first_line.size()]);
    EXPECT_EQ(SystemDesignation(first_line) + "-", a) << first;
  }
}

}  // namespace
