#pragma once
// The printed preliminary drawings of a designed system: a short header and
// the drawing of every entry of the results window's component strip, each
// scaled into its cell of a grid of two columns and three rows on a portrait
// page. A seventh entry follows in the top left cell of a second page, in
// the same print job.
#include <string>
#include <vector>

#include "drawing/print_drawing.h"
#include "platform/message_sink.h"
#include "platform/printout.h"
#include "platform/template_page.h"

namespace platform {
class PageDevice;
}
namespace jetui {
class JetDocument;
}

namespace drawing {

// The header's texts.
struct DrawingsHeader {
  std::string CompanyHeading;  // printed in capitals
  std::string Item, Description, Engineer;
  std::string Date;  // "MMM DD, YYYY"
};

// The header lines: a blank line, the company heading in capitals behind 32
// blanks, "Preliminary Drawings" behind 31 blanks, then the item and date
// line and the description and engineer line, 80 columns each (item from
// column 7, date from 67, description from 14, engineer from 71). A text
// stops two blanks short of the label after it, or at column 80; what is
// longer goes on in lines inserted below its own, in its column, so that the
// header has five lines or more.
std::vector<std::string> DrawingsHeaderLines(const DrawingsHeader& h);
// The header as the page model sets it, at the lines' natural height: a
// following page repeats it whole where it takes at most a third of the
// page, else its first lines to the item line (the blank line, the company
// heading, the title and the item).
platform::TemplatePage DrawingsHeaderPage(const DrawingsHeader& h);

// Strip slot k (1 to 7): its column (1 left, 2 right) and row (3 the top
// band of the page, 1 the bottom band).
struct GridCell {
  int col = 1, row = 3;
};
GridCell DrawingsGridCell(int slot);

// The page window of a sheet of `sheet_width` x `sheet_height` drawing
// units placed in its cell: the sheet grown about its centre to the cell's
// aspect (cell_aspect = cell width / cell height), the page two such
// windows wide and three high, and the window lowered on the page by a
// tenth of a cell height per row above the bottom one.
PrintWindow DrawingsPageWindow(double sheet_width, double sheet_height, double cell_aspect, GridCell cell);

// Whether the document's component strip has drawings to print.
bool HasDrawings(const jetui::JetDocument& doc);
// Draws the drawings of the document's component strip on `page` under
// `header`, one print job: the header lines and the drawing of each strip
// entry, prepared by the component preparers with the design input's units,
// each in its cell of the grid at its size. The page planner places the
// grid's rows (entries 1 and 2, 3 and 4, 5 and 6, and a seventh in the top
// row of a second sheet): a row stands in its cells, or lower under the
// header's last line, and a row that does not fit goes on to the next page
// under the repeated header, whole. A cell whose drawing could not be
// prepared stays empty (its template's reader tells `sink` why). The
// drawings are prepared in a drawing of the printout's own (the program's
// drawing is not touched) and the printer's scale is put back when it
// returns; the printout ends the job.
void DrawDrawings(platform::PageDevice& page, const jetui::JetDocument& doc, const DrawingsHeader& header,
                  platform::MessageSink& sink);
// The header the drawings print: the company heading of the context's
// installation texts, the document's item, description and engineer, and
// the context's date.
DrawingsHeader CurrentDrawingsHeader(const jetui::JetDocument& doc, const platform::PrintContext& context);

}  // namespace drawing
