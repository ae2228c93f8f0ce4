#include "drawing/preliminary_drawings.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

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

// One print job of the given strip entries (slots first_slot onward).
void PrintDrawingsJob(platform::PageDevice& printer, const jetui::JetDocument& doc, const DrawingsHeader& header,
                      int first_slot, int last_slot, platform::MessageSink& sink) {
  DrawingPrintScope scope(printer);
  printer.SetDrawWidth(3);
  printer.SetOrientation(1);
  printer.ScaleTwips();
  const double aspect = (printer.PageWidthTwips() / 2) / (printer.PageHeightTwips() / 3);

  printer.SetFont("Courier New", 12, false);
  printer.SetCurrentX(0);
  printer.SetCurrentY(0);
  for (const std::string& line : DrawingsHeaderLines(header)) printer.Print(line);

  const Int16 metric = doc.JetInput.OptionUnits == 1 ? 1 : 0;
  // The printout's own drawing: the one the results window shows stays as it is.
  const auto drawing = std::make_unique<Drawing>();
  for (int slot = first_slot; slot <= last_slot; ++slot) {
    const int entry = slot - 1;
    const Int16 kind = doc.ComponentImageState(entry, 1);
    const Int16 number = doc.ComponentImageState(entry, 2);
    // A drawing that could not be prepared (its template failed, or a kind
    // without a drawing) leaves its cell empty.
    if (PrepareComponentDrawing(drawing->DrawingModel, doc, kind, number, metric, sink) != 0) continue;

    const DrawingModelRec& m = drawing->DrawingModel;
    const int sheet = std::clamp<int>(m.DrawingHeader.SheetSize, 0, kSheetSizes);
    const double scale = m.DrawingHeader.Scale;
    const double w = scale * m.SheetSizes(sheet).Width;
    const double h = scale * m.SheetSizes(sheet).Height;
    ApplyPrintWindow(*drawing, scope.Device(), DrawingsPageWindow(w, h, aspect, DrawingsGridCell(slot)));
    scope.Device().Box(0, 0, w, h, PaletteColour(0));
    RenderModelForPrint(*drawing, scope.Target(), {.pen1_as_2 = true, .skip_pen8 = false});
  }
  if (!printer.EndDoc()) throw PrinterFailure("The printer reported a failure.");
}

}  // namespace

std::vector<std::string> DrawingsHeaderLines(const DrawingsHeader& h) {
  std::vector<std::string> lines;
  lines.push_back(" ");
  lines.push_back(std::string(32, ' ') + Upper(h.CompanyHeading));
  lines.push_back(std::string(31, ' ') + "Preliminary Drawings");
  std::string item = LabelLine("Item:", "Date:");
  // Each text stops short of the label after it and of the line's end.
  platform::PlaceTextBefore(item, h.Item, 7, 61);  // "Date:"
  platform::PlaceTextWithin(-1, item, h.Date, 67, kHeaderWidth);
  lines.push_back(item);
  std::string description = LabelLine("Description:", "Engineer:");
  platform::PlaceTextBefore(description, h.Description, 14, 61);  // "Engineer:"
  platform::PlaceTextWithin(-1, description, h.Engineer, 71, kHeaderWidth);
  lines.push_back(description);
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

PrintWindow DrawingsPageWindow(double sheet_width, double sheet_height, double cell_aspect, GridCell cell) {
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
  return page;
}

int PrintPreliminaryDrawings(const jetui::JetDocument& doc, const platform::PageOpener& printer,
                             const DrawingsHeader& header, platform::MessageSink& sink) {
  const int last = doc.LastComponentIndex;
  if (last < 0) return 0;
  const int entries = std::min(last + 1, jetui::kStripPlaces);
  int jobs = 0;
  for (int first = 1; first <= entries; first += kCellsPerPage) {
    platform::PageDevice* page = printer();
    if (!page || !page->Ok()) throw PrinterFailure("The printer could not be opened.");
    PrintDrawingsJob(*page, doc, header, first, std::min(entries, first + kCellsPerPage - 1), sink);
    ++jobs;
  }
  return jobs;
}

}  // namespace drawing
