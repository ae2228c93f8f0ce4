#include "thermocompressor/tc_print.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <exception>
#include <memory>
#include <system_error>

#include "drawing/component_drawings.h"
#include "drawing/drawing_file.h"
#include "drawing/drawing_model.h"
#include "drawing/print_drawing.h"
#include "drawing/render.h"
#include "platform/file_errors.h"
#include "platform/files.h"
#include "platform/page_device.h"
#include "platform/paged_lines.h"
#include "reports/paged_heading.h"
#include "reports/quotation_request.h"
#include "reports/template_lines.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"
#include "platform/program_paths.h"
#include "shell/settings.h"
#include "thermocompressor/tc_document.h"

namespace thermocompressor {

namespace fs = std::filesystem;
using reports::Blank;
using reports::From;
using reports::Rule;
using reports::Underlined;
using platform::FormatFixed;
using platform::PlaceText;

namespace {

// At the natural line height a page of 53 lines at 12 point and 6 at 10
// point runs about half an inch past the printable height of a letter page;
// every line is set at 0.94 of it, as on the system's sheets.
constexpr double kPitch = 0.94;

// The last column of the sheet's rules and of the request's: the heading's
// right-hand texts end there.
constexpr int kSheetRuleEnd = 73;
constexpr int kRequestRuleEnd = 71;

std::string Selected(int list, const TCInputRecord& rec) {
  return std::string(SelectedItem(TCFileLists()[static_cast<std::size_t>(list)], rec));
}

// Why NJET.CAD could not be loaded, as the template reader found it.
std::string TemplateFailure() {
  const fs::path path = platform::PgmFile("NJET.CAD");
  std::error_code ec;
  std::optional<std::vector<std::uint8_t>> bytes;
  if (fs::is_regular_file(path, ec)) bytes = platform::ReadBytes(path);
  if (!bytes) return platform::ErrorNumberText(platform::kErrFileNotFound);
  auto staging = std::make_unique<drawing::Drawing>();
  drawing::TemplateError error;
  if (!drawing::ParseDrawingTemplate(std::string(bytes->begin(), bytes->end()), staging->DrawingModel, error)) {
    return platform::ErrorNumberText({error.number, error.description});
  }
  return platform::ErrorNumberText(platform::kErrAccess);
}

// The case heading's texts as the pages show them.
reports::HeadingTexts Heading(const TCPrintCase& c) {
  return {c.Input.txtHeadingInput(0), c.Date, c.Input.txtHeadingInput(2), c.Input.txtHeadingInput(1), c.FileTitle};
}

// The 10-point foot of both documents: three lines of two blanks and the
// address block behind eleven blanks.
std::vector<platform::PageLine> Foot(const std::array<std::string, 3>& address) {
  std::vector<platform::PageLine> foot(3, {"  ", 10});
  for (const std::string& a : address) foot.push_back({"           " + a, 10});
  return foot;
}

// The lines [from, to) of `page` behind three blanks, each joined to the
// line above it where it goes on from it.
void AddLines(platform::PagedLines& doc, const reports::GroupedLines& page, std::size_t from, std::size_t to) {
  for (std::size_t k = from; k < to; ++k) doc.lines.push_back({"   " + page.lines[k], 12, false, page.joined[k]});
}

}  // namespace

TCPrintCase TCPrintCaseOf(const TCDocument& doc, const std::string& date,
                          const platform::UserInfoFields& user_info) {
  TCPrintCase c;
  c.Input = doc.TCInput;
  c.InputArray = doc.TCData.TCInputArray;
  c.FileName = doc.TCData.TCFileName;
  c.FileTitle = doc.TCData.TCFileTitle;
  c.Res = doc.TCStageRes;
  c.Designation = doc.TCStageModel;
  const shell::InstallationSettings& s = shell::Settings();
  c.CompanyHeading = s.CompanyHeading;
  c.AddressBlock = s.CompanyAddressBlock;
  c.AddresseeCompany = s.QuotationAddressee.Company;
  c.AddresseeFax = s.QuotationAddressee.Fax;
  c.AddresseeDepartment = s.QuotationAddressee.Department;
  c.UserInfo = user_info;
  c.Date = date;
  return c;
}

namespace {

reports::TemplatePage SpecSheetPage(const TCPrintCase& c) {
  reports::TemplatePage L(kTCSheetLines, kTCPageWidth);  // L[1]..L[33]
  // The template.
  reports::SheetHeading(L, c.CompanyHeading, 18, "THERMO COMPRESSOR SPECIFICATION SHEET");
  L[21] = Rule();
  L[23] = From(31, "*** MATERIALS ***");
  L[24] = Underlined("Suction Chamber and Diffuser", 71);
  L[25] = Underlined("Steam Nozzle", 71);
  L[26] = Underlined("Steam Chest", 71);
  L[27] = Underlined("Nozzle Plate", 71);
  L[28] = Rule();
  L[30] = Underlined("Construction Code Ejectors: ", 71);
  L[31] = Rule();
  L[33] = From(26, "*** PRELIMINARY DRAWING ***");

  // Heading.
  reports::PlaceSheetHeadingTexts(L, Heading(c), kSheetRuleEnd);
  PlaceText(0, L[10], "Size: " + platform::Trim(c.Designation), 38);

  // Conditions: standard units as the design took them, or converted; each
  // figure in its leader, which runs to column 65, and its unit word in
  // columns 68 to 71.
  const bool metric = c.Input.OptionUnits == 1;
  const TCInputValues& in = c.InputArray;
  enum Conv { kBarg, kC, kKg, kBara };
  struct Value {
    int line;
    const char* label;
    const char* unit;  // standard
    float value;
    double spec;
    Conv conv;
  };
  const Value values[] = {{12, "Motive Steam Pressure", "psig", in(kMotivePressure), 12.1, kBarg},
                          {13, "Motive Steam Temperature", "degF", in(kMotiveTemperature), 12.2, kC},
                          {14, "Motive Flow Rate", "#/hr", c.Res(kTCMotiveFlow), 12.2, kKg},
                          {16, "Suction Pressure", "psia", in(kSuctionPressure), 12.2, kBara},
                          {17, "Suction Temperature", "degF", in(kSuctionTemperature), 12.2, kC},
                          {18, "Load (steam)", "#/hr", in(kLoad), 12.2, kKg},
                          {19, "Discharge Pressure", "psia", in(kDischargePressure), 12.2, kBara},
                          {20, "Discharge Temperature", "degF", c.Res(kTCDischargeTemp), 12.2, kC}};
  for (const Value& v : values) {
    std::string figure = FormatFixed(v.value, v.spec);
    std::string unit = v.unit;
    if (metric) {
      float converted = 0;
      switch (v.conv) {
        case kBarg: converted = static_cast<float>(platform::PsigToBarg(v.value)); unit = "barg"; break;
        case kC: converted = static_cast<float>(platform::FtoC(v.value)); unit = "degC"; break;
        case kKg: converted = static_cast<float>(platform::LbToKg(v.value)); unit = "kg/h"; break;
        case kBara: converted = static_cast<float>(platform::PsiaToBara(v.value)); unit = "bara"; break;
      }
      figure = FormatFixed(converted, 12.2);
    }
    L.Set(static_cast<std::size_t>(v.line),
          reports::FigureLines("", {{v.label, 62 - platform::TextColumns(v.label), platform::Trim(figure), "  " + unit}},
                               4, kSheetRuleEnd));
  }

  // Materials and code.
  for (int i = 0; i < 4; ++i) PlaceText(1, L[static_cast<std::size_t>(24 + i)], Selected(i, c.Input), 71);
  PlaceText(-1, L[30], Selected(4, c.Input), 32);
  return L;
}

reports::TemplatePage QuotationRequestPage(const TCPrintCase& c) {
  reports::TemplatePage L(kTCRequestLines, kTCPageWidth);  // L[1]..L[35]
  auto figures = [&](std::size_t n, const std::vector<reports::FigureField>& fields) {
    L.Set(n, reports::FigureLines("", fields, 4, kRequestRuleEnd));
  };
  // The company line stands centred over the page, as on every other page.
  PlaceText(0, L[1], c.CompanyHeading, 36);
  L[2] = From(18, "THERMO COMPRESSOR DESIGN PROGRAM DATA");
  L[13] = From(4, "Please provide a thermo compressor quotation based on the following:");
  L[14] = From(4, "Item:");
  PlaceText(-1, L[14], "User:", 55);
  L[15] = From(4, "Description:");
  PlaceText(-1, L[15], "File:", 55);
  L[17] = From(4, "============================ MAIN  INPUT ===========================");
  L[18] = From(4, "Input Units:");
  PlaceText(-1, L[18], "Standard", 44);
  PlaceText(-1, L[18], "Metric", 64);
  L[26] = From(4, "=========================== MATERIALS ==============================");
  L[27] = Underlined("Suction Chamber/Diff.", 71);
  L[28] = Underlined("Steam Nozzle", 71);
  L[29] = Underlined("Steam Chest", 71);
  L[30] = Underlined("Nozzle Plate", 71);
  L[31] = Underlined("Code of Construction:", 71);
  L[33] = From(4, "============================== RESULTS =============================");
  L[34] = Underlined("Size:", 71);

  reports::PlaceRequestHeadingTexts(L, Heading(c), kRequestRuleEnd);
  PlaceText(-1, L[18], c.Input.OptionUnits == 1 ? "Metric" : "Standard", 17);
  // The inputs as typed, in both columns.
  static const char* const kInputs[6] = {"Suction Pressure",  "Suction Temperature (0=D&S)",
                                         "Discharge Pressure", "Motive Pressure",
                                         "Motive Temp (0=D&S)", "Load (steam)"};
  const auto typed = [](const std::string& box) {
    return platform::Trim(FormatFixed(platform::LeadingNumber(box), 12.2));
  };
  for (int i = 0; i <= 5; ++i) {
    figures(static_cast<std::size_t>(19 + i),
            reports::InputColumnsFields(kInputs[i], typed(c.Input.txtInput(i)), typed(c.Input.txtInputA(i))));
  }
  for (int i = 0; i < 5; ++i) PlaceText(1, L[static_cast<std::size_t>(27 + i)], Selected(i, c.Input), 71);
  PlaceText(1, L[34], c.Designation, 71);
  figures(35, {{"Motive Steam Flow", 46, platform::Trim(FormatFixed(c.Res(kTCMotiveFlow), 12.0)), " #/hr"}});
  // The addressee and sender block is the system request's, line for line.
  reports::QuotationCase q;
  q.AddresseeCompany = c.AddresseeCompany;
  q.AddresseeFax = c.AddresseeFax;
  q.AddresseeDepartment = c.AddresseeDepartment;
  q.UserInfo = c.UserInfo;
  q.Date = c.Date;
  reports::PlaceSenderBlock(L, q);
  return L;
}

}  // namespace

std::vector<std::string> BuildTCSpecSheet(const TCPrintCase& c) { return SpecSheetPage(c).Lines(); }

std::vector<std::string> BuildTCQuotationRequest(const TCPrintCase& c) { return QuotationRequestPage(c).Lines(); }

std::string TCQuotationCopyText(const TCPrintCase& c, const std::vector<std::string>& lines) {
  reports::QuotationCase q;
  q.AddressBlock = c.AddressBlock;
  return reports::QuotationCopyText(q, lines);
}

fs::path TCQuotationCopyPath(const std::string& TCFileName, const fs::path& usrfiles) {
  return reports::QuotationCopyPath(TCFileName, usrfiles, ".QTC");
}

Int16 PrepareTCDrawing(drawing::DrawingModelRec& m, const TCStageResRow& Res, const std::string& Designation,
                       Int16 Metric, platform::MessageSink& sink) {
  auto value = [&](int column) -> drawing::OptionalInches {
    const float v = Res(column);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
  };
  drawing::JetStageValues v;
  v.A = value(kTCDimA);
  v.B = value(kTCDimB);
  v.C = value(kTCDimC);
  v.Suction = value(kTCSuctionConnection);
  v.Discharge = value(kTCDischargeConnection);
  v.Motive = value(kTCMotiveConnection);
  v.Designation = Designation;
  const Int16 err = drawing::PrepareJetDrawingFrom(m, v, Metric, sink);
  // The ejector's template serves the thermo-compressor: its title block
  // names the unit drawn.
  if (err == 0) drawing::ReplaceDrawingText(m, kJetDrawingKind, kTCDrawingKind);
  return err;
}

Int16 PrepareTCDrawing(drawing::DrawingModelRec& m, const TCDocument& doc, platform::MessageSink& sink) {
  return PrepareTCDrawing(m, doc.TCStageRes, doc.TCStageModel, doc.TCInput.OptionUnits == 1 ? 1 : 0, sink);
}

bool TCDrawingWindow(double W, double H, double page_width, double page_height, TCSheetWindow& out) {
  if (!(W > 0) || !(H > 0) || !std::isfinite(W) || !std::isfinite(H)) return false;
  if (!(page_width > 0) || !(page_height > 0)) return false;
  // The area is half the page wide and a third of it high.
  const double a = (page_width / 2) / (page_height / 3);
  // The sheet's extent grown to the area's shape about its centre.
  double dx = W, dy = H;
  if (dy > dx / a) {
    dx = a * dy;
  } else {
    dy = dx / a;
  }
  const double x1 = W / 2 - dx / 2, x2 = W / 2 + dx / 2;
  const double y1 = H / 2 - dy / 2, y2 = H / 2 + dy / 2;
  // Twice the extent wide and three times it high: the sheet's right edge at
  // three quarters of the page width and, unless its height was raised, its
  // top and bottom at 7/12 and 11/12 of the page height.
  out.left = W / 2 + (x1 - dx);
  out.right = W / 2 + x2;
  out.bottom = 0.75 * H + (y1 - dy);
  out.top = 0.75 * H + (y2 + dy);
  return true;
}

namespace {

// The sheet's pages on a portrait page in twips: lines 2 to 33 and the
// lines their texts go on in, blank lines over the drawing's room, the foot,
// and the prepared drawing of W x H drawing units in black through the
// window `w`. Where the text would come closer than the least pitch to end
// above the drawing's sheet, it goes on to a following page, which repeats
// the sheet's heading (the case's heading texts with the title while they
// are short) and carries the drawing at its size, moved up to stand a line
// below the text that ends there; every page has the foot.
void DrawTCSpecSheetPage(platform::PageDevice& device, const reports::GroupedLines& page,
                         const std::array<std::string, 3>& address, drawing::Drawing& sheet, TCSheetWindow w,
                         double W, double H) {
  device.SetFont("Courier New", 12, false);
  platform::PagedLines doc;
  doc.pitch = kPitch;
  AddLines(doc, page, 1, page.lines.size());  // line 1 is never printed
  // The blank lines over the drawing's room give way to the lines the texts
  // went on in, so that a one-page sheet keeps its length.
  const int added = static_cast<int>(page.lines.size()) - kTCSheetLines;
  for (int i = 0; i < kTCSheetDrawingRoomLines - std::max(0, added); ++i) doc.lines.push_back({" "});
  doc.foot = Foot(address);
  doc.last_bottom = (w.top - H) / (w.top - w.bottom) * device.PageHeightTwips();
  // The heading: lines 2 to 11 (to the rule under the size), or lines 2
  // to 5 (the company line and the title).
  doc.heading = reports::LinesThrough(page.joined, 11) - 1;
  doc.short_heading = reports::LinesThrough(page.joined, 5) - 1;
  const platform::PagedLayout layout = platform::PrintPagedLines(device, doc);
  const double below_text = layout.end_y + device.TextHeight();
  if (layout.pages > 1 && below_text < doc.last_bottom) {
    const double up = (doc.last_bottom - below_text) * (w.top - w.bottom) / device.PageHeightTwips();
    w.top -= up;
    w.bottom -= up;
  }

  // The drawing, in black, on the last page; the printer is put back when
  // the scope ends.
  drawing::DrawingPrintScope scope(device);
  device.SetDrawWidth(3);
  drawing::ApplyPrintWindow(sheet, scope.Device(), {w.left, w.bottom, w.right, w.top});
  scope.Device().Box(0, 0, W, H, drawing::MakeRgb(0, 0, 0));
  drawing::RenderModelForPrint(sheet, scope.Target(), {.pen1_as_2 = true, .skip_pen8 = false});
}

// The request's pages: a blank line, the lines, the blank lines above the
// foot (fewer where the sender block and the figure lines added lines) and
// the foot. Where they would come closer than the least pitch, they go on
// to a following page, which repeats the request's heading (the company
// line and the title, with the addressee and the date while they are
// short); every page has the foot.
void DrawTCQuotationRequestPage(platform::PageDevice& device, const reports::GroupedLines& page,
                                const std::array<std::string, 3>& address) {
  device.ScaleTwips();
  device.SetOrientation(1);
  device.SetFont("Courier New", 12, false);
  platform::PagedLines doc;
  doc.pitch = kPitch;
  doc.lines.push_back({" "});
  AddLines(doc, page, 0, page.lines.size());
  const int added = static_cast<int>(page.lines.size()) - kTCRequestLines;
  for (int i = 0; i < kTCRequestBlankLines - std::max(0, added); ++i) doc.lines.push_back({" "});
  doc.foot = Foot(address);
  // The heading: the blank line and lines 1 to 6 (to the blank line above
  // the sender), or to line 3 (the company line and the title).
  doc.heading = 1 + reports::LinesThrough(page.joined, 6);
  doc.short_heading = 1 + reports::LinesThrough(page.joined, 3);
  platform::PrintPagedLines(device, doc);
}

}  // namespace

platform::PrintoutOutcome PrintTCSpecSheet(const TCDocument& doc, const platform::PrintContext& context,
                                           drawing::Drawing* sheet) {
  const std::string heading(kTCSheetError);
  // The sheet's own drawing unless one is given: the one the results window
  // shows stays as it is.
  std::unique_ptr<drawing::Drawing> own;
  if (!sheet) {
    own = std::make_unique<drawing::Drawing>();
    sheet = own.get();
  }
  // A failure before the job starts prints nothing.
  auto error = [&](const std::string& number_and_description) {
    platform::PrintoutOutcome out;
    out.failure = heading + number_and_description;
    return out;
  };
  try {
    const TCPrintCase c = TCPrintCaseOf(doc, context.date, context.user_info);
    // The blocks, each on one page: the conditions with their rule, the
    // materials with theirs, the construction code with its rule.
    reports::TemplatePage sheet_page = SpecSheetPage(c);
    sheet_page.KeepTogether(12, 21);
    sheet_page.KeepTogether(23, 28);
    sheet_page.KeepTogether(30, 31);
    const reports::GroupedLines lines = sheet_page.Grouped();
    // The drawing is ready before the job starts: a failure prints nothing,
    // and the outcome says why (the reader's own words are not shown).
    platform::RecordingSink reader;
    if (PrepareTCDrawing(sheet->DrawingModel, c.Res, c.Designation, c.Input.OptionUnits == 1 ? 1 : 0, reader) != 0)
      return error(TemplateFailure());
    const drawing::DrawingModelRec& m = sheet->DrawingModel;
    const int size = m.DrawingHeader.SheetSize;
    double W = 0, H = 0;
    if (size >= 1 && size <= drawing::kSheetSizes) {
      W = static_cast<double>(m.DrawingHeader.Scale) * m.SheetSizes(size).Width;
      H = static_cast<double>(m.DrawingHeader.Scale) * m.SheetSizes(size).Height;
    }
    if (!(W > 0) || !(H > 0) || !std::isfinite(W) || !std::isfinite(H))
      return error(platform::ErrorNumberText(platform::kErrDivisionByZero));

    // The printer is opened only once the drawing is ready.
    return platform::RunPrintout(
        context, {std::string(kTCSheetDocName), heading, "thermo compressor specification sheet"},
        [&](platform::PageDevice& device) {
          device.ScaleTwips();
          device.SetOrientation(1);
          TCSheetWindow w;
          if (!TCDrawingWindow(W, H, device.PageWidthTwips(), device.PageHeightTwips(), w)) {
            drawing::ResetPrinterScale(device);
            throw platform::PrintoutError(platform::kErrDivisionByZero);
          }
          DrawTCSpecSheetPage(device, lines, c.AddressBlock, *sheet, w, W, H);
        });
  } catch (const std::exception&) {
    return error(platform::ErrorNumberText(platform::kErrInternal));
  }
}

platform::PrintoutOutcome PrintTCQuotationRequest(const TCDocument& doc, const platform::PrintContext& context) {
  const std::string heading(kTCRequestError);
  const TCPrintCase c = TCPrintCaseOf(doc, context.date, context.user_info);
  reports::GroupedLines lines;
  try {
    // The blocks, each on one page: the sender with the rule under it, the
    // request with the case's heading, the inputs, the materials and the
    // results.
    reports::TemplatePage request = QuotationRequestPage(c);
    for (const auto& [first, last] : {std::pair{7, 12}, {13, 15}, {17, 24}, {26, 31}, {33, 35}})
      request.KeepTogether(first, last);
    lines = request.Grouped();
  } catch (const std::exception&) {
    platform::PrintoutOutcome out;
    out.failure = heading + platform::ErrorNumberText(platform::kErrInternal);
    return out;
  }
  return reports::PrintRequestWithCopy(
      context, {std::string(kTCRequestDocName), heading, "thermo compressor quotation request"},
      TCQuotationCopyPath(c.FileName, context.user_folder), TCQuotationCopyText(c, lines.lines),
      [&lines, &c](platform::PageDevice& device) { DrawTCQuotationRequestPage(device, lines, c.AddressBlock); });
}

}  // namespace thermocompressor
