// The gas pressure loss calculation: whole reports compared line by line
// (numbers checked against a separate implementation of the method), the
// failures with their messages, the printed report that carries them, the
// HEI factor routines and an oracle that integrates dP/dL = c/P exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <initializer_list>
#include <string>
#include <vector>

#include "../common/page_checks.h"
#include "../common/recorded_prints.h"
#include "calculators/dp_print.h"
#include "calculators/pressure_loss.h"
#include "platform/files.h"
#include "platform/formatting.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "platform/printout.h"
#include "platform/installation_texts.h"

namespace calculators {
namespace {

// Builds a case from box texts given in order: the first string goes to box 1, the second to box
// 2, and so on. An empty string sets its box to an empty text, and boxes past the end of the list
// are not touched. For example, {"1000", "70", "0", "", "50", "6"} fills boxes 1 to 6 and leaves
// the straight length and every fitting box as DpCase holds them by default.
DpCase Case(int method, bool standard, std::initializer_list<const char*> boxes) {
  DpCase c;
  c.method = method;
  c.standard_units = standard;
  // Box numbers start at 1, so the post-increment below writes the first text to txtEV(1).
  int i = 1;
  for (const char* b : boxes) c.txtEV(i++) = b;
  return c;
}

// One row of the report table. status is what Calculate_DP must return. messages must match both
// the texts shown through the sink and DpResult::messages, in order. report holds the expected
// lines, which are joined with CR LF before comparing.
struct ReportCase {
  const char* name;
  DpCase input;
  DpStatus status;
  std::vector<std::string> messages;
  std::vector<std::string> report;  // lines without their CR LF
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

// Appends CR LF after every line, the last included, so a joined report ends with "\r\n". An empty
// vector yields an empty string, which is what refused cases expect.
std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

const std::vector<ReportCase>& ReportCases() {
  static const std::vector<ReportCase> cases = {
    {"NoPipeNoFittings", Case(kMethodHEI, true, {"1000", "70", "0", "", "50", "6"}), DpStatus::kOk, {},
         {"     Flow (pph).............................      1000",
          "     Temperature (deg.F)....................     70.00",
          "     Fluid: 0 = Air,  1 = Steam.............       0.0",
          "     Initial Pressure (mmHgA)...............     50.00",
          "     Pipe I.D. (in.)........................     6.000",
          "     Velocity (fps).........................     286.7",
          "",
          "",
          "     Total calculated pressure drop:    0.0000 mmHg"}},
    {"SwingCheckAt6625TakesLD100", Case(kMethodHEI, true, {"1000", "70", "0", "", "50", "6.625", "10", "", "", "", "", "", "", "1"}), DpStatus::kOk, {},
         {"     Flow (pph).............................      1000",
          "     Temperature (deg.F)....................     70.00",
          "     Fluid: 0 = Air,  1 = Steam.............       0.0",
          "     Initial Pressure (mmHgA)...............     50.00",
          "     Pipe I.D. (in.)........................     6.625",
          "     Velocity (fps).........................     235.2",
          "",
          "                    Description                Quantity   Equiv. lg (ft)",
          "     Length of Straight Pipe (ft.)..........               10.00",
          "     # of Swing Check Valves.......(L/D=  *)         1     55.21",
          "",
          "     Total equivalent pipe length (ft)                     65.21",
          "",
          "",
          "     Total calculated pressure drop:    4.8239 mmHg"}},
    {"SwingCheckAt6626TakesLD50", Case(kMethodHEI, true, {"1000", "70", "0", "", "50", "6.626", "10", "", "", "", "", "", "", "1"}), DpStatus::kOk, {},
         {"     Flow (pph).............................      1000",
          "     Temperature (deg.F)....................     70.00",
          "     Fluid: 0 = Air,  1 = Steam.............       0.0",
          "     Initial Pressure (mmHgA)...............     50.00",
          "     Pipe I.D. (in.)........................     6.626",
          "     Velocity (fps).........................     235.1",
          "",
          "                    Description                Quantity   Equiv. lg (ft)",
          "     Length of Straight Pipe (ft.)..........               10.00",
          "     # of Swing Check Valves.......(L/D=  *)         1     27.61",
          "",
          "     Total equivalent pipe length (ft)                     37.61",
          "",
          "",
          "     Total calculated pressure drop:    2.7131 mmHg"}},
    {"MetricSwingCheckAt168275mmTakesLD100", Case(kMethodHEI, false, {"453.6", "21.1", "0", "", "50", "168.275", "3", "", "", "", "", "", "", "1"}), DpStatus::kOk, {},
         {"     Flow (kg/hr)...........................     453.6",
          "     Temperature (deg.C)....................     21.10",
          "     Fluid: 0 = Air,  1 = Steam.............       0.0",
          "     Initial Pressure (mmHgA)...............     50.00",
          "     Pipe I.D. (mm).........................     168.3",
          "     Velocity (m/s).........................     71.68",
          "",
          "                    Description                Quantity   Equiv. lg (m)",
          "     Length of Straight Pipe (m)............               3.000",
          "     # of Swing Check Valves.......(L/D=  *)         1     16.83",
          "",
          "     Total equivalent pipe length (m)                      19.83",
          "",
          "",
          "     Total calculated pressure drop:    4.8118 mmHg"}},
    {"MetricSwingCheckAt1683mmTakesLD50", Case(kMethodHEI, false, {"453.6", "21.1", "0", "", "50", "168.3", "3", "", "", "", "", "", "", "1"}), DpStatus::kOk, {},
         {"     Flow (kg/hr)...........................     453.6",
          "     Temperature (deg.C)....................     21.10",
          "     Fluid: 0 = Air,  1 = Steam.............       0.0",
          "     Initial Pressure (mmHgA)...............     50.00",
          "     Pipe I.D. (mm).........................     168.3",
          "     Velocity (m/s).........................     71.66",
          "",
          "                    Description                Quantity   Equiv. lg (m)",
          "     Length of Straight Pipe (m)............               3.000",
          "     # of Swing Check Valves.......(L/D=  *)         1     8.415",
          "",
          "     Total equivalent pipe length (m)                      11.42",
          "",
          "",
          "     Total calculated pressure drop:    2.7017 mmHg"}},
    {"MetricLengthsAndVelocity", Case(kMethodHEI, false, {"453.6", "21.1", "0", "", "50", "150", "30", "2", "4"}), DpStatus::kOk, {},
         {"     Flow (kg/hr)...........................     453.6",
          "     Temperature (deg.C)....................     21.10",
          "     Fluid: 0 = Air,  1 = Steam.............       0.0",
          "     Initial Pressure (mmHgA)...............     50.00",
          "     Pipe I.D. (mm).........................     150.0",
          "     Velocity (m/s).........................     90.21",
          "",
          "                    Description                Quantity   Equiv. lg (m)",
          "     Length of Straight Pipe (m)............               30.00",
          "     # of Gate Valves full open....(L/D=  8)         2     2.400",
          "     # of 90 deg Elbows (CAST).....(L/D= 30)         4     18.00",
          "",
          "     Total equivalent pipe length (m)                      50.40",
          "",
          "",
          "     Total calculated pressure drop:   28.6181 mmHg"}},
    {"HeiSteam", Case(kMethodHEI, true, {"1000", "212", "1", "", "100", "6", "50", "", "2"}), DpStatus::kOk, {},
         {"     Flow (pph).............................      1000",
          "     Temperature (deg.F)....................     212.0",
          "     Fluid: 0 = Air,  1 = Steam.............     1.000",
          "     Initial Pressure (mmHgA)...............     100.0",
          "     Pipe I.D. (in.)........................     6.000",
          "     Velocity (fps).........................     292.9",
          "",
          "                    Description                Quantity   Equiv. lg (ft)",
          "     Length of Straight Pipe (ft.)..........               50.00",
          "     # of 90 deg Elbows (CAST).....(L/D= 30)         2     30.00",
          "",
          "     Total equivalent pipe length (ft)                     80.00",
          "",
          "",
          "     Total calculated pressure drop:    8.6893 mmHg"}},
    {"HeiAirCode0", Case(kMethodHEI, true, {"1000", "212", "0", "", "100", "6", "50", "", "2"}), DpStatus::kOk, {},
         {"     Flow (pph).............................      1000",
          "     Temperature (deg.F)....................     212.0",
          "     Fluid: 0 = Air,  1 = Steam.............       0.0",
          "     Initial Pressure (mmHgA)...............     100.0",
          "     Pipe I.D. (in.)........................     6.000",
          "     Velocity (fps).........................     181.8",
          "",
          "                    Description                Quantity   Equiv. lg (ft)",
          "     Length of Straight Pipe (ft.)..........               50.00",
          "     # of 90 deg Elbows (CAST).....(L/D= 30)         2     30.00",
          "",
          "     Total equivalent pipe length (ft)                     80.00",
          "",
          "",
          "     Total calculated pressure drop:    6.1601 mmHg"}},
    {"HeiAirCode2", Case(kMethodHEI, true, {"1000", "212", "2", "", "100", "6", "50", "", "2"}), DpStatus::kOk, {},
         {"     Flow (pph).............................      1000",
          "     Temperature (deg.F)....................     212.0",
          "     Fluid: 0 = Air,  1 = Steam.............     2.000",
          "     Initial Pressure (mmHgA)...............     100.0",
          "     Pipe I.D. (in.)........................     6.000",
          "     Velocity (fps).........................     181.8",
          "",
          "                    Description                Quantity   Equiv. lg (ft)",
          "     Length of Straight Pipe (ft.)..........               50.00",
          "     # of 90 deg Elbows (CAST).....(L/D= 30)         2     30.00",
          "",
          "     Total equivalent pipe length (ft)                     80.00",
          "",
          "",
          "     Total calculated pressure drop:    6.1601 mmHg"}},
    {"HeiAirCodeHalf", Case(kMethodHEI, true, {"1000", "212", "0.5", "", "100", "6", "50", "", "2"}), DpStatus::kOk, {},
         {"     Flow (pph).............................      1000",
          "     Temperature (deg.F)....................     212.0",
          "     Fluid: 0 = Air,  1 = Steam.............    0.5000",
          "     Initial Pressure (mmHgA)...............     100.0",
          "     Pipe I.D. (in.)........................     6.000",
          "     Velocity (fps).........................     181.8",
          "",
          "                    Description                Quantity   Equiv. lg (ft)",
          "     Length of Straight Pipe (ft.)..........               50.00",
          "     # of 90 deg Elbows (CAST).....(L/D= 30)         2     30.00",
          "",
          "     Total equivalent pipe length (ft)                     80.00",
          "",
          "",
          "     Total calculated pressure drop:    6.1601 mmHg"}},
    {"EveryFittingRow", Case(kMethodHEI, true, {"2000", "150", "0", "", "300", "8", "25", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}), DpStatus::kOk, {},
         {"     Flow (pph).............................      2000",
          "     Temperature (deg.F)....................     150.0",
          "     Fluid: 0 = Air,  1 = Steam.............       0.0",
          "     Initial Pressure (mmHgA)...............     300.0",
          "     Pipe I.D. (in.)........................     8.000",
          "     Velocity (fps).........................     61.88",
          "",
          "                    Description                Quantity   Equiv. lg (ft)",
          "     Length of Straight Pipe (ft.)..........               25.00",
          "     # of Gate Valves full open....(L/D=  8)         1     5.333",
          "     # of 90 deg Elbows (CAST).....(L/D= 30)         2     40.00",
          "     # of 45 deg Elbows (CAST).....(L/D= 16)         3     32.00",
          "     # of Std Tees thru flow.......(L/D= 20)         4     53.33",
          "     # of Std Tees branch flow.....(L/D= 60)         5     200.0",
          "     # of Close Return Bends.......(L/D= 50)         6     200.0",
          "     # of Swing Check Valves.......(L/D=  *)         7     233.3",
          "     # of Angle Valves.............(L/D=150)         8     800.0",
          "     # of Globe Valves.............(L/D=340)         9      2040",
          "     # of 90 deg Wld Elbows r/d=1.0(L/D= 20)        10     133.3",
          "     # of 90 deg Wld Elbows r/d=1.5(L/D= 16)        11     117.3",
          "     # of 90 deg Wld Elbows r/d=2.0(L/D= 12)        12     96.00",
          "",
          "     Total equivalent pipe length (ft)                      3976",
          "",
          "",
          "     Total calculated pressure drop:   91.5085 mmHg"}},
    {"HeiAt1000FTakesRow17", Case(kMethodHEI, true, {"1000", "1000", "0", "", "100", "6", "50"}), DpStatus::kOk, {},
         {"     Flow (pph).............................      1000",
          "     Temperature (deg.F)....................      1000",
          "     Fluid: 0 = Air,  1 = Steam.............       0.0",
          "     Initial Pressure (mmHgA)...............     100.0",
          "     Pipe I.D. (in.)........................     6.000",
          "     Velocity (fps).........................     395.1",
          "",
          "                    Description                Quantity   Equiv. lg (ft)",
          "     Length of Straight Pipe (ft.)..........               50.00",
          "",
          "     Total equivalent pipe length (ft)                     50.00",
          "",
          "",
          "     Total calculated pressure drop:    9.8570 mmHg"}},
    {"HeiSteamAt10FExtrapolatesRows1And2", Case(kMethodHEI, true, {"1000", "10", "1", "", "100", "6", "50"}), DpStatus::kOk, {},
         {"     Flow (pph).............................      1000",
          "     Temperature (deg.F)....................     10.00",
          "     Fluid: 0 = Air,  1 = Steam.............     1.000",
          "     Initial Pressure (mmHgA)...............     100.0",
          "     Pipe I.D. (in.)........................     6.000",
          "     Velocity (fps).........................     204.8",
          "",
          "                    Description                Quantity   Equiv. lg (ft)",
          "     Length of Straight Pipe (ft.)..........               50.00",
          "",
          "     Total equivalent pipe length (ft)                     50.00",
          "",
          "",
          "     Total calculated pressure drop:    3.5984 mmHg"}},
    {"VelocityAbove500", Case(kMethodHEI, true, {"5000", "70", "0", "", "5", "3", "500"}), DpStatus::kVelocityTooHigh, {kDpVelocityMessage},
         {"     Flow (pph).............................      5000",
          "     Temperature (deg.F)....................     70.00",
          "     Fluid: 0 = Air,  1 = Steam.............       0.0",
          "     Initial Pressure (mmHgA)...............     5.000",
          "     Pipe I.D. (in.)........................     3.000"}},
    {"NoSolutionWithin512", Case(kMethodHEI, true, {"1000", "70", "0", "", "5", "16", "2000"}), DpStatus::kNoSolution, {kDpNoSolutionMessage},
         {"     Flow (pph).............................      1000",
          "     Temperature (deg.F)....................     70.00",
          "     Fluid: 0 = Air,  1 = Steam.............       0.0",
          "     Initial Pressure (mmHgA)...............     5.000",
          "     Pipe I.D. (in.)........................     16.00",
          "     Velocity (fps).........................     403.2",
          "",
          "                    Description                Quantity   Equiv. lg (ft)",
          "     Length of Straight Pipe (ft.)..........                2000",
          "",
          "     Total equivalent pipe length (ft)                      2000"}},
    {"WdWarningAfterResult", Case(kMethodHEI, true, {"100", "70", "0", "", "50", "6", "20"}), DpStatus::kOk, {kDpWdWarning},
         {"     Flow (pph).............................     100.0",
          "     Temperature (deg.F)....................     70.00",
          "     Fluid: 0 = Air,  1 = Steam.............       0.0",
          "     Initial Pressure (mmHgA)...............     50.00",
          "     Pipe I.D. (in.)........................     6.000",
          "     Velocity (fps).........................     28.67",
          "",
          "                    Description                Quantity   Equiv. lg (ft)",
          "     Length of Straight Pipe (ft.)..........               20.00",
          "",
          "     Total equivalent pipe length (ft)                     20.00",
          "",
          "",
          "     Total calculated pressure drop:    0.0390 mmHg"}},
    {"PowerLaw", Case(kMethodPowerLaw, true, {"1000", "100", "29", "0.018", "50", "6", "100", "1", "2"}), DpStatus::kOk, {},
         {"     Flow (pph).............................      1000",
          "     Temperature (deg.F)....................     100.0",
          "     Molecular Weight.......................     29.00",
          "     Viscosity (cP).........................   0.01800",
          "     Initial Pressure (mmHgA)...............     50.00",
          "     Pipe I.D. (in.)........................     6.000",
          "     Velocity (fps).........................     303.0",
          "",
          "                    Description                Quantity   Equiv. lg (ft)",
          "     Length of Straight Pipe (ft.)..........               100.0",
          "     # of Gate Valves full open....(L/D=  8)         1     4.000",
          "     # of 90 deg Elbows (CAST).....(L/D= 30)         2     30.00",
          "",
          "     Total equivalent pipe length (ft)                     134.0",
          "",
          "",
          "     Total calculated pressure drop:   20.0420 mmHg"}},
    {"PowerLawMetric", Case(kMethodPowerLaw, false, {"450", "40", "18", "0.012", "75", "200", "40", "", "", "", "1"}), DpStatus::kOk, {},
         {"     Flow (kg/hr)...........................     450.0",
          "     Temperature (deg.C)....................     40.00",
          "     Molecular Weight.......................     18.00",
          "     Viscosity (cP).........................   0.01200",
          "     Initial Pressure (mmHgA)...............     75.00",
          "     Pipe I.D. (mm).........................     200.0",
          "     Velocity (m/s).........................     57.54",
          "",
          "                    Description                Quantity   Equiv. lg (m)",
          "     Length of Straight Pipe (m)............               40.00",
          "     # of Std Tees thru flow.......(L/D= 20)         1     4.000",
          "",
          "     Total equivalent pipe length (m)                      44.00",
          "",
          "",
          "     Total calculated pressure drop:    4.6490 mmHg"}},
    {"FailSegmentDropEqualsPressure", Case(kMethodPowerLaw, true, {"0.01", "40", "1", "1", "1", "1", "263.55086609473534"}), DpStatus::kFailed, {kDpErrorMessage},
         {"     Flow (pph).............................   0.01000",
          "     Temperature (deg.F)....................     40.00",
          "     Molecular Weight.......................     1.000",
          "     Viscosity (cP).........................     1.000",
          "     Initial Pressure (mmHgA)...............     1.000",
          "     Pipe I.D. (in.)........................     1.000",
          "     Velocity (fps).........................     141.2",
          "",
          "                    Description                Quantity   Equiv. lg (ft)",
          "     Length of Straight Pipe (ft.)..........               263.6",
          "",
          "     Total equivalent pipe length (ft)                     263.6"}},
    // A box that holds no number within its range is refused with the range
    // before the report is begun: the molecular weight, the pressure, the
    // diameter and the flow above 0, the temperature above absolute zero,
    // the lengths from 0; box 3 must hold a number in both methods.
    {"RefuseZeroMolecularWeight", Case(kMethodPowerLaw, true, {"1000", "100", "0", "0.018", "50", "6", "100"}), DpStatus::kRefused,
         {"The molecular weight must be a number greater than 0."}, {}},
    {"RefuseZeroPressure", Case(kMethodHEI, true, {"1000", "100", "0", "", "0", "6", "100"}), DpStatus::kRefused,
         {"The initial pressure must be a number greater than 0 mmHgA."}, {}},
    {"RefuseZeroDiameter", Case(kMethodHEI, true, {"1000", "100", "0", "", "50", "0", "100"}), DpStatus::kRefused,
         {"The pipe inside diameter must be a number greater than 0."}, {}},
    {"RefuseFluidThatIsNotANumber", Case(kMethodHEI, true, {"1000", "100", "abc", "", "50", "6", "100"}), DpStatus::kRefused,
         {"The fluid must be a number: 0 for air, 1 for steam."}, {}},
    {"RefuseEmptyMolecularWeight", Case(kMethodPowerLaw, true, {"1000", "100", "", "0.018", "50", "6", "100"}), DpStatus::kRefused,
         {"The molecular weight must be a number greater than 0."}, {}},
    {"RefuseNegativeFlowPowerLaw", Case(kMethodPowerLaw, true, {"-1000", "100", "29", "0.018", "50", "6", "100"}), DpStatus::kRefused,
         {"The mass flow must be a number greater than 0."}, {}},
    {"RefuseNegativeViscosity", Case(kMethodPowerLaw, true, {"1000", "100", "29", "-0.018", "50", "6", "100"}), DpStatus::kRefused,
         {"The viscosity must be a number greater than 0 cP."}, {}},
    {"RefuseZeroFlowHei", Case(kMethodHEI, true, {"0", "100", "0", "", "50", "6", "100"}), DpStatus::kRefused,
         {"The mass flow must be a number greater than 0."}, {}},
    {"RefuseNegativeFlowHei", Case(kMethodHEI, true, {"-10", "100", "0", "", "50", "6", "100"}), DpStatus::kRefused,
         {"The mass flow must be a number greater than 0."}, {}},
    {"RefuseNegativePressure", Case(kMethodHEI, true, {"1000", "100", "0", "", "-50", "6", "100"}), DpStatus::kRefused,
         {"The initial pressure must be a number greater than 0 mmHgA."}, {}},
    {"RefuseNegativeDiameter", Case(kMethodHEI, true, {"1000", "100", "0", "", "50", "-6", "100"}), DpStatus::kRefused,
         {"The pipe inside diameter must be a number greater than 0."}, {}},
    {"RefuseNegativeMolecularWeight", Case(kMethodPowerLaw, true, {"1000", "100", "-29", "0.018", "50", "6", "100"}), DpStatus::kRefused,
         {"The molecular weight must be a number greater than 0."}, {}},
    {"RefuseAbsoluteZero", Case(kMethodHEI, true, {"1000", "-459.59", "0", "", "50", "6", "100"}), DpStatus::kRefused,
         {"The temperature must be a number above -459.59 degF."}, {}},
    {"RefuseNegativeStraightLength", Case(kMethodHEI, true, {"1000", "100", "0", "", "50", "6", "-100"}), DpStatus::kRefused,
         {"The length of straight pipe must be a number of 0 or more."}, {}},
    // A text is read whole: one that only begins with a number, or spells
    // out no number, is no number (as a file may hold it).
    {"RefuseNanFlow", Case(kMethodHEI, true, {"nan", "100", "0", "", "50", "6", "100"}), DpStatus::kRefused,
         {"The mass flow must be a number greater than 0."}, {}},
    {"RefuseDiameterThatOnlyBeginsWithANumber", Case(kMethodHEI, false, {"450", "40", "0", "", "50", "150mm", "10"}), DpStatus::kRefused,
         {"The pipe inside diameter must be a number greater than 0."}, {}},
    {"RefuseCountThatOnlyBeginsWithANumber", Case(kMethodHEI, true, {"1000", "100", "0", "", "50", "6", "100", "", "5abc"}), DpStatus::kRefused,
         {"The count of 90 deg Elbows (CAST) must be a whole number from 0 to 9999."}, {}},
    {"RefuseInfCount", Case(kMethodHEI, true, {"1000", "100", "0", "", "50", "6", "100", "", "", "", "", "", "", "", "", "inf"}), DpStatus::kRefused,
         {"The count of Globe Valves must be a whole number from 0 to 9999."}, {}},
    // Fitting counts are whole numbers from 0 to 9999: any other is refused
    // with its range before the report is begun, never rounded.
    {"RefuseNegativeFittingCount", Case(kMethodHEI, true, {"1000", "100", "0", "", "50", "6", "100", "-1"}), DpStatus::kRefused,
         {"The count of Gate Valves full open must be a whole number from 0 to 9999."}, {}},
    {"RefuseFractionalFittingCount", Case(kMethodHEI, true, {"1000", "100", "0", "", "50", "6", "100", "", "1.5"}), DpStatus::kRefused,
         {"The count of 90 deg Elbows (CAST) must be a whole number from 0 to 9999."}, {}},
    {"RefuseFractionalSwingCheckCount", Case(kMethodHEI, true, {"1000", "100", "0", "", "50", "8", "100", "", "", "", "", "", "", "0.5"}), DpStatus::kRefused,
         {"The count of Swing Check Valves must be a whole number from 0 to 9999."}, {}},
    {"RefuseFittingCountAboveTheLargest", Case(kMethodHEI, true, {"1000", "100", "0", "", "50", "6", "100", "", "", "", "", "", "", "", "", "", "", "", "10000"}), DpStatus::kRefused,
         {"The count of 90 deg Wld Elbows r/d=2.0 must be a whole number from 0 to 9999."}, {}},
  };
  // Refused cases carry an empty report vector; cases stopped part way keep only the lines printed
  // before the stop. For example, VelocityAbove500 ends at the pipe I.D. line and prints no
  // velocity.
  return cases;
}

// Value-parameterised fixture: every test below marked TEST_P runs once per ReportCase, under the
// name given at instantiation.
class ReportTable : public ::testing::TestWithParam<ReportCase> {};

// Mode 0 is the one in which messages reach the sink as message boxes; QuietFailureOnlyBeeps
// covers mode 1.
TEST_P(ReportTable, WholeReportAndMessages) {
  // GetParam returns the copy of the case that gtest holds for this instance.
  const ReportCase& c = GetParam();
  // The recording sink keeps every message box (text, buttons, caption) and counts beeps, so the
  // test can check what a user would have seen.
  platform::RecordingSink sink;
  const DpResult r = Calculate_DP(c.input, 0, sink);
  EXPECT_EQ(r.status, c.status);
  // An empty expected vector, or one holding a single empty line, stands for no report at all. Any
  // other vector must match byte for byte once joined with CR LF.
  EXPECT_EQ(r.report, c.report.empty() || (c.report.size() == 1 && c.report[0].empty()) ? std::string()
                                                                                       : Joined(c.report));
  std::vector<std::string> shown;
  // Every message must come as an OK-only box captioned with the application title, whatever its
  // text.
  for (const auto& m : sink.messages) {
    shown.push_back(m.text);
    EXPECT_EQ(m.buttons, platform::Buttons::OK);
    EXPECT_EQ(m.caption, platform::kAppTitle);
  }
  // What was shown and what the result returns must both equal the case's list, in the same order.
  EXPECT_EQ(shown, c.messages);
  EXPECT_EQ(r.messages, c.messages);
  // The velocity message is followed by a beep; nothing else beeps.
  EXPECT_EQ(sink.beeps, c.status == DpStatus::kVelocityTooHigh ? 1 : 0);
}

// The printed report of each case, as the window's Print prints it, one job
// of one page: the page header (the title centred, the file and the
// context's date), the report, each message the window showed for the case
// after an empty line (within the report's 72 columns), then the page
// footer's address block.
TEST_P(ReportTable, ThePageCarriesTheMessagesTheWindowShowed) {
  // Runs the same calculation as the table test, then sends its result to the print path with a
  // recording printer.
  const ReportCase& c = GetParam();
  platform::RecordingSink sink;
  const DpResult r = Calculate_DP(c.input, 0, sink);
  test_support::RecordedPrints print;
  // The context fixes the date the header prints, so the page can be compared whole. "line.QDP" is
  // the file name shown in the header.
  const platform::PrintoutOutcome out = PrintDpReport(r, "line.QDP", print.Context("Dec 14, 2026"));
  // ASSERT so that a job that did not print stops here, before the page lines are indexed.
  ASSERT_TRUE(out.printed);
  EXPECT_FALSE(out.Failed());
  // Exactly one job is opened, named with the report title, and it is ended once.
  EXPECT_EQ(print.Names(), std::vector<std::string>{kDpPrintTitle});
  EXPECT_EQ(print.DocumentsEnded(), 1);
  ASSERT_EQ(print.Pages().size(), 1u);
  const std::vector<std::string> lines = print.Pages()[0].Lines();
  EXPECT_EQ(lines[3], std::string(22, ' ') + kDpPrintTitle);
  // The date sits in columns 57 to 74 of the sixth header line, the same line that begins with the
  // file name.
  EXPECT_EQ(lines[5].substr(56, 18), "Date: Dec 14, 2026");
  ASSERT_GE(lines.size(), 3u);
  const auto address = platform::InstallationTexts{}.CompanyAddressBlock;
  // The footer is the last three lines of the page, equal to the installation's address block line
  // for line.
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()), std::vector<std::string>(address.begin(), address.end()));
  // The expected body is rebuilt from the report itself. The empty piece that the trailing CR LF
  // leaves is dropped, so the count of lines stays exact.
  std::vector<std::string> body = platform::SplitLines(r.report);
  if (!body.empty() && body.back().empty()) body.pop_back();
  // Each message follows an empty line and is wrapped at 67 characters behind five spaces of
  // indent, giving at most 72 columns.
  for (const std::string& m : c.messages) {
    body.push_back("");
    for (const std::string& part : platform::WrapText(m, 67)) body.push_back("     " + part);
  }
  // Six header lines, the body, and three footer lines make up the whole page; anything more or
  // less fails here before the line-by-line checks.
  ASSERT_EQ(lines.size(), 6 + body.size() + 3);
  EXPECT_EQ(lines[5].substr(0, 19), "     File: line.QDP");
  // Each body line is compared in place, and no printed line may pass 72 columns.
  for (std::size_t i = 0; i < body.size(); ++i) {
    EXPECT_EQ(lines[6 + i], body[i]) << i;
    EXPECT_LE(lines[6 + i].size(), 72u) << lines[6 + i];
  }
  // Every message shown stands whole on the page.
  std::string page;
  // Lines are trimmed and joined with single spaces, so a message wrapped over several lines reads
  // as one run of words again for the search below.
  for (const std::string& line : lines) page += platform::Trim(line) + " ";
  for (const std::string& m : c.messages) EXPECT_NE(page.find(m), std::string::npos) << m;
}

// A print job that fails, whatever the case: no device, a device that
// cannot be used, or one that fails as the job ends. The outcome names the
// report, and nothing is told on the way.
TEST(PressureLoss, AFailedPrintJobIsNamedInTheOutcome) {
  // A report with two fitting rows serves as the document for all three kinds of print failure.
  platform::RecordingSink sink;
  const DpResult r =
      Calculate_DP(Case(kMethodHEI, true, {"2000", "150", "0", "", "300", "8", "25", "1", "2"}), 0, sink);
  ASSERT_EQ(r.status, DpStatus::kOk);
  // Messages from the calculation are cleared, so the final check sees only what printing adds,
  // which must be nothing.
  sink.messages.clear();
  // One way for the recording printer to fail. ended is how many documents the printer should see
  // ended: none when the job never starts, one when it fails as it ends.
  struct Failure {
    const char* name;
    bool no_device, unusable, fail;
    int ended;  // documents ended
  };
  // The three failures, in turn: no printer at all, a printer that cannot be used, and one that
  // fails only when the job ends.
  for (const Failure& f : {Failure{"no device", true, false, false, 0}, Failure{"unusable", false, true, false, 0},
                           Failure{"fails at the end", false, false, true, 1}}) {
    SCOPED_TRACE(f.name);
    test_support::RecordedPrints print;
    print.no_device = f.no_device;
    print.unusable = f.unusable;
    print.fail_on_end = f.fail;
    const platform::PrintoutOutcome out = PrintDpReport(r, "line.QDP", print.Context("Dec 14, 2026"));
    EXPECT_FALSE(out.printed);
    // All three failures give the same failure text, naming the report.
    EXPECT_EQ(out.failure, "The gas pressure drop report could not be printed. 482 Printer error");
    EXPECT_FALSE(out.untrapped);
    // A failed job saves nothing and reports no untrapped failure.
    EXPECT_TRUE(out.saved.empty());
    EXPECT_EQ(print.DocumentsEnded(), f.ended);
  }
  // Checked after the loop, so none of the three jobs may add a message.
  EXPECT_TRUE(sink.messages.empty());
}

// A report longer than its page, on letter and on A4 paper: every page has
// the header at its top and the address block one inch above its bottom,
// with no line reaching below the block's top; every line stands once, in
// order; a run of lines between empty lines (a group of the report, a
// message) stands on one page.
// Figures far beyond a line's room (a flow of 1e300 lb/h, a length of
// 1e300 ft): every line of the printed report stands on the paper, a line too
// long for it going on in the lines below, and no figure loses a digit.
TEST(PressureLoss, AReportOfHugeFiguresStaysOnThePaperWhole) {
  // 1e300 lb/h and 1e300 ft give figures whose printed form is far wider than a report column.
  platform::RecordingSink sink;
  const DpResult r = Calculate_DP(Case(kMethodHEI, true, {"1e300", "70", "0", "", "50", "6", "1e300"}), 0, sink);
  ASSERT_FALSE(r.report.empty());
  test_support::RecordedPrints print;
  // The print must go through for this check to mean anything.
  ASSERT_TRUE(PrintDpReport(r, "huge.QDP", print.Context("Dec 14, 2026")).printed);
  const auto& device = print.jobs.back().device;
  // PastThePaper gives an empty string when no text lies outside the paper.
  EXPECT_EQ(test_support::PastThePaper(device), "");
  std::string report, printed;
  // Spaces and line breaks are stripped from both sides. That way a long line carried on into the
  // lines below still matches, as long as its characters come in order.
  for (char ch : r.report)
    if (ch != ' ' && ch != '\r' && ch != '\n') report += ch;
  // TextsWithoutRepeats gives the device's texts as one sequence, so the report must appear in it
  // as one unbroken run of characters.
  for (const std::string& text : test_support::TextsWithoutRepeats(device))
    for (char ch : text)
      if (ch != ' ') printed += ch;
  EXPECT_NE(printed.find(report), std::string::npos);
}

// Builds a report of 30 groups of 5 lines each, every group followed by an empty line (180 lines
// in all). This is more than one page holds on either paper size.
TEST(PressureLoss, ALongReportGoesOnOverPagesUnderTheHeader) {
  DpResult r;
  // Only lines with words go into printed; empty lines are skipped on both sides of the
  // comparison.
  std::vector<std::string> printed;  // the lines that print words, in order
  for (int run = 1; run <= 30; ++run) {
    for (int k = 1; k <= 5; ++k) {
      const std::string line = "     Group " + std::to_string(run) + " line " + std::to_string(k);
      r.report += line + "\r\n";
      printed.push_back(line);
    }
    r.report += "\r\n";
  }
  // The first message is 121 characters, 60 'w', a space and 60 'x'. Wrapped at 67, it breaks at
  // its only space into two lines of 60. The warning is expected on one line.
  r.messages = {std::string(60, 'w') + " " + std::string(60, 'x'), kDpWdWarning};
  printed.insert(printed.end(), {"     " + std::string(60, 'w'), "     " + std::string(60, 'x'), "     " + kDpWdWarning});
  const auto address = platform::InstallationTexts{}.CompanyAddressBlock;
  // The same report is printed on letter and on A4 paper, each with its own recording printer.
  for (const auto& c : test_support::kLetterAndA4) {
    SCOPED_TRACE(c.what);
    test_support::RecordedPrints print;
    print.paper = c.paper;
    ASSERT_TRUE(PrintDpReport(r, "line.QDP", print.Context("Dec 14, 2026")).printed);
    EXPECT_EQ(print.DocumentsEnded(), 1);
    const auto pages = print.Pages();
    // At least three pages, so that pages which are neither first nor last are checked too.
    ASSERT_GE(pages.size(), 3u);
    // The address block's top is 1440 units above the paper's bottom, the one inch that the
    // comment above names.
    const double foot_top = c.paper.height - 1440;
    std::vector<std::string> body;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      SCOPED_TRACE(testing::Message() << "page " << p + 1);
      const auto& t = pages[p].texts;
      // Every page needs its six header lines, three footer lines and at least one body text
      // between them.
      ASSERT_GT(t.size(), 6u + 3u);
      // Each page repeats page one's header exactly.
      for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(t[k].text, pages[0].texts[k].text);
      for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(t[t.size() - 3 + k].text, address[k]);
      // The footer's first line is placed at foot_top on every page, whatever the page holds.
      EXPECT_EQ(t[t.size() - 3].y, foot_top);
      std::string group;  // the group the page's last line belongs to
      int lines_of_group = 0;
      // Body texts lie between the header's six and the footer's three.
      for (std::size_t k = 6; k + 3 < t.size(); ++k) {
        // The 272 added to each body line's y must still end at or above the footer's top. The
        // 1e-6 allows for rounding in y.
        EXPECT_LE(t[k].y + 272, foot_top + 1e-6) << t[k].text;
        // Empty lines separate groups but are not part of printed, so they are skipped before
        // collecting.
        if (t[k].text.empty()) continue;
        body.push_back(t[k].text);
        // A group line is keyed by the text before " line ". A message line has no " line ", so
        // find gives npos and the whole text is its own key.
        const std::string g = t[k].text.substr(0, t[k].text.find(" line "));
        // Counts how many lines in a row on this page share the current key. A new key starts the
        // count again at 1.
        lines_of_group = g == group ? lines_of_group + 1 : 1;
        group = g;
      }
      // If the page ends inside a Group run, that run must hold all 5 lines. A group split across
      // a page break would end its first page short of 5.
      if (group.rfind("     Group ", 0) == 0) {
        EXPECT_EQ(lines_of_group, 5) << group;
      }
    }
    // Joined over all pages, the word lines must equal the expected ones in order, each exactly
    // once.
    EXPECT_EQ(body, printed);
  }
}

