#include "properties/udv_database.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <system_error>
#include <vector>

#include "platform/common_routines.h"
#include "platform/files.h"
#include "platform/message_sink.h"

namespace properties {

namespace {
// The vapors; only ReadUDV, ClearUDV, StoreUDVRow and DeleteUDVRow write
// them.
Int16 udv_count = 0;
platform::Array2<float, 1, kUDVMax, 0, 8> udv_data;
platform::Vec1<std::string, kUDVMax> udv_name;
// Every ID the file last read named (its vapors', and those of the lines
// that could not be read), ascending: none of them is given to a new vapor
// until the next read, so that a case naming one never designs another
// vapor.
std::vector<int> udv_file_ids;
// The file last read as damaged, until it has been rewritten: before its
// first rewrite it is kept whole beside itself, so that what could not be
// read, and the file as it was, are not lost.
std::filesystem::path udv_damaged_file;
// The lines of the file last read that are no vapors (damaged lines, whole
// rows beyond the room there is, the IDs of rows announced beyond its end),
// in the file's code page: written back after the vapors, so that a save
// never loses them and their IDs stay out of use.
std::vector<std::string> udv_kept_lines;
}  // namespace

// Bound to objects of this file, so constant-initialised.
const Int16& UDVCount = udv_count;
const platform::Array2<float, 1, kUDVMax, 0, 8>& UDVData = udv_data;
const platform::Vec1<std::string, kUDVMax>& UDVName = udv_name;

namespace {

// Number of characters (not bytes) of a UTF-8 text.
std::size_t Utf8Length(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char ch : s) {
    if ((ch & 0xC0) != 0x80) ++n;
  }
  return n;
}

// Byte offset where the character number `chars` of a UTF-8 text starts.
std::size_t Utf8Offset(std::string_view s, std::size_t chars) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (n == chars) return i;
      ++n;
    }
  }
  return s.size();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The decimal text of a 32-bit value: the shortest that reads back as the
// same value, "." as the decimal point, no 0 before the point of a value
// below 1, no point for whole values, "E" before an exponent.
std::string FloatDigits(float v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v));
  std::string s(buf, res.ptr);
  for (char& ch : s) {
    if (ch == 'e') ch = 'E';
  }
  if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
  return s;
}

// A number as the file writes it: the sign position, the digits, one blank.
std::string NumberField(float v) { return (std::signbit(v) ? "-" : " ") + FloatDigits(v) + " "; }

// Reads one field of a line from `pos`: leading blanks are skipped, the
// field runs to a blank, a comma or the line end, and the blanks after it
// and one comma are consumed.
std::string NextField(const std::string& line, std::size_t& pos) {
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  const std::size_t start = pos;
  while (pos < line.size() && !IsBlank(line[pos]) && line[pos] != ',') ++pos;
  std::string field = line.substr(start, pos - start);
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  if (pos < line.size() && line[pos] == ',') ++pos;
  return field;
}

// The value of a field; false when it is not a number a 32-bit value holds.
bool FieldNumber(std::string field, float& value) {
  if (!platform::IsNumber(field)) return false;
  // The old number forms: a leading "+" and "D" for the exponent.
  if (field[0] == '+') field.erase(0, 1);
  for (char& ch : field) {
    if (ch == 'd' || ch == 'D') ch = 'E';
  }
  const auto res = std::from_chars(field.data(), field.data() + field.size(), value);
  return res.ec == std::errc() && res.ptr == field.data() + field.size();
}

// Reads one number of a line from `pos` (NextField); false when the field
// is not a number.
bool NextNumber(const std::string& line, std::size_t& pos, float& value) {
  return FieldNumber(NextField(line, pos), value);
}

struct UDVRow {
  platform::Vec1<float, 9> data;  // columns 0..8 at 1..9
  std::string name;
  // The ID as written where it is no number (data(1) is then 0).
  std::optional<std::string> id_field;
};

