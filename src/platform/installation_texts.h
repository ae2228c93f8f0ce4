#pragma once
// The installation's texts that printed pages carry: the company heading and
// address block of every page, the company's contact details in the title
// block of the process flow diagram, the addressees of the registration
// request and of the quotation requests, and the texts of the pricing
// documents. The shell reads them among the installation's settings
// (shell::InstallationSettings, from SETTINGS.INI); the print seam hands them
// to every printout in its print context, and no printout looks them up
// itself. The values here are the texts an installation starts with.
#include <array>
#include <string>

namespace platform {

struct InstallationTexts {
  // Bold company line at the top of the printouts. The page frame centres
  // an 18-character heading on 80 columns.
  std::string CompanyHeading = "Oxbrin Corporation";
  // Three lines of company address at the foot of the printouts.
  std::array<std::string, 3> CompanyAddressBlock = {
      "Oxbrin Corporation  *  410 Millrace Road  *  Harlow Falls, OH 44999",
      "Phone (555) 014-2270  *  Fax (555) 014-2279",
      "Vacuum ejectors, condensers and liquid ring pump systems"};
  // The company's contact details in the title block of the process flow
  // diagram.
  std::string CompanyName = "Oxbrin Corporation";
  std::string CompanyStreet = "410 Millrace Road";
  std::string CompanyTown = "Harlow Falls";
  std::string CompanyState = "OH";
  std::string CompanyPostalCode = "44999";
  std::string CompanyTelephone = "(555) 014-2270";
  std::string CompanyFax = "(555) 014-2279";
  std::string CompanyEmail = "sales@oxbrin.example";
  std::string CompanyWebsite = "www.oxbrin.example";
  // Addressee of the registration request.
  struct Addressee {
    std::string Organisation = "Oxbrin Corporation";
    std::string Fax = "(555) 014-2279";
    std::string Department = "Software Registration";
    std::array<std::string, 4> MailingAddress = {
        "Oxbrin Corporation", "Attn: Software Registration", "410 Millrace Road",
        "Harlow Falls, OH 44999"};
    bool operator==(const Addressee&) const = default;
  } RegistrationAddressee;
  // Addressee of the quotation requests (the "To:" and "Attention:" lines).
  struct RequestAddressee {
    std::string Company = "Oxbrin Corporation";
    std::string Fax = "(555) 014-2279";
    std::string Department = "Applications Engineering";
    bool operator==(const RequestAddressee&) const = default;
  } QuotationAddressee;
  // The pricing printouts: where the prices are ex works, the number of the
  // conditions-of-sale form, and the sender of the quotation cover fax.
  std::string WorksLocation = "Harlow Falls, Ohio";
  std::string ConditionsOfSaleForm = "OX-114";
  std::string FaxSenderName = "Jules R. Hartwell";
  std::string FaxSenderTitle = "Manager, Sales Support";

  bool operator==(const InstallationTexts&) const = default;
};

}  // namespace platform
