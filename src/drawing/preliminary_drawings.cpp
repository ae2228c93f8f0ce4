#include "drawing/preliminary_drawings.h"

#include <algorithm>
#include <memory>

#include "drawing/component_drawings.h"
#include "drawing/drawing_model.h"
#include "drawing/render.h"
#include "jetui/component_strip.h"
#include "jetui/jet_input.h"
#include "platform/numbers.h"
#include "platform/page_device.h"
#include "platform/template_page.h"
#include "platform/formatting.h"

namespace drawing {

namespace {

constexpr int kHeaderWidth = 80;
constexpr int kCellsPerPage = 6;

// A header line of 80 columns: the label from column 1 and the second label
// at column 61.
std::string LabelLine(const std::string& left, const std::string& right) {
  std::string line(kHeaderWidth, ' ');
  line.replace(0, left.size(), left);
  line.replace(60, right.size(), right);
  return line;
}

}  // namespace

DrawingsHeader CurrentDrawingsHeader(const jetui::JetDocument& doc, const platform::PrintContext& context) {
  DrawingsHeader h;
  h.CompanyHeading = context.installation.CompanyHeading;
  h.Item = doc.JetInput.txtHeadingInput(0);
  h.Description = doc.JetInput.txtHeadingInput(1);
  h.Engineer = doc.JetInput.txtHeadingInput(2);
  h.Date = context.date;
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

// The aspect of a cell of the grid of two columns and three rows.
double CellAspect(const platform::PageDevice& printer) {
  return (printer.PageWidthTwips() / 2) / (printer.PageHeightTwips() / 3);
}

// The top of a sheet in its cell, in twips from the top of the page.
double SheetTop(const platform::PageDevice& printer, SheetExtent sheet, GridCell cell) {
  const PrintWindow win = DrawingsPageWindow(sheet.w, sheet.h, CellAspect(printer), cell);
  return (win.y1 - sheet.h) / (win.y1 - win.y0) * printer.PageHeightTwips();
}

// The page of the given strip entries (slots first_slot onward): the
// header's lines, and under them the grid of drawings at its size. The
// header's lines end a quarter of a line above the top row's sheets, as much
// closer as a one-page header needs; a header longer than that goes on to
// following pages, each with the company line and the title, and the grid
// stands on the last of them, or on a page of its own.
void DrawDrawingsPage(platform::PageDevice& printer, const jetui::JetDocument& doc, const DrawingsHeader& header,
                      int first_slot, int last_slot, platform::MessageSink& sink) {
  DrawingPrintScope scope(printer);
  printer.SetDrawWidth(3);
  printer.SetOrientation(1);
  printer.ScaleTwips();
  printer.SetFont("Courier New", 12, false);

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
  // Where the header's lines must end: above the top row's sheets (whose
  // reader tells what failed when the slot is drawn).
  double lines_end = printer.PageHeightTwips();
  {
    platform::RecordingSink quiet;
    for (int slot = first_slot; slot <= last_slot; ++slot)
      if (DrawingsGridCell(slot).row == 3 && prepare(slot, quiet))
        lines_end = std::min(lines_end, SheetTop(printer, SheetOf(drawing->DrawingModel), DrawingsGridCell(slot)) -
                                            printer.TextHeight() / 4);
  }
  platform::TemplatePage page = DrawingsHeaderPage(header);
  page.figure.lines_end = lines_end;
  page.figure.draw = [&](platform::PageDevice&, const platform::PagedLayout&) {
    for (int slot = first_slot; slot <= last_slot; ++slot) {
      if (!prepare(slot, sink)) continue;
      const SheetExtent sheet = SheetOf(drawing->DrawingModel);
      ApplyPrintWindow(*drawing, scope.Device(),
                       DrawingsPageWindow(sheet.w, sheet.h, CellAspect(printer), DrawingsGridCell(slot)));
      scope.Device().Box(0, 0, sheet.w, sheet.h, PaletteColour(0));
      RenderModelForPrint(*drawing, scope.Target(), {.pen1_as_2 = true, .skip_pen8 = false});
    }
  };
  platform::PrintPage(printer, page);
}

// The strip entries the document prints (at most its places).
int DrawingsEntries(const jetui::JetDocument& doc) {
  return std::clamp(doc.LastComponentIndex + 1, 0, jetui::kStripPlaces);
}

}  // namespace

platform::TemplatePage DrawingsHeaderPage(const DrawingsHeader& h) {
  platform::TemplatePage page;
  page.Add(" ");
  page.Add(std::string(32, ' ') + platform::Upper(h.CompanyHeading));
  const std::size_t title = page.Add(std::string(31, ' ') + "Preliminary Drawings");
  // Each text stops two blanks short of the label after it, or at the line's
  // end; what is longer goes on in lines below its own.
  auto fields = [&page](const std::string& line, const std::vector<platform::LineField>& texts) {
    std::vector<std::string> lines = {line};
    platform::PlaceLineFields(lines, 0, texts);
    page.Set(page.Add(line), lines);
  };
  fields(LabelLine("Item:", "Date:"), {{h.Item, 7, 61 - 2 - 7}, {h.Date, 67, kHeaderWidth - 66}});
  fields(LabelLine("Description:", "Engineer:"), {{h.Description, 14, 61 - 2 - 14}, {h.Engineer, 71, kHeaderWidth - 70}});
  // A following page repeats the blank line, the company line and the title.
  page.Heading(title, title);
  page.pitch = 1.0;
  return page;
}

std::vector<std::string> DrawingsHeaderLines(const DrawingsHeader& h) { return DrawingsHeaderPage(h).Lines(); }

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
