#pragma once
// The liquid ring vacuum pump catalogue: the 89 pumps of VPX.DTA, read once
// at start-up, and the tables built into the program that complete them
// (capacity and power corrections for the discharge pressure, connection
// sizes, package dimensions), with the look-ups the design engine makes in
// them. Everything here stays unchanged after start-up except the scratch
// table LRVPCorrAtVac, which every correction look-up rewrites.
//
// Units: suction pressures mmHg absolute, discharge pressures psig,
// capacities actual ft3/min (ACFM), powers hp, seal flows US gpm, sizes and
// dimensions inches.
#include <filesystem>
#include <string>

#include "design/design_model.h"
#include "platform/array1.h"
#include "platform/numbers.h"

namespace design {

using platform::Int16;

inline constexpr int kLRVPPumps = 89;
inline constexpr int kLRVPCurvePoints = 25;
inline constexpr int kLRVPCurveValues = 4;
inline constexpr int kLRVPSizeCodes = 36;
inline constexpr int kLRVPNameWidth = 12;
inline constexpr int kVPXRecordBytes = 450;
inline constexpr int kVPXFileBytes = kLRVPPumps * kVPXRecordBytes;  // 40050

// The message shown when VPX.DTA cannot be read; the program then ends.
inline constexpr const char* kVPXReadErrorMessage =
    "An error has occurred reading the liquid ring vacuum pump data file (VPX.DTA).  Check to "
    "make sure this file is in the 'pgmfiles' directory of the Kestrova program.  If not, try "
    "re-installing Kestrova.  If the problem persists, contact Oxbrin Corporation.";

// Performance curve of every pump: LRVPCurve(p, v, pump), point p = 1..25,
// value v = 1..4: 1 suction pressure (point 1 the lowest the pump accepts),
// 2 capacity at that pressure (ACFM), 3 not used, 4 at point 1 the pump's
// brake horsepower. Trailing points without data hold zeros.
using LRVPCurveData =
    Array3<float, 1, kLRVPCurvePoints, 1, kLRVPCurveValues, 1, kLRVPPumps>;

// The pump data of VPX.DTA as parallel arrays indexed by catalogue number
// (the record number in the file).
struct LRVPCatalogData {
  // Model name: the 12 characters of the file (Windows-1252, held here as
  // UTF-8), blanks included; shown trimmed.
  platform::Vec1<std::string, kLRVPPumps> LRVPName;
  platform::Vec1<float, kLRVPPumps> LRVPSpeed;    // rpm
  platform::Vec1<float, kLRVPPumps> LRVPMotorHP;  // hp
  platform::Vec1<Int16, kLRVPPumps> LRVPSpare;    // read, not used
  platform::Vec1<Int16, kLRVPPumps> LRVPSizeCode; // 1..36, into LRVPConnSize
  // Electric supply: 0 a 60-cycle pump, 1 a 50-cycle pump (compared after
  // rounding to an integer).
  platform::Vec1<float, kLRVPPumps> LRVPCycles;
  platform::Vec1<Int16, kLRVPPumps> LRVPSeries;   // 1 or 2
  platform::Vec1<Int16, kLRVPPumps> LRVPCorrSet;  // series 1: correction tables 1 or 2
  // 1: the selection evaluates the pump only when asked for this very pump.
  platform::Vec1<Int16, kLRVPPumps> LRVPType;
  platform::Mat1<float, kLRVPPumps, 3> LRVPSealFlow;  // gpm; the selection uses the first
  platform::Vec1<float, kLRVPPumps> LRVPAltHP;        // a second power figure, hp
  LRVPCurveData LRVPCurve;
};

// The catalogue, a read-only view of the copy that ReadVPX alone writes;
// all zero until ReadVPX has succeeded.
extern const LRVPCatalogData& LRVPCatalog;

// The catalogue's arrays by their own names (views of the same copy).
extern const platform::Vec1<std::string, kLRVPPumps>& LRVPName;
extern const platform::Vec1<float, kLRVPPumps>& LRVPSpeed;
extern const platform::Vec1<float, kLRVPPumps>& LRVPMotorHP;
extern const platform::Vec1<Int16, kLRVPPumps>& LRVPSpare;
extern const platform::Vec1<Int16, kLRVPPumps>& LRVPSizeCode;
extern const platform::Vec1<float, kLRVPPumps>& LRVPCycles;
extern const platform::Vec1<Int16, kLRVPPumps>& LRVPSeries;
extern const platform::Vec1<Int16, kLRVPPumps>& LRVPCorrSet;
extern const platform::Vec1<Int16, kLRVPPumps>& LRVPType;
extern const platform::Mat1<float, kLRVPPumps, 3>& LRVPSealFlow;
extern const platform::Vec1<float, kLRVPPumps>& LRVPAltHP;
extern const LRVPCurveData& LRVPCurve;

// ---------------------------------------------------------------------------
// Built-in tables (filled by InitLRVPTables)

// Connection size in inches by size code 1..36.
extern platform::Vec1<float, kLRVPSizeCodes> LRVPConnSize;
// Package dimensions A, C, W and SLC (inches) by catalogue number.
extern platform::Mat1<float, kLRVPPumps, 4> LRVPDim;
// Capacity and power factors of series-1 pumps: column 1 the vacuum in inHg
// (29.92 minus the suction pressure in inHg absolute), columns 2 to 5 the
// factors at a discharge pressure of 0, 3, 6 and 9 psig. Set 1 has 13 rows,
// set 2 has 12.
extern platform::Mat1<float, 13, 5> LRVPCapCorr1;
extern platform::Mat1<float, 13, 5> LRVPPowCorr1;
extern platform::Mat1<float, 12, 5> LRVPCapCorr2;
extern platform::Mat1<float, 12, 5> LRVPPowCorr2;
// Capacity factor of the other pumps by discharge pressure 0..10 psig.
extern platform::Mat1<float, 11, 2> LRVPCapCorrDP;
// Column 1 the discharge pressures 0, 3, 6, 9 psig; column 2 scratch,
// rewritten by every GetLRVPCorrection.
extern platform::Mat1<float, 4, 2> LRVPCorrAtVac;

// ---------------------------------------------------------------------------
// Loading

// Reads VPX.DTA from the given pgmfiles folder (the file name matched
// without regard to case) into LRVPCatalog. The file is decoded whole into a
// staging catalogue and adopted only when all 89 records are there; bytes
// after the 89th record are not read. When the file is missing, unreadable
// or shorter than 89 records, the read-error message is shown through the
// message sink, the catalogue is left as it was and the result is false: the
// caller ends the program.
bool ReadVPX(const std::filesystem::path& pgmfiles_dir);
// The same with the program's own pgmfiles folder.
bool ReadVPX();

// Decodes the 89 records of a VPX.DTA image into `catalog`; false (with
// `catalog` untouched) when the image is shorter than 89 records.
bool DecodeVPX(const std::string& bytes, LRVPCatalogData& catalog);
// The VPX.DTA image of a catalogue (40050 bytes).
std::string EncodeVPX(const LRVPCatalogData& catalog);

// Fills LRVPConnSize, LRVPDim, the five correction tables and column 1 of
// LRVPCorrAtVac.
void InitLRVPTables();

// ---------------------------------------------------------------------------
// Look-ups

// Capacity and power factors of a pump for the discharge pressure
// DischargeP (psig) at the suction pressure SuctionP (mmHgA). Series 1 with
// correction set 1 or 2 interpolates the set's tables at the vacuum and then
// at the discharge pressure (through LRVPCorrAtVac); every other pump takes
// the capacity factor from LRVPCapCorrDP and the power factor from a straight
// line through 0.95 at 12.5 psia and 1.12 at 20 psia. Outside the tables the
// end segments are extended.
void GetLRVPCorrection(const Int16& CorrSet, const Int16& Series, const float& DischargeP,
                       const float& SuctionP, float& CapCorr, float& PowCorr);

// Capacity (ACFM) of pump `Pump` at the suction pressure SuctionP, with its
// brake horsepower, seal flow number Selector (1..3; any other value is set
// to 1) and second power figure. All four outputs are 0, and Selector is
// left alone, when SuctionP is below the pump's lowest suction pressure or
// the catalogue number is outside 1..89.
void GetLRVPCapacity(const float& SuctionP, const Int16& Pump, float& Capacity, float& BHP,
                     float& SealFlow, Int16& Selector, float& AltHP);

// Connection size (inches) of a pump; Size keeps its value when the
// catalogue number is outside 1..89 or the pump's size code outside 1..36.
void GetLRVPConnSize(const Int16& Pump, float& Size);

}  // namespace design
