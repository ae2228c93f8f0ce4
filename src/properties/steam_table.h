#pragma once
// The steam table (MOLVBLG.DTA): saturated and superheated steam properties
// by absolute pressure, read once at start-up and read-only afterwards, with
// the look-ups that work directly on its rows and the pressure-unit codes.
//
// Units: pressures passed to and from the look-ups are mmHg absolute; the
// table itself holds psia, deg F, ft3/lb, Btu/lb and Btu/lb F.
#include <concepts>
#include <filesystem>
#include <string>

#include "platform/array1.h"
#include "platform/conversion_constants.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"

namespace properties {

using platform::Int16;

// Rows and columns of the table as the file lays them out.
inline constexpr int kSteamMaxRows = 147;
inline constexpr int kSteamMaxCols = 75;
inline constexpr int kSteamGridTemps = 34;

// mmHg per psi in the steam and pressure-unit routines.
using platform::kSteamMmHgPerPsi;

// Columns of a table row.
//   1 absolute pressure (psia)          2 saturation temperature (deg F)
//   3 saturated-vapour volume (ft3/lb)  4, 5 saturated-liquid h and s
//   6, 7 saturated-vapour h and s
//   8 + 2(m - 1), 9 + 2(m - 1): superheated h and s at grid temperature m
//   (m = 1..34); exactly 0 where grid temperature m is not above saturation.
// Below the triple point the "liquid" columns 4 and 5 hold saturated ice.
using SteamTableData = platform::Mat1<float, kSteamMaxRows, kSteamMaxCols>;
// One row as the look-ups return it.
using SteamRow = platform::Vec1<float, kSteamMaxCols>;
// Grid temperatures in deg F divided by 10; slots 1..34 used, 35 stays 0.
using SteamGrid = platform::Vec1<float, 35>;

// The shared table, read-only views of the copy that ReadSteamData alone
// writes; empty (0 rows, 0 columns) until it has succeeded.
extern const SteamTableData& SteamTable;
extern const SteamGrid& SteamTempGrid;
extern const Int16& SteamRowCount;  // NP: rows read, 1..147
extern const Int16& SteamColCount;  // NC: columns in use per row (75)

// Reads the steam table file at `path`. The file is parsed whole into a
// staging table and adopted only when complete. On any failure (missing or
// unreadable file, fewer bytes than the rows announced, row count outside
// 1..147, column count outside 1..75) it shows the steam-file message
// through `sink`, leaves the shared table as it was and returns false; the
// caller ends the program.
bool ReadSteamData(const std::filesystem::path& path, platform::MessageSink& sink);

// What a steam look-up found. The routines below return it with their
// results. Ordered from harmless to worst, for operator|= below.
enum class [[nodiscard]] SteamStatus : unsigned char {
  kOk,
  // SatPress only: the temperature lies outside the table's saturation
  // temperatures. No message; the caller decides what follows.
  kOutsideTable,
  // An input lies beyond the steam data; the look-up's message says "...
  // IS BEYOND LIMITS OF STEAM DATA...ABORTED".
  kBeyondLimits,
  // The table's pressure or saturation-temperature column does not ascend
  // where the input lies (or the input is not a number); the message says
  // "Mollier: ... (FATAL)".
  kTableError,
};

// What a steam look-up has to tell the user. The look-ups show nothing
// themselves: they hand back the message with their result, and the caller
// shows its Text() through the sink it reports to, once per run.
enum class SteamNote : unsigned char {
  kNone,
  kWetInput,            // a temperature below saturation, taken as saturated
  kPressureBeyond,      // the figures beyond the steam data, by what they are
  kTemperatureBeyond,
  kEnthalpyBeyond,
  kEntropyBeyond,
  kPressureError,       // the pressure column does not ascend around P
  kSatPressError,       // the saturation-temperature column does not ascend
};

struct SteamMessage {
  SteamNote Note = SteamNote::kNone;
  float Value = 0;  // the figure the text names
  explicit operator bool() const { return Note != SteamNote::kNone; }
  // The text as the message box shows it ("" for kNone).
  std::string Text() const;
};

// The 16-bit flag of the old platform's interface: 0 for kOk, 1 for any
// failure, for the records that keep a look-up's outcome as a number.
constexpr Int16 SteamStatusFlag(SteamStatus s) { return s == SteamStatus::kOk ? 0 : 1; }

// Whether the look-up failed with the steam table's own message:
// what the calculation asking for it computes from there is not to be
// trusted, and no second message should follow.
constexpr bool SteamLimitReported(SteamStatus s) {
  return s == SteamStatus::kBeyondLimits || s == SteamStatus::kTableError;
}

// Gathers the look-ups of one calculation: `into` keeps the worse of the two.
constexpr void operator|=(SteamStatus& into, SteamStatus s) {
  if (s > into) into = s;
}

// The look-ups of one calculation gathered with what they said: the worst
// status, and the message of the first look-up that failed with the steam
// table's own message, the one the calculation stops on.
struct SteamLookupLog {
  SteamStatus Status = SteamStatus::kOk;
  SteamMessage Message;  // none unless SteamLimitReported(Status)
};

constexpr bool SteamLimitReported(const SteamLookupLog& log) { return SteamLimitReported(log.Status); }

// Gathers one look-up's result (or another log) into `into`.
template <typename Lookup>
  requires requires(const Lookup& l) {
    { l.Status } -> std::convertible_to<SteamStatus>;
    { l.Message } -> std::convertible_to<SteamMessage>;
  }
constexpr void operator|=(SteamLookupLog& into, const Lookup& l) {
  if (!(l.Status > into.Status)) return;
  // The first limit message stays: a later, worse status adds no other.
  if (!SteamLimitReported(into.Status)) into.Message = l.Message;
  into.Status = l.Status;
}

// A row of the table at one pressure, as SteamRowAtP hands it back.
struct [[nodiscard]] InterpolatedSteamRow {
  SteamRow Row;  // all 0 unless Ok()
  SteamStatus Status = SteamStatus::kOk;
  SteamMessage Message;  // what to tell the user on a status other than kOk
  bool Ok() const { return Status == SteamStatus::kOk; }
};

// Every column of the table interpolated linearly in pressure at P (mmHg
// absolute). A superheat column is 0 wherever the higher-pressure row has no
// data. kBeyondLimits when P is outside the table, kTableError when the
// pressure column does not ascend around it.
InterpolatedSteamRow SteamRowAtP(const float& P);

// The table at one pressure P (mmHg absolute), for callers that read a few
// columns or look up several states at the same pressure: the two rows
// around P are found once, by bisection, and a column is interpolated only
// when it is read. Column(j) is exactly the value of column j of
// SteamRowAtP's row; columns above NC read 0. Small and cheap to copy; it reads the
// shared table, so it is not to be kept across a new ReadSteamData.
class SteamPressureRow {
 public:
  explicit SteamPressureRow(const float& P);

