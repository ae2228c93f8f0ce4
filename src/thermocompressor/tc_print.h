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
#include <string>
#include <string_view>
#include <vector>

#include "drawing/drawing_model.h"
#include "drawing/render.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "platform/printout.h"
#include "thermocompressor/tc_design.h"
#include "thermocompressor/tc_input.h"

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
  // The sender.
  platform::UserInfoFields UserInfo;
  std::string Date;  // "MMM DD, YYYY"
};

struct TCDocument;

// The case of document `doc` (its TCInput, TCData, TCStageRes and
// TCStageModel) with the context's installation texts, user information and
// date.
TCPrintCase TCPrintCaseOf(const TCDocument& doc, const platform::PrintContext& context);

inline constexpr int kTCSheetLines = 33;
inline constexpr int kTCRequestLines = 35;
inline constexpr int kTCPageWidth = 76;
inline constexpr int kTCSheetDrawingRoomLines = 21;
// The title block's kind line: the ejector template's own text, and what the
// thermo-compressor's drawing says in its place.
inline constexpr const char* kJetDrawingKind = "STEAM JET EJECTOR";
inline constexpr const char* kTCDrawingKind = "THERMO COMPRESSOR";
inline constexpr int kTCRequestBlankLines = 17;

// The 33 lines of the data sheet (index 0 is line 1), and below a line the
// lines it goes on in: those of a heading text longer than its field (below
// lines 6 to 8) and the figure lines whose figures do not fit them.
std::vector<std::string> BuildTCSpecSheet(const TCPrintCase& c);
// The 35 lines of the quotation request (index 0 is line 1), and below a
// line the lines it goes on in: those of the sender block (below lines 10
// and 11), of a heading text longer than its field (below lines 14 and 15)
// and of the figure lines whose figures do not fit them.
std::vector<std::string> BuildTCQuotationRequest(const TCPrintCase& c);

// The text copy's bytes (Windows-1252, CR LF): a blank line, the 35 lines
// behind three blanks, a blank line and the address block.
std::string TCQuotationCopyText(const TCPrintCase& c, const std::vector<std::string>& lines);

// Where the text copy goes: beside the .QTC file, its extension (any case)
// replaced by ".QTC.TXT" ("unit7.qtc" gives "unit7.QTC.TXT"); a case without
// a file, or whose file does not end in ".QTC", writes "OUT.QTC.TXT" in
// `usrfiles`.
std::filesystem::path TCQuotationCopyPath(const std::string& TCFileName, const std::filesystem::path& usrfiles);

// The messages of the printouts' failures; the error number and its
// description follow (platform::ErrorNumberText).
inline constexpr std::string_view kTCSheetError = "Error creating thermo compressor specification sheet! ";
inline constexpr std::string_view kTCRequestError = "Error printing thermo compressor input data!  ";
// The results window's status text while printing.
inline constexpr std::string_view kTCPrintingMessage = "Patience....printing........ ";

// Loads the ejector template NJET.CAD into the drawing model and fills it
// with the thermo-compressor's outline A, B, C, its three connections and
// its designation (Metric = 1: lengths in millimetres). Returns 0 when the
// drawing is ready, 1 when the template could not be read (its message has
// been shown on `sink` and the model holds no entities: nothing of another
// drawing).
Int16 PrepareTCDrawing(drawing::DrawingModelRec& m, const TCStageResRow& Res, const std::string& Designation,
                       Int16 Metric, platform::MessageSink& sink);
// The last design of `doc` drawn in `m`, in the units its case selects: what
// the results window's drawing panel shows after a 0 result.
Int16 PrepareTCDrawing(drawing::DrawingModelRec& m, const TCDocument& doc, platform::MessageSink& sink);

// Where the sheet's drawing goes on the page: the window applied to the
// printer (y upward) for a sheet of W x H drawing units on a page of the
// given width and height; false (nothing set) when the sheet or the page
// has no extent.
struct TCSheetWindow {
  double left = 0, bottom = 0, right = 0, top = 0;
};
bool TCDrawingWindow(double W, double H, double page_width, double page_height, TCSheetWindow& out);

inline constexpr std::string_view kTCSheetDocName = "Kestrova Thermo Compressor Specification Sheet";
inline constexpr std::string_view kTCRequestDocName = "Kestrova Thermo Compressor Quotation Request";

// The results window's two printouts of the case of `doc`, with the
// context's devices (the jobs named above), date, user information and user
// folder. Neither tells the user anything: the outcome names every failure
// (kTCSheetError or kTCRequestError, then the error) and where the pages went
// in place of a printer.
//
// The data sheet is one job on the device the context opens, which is asked
// for only once the drawing is ready: when that fails (no template, a sheet
// without extent) nothing is printed. The printer's scale is put back on
// every way out. The sheet is drawn in `sheet` when one is given (which
// keeps the drawing and the window it was printed through), else in a
// drawing of its own: no window's drawing is touched.
platform::PrintoutOutcome PrintTCSpecSheet(const TCDocument& doc, const platform::PrintContext& context,
                                           drawing::Drawing* sheet = nullptr);
// The quotation request is one job, and its text copy is written whole (by
// write-then-rename) beside the case's file (in the user folder for a case
// without one), whatever becomes of the printer; the copy's failure is named
// first, and one does not stop the other.
platform::PrintoutOutcome PrintTCQuotationRequest(const TCDocument& doc, const platform::PrintContext& context);

}  // namespace thermocompressor
