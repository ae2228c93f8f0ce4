#pragma once
// The old sequential text format of data files: values separated by commas
// or line ends, read one after the other. Blanks before a value are skipped.
// A text may stand in double quotes and then hold commas; an unquoted text
// ends at the next comma or line end (trailing blanks dropped). A number
// ends at a comma, a blank or a line end. Reading past the end of the data
// is an error. Line ends are CR LF, LF or CR.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class SequentialReader {
 public:
  // The file's bytes, as they stand (no code-page conversion).
  explicit SequentialReader(std::string data) : data_(std::move(data)) {}

  // True when nothing but blanks and line ends is left.
  bool AtEnd() const;

  // Each read returns false, and leaves the value as it was, when the data
  // are at their end or the field does not fit the type. A failed read
  // leaves the reader in Failed().
  bool ReadText(std::string& out);
  // A number: optional sign, digits with at most one decimal point ("."),
  // optional exponent. An empty field reads as 0.
  bool ReadNumber(double& out);
  // A number rounded to a 16-bit integer (halves to even); outside
  // -32768..32767 it does not fit.
  bool ReadInt16(std::int16_t& out);

  bool Failed() const { return failed_; }
  std::size_t Position() const { return pos_; }

 private:
  bool Fail() {
    failed_ = true;
    return false;
  }
  void SkipBlanks();
  // After a value: blanks, then one comma or one line end, if there.
  void EndField();
  bool AtLineEnd() const;

  std::string data_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

// The value of a text that is wholly one finite number (IsNumber of
// numbers.h: "." as the decimal point, exponent E or D); false for any other
// text, and for a number beyond the range of a 64-bit float.
bool WholeNumber(std::string_view text, double& out);

// Writes a text as a quoted field of that format; false when the text cannot
// be written so that it reads back the same (it holds a double quote or a
// line end).
bool QuoteField(std::string_view text, std::string& out);

}  // namespace platform
