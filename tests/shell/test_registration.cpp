// The registration request, line by line, on the recording device.
#include "shell/registration.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../common/page_checks.h"
#include "../common/recorded_prints.h"
#include "platform/formatting.h"
#include "platform/message_sink.h"
#include "platform/paged_lines.h"

namespace {

using platform::RecordingDevice;
using test_support::RecordedPrints;

platform::InstallationTexts TestTexts() {
  platform::InstallationTexts s;
  s.CompanyHeading = "Test Heading Co";
  s.CompanyAddressBlock = {"Address line A", "Address line B", "Address line C"};
  s.RegistrationAddressee.Organisation = "Test Org";
  s.RegistrationAddressee.Fax = "555-0199";
  s.RegistrationAddressee.Department = "Registrations";
  s.RegistrationAddressee.MailingAddress = {"Mail 1", "Mail 2", "Mail 3", "Mail 4"};
  return s;
}

// The context of a request printed on `print` on Dec 03, 2026, with the
// test's installation texts.
platform::PrintContext TestContext(RecordedPrints& print) {
  platform::PrintContext context = print.Context("Dec 03, 2026");
  context.installation = TestTexts();
  return context;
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
  RecordedPrints print;
  ASSERT_TRUE(shell::PrintRegistrationRequest(kBoxes, TestContext(print)).printed);
  EXPECT_EQ(print.Names(), std::vector<std::string>{shell::kRegistrationJob});
  ASSERT_EQ(print.Pages().size(), 1u);
  EXPECT_EQ(print.DocumentsEnded(), 1);
  const auto lines = print.Pages()[0].Lines();
  const auto expected = ExpectedLines();
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  EXPECT_EQ(lines[6].find("Fax: "), 58u);
  EXPECT_EQ(lines[7].find("Date: "), 58u);
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(Registration, FontsBoldHeadingAndSmallAddressBlock) {
  RecordedPrints print;
  ASSERT_TRUE(shell::PrintRegistrationRequest(kBoxes, TestContext(print)).printed);
  const auto texts = print.Pages()[0].texts;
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
// broken at its "-"), in as many lines as it needs: nothing typed is cut
// off. The comment lines stay: the page's lines come closer, never past
// 0.9 of their height, and stay on the paper.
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
      // An e-mail address breaks after its last ".", "@" or "_" before the
      // margin, never at a "-": broken there, its second line would read as
      // another valid address; with none of them it breaks at the margin.
      {"email", 6, "process.engineering.department@acme-chemical-company.example.com",
       {"               Email:   process.engineering.department@", indent + "acme-chemical-company.example.com"}},
      {"email_with_a_dash_early", 6, "procurement.vacuum-systems.department@ludwigshafen-vakuum.de",
       {"               Email:   procurement.vacuum-systems.department@", indent + "ludwigshafen-vakuum.de"}},
      {"email_without_a_mark", 6, "sales-department-of-the-consolidated-refining-company@plant.example",
       {"               Email:   sales-department-of-the-consolidated-refining-co",
        indent + "mpany@plant.example"}},
      {"unbroken", 3, std::string(60, 'W'), {indent + std::string(48, 'W'), indent + std::string(12, 'W')}},
      {"every_word_printed", 1,
       "Building 7, Gate 3, Refinery Row North, past the tank farm, the flare stack and the cooling towers, "
       "second door on the left after the control room and the laboratory",
       {"               Address: Building 7, Gate 3, Refinery Row North, past the",
        indent + "tank farm, the flare stack and the cooling", indent + "towers, second door on the left after the",
        indent + "control room and the laboratory"}},
      {"fits_to_the_margin", 7, std::string(48, 'U'), {"               User:    " + std::string(48, 'U')}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::array<std::string, 8> boxes = kBoxes;
    boxes[static_cast<std::size_t>(k.box)] = k.text;
    RecordedPrints print;
    ASSERT_TRUE(shell::PrintRegistrationRequest(boxes, TestContext(print)).printed);
    ASSERT_EQ(print.Pages().size(), 1u);
    const auto lines = print.Pages()[0].Lines();
    // The sender block starts on line 24, box k on line 24 + k.
    const std::size_t first = 23 + static_cast<std::size_t>(k.box);
    for (std::size_t i = 0; i < k.lines.size(); ++i) EXPECT_EQ(lines[first + i], k.lines[i]) << i;
    EXPECT_EQ(lines[first + k.lines.size()], ExpectedLines()[first + 1]);
    // The sender block stops at the margin and no line passes the template's
    // longest (the date's, to column 76); every comment line stays; the last
    // line on the paper.
    for (std::size_t i = 23; i < 31 + k.lines.size(); ++i) EXPECT_LE(lines[i].size(), 72u) << lines[i];
    for (const auto& line : lines) EXPECT_LE(line.size(), 76u) << line;
    const auto added = static_cast<long>(k.lines.size()) - 1;
    EXPECT_EQ(static_cast<long>(lines.size()), static_cast<long>(ExpectedLines().size()) + added);
    EXPECT_GE(test_support::LeastLinePitch(print.jobs.back().device), platform::kLeastLinePitch);
    const auto last = print.Pages()[0].texts.back();
    RecordingDevice paper;
    paper.SetFontSize(last.font.size);
    EXPECT_LE(last.y + paper.TextHeight(), paper.PageHeightTwips());
  }
}

// The comment lines of a page: the title and every line after it.
std::vector<std::string> CommentsOf(const std::vector<std::string>& lines) {
  const auto title = std::find(lines.begin(), lines.end(), "     Please include any comments you may have:");
  return {title, lines.end()};
}

// The comment lines of the last page of a longer request: the title, its
// eight blank lines and rules and the address block (the blank line after
// the last rule is left out).
std::vector<std::string> LastComments() {
  std::vector<std::string> lines = CommentsOf(ExpectedLines());
  lines.erase(lines.end() - 4);
  return lines;
}

// Every box at the longest it takes: each field goes on in the lines it
// needs (four for words that fill half a line, the most a field of this
// length takes), every character it holds printed once, every sender line
// inside the margin. The request goes on to a second page, which repeats
// the heading with the blank line under it; the comment title stands with
// its eight blank lines and rules, and no two lines come so close that
// their letters meet.
TEST_F(Registration, EveryFieldAtItsLongestIsPrintedWholeWithItsCommentLines) {
  const auto filled = [](const std::string& word, const std::string& between) {
    std::string text;
    while (text.size() < static_cast<std::size_t>(shell::kUserInfoBoxLength))
      text += (text.empty() ? "" : between) + word;
    return text.substr(0, static_cast<std::size_t>(shell::kUserInfoBoxLength));
  };
  struct Case {
    const char* name;
    std::string text;
    std::size_t lines;  // the lines each field takes
  };
  const Case cases[] = {
      {"half_line_words", filled(std::string(24, 'w'), " ").substr(0, 75) + std::string(25, 'w'), 4},
      {"unbroken", std::string(100, 'U'), 3},
      {"short_words", filled("Refinery", " "), 3},
      {"hyphenated", filled("vacuum-systems", "-"), 3},
  };
  const auto non_blank = [](const std::string& text) {
    std::string kept;
    for (const char c : text)
      if (c != ' ') kept += c;
    return kept;
  };
  const auto expected = ExpectedLines();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_EQ(k.text.size(), 100u);
    std::array<std::string, 8> boxes;
    std::string typed;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      // Each field its own: the field's number in front.
      boxes[i] = std::to_string(i + 1) + k.text.substr(1);
      typed += non_blank(boxes[i]);
    }
    RecordedPrints print;
    ASSERT_TRUE(shell::PrintRegistrationRequest(boxes, TestContext(print)).printed);
    const auto& device = print.jobs.back().device;
    ASSERT_EQ(device.pages.size(), 2u);
    const auto lines = test_support::TextsWithoutRepeats(device);
    const auto please = std::find(lines.begin(), lines.end(), "    as they become available.");
    const auto comments = std::find(lines.begin(), lines.end(), "     Please include any comments you may have:");
    ASSERT_NE(please, lines.end());
    ASSERT_NE(comments, lines.end());
    // The sender block: two blank lines after the text to two blank lines
    // above the comments.
    const std::vector<std::string> sender(please + 3, comments - 2);
    EXPECT_EQ(sender.size(), 8 * k.lines);
    std::string printed;
    for (const std::string& line : sender) {
      EXPECT_LE(platform::TextColumns(line), 72) << line;
      // After the label, from column 25.
      ASSERT_GT(line.size(), 24u);
      EXPECT_EQ(line[23], ' ') << line;
      EXPECT_NE(line[24], ' ') << line;
      printed += non_blank(line.substr(24));
    }
    EXPECT_EQ(printed, typed);
    for (const auto& line : lines) EXPECT_LE(platform::TextColumns(line), 76) << line;

    // The second page: the heading and the blank line under it, then the
    // sender's lines; the comment lines whole on the last page, then the
    // address block.
    const auto second = device.pages[1].Lines();
    ASSERT_GT(second.size(), 10u);
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(second[i], expected[i]) << i;
    EXPECT_NE(second[9], expected[9]);
    EXPECT_EQ(CommentsOf(second), LastComments());
    EXPECT_GE(test_support::LeastLinePitch(device), platform::kLeastLinePitch);
    EXPECT_EQ(test_support::PastThePaper(device), "");
  }
}

