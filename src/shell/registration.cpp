#include "shell/registration.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/formatting.h"
#include "platform/template_page.h"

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
// The comment lines: a blank line and a rule each, eight pairs, which stay
// with their title however long the sender's texts.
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

// The request's page: the heading (the company heading and the title in
// bold, the addressee and the date, and the blank line under them, which a
// following page repeats), the text, the sender block (each field's further
// lines kept with its first) and the comment lines, kept with their title;
// the address block is its foot. Every line at its natural height, or as
// much closer as a one-page request needs.
platform::TemplatePage RequestPage(const UserInfoFields& box, const platform::InstallationTexts& installation,
                                   const std::string& date_text) {
  const auto& to = installation.RegistrationAddressee;
  platform::TemplatePage page;
  auto blank_lines = [&page](int n) {
    for (int i = 0; i < n; ++i) page.Add(kBlankLine);
  };

  blank_lines(2);
  platform::LineStyle bold;
  bold.bold = true;
  page.Add(std::string(33, ' ') + installation.CompanyHeading, bold);
  const std::size_t title = page.Add(std::string(32, ' ') + "Kestrova Registration", bold);
  blank_lines(2);

  page.Add(PadTo("    To:        " + to.Organisation, 58) + "Fax: " + to.Fax);
  page.Add(PadTo("    Attention: " + to.Department, 58) + "Date: " + date_text);
  const std::size_t under_heading = page.Add(kBlankLine);
  page.Heading(under_heading, title);
  blank_lines(2);

  page.Add("    Please fax (per above) or mail to:");
  page.Add(kBlankLine);
  for (const std::string& line : to.MailingAddress) page.Add(std::string(15, ' ') + line);
  blank_lines(2);

  const std::size_t please = page.Add("    Please enter my registration so that I receive updates and/or revisions");
  page.KeepTogether(please, page.Add("    as they become available."));
  blank_lines(2);

  static const char* const kLabels[kUserInfoFields] = {"               Company:", "               Address:", "", "",
                                                       "               Phone:",   "               Fax:",
                                                       "               Email:",   "               User:"};
  for (int i = 0; i < kUserInfoFields; ++i) {
    const std::vector<std::string> field = SenderLines(kLabels[i], box[static_cast<std::size_t>(i)]);
    page.Set(page.Add(""), field);
  }

  blank_lines(2);
  const std::size_t comments = page.Add("     Please include any comments you may have:");
  for (int i = 0; i < kCommentPairs; ++i) {
    page.Add(kBlankLine);
    page.Add(kBlankLine + std::string(67, '_'));
  }
  page.KeepTogether(comments, page.Count());
  page.Add(kBlankLine);

  for (const std::string& line : installation.CompanyAddressBlock) page.foot.push_back({line, 10});
  // The address block where the form puts it, on every page: long sender
  // texts push the form on rather than the block down.
  page.FootAtTemplatePlace();
  page.pitch = 1.0;
  return page;
}

}  // namespace

platform::PrintoutOutcome PrintRegistrationRequest(const UserInfoFields& sender,
                                                   const platform::PrintContext& context) {
  const auto draw = [&](platform::PageDevice& d) {
    // An error anywhere on the page stops the job with the request's own
    // message.
    try {
      platform::PrintPage(d, RequestPage(sender, context.installation, context.date));
    } catch (const std::exception&) {
      throw platform::PrintoutError(platform::kErrInternal);
    }
  };
  return platform::RunPrintout(context, {kRegistrationJob, kRegistrationPrintError, "registration form"}, draw);
}

}  // namespace shell