// One whole row: the ID field, eight numbers, then the rest of the line as
// the name. An ID field that is no number (empty, a text) still makes a
// row: its vapor is given an ID of its own.
bool ParseRow(const std::string& line, UDVRow& row) {
  std::size_t pos = 0;
  const std::string id = NextField(line, pos);
  row.id_field.reset();
  if (!FieldNumber(id, row.data(1))) {
    row.id_field = platform::Cp1252ToUtf8(id);
    row.data(1) = 0;
  }
  for (int c = 2; c <= 9; ++c) {
    if (!NextNumber(line, pos, row.data(c))) return false;
  }
  row.name = UDVNameField(platform::Cp1252ToUtf8(line.substr(pos)));
  return true;
}

// A vapor whose ID the read had to change.
struct UDVMove {
  std::size_t line = 0;  // its line in the file, from 1
  std::string name;      // trimmed
  float old_id = 0;
  std::optional<std::string> old_field;  // the ID as written where it was no number
  int id = 0;                 // its ID now
  std::size_t owner = 0;      // the line of the vapor that has old_id (0: none)
  std::string owner_name;     // that vapor's name, trimmed
};

// What a read found wrong with a file, for its message.
struct UDVDamage {
  long announced = -1;        // the count of the first line; -1 where it gives none
  long whole_rows = 0;        // whole rows in the file, read or not
  long rows_read = 0;         // rows read (up to 50)
  long lines_not_read = 0;    // non-blank lines that are no whole rows
  long rows = 0;              // non-blank lines after the count: the rows the file holds
  long lines_kept = 0;        // lines written back after the vapors
  std::vector<int> ids_kept;  // IDs of rows not read that no vapor read has
  std::vector<UDVMove> moves;
  bool keep_copy = false;     // the next save would change the file: keep it first
};

// A vapor read that the editor's checks refuse.
struct UDVFaulty {
  std::size_t line = 0;  // its line in the file, from 1
  std::string name;      // trimmed
  int id = 0;
  UDVFault fault = UDVFault::kNone;
};

// Where a damaged file is kept: beside it, its name followed by ".bak"; when
// that name is taken (by the copy of an earlier damage), the first free one
// of NAME.1.bak, NAME.2.bak, ... An earlier copy is never replaced.
constexpr int kMaxBackupNumber = 9999;
std::filesystem::path BackupPath(const std::filesystem::path& path) {
  // A name whose state cannot be learnt counts as taken.
  const auto taken = [](const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
  };
  std::filesystem::path bak = path;
  bak += ".bak";
  for (int n = 1; taken(bak) && n <= kMaxBackupNumber; ++n) {
    bak = path;
    bak += "." + std::to_string(n) + ".bak";
  }
  return bak;
}

// Whether two paths name one file (the file need not exist).
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec)) return true;
  return std::filesystem::weakly_canonical(a, ec) == std::filesystem::weakly_canonical(b, ec);
}

