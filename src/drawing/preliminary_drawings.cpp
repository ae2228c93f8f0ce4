#include "drawing/preliminary_drawings.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "drawing/component_drawings.h"
#include "drawing/drawing_model.h"
#include "drawing/render.h"
#include "jetui/component_strip.h"
#include "jetui/jet_input.h"
#include "platform/numbers.h"
#include "platform/page_device.h"
#include "platform/formatting.h"
#include "shell/settings.h"

namespace drawing {

namespace {

constexpr int kHeaderWidth = 80;
constexpr std::size_t kHeaderLines = 5;
constexpr int kCellsPerPage = 6;

std::string Upper(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

// A header line of 80 columns: the label from column 1 and the second label
// at column 61.
std::string LabelLine(const std::string& left, const std::string& right) {
  std::string line(kHeaderWidth, ' ');
  line.replace(0, left.size(), left);
  line.replace(60, right.size(), right);
  return line;
}

}  // namespace

DrawingsHeader CurrentDrawingsHeader(const jetui::JetDocument& doc, const std::string& date) {
  DrawingsHeader h;
  h.CompanyHeading = shell::Settings().CompanyHeading;
  h.Item = doc.JetInput.txtHeadingInput(0);
  h.Description = doc.JetInput.txtHeadingInput(1);
  h.Engineer = doc.JetInput.txtHeadingInput(2);
  h.Date = date;
  return h;
}

namespace {

// The sheet of a prepared drawing, in drawing units.
struct SheetExtent {
  double w = 0, h = 0;
};
SheetExtent SheetOf(const DrawingModelRec& m) {
  const int sheet = std::clamp<int>(m.DrawingHeader.SheetSize, 0, kSheetSizes);
  const double scale = m.DrawingHeader.Scale;
  return {scale * m.SheetSizes(sheet).Width, scale * m.SheetSizes(sheet).Height};
}

// The aspect of a cell of a grid that takes the page below the share
// `reserved` of its height.
double CellAspect(const platform::PageDevice& printer, double reserved) {
  return (printer.PageWidthTwips() / 2) / (printer.PageHeightTwips() * (1 - reserved) / 3);
}

// The top of a sheet in its cell, in twips from the top of the page.
double SheetTop(const platform::PageDevice& printer, SheetExtent sheet, GridCell cell, double reserved) {
  const PrintWindow win = DrawingsPageWindow(sheet.w, sheet.h, CellAspect(printer, reserved), cell, reserved);
  return (win.y1 - sheet.h) / (win.y1 - win.y0) * printer.PageHeightTwips();
}

// The share of the page the grid leaves above it: none while the header's
// lines end clear of the top row's sheets (a quarter of a line above them),
// else as little as moves every top-row sheet clear of the lines.
double ReservedShare(const platform::PageDevice& printer, const std::vector<SheetExtent>& top_row,
                     double header_bottom) {
  const double need = header_bottom + printer.TextHeight() / 4;
  auto clear = [&](double reserved) {
    return std::all_of(top_row.begin(), top_row.end(), [&](SheetExtent sheet) {
      return SheetTop(printer, sheet, {1, 3}, reserved) >= need;
    });
  };
  if (clear(0)) return 0;
  double lo = 0, hi = 0.9;
  for (int i = 0; i < 40; ++i) {
    const double mid = (lo + hi) / 2;
    (clear(mid) ? hi : lo) = mid;
  }
  return hi;
}

// The page of the given strip entries (slots first_slot onward).
void DrawDrawingsPage(platform::PageDevice& printer, const jetui::JetDocument& doc, const DrawingsHeader& header,
                      int first_slot, int last_slot, platform::MessageSink& sink) {
  DrawingPrintScope scope(printer);
  printer.SetDrawWidth(3);
  printer.SetOrientation(1);
  printer.ScaleTwips();
  printer.SetFont("Courier New", 12, false);
  printer.SetCurrentX(0);
  printer.SetCurrentY(0);
  const std::vector<std::string> header_lines = DrawingsHeaderLines(header);
  for (const std::string& line : header_lines) printer.Print(line);

  const Int16 metric = doc.JetInput.OptionUnits == 1 ? 1 : 0;
  // The printout's own drawing: the one the results window shows stays as it is.
  const auto drawing = std::make_unique<Drawing>();
  // A drawing that could not be prepared (its template failed, or a kind
  // without a drawing) leaves its cell empty.
  auto prepare = [&](int slot, platform::MessageSink& told) {
    const int entry = slot - 1;
    return PrepareComponentDrawing(drawing->DrawingModel, doc, doc.ComponentImageState(entry, 1),
                                   doc.ComponentImageState(entry, 2), metric, told) == 0;
  };
  // A header longer than its five lines pushes the grid down as far as its
  // lines need above the top row's sheets (whose reader has told already
  // what failed, or tells it when the slot is printed).
  double reserved = 0;
  if (header_lines.size() > kHeaderLines) {
    std::vector<SheetExtent> top_row;
    platform::RecordingSink quiet;
    for (int slot = first_slot; slot <= last_slot; ++slot)
      if (DrawingsGridCell(slot).row == 3 && prepare(slot, quiet)) top_row.push_back(SheetOf(drawing->DrawingModel));
    reserved = ReservedShare(printer, top_row, static_cast<double>(header_lines.size()) * printer.TextHeight());
  }
  for (int slot = first_slot; slot <= last_slot; ++slot) {
    if (!prepare(slot, sink)) continue;
    const SheetExtent sheet = SheetOf(drawing->DrawingModel);
    ApplyPrintWindow(*drawing, scope.Device(),
                     DrawingsPageWindow(sheet.w, sheet.h, CellAspect(printer, reserved), DrawingsGridCell(slot),
                                        reserved));
    scope.Device().Box(0, 0, sheet.w, sheet.h, PaletteColour(0));
    RenderModelForPrint(*drawing, scope.Target(), {.pen1_as_2 = true, .skip_pen8 = false});
  }
}

// The strip entries the document prints (at most its places).
int DrawingsEntries(const jetui::JetDocument& doc) {
  return std::clamp(doc.LastComponentIndex + 1, 0, jetui::kStripPlaces);
}

}  // namespace

std::vector<std::string> DrawingsHeaderLines(const DrawingsHeader& h) {
  std::vector<std::string> lines;
  lines.push_back(" ");
  lines.push_back(std::string(32, ' ') + Upper(h.CompanyHeading));
  lines.push_back(std::string(31, ' ') + "Preliminary Drawings");
  lines.push_back(LabelLine("Item:", "Date:"));
  lines.push_back(LabelLine("Description:", "Engineer:"));
  // Each text stops two blanks short of the label after it, or at the line's
  // end; what is longer goes on in lines inserted below its own.
  platform::PlaceLineFields(lines, 4, {{h.Description, 14, 61 - 2 - 14}, {h.Engineer, 71, kHeaderWidth - 70}});
  platform::PlaceLineFields(lines, 3, {{h.Item, 7, 61 - 2 - 7}, {h.Date, 67, kHeaderWidth - 66}});
  return lines;
}

GridCell DrawingsGridCell(int slot) {
  switch (slot) {
    case 2: return {2, 3};
    case 3: return {1, 2};
    case 4: return {2, 2};
    case 5: return {1, 1};
    case 6: return {2, 1};
    default: return {1, 3};  // slots 1 and 7: top left
  }
}

PrintWindow DrawingsPageWindow(double sheet_width, double sheet_height, double cell_aspect, GridCell cell,
                               double reserved) {
  double W = sheet_width;
  double H = sheet_height;
  const double cx = sheet_width / 2;
  const double cy = sheet_height / 2;
  if (cell_aspect > 0) {
    if (H > W / cell_aspect) {
      W = cell_aspect * H;
    } else {
      H = W / cell_aspect;
    }
  }
  const double x0 = cx - W / 2, x1 = cx + W / 2, y0 = cy - H / 2, y1 = cy + H / 2;
  PrintWindow page;
  page.x0 = x0 - (cell.col - 1) * W;
  page.x1 = x1 + (2 - cell.col) * W;
  page.y0 = y0 - (cell.row - 1) * H;
  page.y1 = y1 + (3 - cell.row) * H;
  // Rows above the bottom one move down a tenth of a cell height per row,
  // leaving the header room at the top of the page.
  const double shift = 0.1 * H * (cell.row - 1);
  page.y0 += shift;
  page.y1 += shift;
  // The share of the page above the grid.
  if (reserved > 0 && reserved < 1) page.y1 += (page.y1 - page.y0) * reserved / (1 - reserved);
  return page;
}

int DrawingsJobs(const jetui::JetDocument& doc) {
  return (DrawingsEntries(doc) + kCellsPerPage - 1) / kCellsPerPage;
}

void DrawDrawingsJob(platform::PageDevice& page, const jetui::JetDocument& doc, const DrawingsHeader& header, int job,
                     platform::MessageSink& sink) {
  const int first = 1 + (job - 1) * kCellsPerPage;
  const int last = std::min(DrawingsEntries(doc), first + kCellsPerPage - 1);
  if (job < 1 || first > last) return;
  DrawDrawingsPage(page, doc, header, first, last, sink);
}

}  // namespace drawing
