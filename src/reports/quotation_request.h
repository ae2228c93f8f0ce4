#pragma once
// The quotation request "VACUUM SYSTEM DESIGN PROGRAM DATA": a page laid out
// as a fax from the user to the maker, with every input in both unit
// columns, the loads with their vapors, the design requirements, materials,
// codes and results; and its text copy, the same lines in a text file beside
// the design file. Built from a plain case so tests read it without a window
// or a printer.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/page_device.h"
#include "platform/printout.h"
#include "reports/template_lines.h"

namespace reports {

// The vapor an input row names, as the data bases describe it.
struct RequestVapor {
  enum Kind { kNone, kDatabase, kUserDefined } kind = kNone;
  std::string Name;
  float MolWeight = 0;
  std::array<float, 6> Points{};  // user-defined: T1, P1, T2, P2, T3, P3 (deg C, mmHgA)
  float Alcohol = 0;
};

// One condensible input row as typed (standard and metric load boxes).
struct RequestRow {
  std::string Id;     // the vapor number box ("WATER" in row 0)
  std::string Load;   // lb/h
  std::string LoadA;  // kg/h
  RequestVapor Vapor;
};

struct QuotationCase {
  // Installation texts.
  std::string CompanyHeading;
  std::string AddresseeCompany, AddresseeFax, AddresseeDepartment;
  std::array<std::string, 3> AddressBlock;
  // The sender.
  platform::UserInfoFields UserInfo;
  std::string Date;
  std::string Item, Description, Engineer, FileTitle;
  bool Metric = false;
  // Main input boxes 0..7, standard and metric columns, and the three costs.
  std::array<std::string, 8> Input, InputA;
  std::array<std::string, 3> Cost;
  int CondenserType = 0;  // 0 shell side, 1 tube side, 2 direct contact, 3 none
  char FrontHead = 'B', RearHead = 'M';
  int StagesOption = 0;   // 0 automatic, 1 four ... 4 one
  bool Precondenser = false, Pump = false, FiftyCycles = false, CapitalCost = false;
  std::array<RequestRow, 10> Rows;
  // The non-condensible loads of the design's load table (lb/h, mol weight).
  std::vector<std::pair<float, float>> NonCondensibles;
  // Design boxes 0..3, both columns.
  std::array<std::string, 4> Design, DesignA;
  std::string SuctionChamberMaterial, SteamNozzleMaterial, SteamChestMaterial, NozzlePlateMaterial,
      LRVPMaterial, ProcessSideMaterial, TubeSheetMaterial, WaterSideMaterial, TubeMaterial;
  std::string EjectorCode, CondenserCode;
  std::vector<std::string> ComponentDesignations;
  float UtilSteam = 0, UtilWater = 0, UtilPower = 0, UtilAnnualCost = 0;
};

inline constexpr int kRequestLines = 66;

// The 66 page lines (index 0 is line 1), and one more for each further line
// of a text that goes on below its own: a sender's value longer than its
// field (below lines 10 and 11), a heading text longer than its field (below
// lines 14 and 15), a load row whose values pass the page's width (below
// lines 38 to 47), a figure line whose figures pass the rule, and a system
// designation longer than its field (below line 64). Line 29 is 85
// characters, and so is a load row (and the lines it goes on in) whose
// values pass column 76; the others are 76.
std::vector<std::string> BuildQuotationRequest(const QuotationCase& c);

// The page as the page model sets it: a blank line above line 1, the
// company line, the title and the addressee and sender block to the rule
// under it at 12 point, the rest at 10, each behind its blanks; the blocks a
// page break keeps together (the case heading, and each block of the inputs,
// loads, design requirements, materials and results with its title). A
// following page repeats the blank line, the company line, the title, and
// the addressee with the date, to the blank line under them (lines 1 to 6).
platform::TemplatePage BuildQuotationRequestPage(const QuotationCase& c);

// The addressee and sender block, on lines 4 to 12 of a request's page
// (the rule under it on line 12), from the case's addressee, date and
// sender: a sender's value that does not fit its field goes on in the lines
// below it in its column, and the block grows by the lines it needs (below
// lines 10 and 11). The thermo-compressor's request prints the same block.
void PlaceSenderBlock(platform::TemplatePage& page, const QuotationCase& c);

// The text copy's bytes: a blank line, the page lines behind three blanks,
// a blank line and the address block, every line ended by CR LF.
std::string QuotationCopyText(const QuotationCase& c, const std::vector<std::string>& lines);

// Where the text copy goes: beside the design file, its ".JET" extension
// (any case) replaced by ".TXT"; "OUT.TXT" in `usrfiles` for a case without
// a file or whose file does not end in ".JET". `extension` is ".JET" for a
// system design (".QTC" for a thermo-compressor case, whose copy keeps it:
// "<name>.QTC.TXT").
std::filesystem::path QuotationCopyPath(const std::string& design_file, const std::filesystem::path& usrfiles,
                                        const std::string& extension = ".JET");

// The error message of a failed request, printer or copy: the fixed text,
// then the error number and its description (platform::ErrorNumberText).
inline constexpr const char* kRequestError = "Error printing input data!  ";

// Draws the page (platform::PrintPage): on one page where its lines need
// not come closer than 0.9 of their height, else on as many pages as it
// takes. The printout ends the job.
void DrawQuotationRequestPage(platform::PageDevice& device, const platform::TemplatePage& page);

// A request printed as the print job of `names` on the device `context`
// opens, drawn by `draw` (platform::RunPrintout), with its text copy `copy`
// written whole to `copy_path` first, whatever becomes of the printer; one
// does not stop the other. The outcome names each that failed with the
// heading of `names` and its error, the copy's first. Where no printer is
// installed and the page was saved as a PDF, the copy is named with it: its
// path follows the PDF's in the saved files, and the message says "Its text
// copy was saved as <path>" on a line of its own.
platform::PrintoutOutcome PrintRequestWithCopy(const platform::PrintContext& context,
                                               const platform::PrintoutNames& names,
                                               const std::filesystem::path& copy_path, const std::string& copy,
                                               const platform::DrawPages& draw);

}  // namespace reports