// Counted forms of a noun: "1 vapor", "3 vapors".
std::string Count(long n, const char* noun) {
  return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

// "1 vapor was", "3 vapors were".
std::string CountWas(long n, const char* noun) { return Count(n, noun) + (n == 1 ? " was" : " were"); }

// "SOLVENT A (line 5)", or "the vapor on line 5" for a vapor without a name
// ("The vapor ..." to begin a sentence).
std::string VaporOnLine(const std::string& name, std::size_t line, bool begins = false) {
  if (name.empty()) return (begins ? "The" : "the") + std::string(" vapor on line ") + std::to_string(line);
  return name + " (line " + std::to_string(line) + ")";
}

std::string IDText(float id) { return (std::signbit(id) ? "-" : "") + FloatDigits(id); }

// The lines of the message on the vapors the editor's checks refuse, each
// line led by a line break.
std::string FaultLines(const std::vector<UDVFaulty>& faulty) {
  constexpr std::size_t kNamed = 5;
  std::string text;
  for (std::size_t i = 0; i < faulty.size() && i < kNamed; ++i) {
    const UDVFaulty& f = faulty[i];
    text += "\r\n" + (f.name.empty() ? "The vapor on line " + std::to_string(f.line) + " (ID "
                                      : f.name + " (line " + std::to_string(f.line) + ", ID ") +
            std::to_string(f.id) + ") has " + UDVFaultText(f.fault) + ".";
  }
  if (faulty.size() > kNamed) {
    text += "\r\n" + Count(static_cast<long>(faulty.size() - kNamed), "more vapor") + " as well.";
  }
  return text + "\r\nA design that names such a vapor is refused until the vapor is corrected with Edit Vapor.";
}

// The message of a read that found vapors the editor refuses, and no damage.
void ReportFaults(platform::MessageSink& sink, const std::filesystem::path& path,
                  const std::vector<UDVFaulty>& faulty) {
  sink.Show("The user defined vapor file " + path.string() + " holds vapors that the vapor editor refuses." +
                FaultLines(faulty),
            platform::Buttons::OK, platform::kAppTitle);
}

void ReportDamage(platform::MessageSink& sink, const std::filesystem::path& path, const UDVDamage& d,
                  const std::vector<UDVFaulty>& faulty) {
  std::string text = "The user defined vapor file " + path.string() + " is damaged.\r\n";
  const std::string room = " (there is room for " + std::to_string(kUDVMax) + ")";
  const long a = d.announced, w = d.whole_rows, n = d.rows_read;
  // What was read: whole rows where the count says none or fewer mean the
  // count line is what is damaged, and the rows were read.
  bool rows_then_lines = false;
  if (a < 0) {
    text += "Its first line does not give the number of vapors; ";
    if (n == 0) {
      text += "no vapors were read.";
    } else if (w > n) {
      text += std::to_string(n) + " of its " + std::to_string(w) + " vapors were read" + room + ".";
    } else {
      text += "the " + CountWas(n, "vapor") + " read.";
    }
    rows_then_lines = n > 0;
  } else if (w > a) {
    text += "Its first line announces " + Count(a, "vapor") + ", but it holds " + std::to_string(w) + "; ";
    text += n == w ? "all " + std::to_string(w) + " were read." : std::to_string(n) + " were read" + room + ".";
    rows_then_lines = true;
  } else if (n < a) {
    text += std::to_string(n) + " of the " + std::to_string(a) + " vapors it announces could be read";
    if (w > kUDVMax) text += room;
    text += ".";
    // Rows the count announces beyond the end of the file are not in it:
    // nothing of them can be kept, and the next save counts what it writes.
    if (d.rows < a) {
      const long missing = a - d.rows;
      text += "\r\n" +
              (d.rows == 0 ? std::string("The file holds no rows; the ")
                           : "The file ends after " + Count(d.rows, "row") + "; the other ") +
              std::to_string(missing) + " it announces " + (missing == 1 ? "is" : "are") +
              " not in it, so the next save counts only the vapors it writes.";
    }
  } else if (d.lines_not_read > 0) {
    text += "Its first line announces " + Count(a, "vapor") + ", but " + Count(d.lines_not_read, "more line") +
            " follow" + (d.lines_not_read == 1 ? "s; it was" : "; they were") + " not read.";
  } else {
    text += "All " + Count(a, "vapor") + " it announces were read.";
  }
  if (rows_then_lines && d.lines_not_read > 0) {
    text += " " + Count(d.lines_not_read, "line") + " of it " +
            (d.lines_not_read == 1 ? "is no vapor and was" : "are no vapors and were") + " not read.";
  }
  // The IDs of what was not read stay out of use; the vapors whose ID had
  // to change say what their old ID names now.
  if (!d.ids_kept.empty()) {
    text += "\r\nNo vapor added later will take the ID" + std::string(d.ids_kept.size() == 1 ? " " : "s ") +
            UDVIDRanges(d.ids_kept, 10) + " of " + (d.ids_kept.size() == 1 ? "a vapor" : "vapors") +
            " not read.";
  }
  constexpr std::size_t kMovesNamed = 5;
  for (std::size_t i = 0; i < d.moves.size() && i < kMovesNamed; ++i) {
    const UDVMove& m = d.moves[i];
    text += "\r\n" + VaporOnLine(m.name, m.line, true);
    if (m.owner > 0) {
      text += " had the ID " + IDText(m.old_id) + " of " + VaporOnLine(m.owner_name, m.owner);
    } else if (m.old_field && m.old_field->empty()) {
      text += " had no ID";
    } else {
      text += " had the ID " + m.old_field.value_or(IDText(m.old_id)) + ", which no vapor can have";
    }
    text += "; it is now " + std::to_string(m.id) + ".";
  }
  if (d.moves.size() > kMovesNamed) {
    text += "\r\n" + Count(static_cast<long>(d.moves.size() - kMovesNamed), "more vapor") + " got new IDs as well.";
  }
  // What is in the file and could not be read stays in it, through every
  // save, until the user mends or removes it.
  if (d.lines_kept == 1) {
    text += "\r\nThe line not read is saved back after the vapors as it stands, so that no new vapor takes its "
            "ID; it stays in the file, and this message comes at every start, until it is mended or removed in "
            "the file by hand.";
  } else if (d.lines_kept > 1) {
    text += "\r\nThe " + std::to_string(d.lines_kept) +
            " lines not read are saved back after the vapors as they stand, so that no new vapor takes their IDs; "
            "they stay in the file, and this message comes at every start, until they are mended or removed in "
            "the file by hand.";
  }
  if (!faulty.empty()) text += FaultLines(faulty);
  if (d.keep_copy) {
    text += "\r\nBefore the vapors are next saved, the file will be kept whole as " +
            BackupPath(path).filename().string() + ".";
  }
  sink.Show(text, platform::Buttons::OK, platform::kAppTitle);
}

// The ID that the first field of a line names; 0 when it names none.
int LineID(const std::string& line) {
  std::size_t pos = 0;
  float v = 0;
  if (!NextNumber(line, pos, v) || !IsUDVID(v)) return 0;
  return static_cast<int>(v);
}

// The ID a new vapor takes when `taken` holds every ID in use: one below
// the lowest, or, when that would pass -32767, the first from -1 down that
// is free; 0 when there is none.
int IDBeyond(const std::set<int>& taken) {
  const int lowest = taken.empty() ? 0 : std::min(*taken.begin(), 0);
  if (lowest > kUDVLowestID) return lowest - 1;
  for (int id = -1; id >= kUDVLowestID; --id) {
    if (!taken.count(id)) return id;
  }
  return 0;
}

// Keeps the damaged file `path` whole beside itself before it is rewritten,
// under a name no earlier copy has. A file that is gone has nothing to keep;
// one that cannot be read or kept stops the save, with a message.
bool KeepDamagedFile(const std::filesystem::path& path, platform::MessageSink& sink) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) return true;
  const std::filesystem::path bak = BackupPath(path);
  const auto bytes = platform::ReadBytes(path);
  platform::FileWriteResult kept;
  std::error_code taken_ec;
  if (!bytes) {
    kept = platform::FileWriteResult{false, platform::kErrPermission, "cannot read " + path.string()};
  } else if (std::filesystem::symlink_status(bak, taken_ec).type() != std::filesystem::file_type::not_found) {
    // Every numbered name is taken.
    kept = platform::FileWriteResult{false, platform::kErrAccess, bak.string() + " is taken"};
  } else {
    kept = platform::WriteFileAtomic(bak, std::string(bytes->begin(), bytes->end()));
  }
  if (kept) return true;
  sink.Show("The user defined vapors were not saved: the damaged file " + path.string() +
                " could not be kept as " + bak.filename().string() + ".\r\n" + kept.Describe(),
            platform::Buttons::OK, platform::kAppTitle);
  return false;
}

}  // namespace

