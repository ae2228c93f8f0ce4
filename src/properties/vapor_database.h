#pragma once
// The built-in vapor data base (PSAT.DTA) and the Antoine vapor pressures of
// its vapors and of the user-defined vapors.
//
// Units: Antoine constants for log10 of mmHg with the temperature in deg C;
// valid range in deg C; heat of condensation in Btu/lb; the routines take
// temperatures in deg F and return pressures in mmHg absolute.
#include <filesystem>
#include <string>

#include "platform/array1.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"

namespace properties {

using platform::Int16;

// Room in the data base, in vapors.
inline constexpr int kPsatMax = 2000;

// Columns of PsatData.
enum PsatColumn : int {
  kPsatMW = 0,     // molecular weight, lb/lb-mol
  kPsatA = 1,      // Antoine A, log10 of mmHg
  kPsatB = 2,      // Antoine B, deg C
  kPsatC = 3,      // Antoine C, deg C
  kPsatTmin = 4,   // lowest temperature of the Antoine range, deg C
  kPsatTmax = 5,   // highest temperature of the Antoine range, deg C
  kPsatHcond = 6,  // heat of condensation, Btu/lb
};

// The shared data base, vapors 1..PsatCount: read-only views of the copy
// that ReadPSAT alone writes; empty until it has succeeded. A vapor's index
// is its record number, which is also its ID number.
extern const Int16& PsatCount;
extern const platform::Vec1<float, kPsatMax>& PsatID;
// Fixed-width texts as the file holds them (15 and 50 characters, blank
// padded), converted from the Windows code page to UTF-8.
extern const platform::Vec1<std::string, kPsatMax>& PsatFormula;
extern const platform::Vec1<std::string, kPsatMax>& PsatName;
extern const platform::Array2<float, 1, kPsatMax, 0, 6>& PsatData;

// Reads the data base file at `path` (the program's pgmfiles/PSAT.DTA). The
// file is parsed whole into a staging copy and adopted only when complete. A
// file that is missing or unreadable, ends before its count or before the
// records the count announces, or announces more than 2000 records shows
// the vapor-file message through `sink`, leaves the data base as it was and
// returns false; the caller ends the program. A count of 0 or less gives an
// empty data base.
bool ReadPSAT(const std::filesystem::path& path, platform::MessageSink& sink);

// What a vapor pressure look-up has to tell the user: the look-ups show
// nothing themselves; the caller shows Message() through its own sink, once
// per run.
enum class VaporNote : unsigned char {
  kNone,
  kNotInUse,     // a data-base vapor index beyond the vapors read
  kUDVNotInUse,  // a user-defined vapor row not in use
  kNoFit,        // a user-defined vapor whose points admit no fit
};

// A vapor pressure with its range status.
struct VaporPressure {
  float P = 0;  // mmHg absolute; not computed (0) for a vapor not in use
  // 0 valid; 1 outside the valid temperature range (P is still computed) or
  // a vapor not in use; 2 a user-defined vapor whose points admit no fit.
  Int16 RangeFlag = 0;
  VaporNote Note = VaporNote::kNone;
  // Whether P was computed (false for a vapor not in use).
  bool Computed() const { return Note != VaporNote::kNotInUse && Note != VaporNote::kUDVNotInUse; }
  // The text of the message that goes with Note ("" for kNone).
  std::string Message() const;
};

// Vapor pressure of vapor Index at TempF (deg F).
//   Index > 0: data-base vapor Index; Index <= 0: the user-defined vapor
//   whose ID is Index (AntoineUDV of its row; 0 and an ID no vapor has are
//   not in use).
// Below the temperature where C + t reaches 0 the equation has no meaning:
// P is 0 there, with RangeFlag 1.
VaporPressure AntoineVP(const Int16& Index, const float& TempF);

// Vapor pressure of user-defined vapor Index (row 1..UDVCount) at TempF,
// from an Antoine equation fitted through the vapor's three points on every
// call. RangeFlag: 0 valid (T1 <= t <= T3); 1 outside T1..T3 (P still
// computed) or a row not in use; 2 when the points admit no fit of rising
// pressure (P = P3, with its message). Three points on one straight line of
// log10 P against t are served by that line.
VaporPressure AntoineUDV(const Int16& Index, const float& TempF);

}  // namespace properties
