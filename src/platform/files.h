#pragma once
// File helpers shared by every subsystem: names matched without regard to
// case, Windows-1252 text, CR LF lines, and writes that never destroy the old
// file when they fail.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_errors.h"

namespace platform {

namespace fs = std::filesystem;

// The entry of `dir` whose name equals `name` without regard to case; the
// path dir/name when none exists (so that a new file gets the given name).
fs::path FindNoCase(const fs::path& dir, const std::string& name);
// Whether such an entry exists.
bool ExistsNoCase(const fs::path& dir, const std::string& name);

// Reads a whole file as bytes; nullopt when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& path);

// Splits a text into lines at CR LF, LF or CR (a last line without a line
// end counts; an empty last line after the final line end does not).
std::vector<std::string> SplitLines(const std::string& text);

// Windows-1252 to UTF-8 and back (characters that 1252 cannot hold become '?').
std::string Cp1252ToUtf8(const std::string& s);
std::string Utf8ToCp1252(const std::string& s);

// The lines of the user's text files (.JET, .QTC, .GFR), without their line
// end. A number line: the number in its general text form (a blank before it
// when it is not negative) and a blank after it: " 13 ", "-1 ".
std::string NumberLine(double v);
// The value a number line holds, in single precision: the whole line one
// number (IsNumber, blanks around it) that a single-precision value holds.
// Nothing for any other line: a text, an infinity spelled out ("inf"), a
// number too large for single precision ("1E+999", "-1E+39"), which would
// otherwise read as 0 or as an infinity, and a number that is not 0 but too
// small for it ("1E-400", "-1E-46", "4.9E-324"), which would read as 0. A 0
// in any spelling ("0.0", "-0", "0E-999") reads as 0.
std::optional<float> NumberLineValue(std::string_view line);
// A text line: the text in the file's code page, each line break inside it
// (CR LF, CR or LF) replaced by one blank so that the layout keeps its lines.
std::string TextLine(const std::string& text);

// How a write went. When it failed, `cause` is the error of the old platform's
// file routines that the messages report (61 Disk full, 70 Permission denied,
// ...) and `detail` says what failed, with the path and the system's own words.
struct FileWriteResult {
  bool ok = true;
  FileErrorCode cause{0, ""};
  std::string detail;

  explicit operator bool() const { return ok; }
  // The cause's number and description, then the detail in brackets:
  // "61 Disk full (cannot write /a/B.GFR.tmp42: No space left on device)".
  std::string Describe() const;
};

// Writes the bytes to a temporary file beside `path` and renames it over
// `path` only when the whole write succeeded. On failure the old file is
// untouched and the temporary file removed.
//   - A file that the user may not write is refused before anything is
//     written (Permission denied): a file without any write permission, for
//     every user (even one whom the system would let replace it), and a file
//     the system would not let this user open for writing. The rename alone
//     would need only the folder's permission.
//   - A folder that the user may not write is refused the same way, naming
//     the folder: the temporary file is made in it.
//   - A replaced file keeps its permissions; a symbolic link stays a link and
//     the file it points to is replaced; the folder is synced after the
//     rename; temporary files that killed saves of the same file left
//     behind are removed first.
FileWriteResult WriteFileAtomic(const fs::path& path, const std::string& bytes);

// Whether WriteFileAtomic could write `path` now: the same refusals, and its
// temporary file made and removed again. Nothing else is created or changed.
FileWriteResult CheckFileWritable(const fs::path& path);

// Removes what killed saves of `path` left beside it (or beside the file a
// link at `path` leads to): "<name>.tmp<pid>" files whose process no longer
// runs. WriteFileAtomic does it before it saves; the readers of the files the
// program saves do it when a file is opened. A leftover of a save that is
// still running, another file's or any other name stays.
void RemoveLeftoverSaves(const fs::path& path);

// Little-endian decoding of the binary data files. Every read checks its own
// bounds: a read that would pass the end of the bytes returns 0 (an empty
// text for Bytes), leaves the position at the end and marks the reader as
// failed, so a decoder that forgot a length check yields zeros and Ok() false
// instead of reading past the buffer.
class LeReader {
 public:
  explicit LeReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  // Whether n more bytes are there to read.
  bool Has(std::size_t n) const { return pos_ <= bytes_.size() && n <= bytes_.size() - pos_; }
  // False once a read has gone past the end.
  bool Ok() const { return ok_; }
  std::int16_t I16();
  std::int32_t I32();
  float F32();
  double F64();
  std::string Bytes(std::size_t n);  // raw bytes (for fixed-width text fields)
  std::size_t Pos() const { return pos_; }
  void Seek(std::size_t p) { pos_ = p; }
  std::size_t Size() const { return bytes_.size(); }

 private:
  // Whether n bytes can be taken; otherwise marks the failure and moves the
  // position to the end.
  bool Take(std::size_t n);

  const std::vector<std::uint8_t>& bytes_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// Little-endian encoding, used by tests and tools that write data files.
class LeWriter {
 public:
  void I16(std::int16_t v);
  void I32(std::int32_t v);
  void F32(float v);
  void F64(double v);
  void Bytes(const std::string& s, std::size_t width, char pad = ' ');
  const std::string& Data() const { return data_; }

 private:
  std::string data_;
};

}  // namespace platform