std::string UDVNameField(std::string_view name) {
  const std::size_t length = Utf8Length(name);
  if (length >= static_cast<std::size_t>(kUDVNameWidth)) {
    return std::string(name.substr(0, Utf8Offset(name, kUDVNameWidth)));
  }
  return std::string(name) + std::string(kUDVNameWidth - length, ' ');
}

float UDVCurve::Pressure(double t) const {
  if (line) return platform::F32(std::pow(10.0, log_p1 + slope * (t - t1)));
  if (c + t <= 0.0) return 0.0f;
  return platform::F32(std::pow(10.0, a - b / (c + t)));
}

namespace {

// The curve through three points, every step of the fit rounded to a 32-bit
// value (`single`) or kept in double.
UDVCurve FitThrough(double t1, double p1, double t2, double p2, double t3, double p3, bool single) {
  const auto kept = [single](double v) { return single ? static_cast<double>(platform::F32(v)) : v; };
  UDVCurve curve;
  curve.t1 = t1;
  curve.log_p1 = platform::Log10(p1);
  const double x = kept((t1 - t2) * platform::Log10(p2 / p3));
  const double y = kept((t2 - t3) * platform::Log10(p1 / p2));
  if (x == y) {
    // The points lie on one straight line of log10 P against t: the limit of
    // the Antoine equation as C grows without bound. The line through the
    // end points serves, as long as the pressure rises along it.
    curve.line = true;
    curve.slope = platform::Log10(p3 / p1) / (t3 - t1);
    curve.rises = curve.slope > 0.0 && std::isfinite(curve.slope);
    return curve;
  }
  // Closed-form fit of log10 P = A - B / (C + t) through the three points:
  // X / Y = (C + T1) / (C + T3).
  const double r = kept(x / y);
  curve.c = kept((t1 - r * t3) / (r - 1.0));
  curve.b = kept(platform::Log10(p2 / p3) / (1.0 / (t3 + curve.c) - 1.0 / (t2 + curve.c)));
  curve.a = kept(platform::Log10(p2) + curve.b / (t2 + curve.c));
  // A fit is usable only where the pressure rises with the temperature over
  // the whole of T1..T3: B above 0 and C + t above 0 from T1 on.
  curve.rises = std::isfinite(curve.a) && std::isfinite(curve.b) && std::isfinite(curve.c) && curve.b > 0.0 &&
                curve.c + t1 > 0.0;
  return curve;
}

// Whether a curve gives each of the points back within kUDVPointTolerance.
bool GivesPointsBack(const UDVCurve& curve, std::initializer_list<std::pair<double, double>> points) {
  for (const auto& [t, p] : points) {
    if (!(std::fabs(curve.Pressure(t) / p - 1.0) <= kUDVPointTolerance)) return false;
  }
  return true;
}

}  // namespace

