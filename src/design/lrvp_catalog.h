#pragma once
// The liquid ring vacuum pump catalogue: the 89 pumps of VPX.DTA, read once
// at start-up, and the tables built into the program that complete them
// (capacity and power corrections for the discharge pressure, connection
// sizes, package dimensions), with the look-ups the design engine makes in
// them. The built-in tables are constexpr data; the catalogue stays unchanged
// after start-up.
//
// Units: suction pressures mmHg absolute, discharge pressures psig,
// capacities actual ft3/min (ACFM), powers hp, seal flows US gpm, sizes and
// dimensions inches.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "design/design_model.h"
#include "platform/array1.h"
#include "platform/message_sink.h"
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
// Built-in tables (constexpr data)

// Connection size in inches by size code 1..36.
inline constexpr platform::Vec1<float, kLRVPSizeCodes> LRVPConnSize = platform::MakeVec1<float>(
    {1.5f, 1.5f, 1.5f, 2, 2, 2, 2.5f, 4, 4, 5,    5, 8,    8,    8, 1.5f, 1.5f, 1.5f, 1.5f,
     2,    2,    2,    3, 3, 4, 4,    6, 6, 6, 2.5f, 6, 6, 10, 10, 4, 10,   10});

namespace detail {
// Package dimensions by groups of catalogue numbers: first, last, A, C, W, SLC.
inline constexpr float kLRVPDimGroups[16][6] = {
    {1, 6, 52, 15.75f, 17, 0.5f},      {7, 8, 56, 19, 17, 0.75f},
    {9, 16, 68.75f, 22, 20, 1},        {17, 20, 90, 27.5f, 23, 1.25f},
    {21, 26, 110, 36, 27.5f, 1.5f},    {27, 32, 142, 49, 46, 1},
    {33, 38, 138, 50.5f, 34, 2.5f},    {39, 44, 142, 49, 46, 1},
    {45, 47, 138, 50.5f, 34, 2.5f},    {48, 51, 156, 66.5f, 46, 3},
    {52, 55, 52, 15.75f, 17, 0.5f},    {56, 59, 56, 19, 17, 0.75f},
    {60, 68, 68.75f, 22, 20, 1},       {69, 74, 90, 27.5f, 23, 1.25f},
    {75, 80, 110, 36, 27.5f, 1.5f},    {81, 89, 138, 50.5f, 34, 2.5f}};
// The groups spread over their pumps. A pump outside the catalogue, in two
// groups or in none stops the build (std::abort cannot run in a constant
// expression).
constexpr platform::Mat1<float, kLRVPPumps, 4> LRVPDimFromGroups() {
  platform::Mat1<float, kLRVPPumps, 4> dim;
  platform::Vec1<bool, kLRVPPumps> seen;
  for (const auto& g : kLRVPDimGroups) {
    for (int k = static_cast<int>(g[0]); k <= static_cast<int>(g[1]); ++k) {
      if (k < 1 || k > kLRVPPumps || seen(k)) std::abort();
      seen(k) = true;
      for (int d = 1; d <= 4; ++d) dim(k, d) = g[d + 1];
    }
  }
  for (int k = 1; k <= kLRVPPumps; ++k)
    if (!seen(k)) std::abort();
  return dim;
}
}  // namespace detail

// Package dimensions A, C, W and SLC (inches) by catalogue number.
inline constexpr platform::Mat1<float, kLRVPPumps, 4> LRVPDim = detail::LRVPDimFromGroups();

// Capacity and power factors of series-1 pumps: column 1 the vacuum in inHg
// (29.92 minus the suction pressure in inHg absolute), columns 2 to 5 the
// factors at a discharge pressure of 0, 3, 6 and 9 psig. Set 1 has 13 rows,
// set 2 has 12.
inline constexpr platform::Mat1<float, 13, 5> LRVPCapCorr1 = platform::MakeMat1<float>({
    {4, 1, 1, 1, 0.99f},        {8, 1, 1, 1, 0.99f},        {10, 1, 1, 1, 0.99f},
    {12, 1, 1, 1, 0.98f},       {14, 1, 1, 0.99f, 0.97f},   {16, 1, 0.99f, 0.98f, 0.95f},
    {18, 1, 0.99f, 0.97f, 0.92f}, {20, 1, 0.98f, 0.95f, 0.88f}, {22, 1, 0.98f, 0.94f, 0.85f},
    {24, 1, 0.98f, 0.92f, 0.83f}, {25, 1, 0.96f, 0.9f, 0.01f}, {26, 1, 0.96f, 0.88f, 0.01f},
    {27, 1, 0.95f, 0.86f, 0.01f}});
inline constexpr platform::Mat1<float, 13, 5> LRVPPowCorr1 = platform::MakeMat1<float>({
    {4, 1, 1.25f, 1.42f, 1.54f},  {8, 1, 1.2f, 1.35f, 1.47f},   {10, 1, 1.17f, 1.33f, 1.45f},
    {12, 1, 1.15f, 1.32f, 1.44f}, {14, 1, 1.14f, 1.29f, 1.4f},  {16, 1, 1.14f, 1.26f, 1.36f},
    {18, 1, 1.13f, 1.24f, 1.33f}, {20, 1, 1.13f, 1.22f, 1.28f}, {22, 1, 1.1f, 1.19f, 1.24f},
    {24, 1, 1.06f, 1.14f, 1.22f}, {25, 1, 1.05f, 1.12f, 0.01f}, {26, 1, 1.05f, 1.1f, 0.01f},
    {27, 1, 1.03f, 1.05f, 0.01f}});
