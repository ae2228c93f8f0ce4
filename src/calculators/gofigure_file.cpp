/*
 * Turns the calculator window's record into file bytes and back, one field per line in a fixed
 * order: version, angle mode, the variable rows as name and value pairs, expression, history
 * count, history items, then the log. Reading decodes and splits the bytes, fills a staging record
 * line by line and copies it into the caller's record only after every check passes. Reading and
 * writing go through the platform file helpers, with every failure turned into a sentence that
 * names the file. MergeHistory combines an opened file's history with the window's.
 */
#include "calculators/gofigure_file.h"

#include <charconv>
#include <cmath>

#include "platform/files.h"
#include "platform/user_files.h"
#include "platform/numbers.h"

namespace calculators {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int kRowsFirstLine = 3;
constexpr int kExpressionLine = 13;
constexpr int kCountLine = 14;

// A single-line field: a line break would shift every later line.
std::string OneLine(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

// Number lines: " 0 ", " 13 " as the writer puts them.
using platform::NumberLine;

// Takes only what platform::IsNumber accepts, drops blanks, tabs and plus signs, and turns a d or
// D exponent into E for from_chars: " 1.5D2 " is read as 150; infinities and NaN are refused.
bool NumberOf(const std::string& line, double& value) {
  if (!platform::IsNumber(line)) return false;
  std::string num;
  for (char c : line) {
    if (c == ' ' || c == '\t' || c == '+') continue;
    num += (c == 'd' || c == 'D') ? 'E' : c;
  }
  auto res = std::from_chars(num.data(), num.data() + num.size(), value);
  return res.ec == std::errc() && std::isfinite(value);
}

}  // namespace

std::string GoFigureFileBytes(const GoFigureRecord& rec) {
  std::string out;
  auto line = [&out](const std::string& s) {
    out += s;
    out += kCrLf;
  };
  // The reader checks only that the version line is a number.
  line("1.00");
  line(NumberLine(rec.Radians ? 1 : 0));
  for (const VariableRow& row : rec.Rows) {
    line(OneLine(row.Name));
    line(OneLine(row.Value));
  }
  line(OneLine(rec.Expression));
  line(NumberLine(static_cast<double>(rec.History.size())));
  for (const std::string& item : rec.History) line(OneLine(item));
  // The log as it stands, then a line break; its own line breaks become CR LF.
  std::string log;
  for (std::size_t i = 0; i < rec.Log.size(); ++i) {
    const char c = rec.Log[i];
    if (c == '\r') {
      // A CR LF pair gives one CR LF, and a lone CR or LF gives one too: "a\rb\nc" becomes
      // "a\r\nb\r\nc".
      if (i + 1 < rec.Log.size() && rec.Log[i + 1] == '\n') ++i;
      log += kCrLf;
    } else if (c == '\n') {
      log += kCrLf;
    } else {
      log += c;
    }
  }
  line(log);
  return platform::Utf8ToCp1252(out);
}

bool ParseGoFigureFile(const std::string& bytes, GoFigureRecord& rec, std::string* error) {
  const std::vector<std::string> lines =
      platform::SplitLines(platform::Cp1252ToUtf8(std::string(platform::WithoutByteOrderMark(bytes))));
  auto fail = [&](int line_no, const std::string& why) {
    if (error) *error = "line " + std::to_string(line_no) + " " + why;
    return false;
  };
  auto need = [&](int line_no, const char* what) {
    // Line numbers are 1-based; a missing line records the error and gives false, so callers
    // return at once.
    return static_cast<std::size_t>(line_no) <= lines.size() ||
           fail(line_no, std::string("(") + what + ") is missing: the file ends too early");
  };
  auto at = [&](int line_no) -> const std::string& { return lines[static_cast<std::size_t>(line_no - 1)]; };

  // Everything is filled in here, so a failure at any line leaves the caller's record unchanged.
  GoFigureRecord staged;
  double value = 0;
  if (!need(1, "the version")) return false;
  if (!NumberOf(at(1), value)) return fail(1, "(the version) is not a number");
  if (!need(2, "the angle mode")) return false;
  if (!NumberOf(at(2), value)) return fail(2, "(the angle mode) is not a number");
  staged.Radians = value != 0.0;
  for (int i = 0; i < kVariableRows; ++i) {
    const int name_line = kRowsFirstLine + 2 * i;
    if (!need(name_line, "a variable row") || !need(name_line + 1, "a variable row")) return false;
    staged.Rows[static_cast<std::size_t>(i)] = {at(name_line), at(name_line + 1)};
  }
  if (!need(kExpressionLine, "the expression")) return false;
  staged.Expression = at(kExpressionLine);
  if (!need(kCountLine, "the history count")) return false;
  if (!NumberOf(at(kCountLine), value)) return fail(kCountLine, "(the history count) is not a number");
  // The count is rounded half-even (2.5 gives 2). Zero or negative gives no items, and the 1e9 cap
  // keeps the cast in range.
  const double count = platform::RoundHalfEven(value);
  const std::size_t items = count <= 0 ? 0 : static_cast<std::size_t>(std::fmin(count, 1e9));
  if (lines.size() < static_cast<std::size_t>(kCountLine) + items) {
    // need(kCountLine) already passed, so this subtraction cannot wrap.
    return fail(kCountLine, "announces " + std::to_string(items) + " history items, but the file ends after " +
                                std::to_string(lines.size() - kCountLine));
  }
  for (std::size_t k = 0; k < items; ++k) staged.History.push_back(lines[kCountLine + k]);
  // The log: the remaining lines with line breaks between them. This takes
  // back exactly the line break the writer puts after the log.
  for (std::size_t k = kCountLine + items; k < lines.size(); ++k) {
    if (k > kCountLine + items) staged.Log += '\n';
    staged.Log += lines[k];
  }
  rec = std::move(staged);
  return true;
}

bool ReadGoFigureFile(const std::filesystem::path& path, GoFigureRecord& rec, std::string* error) {
  const platform::UserFileRead read = platform::ReadUserFile(path);
  std::string why;
  if (!read) {
    // A folder gets its own reason; any other failed read is reported as unopenable.
    why = read.folder ? "it is a folder, not a file" : "the file cannot be opened";
  } else if (ParseGoFigureFile(*read.bytes, rec, &why)) {
    return true;
  }
  if (error) *error = "The file " + path.string() + " cannot be read: " + why + ".";
  return false;
}

bool WriteGoFigureFile(const std::filesystem::path& path, const GoFigureRecord& rec, std::string* error) {
  const platform::FileWriteResult written = platform::WriteFileAtomic(path, GoFigureFileBytes(rec));
  if (written) return true;
  if (error) *error = "The file " + path.string() + " could not be saved: " + written.Describe();
  return false;
}

std::vector<std::string> MergeHistory(const std::vector<std::string>& from_file,
                                      const std::vector<std::string>& existing) {
  std::vector<std::string> out = from_file;
  out.insert(out.end(), existing.begin(), existing.end());
  // The file's items come first, so the cut drops the window's existing items first: 15 from the
  // file and 10 existing keep only the first 5 existing.
  if (out.size() > kHistoryMax) out.resize(kHistoryMax);
  return out;
}

}  // namespace calculators