UDVCurve FitUDV(double t1, double p1, double t2, double p2, double t3, double p3) {
  const auto points = {std::pair{t1, p1}, std::pair{t2, p2}, std::pair{t3, p3}};
  const UDVCurve single = FitThrough(t1, p1, t2, p2, t3, p3, true);
  if (single.rises && GivesPointsBack(single, points)) return single;
  const UDVCurve precise = FitThrough(t1, p1, t2, p2, t3, p3, false);
  if (!precise.rises || GivesPointsBack(precise, points)) return precise;
  // Points so nearly on a line that the equation's constants pass what
  // double carries: the line through the end points, when it passes the
  // middle point closely enough.
  UDVCurve line = precise;
  line.line = true;
  line.slope = platform::Log10(p3 / p1) / (t3 - t1);
  if (line.slope > 0.0 && std::isfinite(line.slope) && GivesPointsBack(line, points)) return line;
  return precise;
}

bool UDVPointsGiveCurve(float T1, float P1, float T2, float P2, float T3, float P3) {
  return FitUDV(T1, P1, T2, P2, T3, P3).rises;
}

UDVFault UDVVaporFault(const UDVRowValues& v, std::string_view name) {
  const float T1 = v[kUDVT1], T2 = v[kUDVT2], T3 = v[kUDVT3];
  const float P1 = v[kUDVP1], P2 = v[kUDVP2], P3 = v[kUDVP3];
  if (!(T1 < T2 && T2 < T3)) return UDVFault::kTemperatures;
  for (const float x : {P1, P2, P3, v[kUDVMW]}) {
    if (!(x > 0.0f) || !std::isfinite(x)) return UDVFault::kNotPositive;
  }
  if (P1 == P2 || P1 == P3 || P2 == P3) return UDVFault::kEqualPressures;
  if (platform::Trim(std::string(name)).empty()) return UDVFault::kNoName;
  if (!UDVPointsGiveCurve(T1, P1, T2, P2, T3, P3))
    return P1 < P2 && P2 < P3 ? UDVFault::kSteepens : UDVFault::kNoCurve;
  return UDVFault::kNone;
}

