#include "shell/registration.h"

#include <exception>

#include "platform/message_sink.h"

namespace shell {

namespace {

const std::string kBlankLine = "     ";

// The text padded with blanks to `columns` characters (a longer text stays
// whole), so that what follows starts at column `columns` + 1.
std::string PadTo(std::string text, std::size_t columns) {
  if (text.size() < columns) text.append(columns - text.size(), ' ');
  return text;
}

void PrintPage(platform::PageDevice& dev, const std::array<std::string, kUserInfoFields>& box,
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

  const std::string indent(24, ' ');
  dev.Print("               Company: " + box[0]);
  dev.Print("               Address: " + box[1]);
  dev.Print(indent + box[2]);
  dev.Print(indent + box[3]);
  dev.Print("               Phone:   " + box[4]);
  dev.Print("               Fax:     " + box[5]);
  dev.Print("               Email:   " + box[6]);
  dev.Print("               User:    " + box[7]);

  blank_lines(2);
  dev.Print("     Please include any comments you may have:");
  for (int i = 0; i < 8; ++i) {
    dev.Print(kBlankLine);
    dev.Print(kBlankLine + std::string(67, '_'));
  }
  dev.Print(kBlankLine);

  dev.SetFont("Courier New", 10, false);
  for (const std::string& line : settings.CompanyAddressBlock) dev.Print(line);
}

}  // namespace

bool PrintRegistrationRequest(platform::PageDevice& device,
                              const std::array<std::string, kUserInfoFields>& boxes,
                              const InstallationSettings& settings, const std::string& date_text) {
  bool ok = device.Ok();
  if (ok) {
    try {
      PrintPage(device, boxes, settings, date_text);
      ok = device.Ok() && device.EndDoc();
    } catch (const std::exception&) {
      ok = false;
    }
  }
  if (!ok) platform::ShowMessage(kRegistrationPrintError);
  return ok;
}

}  // namespace shell
