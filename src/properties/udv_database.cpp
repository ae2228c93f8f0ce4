#include "properties/udv_database.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/message_sink.h"

namespace properties {

namespace {
// The vapors; only ReadUDV, StoreUDVRow and DeleteUDVRow write them.
Int16 udv_count = 0;
platform::Array2<float, 1, kUDVMax, 0, 8> udv_data;
platform::Vec1<std::string, kUDVMax> udv_name;
// The file last read as damaged, until it has been rewritten: before its
// first rewrite it is kept whole beside itself, so that what could not be
// read, and the file as it was, are not lost.
std::filesystem::path udv_damaged_file;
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

// Reads one number of a line from `pos`: leading blanks are skipped, the
// field runs to a blank, a comma or the line end, and the blanks after it
// and one comma are consumed. False when the field is not a number.
bool NextNumber(const std::string& line, std::size_t& pos, float& value) {
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  const std::size_t start = pos;
  while (pos < line.size() && !IsBlank(line[pos]) && line[pos] != ',') ++pos;
  std::string field = line.substr(start, pos - start);
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  if (pos < line.size() && line[pos] == ',') ++pos;
  if (!platform::IsNumber(field)) return false;
  // The old number forms: a leading "+" and "D" for the exponent.
  if (field[0] == '+') field.erase(0, 1);
  for (char& ch : field) {
    if (ch == 'd' || ch == 'D') ch = 'E';
  }
  const auto res = std::from_chars(field.data(), field.data() + field.size(), value);
  return res.ec == std::errc() && res.ptr == field.data() + field.size();
}

struct UDVRow {
  platform::Vec1<float, 9> data;  // columns 0..8 at 1..9
  std::string name;
};

// One whole row: nine numbers, then the rest of the line as the name.
bool ParseRow(const std::string& line, UDVRow& row) {
  std::size_t pos = 0;
  for (int c = 1; c <= 9; ++c) {
    if (!NextNumber(line, pos, row.data(c))) return false;
  }
  row.name = UDVNameField(platform::Cp1252ToUtf8(line.substr(pos)));
  return true;
}

// What a read found wrong with a file, for its message.
struct UDVDamage {
  long announced = -1;      // the count of the first line; -1 where it gives none
  long rows_read = 0;       // every row read, those after the counted ones included
  long rows_after = 0;      // whole rows read after the rows the count announces
  long lines_not_read = 0;  // non-blank lines after the rows read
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

void ReportDamage(platform::MessageSink& sink, const std::filesystem::path& path, const UDVDamage& d) {
  std::string text = "The user defined vapor file " + path.string() + " is damaged.\r\n";
  // Whole rows where the count says none or fewer: the count line is what is
  // damaged, and the rows were read.
  bool rows_then_lines = false;
  if (d.announced < 0) {
    text += "Its first line does not give the number of vapors; ";
    if (d.rows_read > 0) {
      text += "the " + CountWas(d.rows_read, "vapor") + " read.";
      rows_then_lines = true;
    } else {
      text += "no vapors were read.";
    }
  } else if (d.rows_after > 0) {
    text += "Its first line announces " + Count(d.announced, "vapor") + ", but it holds " +
            std::to_string(d.rows_read) + "; all " + std::to_string(d.rows_read) + " were read.";
    rows_then_lines = true;
  } else if (d.lines_not_read > 0) {
    text += "Its first line announces " + Count(d.announced, "vapor") + ", but " +
            Count(d.lines_not_read, "more line") + " follow" +
            (d.lines_not_read == 1 ? "s; it was" : "; they were") + " not read.";
  } else {
    text += std::to_string(d.rows_read) + " of the " + std::to_string(d.announced) +
            " vapors it announces could be read";
    if (d.announced > kUDVMax) text += " (there is room for " + std::to_string(kUDVMax) + ")";
    text += ".";
  }
  if (rows_then_lines && d.lines_not_read > 0) {
    text += " " + Count(d.lines_not_read, "line") + " after them " +
            (d.lines_not_read == 1 ? "is no vapor and was" : "are no vapors and were") + " not read.";
  }
  text += "\r\nBefore the vapors are next saved, the file will be kept whole as " +
          BackupPath(path).filename().string() + ".";
  sink.Show(text, platform::Buttons::OK, platform::kAppTitle);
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

bool ReadUDV(const std::filesystem::path& path, platform::MessageSink& sink) {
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
  std::vector<UDVRow> rows;
  bool damaged = false;
  bool whole = true;     // every row the count announces was read whole
  std::size_t next = 1;  // the line after the last one read
  if (announced < 0) {
    // No count: a first line that is a whole row is a vapor of its own.
    damaged = true;
    UDVRow row;
    if (!lines.empty() && ParseRow(lines[0], row)) next = 0;
  }
  const long wanted = announced > kUDVMax ? kUDVMax : announced;
  for (long r = 1; r <= wanted; ++r) {
    UDVRow row;
    if (next >= lines.size() || !ParseRow(lines[next], row)) {
      damaged = true;
      whole = false;
      break;
    }
    rows.push_back(std::move(row));
    ++next;
  }
  if (announced > kUDVMax) damaged = true;
  // Lines after the counted rows: whole rows there are vapors that the count
  // leaves out (the count line is what is damaged, not the rows), so they
  // are read too, up to the room there is; they keep their IDs, and a vapor
  // added later gets an ID none of them has. Reading stops at the first line
  // that is no whole row. Blank lines (and the old end-of-file mark) are not
  // vapors.
  const auto blank = [&lines](std::size_t i) { return lines[i].find_first_not_of(" \t\x1a") == std::string::npos; };
  if (whole && announced <= kUDVMax) {
    for (; next < lines.size() && static_cast<long>(rows.size()) < kUDVMax; ++next) {
      if (blank(next)) continue;
      UDVRow row;
      if (!ParseRow(lines[next], row)) break;
      rows.push_back(std::move(row));
      ++damage.rows_after;
    }
    for (std::size_t i = next; i < lines.size(); ++i) {
      if (!blank(i)) ++damage.lines_not_read;
    }
    if (damage.rows_after > 0 || damage.lines_not_read > 0) damaged = true;
  }
  damage.rows_read = static_cast<long>(rows.size());

  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    for (int c = 0; c <= 8; ++c) udv_data(r, c) = rows[i].data(c + 1);
    udv_name(r) = rows[i].name;
  }
  udv_count = static_cast<Int16>(rows.size());
  if (damaged) {
    udv_damaged_file = path;
    ReportDamage(sink, path, damage);
  } else if (!udv_damaged_file.empty() && SameFile(path, udv_damaged_file)) {
    udv_damaged_file.clear();
  }
  return !damaged;
}

bool StoreUDVRow(int row, const UDVRowValues& values, std::string_view name) {
  if (row < 1 || row > udv_count + 1 || row > kUDVMax) return false;
  for (int c = 0; c <= 8; ++c) udv_data(row, c) = values[static_cast<std::size_t>(c)];
  udv_name(row) = UDVNameField(name);
  if (row == udv_count + 1) udv_count = static_cast<Int16>(row);
  return true;
}

bool DeleteUDVRow(int row) {
  if (row < 1 || row > udv_count) return false;
  for (int i = row; i < udv_count; ++i) {
    udv_data(i, kUDVId) = platform::F32(-i);
    for (int c = 1; c <= 8; ++c) udv_data(i, c) = udv_data(i + 1, c);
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