UDVFault UDVRowFault(int row) {
  if (row < 1 || row > udv_count || row > kUDVMax) return UDVFault::kNone;
  UDVRowValues v{};
  for (int c = 0; c <= 8; ++c) v[static_cast<std::size_t>(c)] = udv_data(row, c);
  return UDVVaporFault(v, udv_name(row));
}

const char* UDVFaultMessage(UDVFault fault) {
  switch (fault) {
    case UDVFault::kNone: return nullptr;
    case UDVFault::kTemperatures: return kUDVTemperatureMessage;
    case UDVFault::kNotPositive: return kUDVPositiveMessage;
    case UDVFault::kEqualPressures: return kUDVPressureMessage;
    case UDVFault::kNoName: return kUDVNameMessage;
    case UDVFault::kNoCurve: return kUDVCurveMessage;
    case UDVFault::kSteepens: return kUDVSteepensMessage;
  }
  return nullptr;
}

const char* UDVFaultText(UDVFault fault) {
  switch (fault) {
    case UDVFault::kNone: return "";
    case UDVFault::kTemperatures: return "temperatures that are equal or not in ascending order";
    case UDVFault::kNotPositive: return "a pressure or molecular weight that is not greater than 0";
    case UDVFault::kEqualPressures: return "two equal pressures";
    case UDVFault::kNoName: return "no name";
    case UDVFault::kNoCurve: return "three points that give no vapor pressure curve rising with temperature";
    case UDVFault::kSteepens:
      return "pressures that rise by a larger factor per degree from the middle to the highest temperature than "
             "from the lowest to the middle";
  }
  return "";
}

bool IsUDVID(double id) { return id <= -1.0 && id >= kUDVLowestID && id == std::floor(id); }

int UDVRowOfID(double id) {
  if (!IsUDVID(id)) return 0;
  for (int r = 1; r <= udv_count && r <= kUDVMax; ++r) {
    if (udv_data(r, kUDVId) == static_cast<float>(id)) return r;
  }
  return 0;
}

int NewUDVID() {
  std::set<int> taken(udv_file_ids.begin(), udv_file_ids.end());
  for (int r = 1; r <= udv_count && r <= kUDVMax; ++r) {
    if (IsUDVID(udv_data(r, kUDVId))) taken.insert(static_cast<int>(udv_data(r, kUDVId)));
  }
  return IDBeyond(taken);
}

std::string UDVIDRanges(const std::vector<int>& ids, std::size_t max_pieces) {
  std::string text;
  std::size_t pieces = 0;
  for (std::size_t i = 0; i < ids.size();) {
    std::size_t j = i;
    // A run of neighbours: -1, -2, -3.
    while (j + 1 < ids.size() && ids[j + 1] == ids[j] - 1) ++j;
    if (pieces == max_pieces) return text + ", ...";
    if (!text.empty()) text += ", ";
    text += std::to_string(ids[i]);
    if (j > i) text += " to " + std::to_string(ids[j]);
    ++pieces;
    i = j + 1;
  }
  return text;
}

void ClearUDV() {
  udv_count = 0;
  for (int r = 1; r <= kUDVMax; ++r) {
    for (int c = 0; c <= 8; ++c) udv_data(r, c) = 0;
    udv_name(r) = UDVNameField("");
  }
  udv_file_ids.clear();
  udv_damaged_file.clear();
  udv_kept_lines.clear();
}