inline constexpr platform::Mat1<float, 12, 5> LRVPCapCorr2 = platform::MakeMat1<float>({
    {4, 1, 0.98f, 0.96f, 0.81f},  {6, 1, 0.98f, 0.96f, 0.81f},   {8, 1, 0.98f, 0.96f, 0.81f},
    {10, 1, 0.98f, 0.96f, 0.81f}, {12, 1, 0.98f, 0.96f, 0.81f},  {14, 1, 0.98f, 0.96f, 0.81f},
    {16, 1, 0.98f, 0.935f, 0.81f}, {18, 1, 0.92f, 0.85f, 0.74f}, {20, 1, 0.92f, 0.795f, 0.66f},
    {22, 1, 0.86f, 0.715f, 0.56f}, {24, 1, 0.8f, 0.6f, 0},       {25, 1, 0.74f, 0.48f, 0.01f}});
inline constexpr platform::Mat1<float, 12, 5> LRVPPowCorr2 = platform::MakeMat1<float>({
    {4, 1, 1.12f, 1.24f, 1.31f},  {6, 1, 1.12f, 1.24f, 1.31f},   {8, 1, 1.12f, 1.24f, 1.31f},
    {10, 1, 1.12f, 1.24f, 1.31f}, {12, 1, 1.12f, 1.24f, 1.31f},  {14, 1, 1.12f, 1.24f, 1.31f},
    {16, 1, 1.12f, 1.24f, 1.31f}, {18, 1, 1.1f, 1.15f, 1.28f},   {20, 1, 1.05f, 1.15f, 1.28f},
    {22, 1, 1.05f, 1.155f, 1.28f}, {24, 1, 1.05f, 1.155f, 0.01f}, {25, 1, 1.05f, 1.155f, 0.01f}});
// Capacity factor of the other pumps by discharge pressure 0..10 psig.
inline constexpr platform::Mat1<float, 11, 2> LRVPCapCorrDP = platform::MakeMat1<float>({
    {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1},
    {6, 0.99f}, {7, 0.98f}, {8, 0.97f}, {9, 0.96f}, {10, 0.95f}});
// The table a series-1 look-up interpolates in last: column 1 the discharge
// pressures 0, 3, 6 and 9 psig of the factor columns 2 to 5; column 2 is
// filled, in a copy of the look-up's own, with the factors at the vacuum.
inline constexpr platform::Mat1<float, 4, 2> LRVPCorrAtVac =
    platform::MakeMat1<float>({{0, 0}, {3, 0}, {6, 0}, {9, 0}});

// ---------------------------------------------------------------------------
// Loading

// Reads VPX.DTA from the given pgmfiles folder (the file name matched
// without regard to case) into LRVPCatalog. The file is decoded whole into a
// staging catalogue and adopted only when all 89 records are there; bytes
// after the 89th record are not read. When the file is missing, unreadable
// or shorter than 89 records, the read-error message is shown through sink,
// the catalogue is left as it was and the result is false: the
// caller ends the program. A record holding a figure that is not a finite
// number (NaN, an infinity) is refused the same way.
bool ReadVPX(const std::filesystem::path& pgmfiles_dir, platform::MessageSink& sink);
// The same with the program's own pgmfiles folder.
bool ReadVPX(platform::MessageSink& sink);

// The catalogue of the 89 records of a VPX.DTA image; none when the image is
// shorter than 89 records or a record holds a figure that is not a finite
// number.
std::unique_ptr<LRVPCatalogData> DecodeVPX(const std::string& bytes);
// The VPX.DTA image of a catalogue (40050 bytes).
std::string EncodeVPX(const LRVPCatalogData& catalog);

// ---------------------------------------------------------------------------
// Look-ups

// Capacity and power factors of a pump for the discharge pressure
// DischargeP (psig) at the suction pressure SuctionP (mmHgA). Series 1 with
// correction set 1 or 2 interpolates the set's tables at the vacuum and then
// at the discharge pressure (through LRVPCorrAtVac); every other pump takes
// the capacity factor from LRVPCapCorrDP and the power factor from a straight
// line through 0.95 at 12.5 psia and 1.12 at 20 psia. Outside the tables the
// end segments are extended.
struct LRVPCorrection {
  float CapCorr = 0;
  float PowCorr = 0;
};
LRVPCorrection GetLRVPCorrection(const Int16& CorrSet, const Int16& Series,
                                 const float& DischargeP, const float& SuctionP);

// Capacity (ACFM) of pump `Pump` at the suction pressure SuctionP, with its
// brake horsepower, seal flow number Selector (1..3; any other value is
// taken as 1) and second power figure. All four figures are 0, and Selector
// is the one given, when SuctionP is below the pump's lowest suction
// pressure or the catalogue number is outside 1..89.
struct LRVPCapacity {
  float Capacity = 0;  // ACFM
  float BHP = 0;
  float SealFlow = 0;
  Int16 Selector = 0;  // the seal flow number used
  float AltHP = 0;
};
LRVPCapacity GetLRVPCapacity(const float& SuctionP, const Int16& Pump, Int16 Selector);

// Connection size (inches) of a pump; none when the catalogue number is
// outside 1..89 or the pump's size code outside 1..36.
std::optional<float> GetLRVPConnSize(const Int16& Pump);

}  // namespace design
