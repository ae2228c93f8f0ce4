#pragma once
// The printed documents of a case as page text, one record per line, as the
// developer tool page_dump writes them. Shared by the tool and by the test
// that holds the pages checked in beside the reference cases.
//
// A design case (.JET) gives five documents: the data sheet, the
// quotation request, the request's text copy, the preliminary drawings and
// the process flow diagram; asked for, its pricing documents too (the
// pricing breakdown summary, the quotation sheets of levels 2 and 1 and the
// cover fax, with the sample prices of pgmfiles/prices). A
// thermo-compressor case (.QTC) gives three: its data sheet, its quotation
// request and the request's text copy. Whatever depends on the machine or
// the day is fixed: the date printed on the pages, the installation's
// settings (their defaults), the user information, and the file title (the
// case's file name, no folder).
//
// The page text, per document:
//   page N                       each page, from 1
//   font "NAME" SIZE [bold]      the font of the texts that follow
//   text X Y "TEXT"              a printed text at (X, Y) twips from the
//                                page's top-left corner
//   label X Y H O A "TEXT"       a text of a drawing, drawn in strokes: its
//                                position and height in drawing units (four
//                                decimals), origin code and angle in degrees
//   pen W S                      the width and line style of the strokes
//                                that follow
//   line X1 Y1 X2 Y2             a stroke, twips from the top-left corner
//   circle X Y R                 a circle, twips
//   message "TEXT"               a message the printing raised
// Twips are rounded to whole numbers. A page lists its texts, then its
// labels, then its strokes, each in the order they were drawn; a font or
// pen line appears where the value changes and at the start of each page.
// The text copy is kept as the program writes it (Windows-1252, CR LF).
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/printout.h"
#include "reports/pricing_run.h"

namespace jetui {
class JetDocument;
}
namespace thermocompressor {
struct TCDocument;
}

namespace page_dump {

struct Document {
  // The file suffix: "sheet", "request", "request_copy", "drawings", "pfd";
  // the pricing documents "pricing_summary", "quote2", "fax", "quote1".
  std::string name;
  std::string text;
};

// The date every dumped page prints.
inline constexpr const char* kFixedPrintDate = "Jan 02, 2026";
// The sender every dumped request prints.
inline const platform::UserInfoFields kSender = {
    "Acme Process Co.", "12 Refinery Row", "Suite 5",          "Port Able, TX 77999",
    "(555) 010-2000",   "(555) 010-2001",  "j.smith@acme.example", "J. Smith"};

// What a dump gives the case in place of what it holds, and what it prints
// besides: the heading boxes (item, description, engineer; none: the case's
// own), the sender of the requests, and for a design the pricing documents
// with these texts of the pricing window (none: no pricing documents).
struct DumpOptions {
  std::optional<std::array<std::string, 3>> heading;
  platform::UserInfoFields sender = kSender;
  std::optional<reports::PricingInputs> pricing;
};

struct CasePages {
  bool ok = false;
  std::string error;  // why the case could not be printed
  std::vector<Document> documents;
};

// The documents of `case_file` (.JET or .QTC, by its extension in any
// case), with the data files of `pgmfiles` and, for a design, the
// user-defined vapors of `udv` (when empty: a UDV.DTA beside the case, else
// the one of `pgmfiles`). The text copies are written into `scratch`, which
// must exist, and removed once read.
CasePages DumpCasePages(const std::filesystem::path& case_file, const std::filesystem::path& pgmfiles,
                        const std::filesystem::path& udv, const std::filesystem::path& scratch,
                        const DumpOptions& options = {});

// A design case's documents step by step, so that a test can keep several
// design documents side by side. Each returns why it failed (empty when it
// did not). StartDesignPrinting sets the state every case starts from and
// loads the data files (udv as for DumpCasePages); ReadDesignCase reads
// `jet` into the document and names its file after the file-name part;
// DesignCase checks and designs the document's case, names its components
// and builds its component strip (no results texts); PrintDesignCase prints its five documents through
// their printouts, as Print All Output does (the document's file is named in `scratch`, where the text
// copy goes and is removed once read), its requests from `sender`.
// PrintPricing prints a designed document's pricing documents, at level 2
// then 1, with the sample prices of `pgmfiles` (read once per process, their
// configuration written into `scratch`) and the agent the EG number chooses
// from the sample agents, as the pricing window does.
std::string StartDesignPrinting(const std::filesystem::path& jet, const std::filesystem::path& pgmfiles,
                                const std::filesystem::path& udv);
std::string ReadDesignCase(jetui::JetDocument& doc, const std::filesystem::path& jet);
std::string DesignCase(jetui::JetDocument& doc);
std::vector<Document> PrintDesignCase(jetui::JetDocument& doc, const std::filesystem::path& scratch,
                                      const platform::UserInfoFields& sender = kSender);
std::vector<Document> PrintPricing(const jetui::JetDocument& doc, const std::filesystem::path& pgmfiles,
                                   const reports::PricingInputs& inputs, const std::filesystem::path& scratch);

// The two steps of a thermo-compressor case, for tests that hold several
// documents at once. DesignTCCase reads `qtc` into `doc` and designs it, with
// the fixed settings and the data files of `pgmfiles` (its file name and
// title: the case's file name, no folder); it returns why it failed, empty
// when the document is designed. TCDocumentPages prints a designed document
// (its text copy written into `scratch` and removed once read), its request
// from `sender`.
std::string DesignTCCase(const std::filesystem::path& qtc, const std::filesystem::path& pgmfiles,
                         thermocompressor::TCDocument& doc);
CasePages TCDocumentPages(const thermocompressor::TCDocument& doc, const std::filesystem::path& scratch,
                          const platform::UserInfoFields& sender = kSender);

}  // namespace page_dump