bool ReadUDV(const std::filesystem::path& path, platform::MessageSink& sink) {
  platform::RemoveLeftoverSaves(path);
  const auto bytes = platform::ReadBytes(path);
  if (!bytes) return false;
  const std::vector<std::string> lines =
      platform::SplitLines(std::string(bytes->begin(), bytes->end()));

  // The count, as a 16-bit whole number.
  long announced = -1;
  if (!lines.empty()) {
    std::size_t pos = 0;
    float count = 0;
    if (NextNumber(lines[0], pos, count) && count >= -32768.0f && count <= 32767.0f) {
      announced = platform::ToInt16(count);
    }
  }

  UDVDamage damage;
  damage.announced = announced;
  bool damaged = announced < 0;
  std::size_t first = 1;  // the first line that may be a row
  if (announced < 0) {
    // No count: a first line that is a whole row is a vapor of its own.
    UDVRow row;
    if (!lines.empty() && ParseRow(lines[0], row)) first = 0;
  }

  // Every non-blank line after the count is a row of the file; whole rows
  // are vapors, up to the room there is, also after a line that is none
  // (blank lines, and the old end-of-file mark, are no rows). Every ID the
  // lines name is kept: a damaged line's, or where it names none the ID of
  // its position (the ID the row had when it was written).
  struct Read {
    UDVRow row;
    std::size_t line = 0;  // from 1
    long position = 0;     // among the rows, from 1
  };
  std::vector<Read> rows;
  std::set<int> named;
  std::vector<int> not_read;  // IDs of the rows not read
  // What was not read, as it will be written back after the vapors.
  std::vector<std::string> kept_lines;
  long position = 0;
  for (std::size_t i = first; i < lines.size(); ++i) {
    if (lines[i].find_first_not_of(" \t\x1a") == std::string::npos) continue;
    ++position;
    UDVRow row;
    const bool whole = ParseRow(lines[i], row);
    int id = LineID(lines[i]);
    if (whole) {
      ++damage.whole_rows;
      if (rows.size() < static_cast<std::size_t>(kUDVMax)) {
        rows.push_back({std::move(row), i + 1, position});
        if (id != 0) named.insert(id);
        continue;
      }
      kept_lines.push_back(lines[i]);
    } else {
      ++damage.lines_not_read;
      // A line that names no ID keeps the ID of its position, and names it
      // from the next save on, wherever it then stands: the ID leads it, and
      // an empty field after the ID keeps it from ever reading as a row (a
      // row without its ID would).
      if (id == 0 && position <= kUDVMax) {
        id = static_cast<int>(-position);
        kept_lines.push_back(NumberField(static_cast<float>(id)) + ",," + lines[i]);
      } else {
        kept_lines.push_back(lines[i]);
      }
    }
    if (id != 0) {
      not_read.push_back(id);
      named.insert(id);
    }
  }
  // Rows the count announces beyond the end of the file are in no line of
  // it: nothing names them, so nothing of them is kept, and the next save
  // writes the count of the vapors it holds.
  damage.rows = position;
  damage.lines_kept = static_cast<long>(kept_lines.size());
  damage.rows_read = static_cast<long>(rows.size());
  if (damage.whole_rows != announced || damage.whole_rows > kUDVMax || damage.lines_not_read > 0) damaged = true;

  // Each vapor keeps its ID; one whose ID is none, or was taken by a vapor
  // before it, takes the ID of its position when no line names that one,
  // else a new one.
  std::vector<int> ids(rows.size(), 0);
  std::set<int> taken = named;
  std::set<int> held;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const float id = rows[k].row.data(1);
    if (IsUDVID(id) && held.insert(static_cast<int>(id)).second) ids[k] = static_cast<int>(id);
  }
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (ids[k] != 0) continue;
    const float old_id = rows[k].row.data(1);
    const int by_position = rows[k].position <= kUDVMax ? static_cast<int>(-rows[k].position) : 0;
    ids[k] = by_position != 0 && !taken.count(by_position) ? by_position : IDBeyond(taken);
    // A file that names every ID keeps out of use only those of its vapors.
    if (ids[k] == 0) ids[k] = IDBeyond(held);
    taken.insert(ids[k]);
    held.insert(ids[k]);
    UDVMove move{rows[k].line, platform::Trim(rows[k].row.name), old_id, rows[k].row.id_field, ids[k], 0, {}};
    for (std::size_t o = 0; o < rows.size() && IsUDVID(old_id); ++o) {
      if (ids[o] == static_cast<int>(old_id)) {
        move.owner = rows[o].line;
        move.owner_name = platform::Trim(rows[o].row.name);
      }
    }
    damage.moves.push_back(std::move(move));
    damaged = true;
  }
  // The IDs of the rows not read that no vapor read has, -1 first.
  std::set<int, std::greater<int>> kept;
  for (int id : not_read) {
    if (held.count(id) == 0) kept.insert(id);
  }
  damage.ids_kept.assign(kept.begin(), kept.end());

  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    for (int c = 0; c <= 8; ++c) udv_data(r, c) = rows[i].row.data(c + 1);
    udv_data(r, kUDVId) = static_cast<float>(ids[i]);
    udv_name(r) = rows[i].row.name;
  }
  udv_count = static_cast<Int16>(rows.size());
  udv_file_ids.assign(taken.begin(), taken.end());
  udv_kept_lines = std::move(kept_lines);

  // The vapors the editor would refuse stay, named; a design refuses them.
  std::vector<UDVFaulty> faulty;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    if (const UDVFault fault = UDVRowFault(r); fault != UDVFault::kNone)
      faulty.push_back({rows[i].line, platform::Trim(udv_name(r)), ids[i], fault});
  }
  // A damaged file is kept whole before the save that would change it: one
  // this program wrote, with what it could not read written back, is not.
  damage.keep_copy = damaged && std::string(bytes->begin(), bytes->end()) != UDVFileText();
  if (damage.keep_copy) {
    udv_damaged_file = path;
  } else if (!udv_damaged_file.empty() && SameFile(path, udv_damaged_file)) {
    udv_damaged_file.clear();
  }
  if (damaged) {
    ReportDamage(sink, path, damage, faulty);
  } else if (!faulty.empty()) {
    ReportFaults(sink, path, faulty);
  }
  return !damaged && faulty.empty();
}

