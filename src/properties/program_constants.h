#pragma once
// The constant tables the design engine and the printouts read: stage
// letters, tube materials and their wall conductivities, BWG wall
// thicknesses, standard pipe sizes and the dimension and curve tables of the
// design engine. Filled once at start-up by SetProgramConstants and constant
// afterwards. All tables are 1-based and addressed (row, column).
#include <functional>
#include <string>

#include "platform/array1.h"

namespace properties {

// Stage designations by stage number: 1 "C" (the last stage before the
// discharge), 2 "B", 3 "A", 4 "AA", 5 "AAA".
extern platform::Vec1<std::string, 5> StageLetter;

// Tube materials by material code 1..36: names padded with blanks to 16
// characters (35 and 36 are blank) and the wall conductivity in Btu/h ft F.
inline constexpr int kTubeMaterials = 36;
inline constexpr int kTubeMaterialWidth = 16;
extern platform::Vec1<std::string, kTubeMaterials> TubeMaterial;
extern platform::Vec1<float, kTubeMaterials> TubeMaterialK;

// Tube wall thickness (in) by index = BWG - 6, for BWG 7..24.
extern platform::Vec1<float, 18> BWGThickness;

// Standard pipes: column 1 nominal size, 2 wall thickness, 3 inside
// diameter, all in inches; nominal size and inside diameter ascend.
extern platform::Mat1<float, 20, 3> PipeTable;

// The design engine's dimension and curve tables. The reading routines give
// the look-ups; the columns are described where each table is filled.
extern platform::Mat1<float, 39, 12> BaroDimTable;
extern platform::Mat1<float, 28, 2> BaroWaterCapTable;
extern platform::Mat1<float, 27, 5> BaroVaporCapTable;
extern platform::Mat1<float, 24, 2> BaroOutletVelTable;
extern platform::Mat1<float, 18, 2> BaroOutletVelTable18;
extern platform::Mat1<float, 14, 2> VaporNozzleVelTable;
extern platform::Mat1<float, 12, 2> ShellClearanceTable;
extern platform::Mat1<float, 11, 3> PassLaneTable;
extern platform::Mat1<float, 8, 3> PassLaneTable6;
extern platform::Mat1<float, 28, 2> MWRatioCurve;
extern platform::Mat1<float, 32, 2> EjectorSizeTable;
extern platform::Mat1<float, 32, 2> NozzleCorrTable;
extern platform::Mat1<float, 32, 4> ConnectionSizeTable;
extern platform::Mat1<float, 14, 3> VelocityHeadTable;

// Fills every table, in this order: StageLetter; PipeTable (SetPipeTable);
// the liquid ring pump catalogue; TubeMaterial and TubeMaterialK;
// BWGThickness; the design engine's tables.
//
// The pump catalogue belongs to the design engine, which builds on this
// library, so its reader is handed in by the start-up (it reads VPX.DTA and
// returns false after its own message when it cannot). When it fails,
// SetProgramConstants returns false at once, before the remaining tables are
// filled, and the caller ends the program. An empty reader is skipped.
bool SetProgramConstants(const std::function<bool()>& ReadVPX = {});

// Fills PipeTable.
void SetPipeTable();

}  // namespace properties
