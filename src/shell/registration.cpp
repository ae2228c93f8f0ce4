#include "shell/registration.h"

#include <exception>
#include <vector>

#include "platform/formatting.h"
#include "platform/numbers.h"

namespace shell {

namespace {

const std::string kBlankLine = "     ";

// The sender block's texts start at column 25, after their labels, and stop
// at the page's right margin, the end of the comment lines' rules (column
// 72). A longer text goes on in lines below it, broken at a word's end (an
// e-mail address, which has none, at the margin), in at most three lines, the
// last cut at a word's end.
constexpr int kSenderColumn = 25;
constexpr int kMarginColumn = 72;
constexpr std::size_t kSenderLines = 3;
// The comment lines: a blank line and a rule each, eight pairs; a pair gives
// way for every two lines the sender block adds, so the page keeps to its
// paper.
constexpr int kCommentPairs = 8;

// The lines of one field of the sender block: the label (padded to column
// 24) and the text, then the lines it goes on in.
std::vector<std::string> SenderLines(const std::string& label, const std::string& text) {
  const int room = kMarginColumn - kSenderColumn + 1;
  // A text that fits prints as typed.
  std::vector<std::string> parts =
      platform::TextColumns(text) <= room ? std::vector<std::string>{text} : platform::WrapText(text, room);
  if (parts.size() > kSenderLines) {
    // What the first lines leave over, cut to the last line's room.
    std::string rest = platform::Trim(text);
    for (std::size_t k = 0; k + 1 < kSenderLines; ++k) rest = platform::Trim(rest.substr(parts[k].size()));
    parts.resize(kSenderLines);
    parts.back() = platform::FitText(rest, room);
  }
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

void PrintPage(platform::PageDevice& dev, const UserInfoFields& box,
               const InstallationSettings& settings, const std::string& date_text) {
  const auto& to = settings.RegistrationAddressee;
  auto blank_lines = [&dev](int n) {
    for (int i = 0; i < n; ++i) dev.Print(kBlankLine);
  };

  dev.SetFont("Courier New", 12, false);
  blank_lines(2);
  dev.SetFontBold(true);
  dev.Print(std::string(33, ' ') + settings.CompanyHeading);
  dev.Print(std::string(32, ' ') + "Kestrova Registration");
  dev.SetFontBold(false);
  blank_lines(2);

  dev.Print(PadTo("    To:        " + to.Organisation, 58) + "Fax: " + to.Fax);
  dev.Print(PadTo("    Attention: " + to.Department, 58) + "Date: " + date_text);
  blank_lines(3);

  dev.Print("    Please fax (per above) or mail to:");
  dev.Print(kBlankLine);
  for (const std::string& line : to.MailingAddress) dev.Print(std::string(15, ' ') + line);
  blank_lines(2);

  dev.Print("    Please enter my registration so that I receive updates and/or revisions");
  dev.Print("    as they become available.");
  blank_lines(2);

  static const char* const kLabels[kUserInfoFields] = {"               Company:", "               Address:", "", "",
                                                       "               Phone:",   "               Fax:",
                                                       "               Email:",   "               User:"};
  std::vector<std::string> sender;
  for (int i = 0; i < kUserInfoFields; ++i) {
    const std::vector<std::string> lines = SenderLines(kLabels[i], box[static_cast<std::size_t>(i)]);
    sender.insert(sender.end(), lines.begin(), lines.end());
  }
  for (const std::string& line : sender) dev.Print(line);
  const int added = static_cast<int>(sender.size()) - kUserInfoFields;

  blank_lines(2);
  dev.Print("     Please include any comments you may have:");
  for (int i = 0; i < kCommentPairs - (added + 1) / 2; ++i) {
    dev.Print(kBlankLine);
    dev.Print(kBlankLine + std::string(67, '_'));
  }
  dev.Print(kBlankLine);

  dev.SetFont("Courier New", 10, false);
  for (const std::string& line : settings.CompanyAddressBlock) dev.Print(line);
}

}  // namespace

platform::PrintoutOutcome PrintRegistrationRequest(const RegistrationRecord& record,
                                                   const platform::PrintContext& context) {
  // A PDF that could not be written says so; a printer's failure, or an
  // error anywhere on the page, has the request's own message.
  const platform::PrintoutTexts texts{"registration form", kRegistrationPrintError};
  try {
    return platform::PrintJob(context, kRegistrationJob, texts, [&](platform::PageDevice& d) {
      PrintPage(d, record.Sender, record.Settings, context.date);
    });
  } catch (const std::exception&) {
    platform::PrintoutOutcome out;
    out.failure = texts.failure;
    return out;
  }
}

}  // namespace shell