bool StoreUDVRow(int row, const UDVRowValues& values, std::string_view name) {
  if (row < 1 || row > udv_count + 1 || row > kUDVMax) return false;
  const float id = values[kUDVId];
  if (!IsUDVID(id)) return false;
  const int holder = UDVRowOfID(id);
  if (holder != 0 && holder != row) return false;
  for (int c = 0; c <= 8; ++c) udv_data(row, c) = values[static_cast<std::size_t>(c)];
  udv_name(row) = UDVNameField(name);
  if (row == udv_count + 1) udv_count = static_cast<Int16>(row);
  return true;
}

bool DeleteUDVRow(int row) {
  if (row < 1 || row > udv_count) return false;
  for (int i = row; i < udv_count; ++i) {
    for (int c = 0; c <= 8; ++c) udv_data(i, c) = udv_data(i + 1, c);
    udv_name(i) = udv_name(i + 1);
  }
  udv_count = static_cast<Int16>(udv_count - 1);
  return true;
}

std::string UDVFileText() {
  const int count = UDVCount < 0 ? 0 : (UDVCount > kUDVMax ? kUDVMax : UDVCount);
  std::string text = NumberField(static_cast<float>(count)) + "\r\n";
  for (int r = 1; r <= count; ++r) {
    for (int c = 0; c <= 8; ++c) text += NumberField(UDVData(r, c)) + ",";
    std::string name = platform::Utf8ToCp1252(UDVName(r));
    name.resize(kUDVNameWidth, ' ');
    text += name + "\r\n";
  }
  for (const std::string& line : udv_kept_lines) text += line + "\r\n";
  return text;
}

bool WriteUDV(const std::filesystem::path& path, platform::MessageSink& sink) {
  const bool replaces_damaged = !udv_damaged_file.empty() && SameFile(path, udv_damaged_file);
  if (replaces_damaged && !KeepDamagedFile(path, sink)) return false;
  const platform::FileWriteResult written = platform::WriteFileAtomic(path, UDVFileText());
  if (!written) {
    sink.Show("The user defined vapors could not be saved in UDV.DTA.\r\n" + written.Describe(),
              platform::Buttons::OK, platform::kAppTitle);
    return false;
  }
  if (replaces_damaged) udv_damaged_file.clear();
  return true;
}

}  // namespace properties
