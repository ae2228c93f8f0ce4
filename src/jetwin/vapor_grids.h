#pragma once
// The vapor look-ups of the design input window on the shared cell grid.
#include <string>

#include "shell/cell_grid.h"

namespace jetwin {

using shell::CellGrid;
using shell::SearchGrid;
using shell::SearchResult;

// Fills the built-in vapor grid: one header row ("ID#", "Name", "Formula",
// "MW") and one row per vapor of the data base; current cell row 0, column 0.
void FillPsatGrid(CellGrid& grid);
// Fills the user-defined vapor grid ("ID#", "Name", "MW") from the
// user-defined vapors. With none it goes back to its empty layout (two rows
// without texts). Current cell row 0, column 0.
void FillUDVGrid(CellGrid& grid);

// The vapor ID of the grid's current row as the Vapor ID boxes take it (a
// plain number: "57", "-3"); "0" when the row's ID cell holds no number.
std::string CurrentRowID(CellGrid& grid);

}  // namespace jetwin
