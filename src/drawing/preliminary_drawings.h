#pragma once
// The printed preliminary drawings of a designed system: a short header and
// the drawing of every entry of the results window's component strip, each
// scaled into its cell of a grid of two columns and three rows on a portrait
// page. A seventh entry prints alone, top left, as a second print job with
// the same header.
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
// following page repeats its first three lines (the blank line, the company
// heading and the title).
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

// The print jobs of the drawings of the document's component strip: strip
// entries 1 to 6 on the first, a seventh alone on a second; none while the
// strip is empty.
int DrawingsJobs(const jetui::JetDocument& doc);
// Draws print job `job` (1 or 2) of the drawings on `page` under `header`:
// the header lines and the drawing of each of the job's strip entries,
// prepared by the component preparers with the design input's units, each in
// its cell at its size. A header too long to end above the top row's sheets
// goes on to a following page, and the drawings stand under its last lines or
// on a page of their own under the company line and the title. A cell whose drawing could not be prepared stays empty (its
// template's reader tells `sink` why). The drawings are prepared in a
// drawing of the printout's own (the program's drawing is not touched) and
// the printer's scale is put back when it returns; the printout ends the
// job.
void DrawDrawingsJob(platform::PageDevice& page, const jetui::JetDocument& doc, const DrawingsHeader& header, int job,
                     platform::MessageSink& sink);
// The header the drawings print: the company heading of the context's
// installation texts, the document's item, description and engineer, and
// the context's date.
DrawingsHeader CurrentDrawingsHeader(const jetui::JetDocument& doc, const platform::PrintContext& context);

}  // namespace drawing