// A sender longer than a page (fields kept from an older file): the request
// goes on to following pages, each of which repeats its heading (to the
// blank line under the date) and carries the address block at its foot, as
// the first page does; a field's lines stand on one page, every word of
// every field is printed once, and the comment lines stand whole with their
// title.
TEST_F(Registration, ASenderLongerThanAPageGoesOnToFollowingPages) {
  constexpr int kWords = 50;  // some 300 characters a field
  std::array<std::string, 8> boxes;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (int w = 0; w < kWords; ++w) boxes[i] += (w ? " f" : "f") + std::to_string(i) + "w" + std::to_string(w);
  }
  RecordedPrints print;
  ASSERT_TRUE(shell::PrintRegistrationRequest(boxes, TestContext(print)).printed);
  const auto& device = print.jobs.back().device;
  ASSERT_GE(device.pages.size(), 2u);
  EXPECT_GE(test_support::LeastLinePitch(device), platform::kLeastLinePitch);
  EXPECT_EQ(test_support::PastThePaper(device), "");
  const auto expected = ExpectedLines();
  for (const auto& page : device.pages) {
    const auto lines = page.Lines();
    ASSERT_GT(lines.size(), 11u);
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(lines[i], expected[i]) << i;
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              std::vector<std::string>(expected.end() - 3, expected.end()));
    EXPECT_EQ(page.texts.back().font.size, 10.0);
  }
  EXPECT_EQ(CommentsOf(device.pages.back().Lines()), LastComments());
  // Each field's lines on one page: its first word and its last together.
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const std::string first = "f" + std::to_string(i) + "w0";
    const std::string last = "f" + std::to_string(i) + "w" + std::to_string(kWords - 1);
    int together = 0;
    for (const auto& page : device.pages) {
      std::vector<std::string> texts;
      for (const auto& t : page.texts) texts.push_back(t.text);
      const auto words = test_support::Words(texts);
      together += test_support::Count(words, first) == 1 && test_support::Count(words, last) == 1;
    }
    EXPECT_EQ(together, 1) << i;
  }
  const auto words = test_support::Words(test_support::TextsWithoutRepeats(device));
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (int w = 0; w < kWords; ++w)
      EXPECT_EQ(test_support::Count(words, "f" + std::to_string(i) + "w" + std::to_string(w)), 1);
}

