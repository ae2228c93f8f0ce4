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
#include "platform/template_page.h"
#include "reports/quotation_request.h"
#include "reports/template_lines.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"
#include "platform/program_paths.h"
#include "thermocompressor/tc_document.h"

namespace thermocompressor {

namespace fs = std::filesystem;
using reports::Blank;
using reports::From;
using reports::kFieldEnd;
using reports::kRequestRuleEnd;
using reports::kSheetRuleEnd;
using reports::Rule;
using reports::Underlined;
using platform::FormatFixed;
using platform::PlaceText;

namespace {

// The sheet's template lines by their numbers, from 1 (line 1 is never
// printed); the case heading of lines 3 to 8 is the system sheet's.
enum SheetLine : std::size_t {
  kSheetCompanyLine = 3,
  kSheetTitleBlank = 5,  // the blank line under the title
  kSheetItemLine = 6,
  kSizeLine = 10,
  kSheetHeadingRule = 11,
  kMotivePressureLine = 12,  // the conditions, lines 12 to 20
  kMotiveTemperatureLine = 13,
  kMotiveFlowLine = 14,
  kSuctionPressureLine = 16,
  kSuctionTemperatureLine = 17,
  kLoadLine = 18,
  kDischargePressureLine = 19,
  kDischargeTemperatureLine = 20,
  kConditionsRule = 21,
  kSheetMaterialsTitle = 23,
  kSuctionChamberLine = 24,  // the materials, lines 24 to 27
  kSheetMaterialsRule = 28,
  kSheetCodeLine = 30,
  kSheetCodeRule = 31,
  kDrawingTitleBlank = 32,
  kDrawingTitle = 33,
  kDrawingRoom = 34,  // blank lines over the drawing's room, 34 on
};

// The request's template lines by their numbers, from 1; lines 4 to 12 are
// the system request's addressee and sender block (reports::PlaceSenderBlock).
enum RequestLine : std::size_t {
  kRequestCompanyLine = 1,
  kRequestTitleLine = 2,
  kRequestTitleBlank = 3,
  kAddresseeGap = 6,
  kSenderFirstLine = 7,
  kSenderRule = 12,
  kPleaseLine = 13,
  kRequestItemLine = 14,
  kRequestDescriptionLine = 15,
  kMainInputTitle = 17,
  kUnitsLine = 18,
  kFirstInputLine = 19,  // the six inputs, lines 19 to 24
  kLastInputLine = 24,
  kRequestMaterialsTitle = 26,
  kFirstMaterialLine = 27,  // the five materials and code, lines 27 to 31
  kRequestCodeLine = 31,
  kResultsTitle = 33,
  kRequestSizeLine = 34,
  kMotiveSteamFlowLine = 35,
  kRequestBlankLines = 36,  // blank lines above the foot, 36 on
};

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

// `count` blank lines from line `first` of a page, above the foot, each
// giving way to a line the page's texts went on in, so that a one-page
// document keeps its length.
void RoomLines(platform::TemplatePage& L, std::size_t first, int count) {
  for (int i = 0; i < count; ++i) L[first + static_cast<std::size_t>(i)] = " ";
  L.Style(first, first + static_cast<std::size_t>(count) - 1, {});
  L.GiveWay(first, first + static_cast<std::size_t>(count) - 1);
}

}  // namespace

TCPrintCase TCPrintCaseOf(const TCDocument& doc, const platform::PrintContext& context) {
  TCPrintCase c;
  c.Input = doc.TCInput;
  c.InputArray = doc.TCData.TCInputArray;
  c.FileName = doc.TCData.TCFileName;
  c.FileTitle = doc.TCData.TCFileTitle;
  c.Res = doc.TCStageRes;
  c.Designation = doc.TCStageModel;
  const platform::InstallationTexts& s = context.installation;
  c.CompanyHeading = s.CompanyHeading;
  c.AddressBlock = s.CompanyAddressBlock;
  c.AddresseeCompany = s.QuotationAddressee.Company;
  c.AddresseeFax = s.QuotationAddressee.Fax;
  c.AddresseeDepartment = s.QuotationAddressee.Department;
  c.UserInfo = context.user_info;
  c.Date = context.date;
  return c;
}

namespace {

platform::TemplatePage SpecSheetPage(const TCPrintCase& c) {
  platform::TemplatePage L(kTCSheetLines + kTCSheetDrawingRoomLines, kTCPageWidth);
  // The template.
  reports::SheetHeading(L, c.CompanyHeading, 18, "THERMO COMPRESSOR SPECIFICATION SHEET");
  L[kConditionsRule] = Rule();
  L[kSheetMaterialsTitle] = From(31, "*** MATERIALS ***");
  L[kSuctionChamberLine] = Underlined("Suction Chamber and Diffuser", kFieldEnd);
  L[kSuctionChamberLine + 1] = Underlined("Steam Nozzle", kFieldEnd);
  L[kSuctionChamberLine + 2] = Underlined("Steam Chest", kFieldEnd);
  L[kSuctionChamberLine + 3] = Underlined("Nozzle Plate", kFieldEnd);
  L[kSheetMaterialsRule] = Rule();
  L[kSheetCodeLine] = Underlined("Construction Code Ejectors: ", kFieldEnd);
  L[kSheetCodeRule] = Rule();
  L[kDrawingTitle] = From(26, "*** PRELIMINARY DRAWING ***");

  // Heading.
  reports::PlaceSheetHeadingTexts(L, Heading(c), kSheetRuleEnd);
  PlaceText(0, L[kSizeLine], "Size: " + platform::Trim(c.Designation), 38);

  // Conditions: standard units as the design took them, or converted; each
  // figure in its leader, which runs to column 65, and its unit word in
  // columns 68 to 71.
  const bool metric = c.Input.OptionUnits == 1;
  const TCInputValues& in = c.InputArray;
  enum Conv { kBarg, kC, kKg, kBara };
  struct Value {
    std::size_t line;
    const char* label;
    const char* unit;  // standard
    float value;
    double spec;
    Conv conv;
  };
  const Value values[] = {
      {kMotivePressureLine, "Motive Steam Pressure", "psig", in(kMotivePressure), 12.1, kBarg},
      {kMotiveTemperatureLine, "Motive Steam Temperature", "degF", in(kMotiveTemperature), 12.2, kC},
      {kMotiveFlowLine, "Motive Flow Rate", "#/hr", c.Res(kTCMotiveFlow), 12.2, kKg},
      {kSuctionPressureLine, "Suction Pressure", "psia", in(kSuctionPressure), 12.2, kBara},
      {kSuctionTemperatureLine, "Suction Temperature", "degF", in(kSuctionTemperature), 12.2, kC},
      {kLoadLine, "Load (steam)", "#/hr", in(kLoad), 12.2, kKg},
      {kDischargePressureLine, "Discharge Pressure", "psia", in(kDischargePressure), 12.2, kBara},
      {kDischargeTemperatureLine, "Discharge Temperature", "degF", c.Res(kTCDischargeTemp), 12.2, kC}};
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
    reports::SetFigures(L, v.line, "",
                        {{v.label, 62 - platform::TextColumns(v.label), platform::Trim(figure), "  " + unit}},
                        kSheetRuleEnd);
  }