// Each instance is named by the case's name field, which must be unique and made only of letters,
// digits and underscores for gtest to accept it.
INSTANTIATE_TEST_SUITE_P(Cases, ReportTable, ::testing::ValuesIn(ReportCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the same input as the print failure test: 2000 lb/h at 8 in with 25 ft, one gate valve and
// two elbows.
TEST(PressureLoss, ReportLinesKeepTheirColumns) {
  platform::RecordingSink sink;
  const DpResult r =
      Calculate_DP(Case(kMethodHEI, true, {"2000", "150", "0", "", "300", "8", "25", "1", "2"}), 0, sink);
  ASSERT_EQ(r.status, DpStatus::kOk);
  // Every report line fits in 72 columns, and every non-empty line starts with five spaces.
  for (const std::string& line : platform::SplitLines(r.report)) {
    EXPECT_LE(line.size(), 72u) << line;
    if (line.empty()) continue;
    EXPECT_EQ(line.substr(0, 5), "     ") << line;
  }
  // Labels fill columns 6 to 44, numbers end in column 54 (64 for lengths).
  const auto lines = platform::SplitLines(r.report);
  // The flow line ends at column 54: a 39-character label after the indent, then a figure
  // right-aligned in 10.
  EXPECT_EQ(lines[0].size(), 54u);
  EXPECT_EQ(lines[7].substr(5, 63), "               Description                Quantity   Equiv. lg ");
  EXPECT_EQ(lines[7].substr(68), "(ft)");
  // The straight pipe line carries its length in the lengths column, ending at column 64.
  EXPECT_EQ(lines[8].size(), 64u);
  // The final line's figure ends at column 46, followed by " mmHg".
  EXPECT_EQ(lines.back().substr(5, 31), "Total calculated pressure drop:");
  EXPECT_EQ(lines.back().substr(46), " mmHg");
}

// Mode 1 is the quiet mode: a failed or refused calculation shows no message box and beeps exactly
// once.
TEST(PressureLoss, QuietFailureOnlyBeeps) {
  struct Row {
    DpCase input;
    DpStatus status;
  };
  // The rows are, in order: the power-law case whose segment drop equals the pressure (kFailed),
  // an empty fluid box 3 (refused), and 2.5 elbows in box 9 (refused).
  for (const Row& r : {Row{Case(kMethodPowerLaw, true, {"0.01", "40", "1", "1", "1", "1", "263.55086609473534"}), DpStatus::kFailed},
                       Row{Case(kMethodHEI, true, {"1000", "100", "", "", "50", "6", "100"}), DpStatus::kRefused},
                       Row{Case(kMethodHEI, true, {"1000", "100", "0", "", "50", "6", "100", "", "2.5"}), DpStatus::kRefused}}) {
    platform::RecordingSink sink;
    // The second argument here is 1, unlike the 0 used everywhere else.
    const DpResult result = Calculate_DP(r.input, 1, sink);
    EXPECT_EQ(result.status, r.status);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(sink.beeps, 1);
  }
}

// A fitting box takes a whole count from 0 to 9999 however it is written,
// the whole text one number; the box refused is the one named.
TEST(PressureLoss, FittingCountsAreWholeNumbersFromZeroTo9999) {
  // One fitting count text and whether it must be accepted as a whole count.
  struct Row {
    const char* text;
    bool taken;
  };
  // "" reads 0. "2.0" and "1e1" are whole (2 and 10). " 4 " is taken with its spaces. "1e-1" is
  // 0.1 and "9999.5" is not whole, so both are refused. "1,5", "5abc" and "2.5x" are not whole
  // numbers as texts. "1e999", "nan" and "inf" are not finite.
  const Row rows[] = {{"", true},       {"0", true},      {"3", true},       {"2.0", true},    {"1e1", true},
                      {"9999", true},   {" 4 ", true},    {"1.5", false},    {"0.5", false},   {"-1", false},
                      {"10000", false}, {"1e-1", false},  {"9999.5", false}, {"2.5x", false},
                      {"5abc", false},  {"nan", false},   {"inf", false},    {"1,5", false},   {"1e999", false}};
  for (const Row& r : rows) {
    // The text must give the same answer alone and inside a full calculation.
    EXPECT_EQ(FittingCountTaken(r.text), r.taken) << r.text;
    // Every fitting box, from the first through the last box kDpBoxes counts, is tried with the
    // text, while the other boxes keep the base case's valid values.
    for (int box = kBoxFirstFitting; box <= kDpBoxes; ++box) {
      DpCase c = Case(kMethodHEI, true, {"1000", "70", "0", "", "50", "6", "10"});
      c.txtEV(box) = r.text;
      platform::RecordingSink sink;
      const DpResult result = Calculate_DP(c, 0, sink);
      // A refused text must be named by its own box. An accepted one leaves refused_box at 0.
      EXPECT_EQ(result.status == DpStatus::kRefused, !r.taken) << r.text << " in box " << box;
      EXPECT_EQ(result.refused_box, r.taken ? 0 : box) << r.text;
    }
  }
}

// Every box of the fluid and the pipe at the ends of its range, in both
// methods and both unit systems: the whole text must be one number (an empty
// text reads 0, except in box 3) within the range that the message names;
// the first box refused is the one named, and nothing is reported.
TEST(PressureLoss, EveryBoxIsTakenWithinItsRangeInBothMethodsAndUnits) {
  // Messages used by several rows below; the others are written in their row.
  const std::string kFlow = "The mass flow must be a number greater than 0.";
  const std::string kFluid = "The fluid must be a number: 0 for air, 1 for steam.";
  const std::string kMW = "The molecular weight must be a number greater than 0.";
  // One box text in one method and unit system. An empty refusal means the text must be accepted.
  struct Row {
    int box;
    int method;
    bool standard;
    const char* text;
    std::string refusal;  // empty: taken
  };
  // Ends of each range: -459.58 °F is taken and -459.59 refused, since the temperature must lie
  // strictly above it. -273.1 °C is taken and -273.106 refused. An empty box 2 reads 0 and is
  // taken, but an empty box 3 is refused. In HEI, box 3 takes any number (-2, 0.5), while in power
  // law it must exceed 0. Box 4 goes unread by HEI, so "abc" passes.
  const Row rows[] = {
      {1, kMethodHEI, true, " 1000 ", ""},
      {1, kMethodHEI, true, "0", kFlow},
      {1, kMethodHEI, true, "", kFlow},
      {1, kMethodHEI, false, "5abc", kFlow},
      {1, kMethodPowerLaw, true, "0", kFlow},
      {1, kMethodPowerLaw, true, "1e999", kFlow},
      {2, kMethodHEI, true, "", ""},
      {2, kMethodHEI, true, "-459.58", ""},
      {2, kMethodHEI, true, "-459.59", "The temperature must be a number above -459.59 degF."},
      {2, kMethodPowerLaw, true, "inf", "The temperature must be a number above -459.59 degF."},
      {2, kMethodHEI, false, "-273.1", ""},
      {2, kMethodHEI, false, "-273.106", "The temperature must be a number of -273.1 degC or more."},
      {3, kMethodHEI, true, "0.5", ""},
      {3, kMethodHEI, true, "-2", ""},
      {3, kMethodHEI, true, "", kFluid},
      {3, kMethodHEI, false, "1x", kFluid},
      {3, kMethodPowerLaw, true, "0.01", ""},
      {3, kMethodPowerLaw, false, "0", kMW},
      {3, kMethodPowerLaw, true, "nan", kMW},
      {4, kMethodHEI, true, "abc", ""},  // not read by the HEI method
      {4, kMethodPowerLaw, true, "0.001", ""},
      {4, kMethodPowerLaw, true, "", "The viscosity must be a number greater than 0 cP."},
      {4, kMethodPowerLaw, false, "0.01cP", "The viscosity must be a number greater than 0 cP."},
      {5, kMethodHEI, true, "0.001", ""},
      {5, kMethodHEI, false, "", "The initial pressure must be a number greater than 0 mmHgA."},
      {5, kMethodPowerLaw, true, "-1", "The initial pressure must be a number greater than 0 mmHgA."},
      {6, kMethodHEI, false, "1", ""},
      {6, kMethodHEI, false, "0", "The pipe inside diameter must be a number greater than 0."},
      {6, kMethodPowerLaw, true, "", "The pipe inside diameter must be a number greater than 0."},
      {7, kMethodHEI, true, "", ""},
      {7, kMethodHEI, false, "0", ""},
      {7, kMethodPowerLaw, true, "-0.001", "The length of straight pipe must be a number of 0 or more."},
      {7, kMethodHEI, true, "10ft", "The length of straight pipe must be a number of 0 or more."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("box " + std::to_string(r.box) + " \"" + r.text + "\"" + (r.method == kMethodHEI ? " HEI" : " power law") +
                 (r.standard ? " standard" : " metric"));
    // The base case per method is valid in every box, so only the box under test can be refused.
    DpCase c = r.method == kMethodHEI ? Case(kMethodHEI, r.standard, {"1000", "70", "0", "", "50", "6", "10"})
                                      : Case(kMethodPowerLaw, r.standard, {"1000", "70", "29", "0.018", "50", "6", "10"});
    c.txtEV(r.box) = r.text;
    // DpBoxTaken judges one box alone. RefusedDpBox gives the first refused box of the case, or 0
    // when all are taken.
    EXPECT_EQ(DpBoxTaken(c, r.box), r.refusal.empty());
    EXPECT_EQ(RefusedDpBox(c), r.refusal.empty() ? 0 : r.box);
    platform::RecordingSink sink;
    const DpResult result = Calculate_DP(c, 0, sink);
    // An accepted text must not be refused. The calculation may still end otherwise, so only
    // kRefused is ruled out.
    if (r.refusal.empty()) {
      EXPECT_NE(result.status, DpStatus::kRefused);
      continue;
    }
    // A refused box's own message must be the one returned, alone, with no report begun.
    EXPECT_EQ(DpBoxMessage(c, r.box), r.refusal);
    EXPECT_EQ(result.status, DpStatus::kRefused);
    EXPECT_EQ(result.refused_box, r.box);
    EXPECT_EQ(result.messages, std::vector<std::string>{r.refusal});
    EXPECT_EQ(result.report, "");
  }
  // Of two boxes refused, the first is named.
  const DpCase two = Case(kMethodHEI, true, {"1000", "70", "0", "", "0", "6", "10", "", "1.5"});
  EXPECT_EQ(RefusedDpBox(two), kBoxPressure);
}

// The sink is shared by the loop; its messages are not checked here.
TEST(PressureLoss, MetricStraightLengthComesBackAsEntered) {
  platform::RecordingSink sink;
  for (const char* metres : {"1", "12.5", "30"}) {
    const DpResult r = Calculate_DP(Case(kMethodHEI, false, {"500", "20", "0", "", "60", "150", metres}), 0, sink);
    ASSERT_EQ(r.status, DpStatus::kOk) << metres;
    // equivalent_length is kept in feet: times 0.3048 it must give back the metres entered, within
    // 1 part in 100,000. For 30 m, that is 30 ± 0.0003.
    EXPECT_NEAR(r.equivalent_length * 0.3048, std::stod(metres), 1e-5 * std::stod(metres)) << metres;
  }
}

// 1000 lb/h of air at 20 mmHg in an 8 in pipe, with straight lengths from 10 to 120 ft and no
// fittings.
TEST(PressureLoss, SegmentsDoubleUntilNoSegmentLosesMoreThanATenth) {
  platform::RecordingSink sink;
  // Growing lengths need more segments, always a power of two up to 512.
  int previous = 0;
  for (const char* feet : {"10", "30", "60", "90", "120"}) {
    const DpResult r = Calculate_DP(Case(kMethodHEI, true, {"1000", "70", "0", "", "20", "8", feet}), 0, sink);
    ASSERT_EQ(r.status, DpStatus::kOk) << feet;
    // Each longer line needs strictly more segments than the one before.
    EXPECT_GT(r.segments, previous) << feet;
    EXPECT_LE(r.segments, 512);
    // A power of two has one bit set, so n & (n - 1) is 0. Because of the check above, n is at
    // least 1 here, so 0 cannot pass.
    EXPECT_EQ(r.segments & (r.segments - 1), 0) << r.segments;
    previous = r.segments;
  }
  // At 120 ft the count must have reached 32.
  EXPECT_EQ(previous, 32);
}

// ---------------------------------------------------------------------------
// The HEI factor routines

TEST(HeiFactors, TemperatureFactorsAtTheTableEndsAndBeyond) {
  // One temperature and fluid, with the two factors CT must return for them. steam is 1 for steam
  // and 0 for air.
  struct Row {
    double T;
    int steam;
    double f1, f2;
  };
  // At 1000 °F: row 17 exactly. At 10 °F: rows 1 and 2 extended, y1 (y1/y2)
  // per 10 °F below 20 °F. Within the table: the row values at their
  // temperatures.
  const double a1 = 0.91 * 0.91 / 0.925, a2 = 0.875 * 0.875 / 0.9;
  const double s1 = 1.47 * 1.47 / 1.495, s2 = 1.195 * 1.195 / 1.22;
  // 1000 °F gives row 17's own values, and 100 °F, 610 °F steam and 20 °F give their rows' values,
  // each within 1 part in 10^12.
  const Row rows[] = {{1000, 0, 2.795, 3.49}, {1000, 1, 4.465, 4.925}, {10, 0, a1, a2},
                      {10, 1, s1, s2},        {100, 0, 1.06, 1.075},   {610, 1, 3.205, 3.315},
                      {20, 0, 0.91, 0.875}};
  for (const Row& r : rows) {
    double c1 = 0, c2 = 0;
    // CT writes both factors through its reference arguments.
    CT(r.T, r.steam, c1, c2);
    EXPECT_NEAR(c1, r.f1, 1e-12 * r.f1) << r.T << " " << r.steam;
    EXPECT_NEAR(c2, r.f2, 1e-12 * r.f2) << r.T << " " << r.steam;
  }
  // Between rows the factor is log-linear: the geometric mean at the midpoint.
  double c1 = 0, c2 = 0;
  // 250 °F lies halfway between the rows whose air values are 1.245 and 1.43. Log-linear
  // interpolation gives sqrt(1.245 × 1.43) ≈ 1.3343 for the first factor.
  CT(250, 0, c1, c2);
  EXPECT_NEAR(c1, std::sqrt(1.245 * 1.43), 1e-12);
  EXPECT_NEAR(c2, std::sqrt(1.32 * 1.57), 1e-12);
}

TEST(HeiFactors, DiameterAndFlowLinesReturnTheirEndPoints) {
  // Compares with a relative tolerance of 1e-13 of the expected value.
  auto same = [](double a, double b) { return std::fabs(a - b) <= 1e-13 * std::fabs(b); };
  double d1 = 0, d2 = 0;
  // CD gives the two diameter factors for a diameter and returns whether it took the diameter. Its
  // first line runs from (2, 3400) to (40, 0.001), and its second reaches 2100 at 2 and 0.001 at
  // 44.
  ASSERT_TRUE(CD(40, d1, d2));
  EXPECT_TRUE(same(d1, 0.001)) << d1;
  ASSERT_TRUE(CD(44, d1, d2));
  EXPECT_TRUE(same(d2, 0.001)) << d2;
  ASSERT_TRUE(CD(2, d1, d2));
  EXPECT_TRUE(same(d1, 3400)) << d1;
  EXPECT_TRUE(same(d2, 2100)) << d2;
  // f does the same for the flow. Its first line runs from (21, 0.0001) to (21000, 100), and its
  // second from (80, 0.01) to (17000, 100). These are the same points the oracle passes to Line.
  double f1 = 0, f2 = 0;
  ASSERT_TRUE(f(21, f1, f2));
  EXPECT_TRUE(same(f1, 0.0001)) << f1;
  ASSERT_TRUE(f(21000, f1, f2));
  EXPECT_TRUE(same(f1, 100)) << f1;
  ASSERT_TRUE(f(80, f1, f2));
  EXPECT_TRUE(same(f2, 0.01)) << f2;
  ASSERT_TRUE(f(17000, f1, f2));
  EXPECT_TRUE(same(f2, 100)) << f2;
  // Arguments that are not above 0 are refused.
  for (double bad : {0.0, -1.0}) {
    EXPECT_FALSE(CD(bad, d1, d2));
    EXPECT_FALSE(f(bad, f1, f2));
  }
}

// ---------------------------------------------------------------------------
// The oracle: both methods step through dP/dL = c / P, whose exact drop over
// L is P0 - sqrt(P0^2 - 2 c L). Each segment takes the slope at its inlet,
// where the pressure is highest, so the stepwise drop lies below the exact
// one; the 10 % rule keeps it within a few per cent.

// A line through two points on log-log axes, written out here on its own.
double Line(double x1, double y1, double x2, double y2, double x) {
  // A power law through both points: the exponent is ln(y2/y1) / ln(x2/x1), so x = x1 gives y1 and
  // x = x2 gives y2. Example: Line(2, 1, 4, 4, 3) has exponent 2 and gives 1.5² = 2.25. All values
  // must be above 0 and x1 must differ from x2.
  return y1 * std::pow(x / x1, std::log(y2 / y1) / std::log(x2 / x1));
}

// One oracle case. W, T, MW, mu, P0, D and L are the flow, temperature, molecular weight,
// viscosity, initial pressure, diameter and straight length. MW and mu are read only by the
// power-law formula. ct1 and ct2 are copied from the temperature table by hand: 1.06 and 1.075 at
// 100 °F, as the CT test above also checks.
struct OracleCase {
  int method;
  double W, T, MW, mu, P0, D, L;
  double ct1, ct2;  // HEI temperature factors of the row at T
};

TEST(PressureLossOracle, StepwiseDropLiesBelowTheExactDropWithinFivePerCent) {
  // Four HEI cases with air and three power-law cases, each a straight pipe without fittings.
  const OracleCase cases[] = {
      {kMethodHEI, 1000, 100, 29, 0, 50, 6, 100, 1.06, 1.075},
      {kMethodHEI, 1000, 100, 29, 0, 20, 8, 100, 1.06, 1.075},
      {kMethodHEI, 5000, 300, 29, 0, 100, 10, 250, 1.43, 1.57},
      {kMethodHEI, 300, 500, 29, 0, 60, 4, 30, 1.815, 2.065},
      {kMethodPowerLaw, 1000, 100, 29, 0.018, 50, 6, 134, 0, 0},
      {kMethodPowerLaw, 2000, 60, 18, 0.012, 80, 10, 200, 0, 0},
      {kMethodPowerLaw, 400, 200, 44, 0.02, 40, 4, 40, 0, 0},
  };
  // One sink for all cases; its messages are not checked.
  platform::RecordingSink sink;
  for (const OracleCase& o : cases) {
    const bool hei = o.method == kMethodHEI;
    double c;
    if (hei) {
      // K adds the two HEI terms, each a temperature factor times the diameter line at D times the
      // flow line at W. The points are those checked in DiameterAndFlowLinesReturnTheirEndPoints.
      const double K = o.ct1 * Line(40, 0.001, 2, 3400, o.D) * Line(21, 0.0001, 21000, 100, o.W) +
                       o.ct2 * Line(44, 0.001, 2, 2100, o.D) * Line(80, 0.01, 17000, 100, o.W);
      // Turns K into the c of dP/dL = c/P, with the constants this formula applies to it.
      c = K / 100.0 * 25.4 / 13.6 * 25.4;
    } else {
      // The power-law c grows with W^1.75 and mu^0.25 and falls with D^4.75 and MW. T + 460 puts
      // the °F temperature on an absolute scale.
      c = 1.25 * 0.01919798 * (o.T + 460) * std::pow(o.W, 1.75) * std::pow(o.mu, 0.25) /
          (o.MW * std::pow(o.D, 4.75));
    }
    // Integrating P dP = -c dL gives P0² - P² = 2cL. For example, P0 = 50 with 2cL = 900 leaves
    // sqrt(1600) = 40 at the outlet, a drop of 10. Each case must keep 2cL below P0².
    const double exact = o.P0 - std::sqrt(o.P0 * o.P0 - 2.0 * c * o.L);
    // Only the method and boxes 1 to 7 are set; every other DpCase member keeps its default value.
    DpCase in;
    in.method = o.method;
    // std::to_string writes six decimals, such as "1000.000000". Box texts are read whole as
    // numbers, so this form is accepted.
    in.txtEV(kBoxFlow) = std::to_string(o.W);
    in.txtEV(kBoxTemperature) = std::to_string(o.T);
    // Fluid code 0 selects air for HEI. For the power law, box 3 holds the molecular weight.
    in.txtEV(kBoxFluidOrMW) = hei ? "0" : std::to_string(o.MW);
    // The HEI cases give mu as 0, written "0.000000", which the HEI method does not read.
    in.txtEV(kBoxViscosity) = std::to_string(o.mu);
    in.txtEV(kBoxPressure) = std::to_string(o.P0);
    in.txtEV(kBoxDiameter) = std::to_string(o.D);
    in.txtEV(kBoxStraightLength) = std::to_string(o.L);
    const DpResult r = Calculate_DP(in, 0, sink);
    ASSERT_EQ(r.status, DpStatus::kOk) << o.W << " " << o.L;
    // Each step takes the slope at its inlet, where the pressure is highest and c/P smallest, so
    // the stepwise drop must stay below the exact one.
    EXPECT_LT(r.drop, exact) << o.W << " " << o.L;
    // ...and above 95 % of it, the bound the segment rule is expected to keep.
    EXPECT_GT(r.drop, 0.95 * exact) << o.W << " " << o.L << " exact " << exact;
  }
}

}  // namespace
}  // namespace calculators
