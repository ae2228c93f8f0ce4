#pragma once
// The calculator window's files (.GFR): the angle mode, the five variable
// rows, the expression, the history and the result log, one field per line,
// CR LF line ends, Windows-1252 text. Read whole into a staging record and
// checked before the window takes anything; written through a temporary file
// so that a failed write leaves the old file as it was.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "calculators/evaluator.h"

namespace calculators {

// The window's state as the file keeps it. Texts are UTF-8; line breaks of
// the log are "\n".
struct GoFigureRecord {
  bool Radians = false;
  std::array<VariableRow, kVariableRows> Rows;
  std::string Expression;
  std::vector<std::string> History;  // newest first
  std::string Log;                   // the whole text of the result box
  bool operator==(const GoFigureRecord&) const = default;
};

// The bytes of a file. A line break inside a single-line field (a name, a
// value, the expression, a history item) is written as a blank.
std::string GoFigureFileBytes(const GoFigureRecord& rec);

// Parses file bytes. On failure returns false and says in `error` which line
// failed and why; `rec` is left as it was.
bool ParseGoFigureFile(const std::string& bytes, GoFigureRecord& rec, std::string* error = nullptr);

// Reads a file into `rec`; false with a message naming the file and the
// failing line (rec unchanged).
bool ReadGoFigureFile(const std::filesystem::path& path, GoFigureRecord& rec, std::string* error = nullptr);
// Writes a file atomically; false with a message naming the file, the
// failure's number and description, and what failed. A write-protected file
// is refused.
bool WriteGoFigureFile(const std::filesystem::path& path, const GoFigureRecord& rec, std::string* error = nullptr);

// The history after Open: the file's items first, in file order, then the
// items already there, at most 20 in all.
std::vector<std::string> MergeHistory(const std::vector<std::string>& from_file,
                                      const std::vector<std::string>& existing);

}  // namespace calculators