  // Materials and code.
  for (int i = 0; i < 4; ++i)
    PlaceText(1, L[kSuctionChamberLine + static_cast<std::size_t>(i)], Selected(i, c.Input), kFieldEnd);
  PlaceText(-1, L[kSheetCodeLine], Selected(4, c.Input), 32);

  // The blocks, each on one page: the conditions with their rule, the
  // materials with theirs, the construction code with its rule.
  L.KeepTogether(kMotivePressureLine, kConditionsRule);
  L.KeepTogether(kSheetMaterialsTitle, kSheetMaterialsRule);
  L.KeepTogether(kSheetCodeLine, kSheetCodeRule);
  // Line 1 is never printed; the others at 12 point behind three blanks,
  // then the blank lines over the drawing's room; the drawing's title goes
  // with the drawing. A following page repeats lines 2 to 11 (to the rule
  // under the size), or lines 2 to 5 (the company line and the title).
  L.Unprinted(1);
  L.Style(1, kTCSheetLines, {12, false, "   "});
  L.FigureRoom(kDrawingRoom, kDrawingRoom + kTCSheetDrawingRoomLines - 1);
  L.FigureTitle(kDrawingTitleBlank);
  L.Heading(kSheetHeadingRule, kSheetTitleBlank);
  L.foot = Foot(c.AddressBlock);
  // The address block under the drawing's room on every one-page sheet, at
  // the bottom of every page of a longer one.
  L.FootAtTemplatePlace();
  L.foot_top_every_page = false;
  // At the sheets' pitch: the lines and the foot's at their natural height
  // run about half an inch past the printable height of a letter page.
  L.pitch = reports::kSheetPitch;
  return L;
}

platform::TemplatePage QuotationRequestPage(const TCPrintCase& c) {
  platform::TemplatePage L(kTCRequestLines + kTCRequestBlankLines, kTCPageWidth);
  // The company line stands centred over the page, as on every other page.
  reports::RequestHeading(L,
                          {kRequestCompanyLine, kRequestTitleLine, kPleaseLine, kRequestItemLine,
                           kRequestDescriptionLine, kMainInputTitle, kUnitsLine},
                          c.CompanyHeading, 18, "THERMO COMPRESSOR DESIGN PROGRAM DATA", "thermo compressor");
  L[kRequestMaterialsTitle] = From(4, "=========================== MATERIALS ==============================");
  L[kFirstMaterialLine] = Underlined("Suction Chamber/Diff.", kFieldEnd);
  L[kFirstMaterialLine + 1] = Underlined("Steam Nozzle", kFieldEnd);
  L[kFirstMaterialLine + 2] = Underlined("Steam Chest", kFieldEnd);
  L[kFirstMaterialLine + 3] = Underlined("Nozzle Plate", kFieldEnd);
  L[kRequestCodeLine] = Underlined("Code of Construction:", kFieldEnd);
  L[kResultsTitle] = From(4, "============================== RESULTS =============================");
  L[kRequestSizeLine] = Underlined("Size:", kFieldEnd);

  reports::PlaceRequestHeadingTexts(L, Heading(c), kRequestRuleEnd);
  PlaceText(-1, L[kUnitsLine], c.Input.OptionUnits == 1 ? "Metric" : "Standard", 17);
  // The inputs as typed, in both columns.
  static const char* const kInputs[6] = {"Suction Pressure",  "Suction Temperature (0=D&S)",
                                         "Discharge Pressure", "Motive Pressure",
                                         "Motive Temp (0=D&S)", "Load (steam)"};
  const auto typed = [](const std::string& box) {
    return platform::Trim(FormatFixed(platform::LeadingNumber(box), 12.2));
  };
  for (int i = 0; i <= 5; ++i) {
    const auto fields =
        reports::InputColumnsFields(kInputs[i], typed(c.Input.txtInput(i)), typed(c.Input.txtInputA(i)));
    reports::SetFigures(L, kFirstInputLine + static_cast<std::size_t>(i), "", fields, kRequestRuleEnd);
  }
  for (int i = 0; i < 5; ++i)
    PlaceText(1, L[kFirstMaterialLine + static_cast<std::size_t>(i)], Selected(i, c.Input), kFieldEnd);
  PlaceText(1, L[kRequestSizeLine], c.Designation, kFieldEnd);
  reports::SetFigures(L, kMotiveSteamFlowLine, "",
                      {{"Motive Steam Flow", 46, platform::Trim(FormatFixed(c.Res(kTCMotiveFlow), 12.0)), " #/hr"}},
                      kRequestRuleEnd);
  // The addressee and sender block is the system request's, line for line.
  reports::QuotationCase q;
  q.AddresseeCompany = c.AddresseeCompany;
  q.AddresseeFax = c.AddresseeFax;
  q.AddresseeDepartment = c.AddresseeDepartment;
  q.UserInfo = c.UserInfo;
  q.Date = c.Date;
  reports::PlaceSenderBlock(L, q);

  // The blocks, each on one page: the sender with the rule under it, the
  // request with the case's heading, the inputs, the materials and the
  // results.
  L.KeepTogether(kSenderFirstLine, kSenderRule);
  L.KeepTogether(kPleaseLine, kRequestDescriptionLine);
  L.KeepTogether(kMainInputTitle, kLastInputLine);
  L.KeepTogether(kRequestMaterialsTitle, kRequestCodeLine);
  L.KeepTogether(kResultsTitle, kMotiveSteamFlowLine);
  // A blank line, the lines at 12 point behind three blanks and the blank
  // lines above the foot. A following page repeats the blank line and lines
  // 1 to 6 (to the blank line under the addressee and the date), or to line
  // 3 (the company line and the title).
  L.lead = {{" "}};
  L.Style(1, kTCRequestLines, {12, false, "   "});
  RoomLines(L, kRequestBlankLines, kTCRequestBlankLines);
  L.Heading(kAddresseeGap, kRequestTitleBlank);
  L.foot = Foot(c.AddressBlock);
  // At the sheets' pitch: the lines and the foot's at their natural height
  // run about half an inch past the printable height of a letter page.
  L.pitch = reports::kSheetPitch;
  return L;
}

}  // namespace

