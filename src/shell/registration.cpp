#include "shell/registration.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/formatting.h"
#include "platform/paged_lines.h"

namespace shell {

namespace {

const std::string kBlankLine = "     ";

// The sender block's texts start at column 25, after their labels, and stop
// at the page's right margin, the end of the comment lines' rules (column
// 72). A longer text goes on in as many lines below it as it needs, broken
// at a word's end (an e-mail address, which has none, at the margin): nothing
// typed is cut off.
constexpr int kSenderColumn = 25;
constexpr int kMarginColumn = 72;
// The comment lines: a blank line and a rule each, eight pairs; a pair gives
// way for every two lines the sender block adds, so the page keeps to its
// paper while it can.
constexpr int kCommentPairs = 8;

// The lines of one field of the sender block: the label (padded to column
// 24) and the text, then the lines it goes on in.
std::vector<std::string> SenderLines(const std::string& label, const std::string& text) {
  const int room = kMarginColumn - kSenderColumn + 1;
  // A text that fits prints as typed.
  const std::vector<std::string> parts =
      platform::TextColumns(text) <= room ? std::vector<std::string>{text} : platform::WrapText(text, room);
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    std::string line = k == 0 ? label : std::string();
    line.resize(static_cast<std::size_t>(kSenderColumn - 1), ' ');
    lines.push_back(line + parts[k]);
  }
  return lines;
}

// The text padded with blanks to `columns` characters (a longer text stays
// whole), so that what follows starts at column `columns` + 1.
std::string PadTo(std::string text, std::size_t columns) {
  if (text.size() < columns) text.append(columns - text.size(), ' ');
  return text;
}

// The request's lines: the heading (the company heading and the title in
// bold, the addressee and the date), the text, the sender block (each
// field's further lines joined to its first) and the comment lines; the
// address block is its foot.
platform::PagedLines PageLines(const UserInfoFields& box, const InstallationSettings& settings,
                               const std::string& date_text) {
  const auto& to = settings.RegistrationAddressee;
  platform::PagedLines page;
  std::vector<platform::PageLine>& lines = page.lines;
  auto print = [&lines](const std::string& text, bool joined = false) { lines.push_back({text, 12, false, joined}); };
  auto blank_lines = [&print](int n) {
    for (int i = 0; i < n; ++i) print(kBlankLine);
  };

  blank_lines(2);
  lines.push_back({std::string(33, ' ') + settings.CompanyHeading, 12, true});
  lines.push_back({std::string(32, ' ') + "Kestrova Registration", 12, true});
  blank_lines(2);

  print(PadTo("    To:        " + to.Organisation, 58) + "Fax: " + to.Fax);
  print(PadTo("    Attention: " + to.Department, 58) + "Date: " + date_text);
  // A following page repeats the lines so far.
  page.heading = lines.size();
  blank_lines(3);

  print("    Please fax (per above) or mail to:");
  print(kBlankLine);
  for (const std::string& line : to.MailingAddress) print(std::string(15, ' ') + line);
  blank_lines(2);

  print("    Please enter my registration so that I receive updates and/or revisions");
  print("    as they become available.", true);
  blank_lines(2);

  static const char* const kLabels[kUserInfoFields] = {"               Company:", "               Address:", "", "",
                                                       "               Phone:",   "               Fax:",
                                                       "               Email:",   "               User:"};
  int sender_lines = 0;
  for (int i = 0; i < kUserInfoFields; ++i) {
    const std::vector<std::string> field = SenderLines(kLabels[i], box[static_cast<std::size_t>(i)]);
    for (std::size_t k = 0; k < field.size(); ++k) print(field[k], k > 0);
    sender_lines += static_cast<int>(field.size());
  }
  const int added = sender_lines - kUserInfoFields;

  blank_lines(2);
  print("     Please include any comments you may have:");
  for (int i = 0; i < kCommentPairs - std::min(kCommentPairs, (added + 1) / 2); ++i) {
    print(kBlankLine);
    print(kBlankLine + std::string(67, '_'), true);
  }
  print(kBlankLine);

  for (const std::string& line : settings.CompanyAddressBlock) page.foot.push_back({line, 10});
  page.pitch = 1.0;
  return page;
}

}  // namespace

platform::PrintoutOutcome PrintRegistrationRequest(const RegistrationRecord& record,
                                                   const platform::PrintContext& context) {
  const auto draw = [&](platform::PageDevice& d) {
    // An error anywhere on the page stops the job with the request's own
    // message.
    try {
      d.SetFont("Courier New", 12, false);
      platform::PrintPagedLines(d, PageLines(record.Sender, record.Settings, context.date));
    } catch (const std::exception&) {
      throw platform::PrintoutError(platform::kErrInternal);
    }
  };
  return platform::RunPrintout(context, {kRegistrationJob, kRegistrationPrintError, "registration form"}, draw);
}

}  // namespace shell
