/*
 * Fills the design input window's two vapor pick-lists from the property data bases and reads back
 * the vapor ID of the row the user is on. Both fill functions clear the texts, size the grid to a
 * header row plus one row per vapor, write the headers, then fill rows 1 to the count. They end by
 * setting column shares and putting the current cell at the top-left.
 */
#include "jetwin/vapor_grids.h"

#include "platform/numbers.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "platform/formatting.h"

namespace jetwin {

namespace {

// Numbers as short general text, so an ID cell reads "57", not "57.000000".
QString Plain(double v) { return QString::fromStdString(platform::GeneralTextTrim(v)); }

}  // namespace

void FillPsatGrid(CellGrid& grid) {
  using namespace properties;
  // One row per vapor the data base holds, however many that is.
  grid.ClearTexts();
  // Row 0 holds the headers, so vapor k lands in grid row k.
  grid.SetRows(PsatCount + 1);
  const char* headers[] = {"ID#", "Name", "Formula", "MW"};
  for (int c = 0; c < 4; ++c) grid.SetTextMatrix(0, c, headers[c]);
  for (int k = 1; k <= PsatCount; ++k) {
    grid.SetTextMatrix(k, 0, Plain(PsatID(k)));
    grid.SetTextMatrix(k, 1, QString::fromStdString(PsatName(k)));
    grid.SetTextMatrix(k, 2, QString::fromStdString(PsatFormula(k)));
    grid.SetTextMatrix(k, 3, QString::fromStdString(platform::FormatFixed(PsatData(k, kPsatMW), 0.2)));
  }
  // The shares add up to 1.00 of the grid's width.
  grid.SetColumnShares({0.09, 0.54, 0.19, 0.18});
  grid.SetCurrentCell(0, 0);
}

void FillUDVGrid(CellGrid& grid) {
  using namespace properties;
  grid.ClearTexts();
  // Two rows keep the grid's empty layout of a header and one blank line.
  if (UDVCount < 1) {
    grid.SetRows(2);
    grid.SetCurrentCell(0, 0);
    return;
  }
  grid.SetRows(UDVCount + 1);
  const char* headers[] = {"ID#", "Name", "MW"};
  for (int c = 0; c < 3; ++c) grid.SetTextMatrix(0, c, headers[c]);
  for (int k = 1; k <= UDVCount; ++k) {
    grid.SetTextMatrix(k, 0, Plain(UDVData(k, kUDVId)));
    grid.SetTextMatrix(k, 1, QString::fromStdString(UDVName(k)));
    grid.SetTextMatrix(k, 2, Plain(UDVData(k, kUDVMW)));
  }
  grid.SetColumnShares({0.09, 0.72, 0.19});
  grid.SetCurrentCell(0, 0);
}

std::string CurrentRowID(CellGrid& grid) {
  // Moving to column 0 of the same row keeps the row, so a click on any cell picks that row's ID.
  grid.SetCurrentCell(grid.Row(), 0);
  const double id = platform::LeadingNumber(grid.TextMatrix(grid.Row(), 0).toStdString());
  return platform::GeneralTextTrim(id);
}

}  // namespace jetwin