std::vector<std::string> BuildTCSpecSheet(const TCPrintCase& c) { return SpecSheetPage(c).Lines(kTCSheetLines); }

std::vector<std::string> BuildTCQuotationRequest(const TCPrintCase& c) {
  return QuotationRequestPage(c).Lines(kTCRequestLines);
}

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

// The sheet's pages on a portrait page in twips, with the prepared drawing
// of W x H drawing units in black through the window `w` under the lines,
// at its size: on one page, the lines as much closer as they need to end
// above the drawing's sheet (never closer than the least pitch), the address
// block no higher than eleven twelfths of the page; else on following
// pages, the address block at the bottom of each, the drawing with its title
// at its place on the first, lower under the lines that reach it, or right
// under its title on a following page.
void DrawTCSpecSheetPage(platform::PageDevice& device, platform::TemplatePage page, drawing::Drawing& sheet,
                         TCSheetWindow w, double W, double H) {
  const double P = device.PageHeightTwips();
  const double span = w.top - w.bottom;
  const double top = (w.top - H) / span * P;
  page.figure.rows = {{top, H / span * P, 0}};
  page.figure.draw = [&sheet, w, W, H, top, span, P](platform::PageDevice& d, std::size_t, double at) mutable {
    if (at != top) {
      const double down = (at - top) * span / P;
      w.top += down;
      w.bottom += down;
    }
    // The drawing, in black; the printer is put back when the scope ends.
    drawing::DrawingPrintScope scope(d);
    d.SetDrawWidth(3);
    drawing::ApplyPrintWindow(sheet, scope.Device(), {w.left, w.bottom, w.right, w.top});
    scope.Device().Box(0, 0, W, H, drawing::MakeRgb(0, 0, 0));
    drawing::RenderModelForPrint(sheet, scope.Target(), {.pen1_as_2 = true, .skip_pen8 = false});
  };
  platform::PrintPage(device, page);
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
    const TCPrintCase c = TCPrintCaseOf(doc, context);
    const platform::TemplatePage sheet_page = SpecSheetPage(c);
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
          DrawTCSpecSheetPage(device, sheet_page, *sheet, w, W, H);
        });
  } catch (const std::exception&) {
    return error(platform::ErrorNumberText(platform::kErrInternal));
  }
}

platform::PrintoutOutcome PrintTCQuotationRequest(const TCDocument& doc, const platform::PrintContext& context) {
  const std::string heading(kTCRequestError);
  const TCPrintCase c = TCPrintCaseOf(doc, context);
  platform::TemplatePage request;
  try {
    request = QuotationRequestPage(c);
  } catch (const std::exception&) {
    platform::PrintoutOutcome out;
    out.failure = heading + platform::ErrorNumberText(platform::kErrInternal);
    return out;
  }
  return reports::PrintRequestWithCopy(
      context, {std::string(kTCRequestDocName), heading, "thermo compressor quotation request"},
      TCQuotationCopyPath(c.FileName, context.user_folder), TCQuotationCopyText(c, request.Lines(kTCRequestLines)),
      [&request](platform::PageDevice& device) { platform::PrintPage(device, request); });
}

}  // namespace thermocompressor