TEST_F(Registration, PrinterFailureNamesTheMessage) {
  RecordedPrints print;
  print.fail_on_end = true;
  const platform::PrintoutOutcome out =
      shell::PrintRegistrationRequest(kBoxes, TestContext(print));
  EXPECT_FALSE(out.printed);
  EXPECT_EQ(out.failure,
            "An error has occurred printing the registration form.  Make sure you have a default "
            "printer assigned and retry later.  Aborting print. 482 Printer error");
  EXPECT_TRUE(sink_.messages.empty());
}

// A device that cannot be used, or none at all: nothing is printed, and the
// outcome names the request's own message.
TEST_F(Registration, UnusableOrMissingDevicePrintsNothing) {
  for (const bool missing : {false, true}) {
    SCOPED_TRACE(missing ? "no device" : "unusable device");
    RecordedPrints print;
    print.unusable = !missing;
    print.no_device = missing;
    const platform::PrintoutOutcome out =
        shell::PrintRegistrationRequest(kBoxes, TestContext(print));
    EXPECT_FALSE(out.printed);
    for (const auto& page : print.Pages()) EXPECT_TRUE(page.texts.empty());
    EXPECT_EQ(print.DocumentsEnded(), 0);
    EXPECT_EQ(out.failure, std::string(shell::kRegistrationPrintError) + "482 Printer error");
    EXPECT_TRUE(sink_.messages.empty());
  }
}

}  // namespace
