#include "drawing/preliminary_drawings.h"

#include <algorithm>
#include <limits>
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
constexpr int kCellsPerSheet = 6;

// A header line of 80 columns: the label from column 1 and the second label
// at column 61.
std::string LabelLine(const std::string& left, const std::string& right) {
  std::string line(kHeaderWidth, ' ');
  platform::PutText(line, left, 1);
  platform::PutText(line, right, 61);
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

// Where a sheet stands in its cell: the y of its top and bottom, twips from
// the top of the page.
struct SheetPlace {
  double top = 0, bottom = 0;
};
SheetPlace PlaceInCell(const platform::PageDevice& printer, SheetExtent sheet, GridCell cell) {
  const PrintWindow win = DrawingsPageWindow(sheet.w, sheet.h, CellAspect(printer), cell);
  const double page = printer.PageHeightTwips();
  return {(win.y1 - sheet.h) / (win.y1 - win.y0) * page, win.y1 / (win.y1 - win.y0) * page};
}

// The grid's rows: slots 1 and 2, 3 and 4, 5 and 6 on the first sheet, and
// slot 7 the top row of a second; row k holds slots 2k + 1 and 2k + 2.
constexpr int kSlotsPerRow = 2;
int RowOf(int slot) { return (slot - 1) / kSlotsPerRow; }

// The page of the drawings of strip entries 1 to `last_slot`: the header's
// lines, and under them the grid of drawings at its size, row by row. A row
// stands in its cells, or lower where the header's lines reach it, and goes
// on to the next page under the repeated header where it does not fit; the
// second sheet's row follows the first's, in its top cells on the next page.
void DrawDrawingsPage(platform::PageDevice& printer, const jetui::JetDocument& doc, const DrawingsHeader& header,
                      int last_slot, platform::MessageSink& sink) {
  DrawingPrintScope scope(printer);
  printer.SetDrawWidth(3);
  printer.SetOrientation(1);
  printer.ScaleTwips();
  printer.SetFont("Courier New", 12, false);

  const Int16 metric = doc.JetInput.OptionUnits == 1 ? 1 : 0;
  // Each slot's drawing, prepared once for the printout (the ones the
  // results window shows stay as they are); what its reader said is told
  // when its row is drawn. A drawing that could not be prepared (its
  // template failed, or a kind without a drawing) leaves its cell empty.
  struct Prepared {
    std::unique_ptr<Drawing> drawing;
    platform::RecordingSink told;
  };
  std::vector<Prepared> slots(static_cast<std::size_t>(last_slot));
  for (int slot = 1; slot <= last_slot; ++slot) {
    Prepared& p = slots[static_cast<std::size_t>(slot - 1)];
    const int entry = slot - 1;
    auto drawing = std::make_unique<Drawing>();
    if (PrepareComponentDrawing(drawing->DrawingModel, doc, doc.ComponentImageState(entry, 1),
                                doc.ComponentImageState(entry, 2), metric, p.told) == 0)
      p.drawing = std::move(drawing);
  }
  // Each row's room: from the top of its highest sheet to the bottom of its
  // lowest, in its own cells, and the top it has in the top cells of a page
  // (where it stands when it starts a following page). A row without a
  // drawing takes no room, under the row before it.
  struct Room {
    double top = std::numeric_limits<double>::infinity(), bottom = -std::numeric_limits<double>::infinity();
    double top_following = std::numeric_limits<double>::infinity();
  };
  std::vector<Room> rows(static_cast<std::size_t>(RowOf(last_slot) + 1));
  for (int slot = 1; slot <= last_slot; ++slot) {
    const Prepared& p = slots[static_cast<std::size_t>(slot - 1)];
    if (!p.drawing) continue;
    const SheetExtent sheet = SheetOf(p.drawing->DrawingModel);
    const GridCell cell = DrawingsGridCell(slot);
    const SheetPlace own = PlaceInCell(printer, sheet, cell);
    Room& r = rows[static_cast<std::size_t>(RowOf(slot))];
    r.top = std::min(r.top, own.top);
    r.bottom = std::max(r.bottom, own.bottom);
    r.top_following = std::min(r.top_following, PlaceInCell(printer, sheet, {cell.col, 3}).top);
  }
  for (std::size_t k = 0; k < rows.size(); ++k)
    if (rows[k].top > rows[k].bottom) rows[k] = {k ? rows[k - 1].bottom : 0, k ? rows[k - 1].bottom : 0, 0};
  // The rows as the planner places them; the second sheet's row starts a
  // page of its own, in its top cells.
  std::vector<platform::PlanRow> plan_rows;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const bool second_sheet = k * kSlotsPerRow >= kCellsPerSheet;
    plan_rows.push_back({second_sheet ? rows[k].top_following : rows[k].top, rows[k].bottom - rows[k].top,
                         rows[k].top_following, second_sheet});
  }
  const double page_height = printer.PageHeightTwips();
  platform::TemplatePage page = DrawingsHeaderPage(header);
  page.figure.rows = plan_rows;
  page.figure.gap = printer.TextHeight() / 4;
  page.figure.draw = [&](platform::PageDevice&, std::size_t k, double top) {
    // The row's drawings lower on the page by as much as the row stands
    // below its cells.
    const double down = top - rows[k].top;
    for (int slot = static_cast<int>(k) * kSlotsPerRow + 1; slot <= std::min(last_slot, static_cast<int>(k + 1) * kSlotsPerRow);
         ++slot) {
      Prepared& p = slots[static_cast<std::size_t>(slot - 1)];
      for (const auto& m : p.told.messages) sink.Show(m.text, m.buttons, m.caption);
      for (int b = 0; b < p.told.beeps; ++b) sink.Beep();
      if (!p.drawing) continue;
      Drawing& drawing = *p.drawing;
      const SheetExtent sheet = SheetOf(drawing.DrawingModel);
      PrintWindow win = DrawingsPageWindow(sheet.w, sheet.h, CellAspect(printer), DrawingsGridCell(slot));
      if (down != 0) {
        const double up = down / page_height * (win.y1 - win.y0);
        win.y0 += up;
        win.y1 += up;
      }
      ApplyPrintWindow(drawing, scope.Device(), win);
      scope.Device().Box(0, 0, sheet.w, sheet.h, PaletteColour(0));
      RenderModelForPrint(drawing, scope.Target(), {.pen1_as_2 = true, .skip_pen8 = false});
    }
    // The page's lines go on in twips.
    printer.ScaleTwips();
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
    const std::size_t n = page.Add(line);
    page.Set(n, lines);
    return n;
  };
  const std::string item_line = LabelLine("Item:", "Date:");
  const platform::LineField item_field = {h.Item, 7, 61 - 2 - 7};
  const std::size_t item = fields(item_line, {item_field, {h.Date, 67, kHeaderWidth - 66}});
  const std::size_t description = fields(LabelLine("Description:", "Engineer:"),
                                         {{h.Description, 14, 61 - 2 - 14}, {h.Engineer, 71, kHeaderWidth - 70}});
  // A following page repeats the whole header, or where that is long, the
  // blank line, the company line, the title and the item line: every page
  // names the job.
  page.Heading(description, title);
  page.Job(item, platform::FieldLines(item_line, item_field));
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

bool HasDrawings(const jetui::JetDocument& doc) { return DrawingsEntries(doc) > 0; }

void DrawDrawings(platform::PageDevice& page, const jetui::JetDocument& doc, const DrawingsHeader& header,
                  platform::MessageSink& sink) {
  if (HasDrawings(doc)) DrawDrawingsPage(page, doc, header, DrawingsEntries(doc), sink);
}

}  // namespace drawing