  // The pressure it was made for, mmHg absolute.
  float P() const { return p_; }
  // SteamRowAtP's status for this pressure: kOk when the columns can be read.
  SteamStatus Check() const;
  // The message that goes with a status other than kOk (none on kOk).
  SteamMessage Message() const;
  // Column j (1..75) at P; meaningful only when Check() is kOk.
  float operator()(int j) const {
    KESTROVA_CHECK_INDEX(j >= 1 && j <= kSteamMaxCols &&
                         (where_ == Where::kBetween || where_ == Where::kOnRow));
    if (j > nc_) return 0.0f;
    const float hi = hi_[j - 1];
    if (where_ == Where::kOnRow) return hi;
    const float lo = lo_[j - 1];
    // No superheat data at the higher pressure: none at P.
    return (j >= 8 && hi == 0.0f) ? 0.0f : platform::F32(lo + double(f_) * (double(hi) - lo));
  }
  // Columns 1..NC into Row, as SteamRowAtP fills its row.
  void CopyTo(SteamRow& Row) const;
  // Whether the grid temperatures ascend and the superheat enthalpies of
  // the row (columns 8, 10, ..., 74) are 0 up to some grid temperature and
  // positive and strictly rising from there, which the table guarantees for
  // the rows around P when it says so: a search over the grid may then
  // bisect. Meaningful only when Check() is kOk.
  bool GridRises() const { return grid_rises_; }
  // Where GridRises: the first grid temperature m (1..34) whose superheat
  // columns hold data, 35 where none does. A superheat column is 0 exactly
  // below it.
  int FirstGridWithData() const { return first_data_; }

 private:
  enum class Where : unsigned char { kBetween, kOnRow, kBeyondLimits, kNowhere };
  float p_;
  float f_ = 0;                 // fraction of the way from the lower row
  int nc_ = 0;
  Where where_ = Where::kNowhere;
  bool grid_rises_ = false;
  int first_data_ = 0;
  const float* lo_ = nullptr;   // the rows around P, column 1 first
  const float* hi_ = nullptr;
};

// A saturation pressure as SatPress hands it back.
struct [[nodiscard]] SaturationPressure {
  float P = 0;  // mmHg absolute; 0 unless Ok()
  SteamStatus Status = SteamStatus::kOk;
  SteamMessage Message;  // none but with kTableError
  bool Ok() const { return Status == SteamStatus::kOk; }
};

// Saturation pressure P (mmHg absolute) at temperature T (deg F),
// interpolated linearly in temperature. kOutsideTable without a message when
// T is outside the table's saturation temperatures; kTableError with its
// message when that column does not ascend around T.
SaturationPressure SatPress(const float& T);

// Pressure units by their codes (the codes are what lists and files hold).
// Inches of mercury vacuum are referred to 30 inHg, bar gauge to 1 bar.
enum class PressureUnit : Int16 {
  kMicrons = 1,     // microns Hg abs
  kMmHgA = 2,       // mmHg abs
  kInHgA = 3,       // inHg abs
  kPsig = 4,
  kPsia = 5,
  kInHgVacuum = 6,
  kBarG = 7,        // bar gauge
};

// Pressure p in Unit from mmHg abs and back. A code outside 1 to 7
// converts to 0.
float MmHgAToPressUnits(const float& p, PressureUnit Unit);
float PressUnitsToMmHgA(const float& p, PressureUnit Unit);

}  // namespace properties
