#pragma once
// A reader of the old platform's sequential text files that the program's
// configuration and table files use: values separated by commas or line ends, a
// number also ending at a blank, and texts that may be enclosed in double
// quotes (a quoted text may hold commas). Reading a value past the end of the
// file, or a number where the field is not one, is a failure that the caller
// sees as an empty optional; nothing is guessed.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class SequentialReader {
 public:
  // The file's bytes as they are (Windows-1252 texts stay bytes).
  explicit SequentialReader(std::string text) : text_(std::move(text)) {}

  // Whether only blanks and line ends remain.
  bool AtEnd();

  // The next value as a text: a quoted text up to its closing quote, or an
  // unquoted text up to the next comma or line end, trimmed of blanks. Empty
  // lines between values are passed over. Empty optional at the end of the
  // file.
  std::optional<std::string> ReadText();

  // The next value as a number: leading blanks and line ends are skipped, the
  // number ends at a blank, a comma or a line end. Empty optional at the end
  // of the file, or when the field is not wholly a finite number.
  std::optional<double> ReadNumber();

  // The position of the next unread byte (for messages).
  std::size_t Position() const { return pos_; }

 private:
  void SkipBlanks();
  void SkipBlanksAndLineEnds();
  // After a value: blanks, then one comma or one line end (CR LF, LF or CR).
  void SkipSeparator();

  std::string text_;
  std::size_t pos_ = 0;
};

}  // namespace platform
