#pragma once
// The thermo-compressor's printouts: the one-page data sheet with
// the unit's preliminary drawing, and the quotation request with its text
// copy; and the preliminary drawing itself, which the results window shows
// on its drawing panel.
//
// Both documents are built from a plain case (a document's record, accepted
// input, results and file name, and the installation's texts), so tests
// read them without a window or a printer.
// Nothing here reads the system design's results.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/drawing_model.h"
#include "drawing/render.h"
#include "platform/numbers.h"
#include "platform/printout.h"
#include "thermocompressor/tc_design.h"
#include "thermocompressor/tc_input.h"

namespace platform {
class PageDevice;
}

namespace thermocompressor {

// Everything the two documents print.
struct TCPrintCase {
  TCInputRecord Input;          // the input window's controls
  TCInputValues InputArray{};   // the accepted input (psia, deg F, psig, lb/h)
  std::string FileName;         // full path of the .QTC file, empty when none
  std::string FileTitle;        // its name part
  TCStageResRow Res{};          // the design's result row
  std::string Designation;      // "2x2TC"
  // Installation texts.
  std::string CompanyHeading;
  std::array<std::string, 3> AddressBlock;
  std::string AddresseeCompany, AddresseeFax, AddresseeDepartment;
  // The sender: company, address 1-3, phone, fax, e-mail, user name.
  std::array<std::string, 8> UserInfo;
  std::string Date;  // "MMM DD, YYYY"
};

struct TCDocument;

// The case of document `doc` (its TCInput, TCData, TCStageRes and
// TCStageModel) with the installation settings, the user information and
// `date`.
TCPrintCase TCPrintCaseOf(const TCDocument& doc, const std::string& date);

inline constexpr int kTCSheetLines = 33;
inline constexpr int kTCRequestLines = 35;
inline constexpr int kTCPageWidth = 76;
inline constexpr int kTCSheetDrawingRoomLines = 21;
// The title block's kind line: the ejector template's own text, and what the
// thermo-compressor's drawing says in its place.
inline constexpr const char* kJetDrawingKind = "STEAM JET EJECTOR";
inline constexpr const char* kTCDrawingKind = "THERMO COMPRESSOR";
inline constexpr int kTCRequestBlankLines = 17;

// The 33 lines of the data sheet (index 0 is line 1).
std::vector<std::string> BuildTCSpecSheet(const TCPrintCase& c);
// The 35 lines of the quotation request (index 0 is line 1).
std::vector<std::string> BuildTCQuotationRequest(const TCPrintCase& c);

// The text copy's bytes (Windows-1252, CR LF): a blank line, the 35 lines
// behind three blanks, a blank line and the address block.
std::string TCQuotationCopyText(const TCPrintCase& c, const std::vector<std::string>& lines);

// Where the text copy goes: beside the .QTC file, its extension (any case)
// replaced by ".QTC.TXT" ("unit7.qtc" gives "unit7.QTC.TXT"); a case without
// a file, or whose file does not end in ".QTC", writes "OUT.QTC.TXT" in
// `usrfiles`.
std::filesystem::path TCQuotationCopyPath(const std::string& TCFileName, const std::filesystem::path& usrfiles);

// The messages of the printouts; the error number with its sign blank and
// the description follow without a separator.
inline constexpr std::string_view kTCSheetError = "Error creating thermo compressor specification sheet! ";
inline constexpr std::string_view kTCRequestError = "Error printing thermo compressor input data!  ";
// The results window's status text while printing.
inline constexpr std::string_view kTCPrintingMessage = "Patience....printing........ ";

// Loads the ejector template NJET.CAD into the drawing model and fills it
// with the thermo-compressor's outline A, B, C, its three connections and
// its designation (Metric = 1: lengths in millimetres). Returns 0 when the
// drawing is ready, 1 when the template could not be read (its message has
// been shown and the model holds no entities: nothing of another drawing).
Int16 PrepareTCDrawing(drawing::DrawingModelRec& m, const TCStageResRow& Res, const std::string& Designation,
                       Int16 Metric);
// The last design of `doc` drawn in `m`, in the units its case selects: what
// the results window's drawing panel shows after a 0 result.
Int16 PrepareTCDrawing(drawing::DrawingModelRec& m, const TCDocument& doc);

// Where the sheet's drawing goes on the page: the window applied to the
// printer (y upward) for a sheet of W x H drawing units on a page of the
// given width and height; false (nothing set) when the sheet or the page
// has no extent.
struct TCSheetWindow {
  double left = 0, bottom = 0, right = 0, top = 0;
};
bool TCDrawingWindow(double W, double H, double page_width, double page_height, TCSheetWindow& out);

// Prints the data sheet on `device` as one job: the drawing is
// prepared first, and when it fails (no template, a sheet without extent)
// nothing is printed. Every failure shows kTCSheetError with its error;
// the printer's scale is put back on every way out. The sheet draws in a
// drawing of its own: no window's drawing is touched. Returns true when the sheet was printed.
// `open_page` is called only once the drawing is ready; it may return
// nullptr (no printer).
bool PrintTCSpecSheet(const TCPrintCase& c, const std::function<platform::PageDevice*()>& open_page);
// The same in `sheet`, which keeps the drawing and the window it was
// printed through.
bool PrintTCSpecSheet(drawing::Drawing& sheet, const TCPrintCase& c,
                      const std::function<platform::PageDevice*()>& open_page);
bool PrintTCSpecSheet(platform::PageDevice& device, const TCPrintCase& c);

// Prints the quotation request on `device` (one job) and writes its text
// copy to `copy_path`, whole and by write-then-rename, whatever becomes of
// the printer; a failure of either shows kTCRequestError with its error and
// does not stop the other. Returns true when both succeeded.
bool PrintTCQuotationRequest(platform::PageDevice* device, const TCPrintCase& c,
                             const std::filesystem::path& copy_path);

inline constexpr std::string_view kTCSheetDocName = "Kestrova Thermo Compressor Specification Sheet";
inline constexpr std::string_view kTCRequestDocName = "Kestrova Thermo Compressor Quotation Request";

struct TCPrintOutcome {
  bool sheet = false;    // the sheet was printed
  bool request = false;  // the request was printed and its copy written
  std::vector<std::string> pdf_outputs;  // where the pages went when no printer is installed
};

// The results window's Print, without the window: the data sheet,
// then the quotation request with its text copy in `usrfiles` or beside the
// case's file, each on the device `open_device` opens for its name and under
// its own error trap with its own message. When the pages went to PDF files
// (no printer installed), one message names them.
TCPrintOutcome PrintTCDocuments(const TCPrintCase& c, const platform::PrintJobOpener& open_device,
                                const std::filesystem::path& usrfiles);
// The same for the case of `doc` with the context's devices, date and user
// folder.
TCPrintOutcome PrintTCDocuments(const TCDocument& doc, const platform::PrintContext& context);

}  // namespace thermocompressor
