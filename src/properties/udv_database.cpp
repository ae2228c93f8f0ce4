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
// first rewrite it is kept whole beside itself, so that the rows that could
// not be read are not lost.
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

// Where a damaged file is kept: beside it, its name followed by ".bak".
std::filesystem::path BackupPath(const std::filesystem::path& path) {
  std::filesystem::path bak = path;
  bak += ".bak";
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

void ReportDamage(platform::MessageSink& sink, const std::filesystem::path& path, int rows_read, long announced,
                  long lines_after) {
  std::string text = "The user defined vapor file UDV.DTA is damaged.\r\n";
  if (announced < 0) {
    text += "Its first line does not give the number of vapors; no vapors were read.";
  } else if (lines_after > 0) {
    text += "Its first line announces " + Count(announced, "vapor") + ", but " + Count(lines_after, "more line") +
            " follow" + (lines_after == 1 ? "s; it was" : "; they were") + " not read.";
  } else {
    text += std::to_string(rows_read) + " of the " + std::to_string(announced) +
            " vapors it announces could be read";
    if (announced > kUDVMax) text += " (there is room for " + std::to_string(kUDVMax) + ")";
    text += ".";
  }
  text += "\r\nBefore the vapors are next saved, the file will be kept whole as " +
          BackupPath(path).filename().string() + ".";
  sink.Show(text, platform::Buttons::OK, platform::kAppTitle);
}

// Keeps the damaged file `path` whole beside itself before it is rewritten.
// A file that is gone has nothing to keep; one that cannot be read or kept
// stops the save, with a message.
bool KeepDamagedFile(const std::filesystem::path& path, platform::MessageSink& sink) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) return true;
  const std::filesystem::path bak = BackupPath(path);
  const auto bytes = platform::ReadBytes(path);
  platform::FileWriteResult kept;
  if (!bytes) {
    kept = platform::FileWriteResult{false, platform::kErrPermission, "cannot read " + path.string()};
  } else {
    kept = platform::WriteFileAtomic(bak, std::string(bytes->begin(), bytes->end()));
  }
  if (kept) return true;
  sink.Show("The user defined vapors were not saved: the damaged file UDV.DTA could not be kept as " +
                bak.filename().string() + ".\r\n" + kept.Describe(),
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

  std::vector<UDVRow> rows;
  bool damaged = announced < 0;
  const long wanted = announced > kUDVMax ? kUDVMax : announced;
  for (long r = 1; r <= wanted; ++r) {
    if (static_cast<std::size_t>(r) >= lines.size()) {
      damaged = true;
      break;
    }
    const std::string& line = lines[static_cast<std::size_t>(r)];
    UDVRow row;
    std::size_t pos = 0;
    bool ok = true;
    for (int c = 1; c <= 9 && ok; ++c) ok = NextNumber(line, pos, row.data(c));
    if (!ok) {
      damaged = true;
      break;
    }
    row.name = UDVNameField(platform::Cp1252ToUtf8(line.substr(pos)));
    rows.push_back(std::move(row));
  }
  if (announced > kUDVMax) damaged = true;
  // Lines after the counted rows hold vapors the count leaves out: reading
  // them as nothing would lose them at the next save. Blank lines (and the
  // old end-of-file mark) are not vapors.
  long lines_after = 0;
  if (!damaged) {
    for (std::size_t i = rows.size() + 1; i < lines.size(); ++i) {
      if (lines[i].find_first_not_of(" \t\x1a") != std::string::npos) ++lines_after;
    }
    if (lines_after > 0) damaged = true;
  }

  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    for (int c = 0; c <= 8; ++c) udv_data(r, c) = rows[i].data(c + 1);
    udv_name(r) = rows[i].name;
  }
  udv_count = static_cast<Int16>(rows.size());
  if (damaged) {
    udv_damaged_file = path;
    ReportDamage(sink, path, static_cast<int>(rows.size()), announced, lines_after);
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
