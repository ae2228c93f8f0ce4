// The registration request, line by line, on the recording device.
#include "shell/registration.h"

#include <gtest/gtest.h>

#include "../common/kept_device.h"
#include "platform/message_sink.h"

namespace {

using platform::RecordingDevice;
using test_support::RecordedPrint;

shell::InstallationSettings TestSettings() {
  shell::InstallationSettings s;
  s.CompanyHeading = "Test Heading Co";
  s.CompanyAddressBlock = {"Address line A", "Address line B", "Address line C"};
  s.RegistrationAddressee.Organisation = "Test Org";
  s.RegistrationAddressee.Fax = "555-0199";
  s.RegistrationAddressee.Department = "Registrations";
  s.RegistrationAddressee.MailingAddress = {"Mail 1", "Mail 2", "Mail 3", "Mail 4"};
  return s;
}

const std::array<std::string, 8> kBoxes = {"Acme, Inc.", "12 Mill St",  "Suite 4", "Springfield",
                                           "555-0100",   "555-0101",    "a@b.test", "J. Smith"};

std::vector<std::string> ExpectedLines() {
  const std::string b5 = "     ";
  std::vector<std::string> l = {b5, b5,
                                std::string(33, ' ') + "Test Heading Co",
                                std::string(32, ' ') + "Kestrova Registration",
                                b5, b5,
                                // "To:" line: organisation from column 16, "Fax: " at 59.
                                "    To:        Test Org" + std::string(35, ' ') + "Fax: 555-0199",
                                "    Attention: Registrations" + std::string(30, ' ') +
                                    "Date: Dec 03, 2026",
                                b5, b5, b5,
                                "    Please fax (per above) or mail to:", b5,
                                "               Mail 1", "               Mail 2",
                                "               Mail 3", "               Mail 4",
                                b5, b5,
                                "    Please enter my registration so that I receive updates and/or revisions",
                                "    as they become available.",
                                b5, b5,
                                "               Company: Acme, Inc.",
                                "               Address: 12 Mill St",
                                "                        Suite 4",
                                "                        Springfield",
                                "               Phone:   555-0100",
                                "               Fax:     555-0101",
                                "               Email:   a@b.test",
                                "               User:    J. Smith",
                                b5, b5,
                                "     Please include any comments you may have:"};
  for (int i = 0; i < 8; ++i) {
    l.push_back(b5);
    l.push_back(b5 + std::string(67, '_'));
  }
  l.push_back(b5);
  l.push_back("Address line A");
  l.push_back("Address line B");
  l.push_back("Address line C");
  return l;
}

class Registration : public ::testing::Test {
 protected:
  platform::RecordingSink sink_;
  platform::ScopedSink scoped_{&sink_};
};

TEST_F(Registration, PageMatchesTheTemplateLineByLine) {
  RecordedPrint print("Dec 03, 2026");
  ASSERT_TRUE(shell::PrintRegistrationRequest({kBoxes, TestSettings()}, print.context).printed);
  EXPECT_EQ(print.jobs, std::vector<std::string>{shell::kRegistrationJob});
  ASSERT_EQ(print.pages.size(), 1u);
  EXPECT_EQ(print.documents_ended, 1);
  const auto lines = print.pages[0].Lines();
  const auto expected = ExpectedLines();
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  EXPECT_EQ(lines[6].find("Fax: "), 58u);
  EXPECT_EQ(lines[7].find("Date: "), 58u);
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(Registration, FontsBoldHeadingAndSmallAddressBlock) {
  RecordedPrint print("Dec 03, 2026");
  ASSERT_TRUE(shell::PrintRegistrationRequest({kBoxes, TestSettings()}, print.context).printed);
  const auto& texts = print.pages[0].texts;
  ASSERT_EQ(texts.size(), ExpectedLines().size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto& f = texts[i].font;
    EXPECT_EQ(f.name, "Courier New") << "line " << i + 1;
    EXPECT_EQ(f.bold, i == 2 || i == 3) << "line " << i + 1;
    EXPECT_EQ(f.size, i + 3 >= texts.size() ? 10.0 : 12.0) << "line " << i + 1;
  }
  // Lines follow one another down the page from the top.
  for (std::size_t i = 1; i < texts.size(); ++i) EXPECT_GT(texts[i].y, texts[i - 1].y);
  EXPECT_EQ(texts[0].y, 0.0);
}

// A sender's text longer than the room after its label (column 25 to the
// comment rules' end, column 72) goes on in lines below it, broken at a
// word's end, or at the margin where it has none (an e-mail address, never
// broken at its "-"); at most
// three lines, the last cut at a word's end. The comment lines give way, a
// blank and a rule for every two added lines, so the page stays on its paper.
TEST_F(Registration, LongSenderTextsGoOnBelowWithinTheMargin) {
  const std::string indent(24, ' ');
  struct Case {
    const char* name;
    int box;
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"company", 0, "Consolidated Petrochemical Refining and Vacuum Equipment Company of North America",
       {"               Company: Consolidated Petrochemical Refining and Vacuum",
        indent + "Equipment Company of North America"}},
      // An e-mail address breaks at the margin only: broken at a "-", its
      // second line would read as another valid address.
      {"email", 6, "process.engineering.department@acme-chemical-company.example.com",
       {"               Email:   process.engineering.department@acme-chemical-com", indent + "pany.example.com"}},
      {"email_with_a_dash_early", 6, "procurement.vacuum-systems.department@ludwigshafen-vakuum.de",
       {"               Email:   procurement.vacuum-systems.department@ludwigshaf", indent + "en-vakuum.de"}},
      {"unbroken", 3, std::string(60, 'W'), {indent + std::string(48, 'W'), indent + std::string(12, 'W')}},
      {"three_lines_at_most", 1,
       "Building 7, Gate 3, Refinery Row North, past the tank farm, the flare stack and the cooling towers, "
       "second door on the left after the control room and the laboratory",
       {"               Address: Building 7, Gate 3, Refinery Row North, past the",
        indent + "tank farm, the flare stack and the cooling", indent + "towers, second door on the left after the"}},
      {"fits_to_the_margin", 7, std::string(48, 'U'), {"               User:    " + std::string(48, 'U')}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::array<std::string, 8> boxes = kBoxes;
    boxes[static_cast<std::size_t>(k.box)] = k.text;
    RecordedPrint print("Dec 03, 2026");
    ASSERT_TRUE(shell::PrintRegistrationRequest({boxes, TestSettings()}, print.context).printed);
    ASSERT_EQ(print.pages.size(), 1u);
    const auto lines = print.pages[0].Lines();
    // The sender block starts on line 24, box k on line 24 + k.
    const std::size_t first = 23 + static_cast<std::size_t>(k.box);
    for (std::size_t i = 0; i < k.lines.size(); ++i) EXPECT_EQ(lines[first + i], k.lines[i]) << i;
    EXPECT_EQ(lines[first + k.lines.size()], ExpectedLines()[first + 1]);
    // The sender block stops at the margin and no line passes the template's
    // longest (the date's, to column 76); a blank and a rule fewer for every
    // two added lines; the last line on the paper.
    for (std::size_t i = 23; i < 31 + k.lines.size(); ++i) EXPECT_LE(lines[i].size(), 72u) << lines[i];
    for (const auto& line : lines) EXPECT_LE(line.size(), 76u) << line;
    const auto added = static_cast<long>(k.lines.size()) - 1;
    EXPECT_EQ(static_cast<long>(lines.size()), static_cast<long>(ExpectedLines().size()) + added - (added + 1) / 2 * 2);
    const auto& last = print.pages[0].texts.back();
    RecordingDevice paper;
    paper.SetFontSize(last.font.size);
    EXPECT_LE(last.y + paper.TextHeight(), paper.PageHeightTwips());
  }
}

TEST_F(Registration, PrinterFailureNamesTheMessage) {
  RecordedPrint print("Dec 03, 2026");
  print.fail = true;
  const platform::PrintoutOutcome out = shell::PrintRegistrationRequest({kBoxes, TestSettings()}, print.context);
  EXPECT_FALSE(out.printed);
  EXPECT_EQ(out.failure,
            "An error has occurred printing the registration form.  Make sure you have a default "
            "printer assigned and retry later.  Aborting print.");
  EXPECT_TRUE(sink_.messages.empty());
}

// A device that cannot be used, or none at all: nothing is printed, and the
// outcome names the request's own message.
TEST_F(Registration, UnusableOrMissingDevicePrintsNothing) {
  for (const bool missing : {false, true}) {
    SCOPED_TRACE(missing ? "no device" : "unusable device");
    RecordedPrint print("Dec 03, 2026");
    print.unusable = !missing;
    print.no_device = missing;
    const platform::PrintoutOutcome out = shell::PrintRegistrationRequest({kBoxes, TestSettings()}, print.context);
    EXPECT_FALSE(out.printed);
    for (const auto& page : print.pages) EXPECT_TRUE(page.texts.empty());
    EXPECT_EQ(print.documents_ended, 0);
    EXPECT_EQ(out.failure, shell::kRegistrationPrintError);
    EXPECT_TRUE(sink_.messages.empty());
  }
}

}  // namespace
