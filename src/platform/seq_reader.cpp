/*
 * Reads values one by one from the file's bytes, holding only a position into them. ReadText and
 * ReadNumber each ask AtEnd first, skip to the value's start, take the field and then pass its
 * separator with SkipSeparator, so the next read starts at the next value. The text itself is
 * never changed.
 */
#include "platform/seq_reader.h"

#include <cmath>
#include <cstdlib>

#include "platform/numbers.h"

namespace platform {

namespace {
bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
}  // namespace

void SequentialReader::SkipBlanks() {
  while (pos_ < text_.size() && IsBlankChar(text_[pos_])) ++pos_;
}

void SequentialReader::SkipBlanksAndLineEnds() {
  while (pos_ < text_.size() && (IsBlankChar(text_[pos_]) || IsLineEnd(text_[pos_]))) ++pos_;
}

void SequentialReader::SkipSeparator() {
  SkipBlanks();
  if (pos_ >= text_.size()) return;
  if (text_[pos_] == ',') {
    ++pos_;
  } else if (text_[pos_] == '\r') {
    ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  } else if (text_[pos_] == '\n') {
    ++pos_;
  }
}

// Scans ahead without moving pos_; the byte '\x1a' is passed over here just as blanks and line
// ends are.
bool SequentialReader::AtEnd() {
  std::size_t p = pos_;
  while (p < text_.size() && (IsBlankChar(text_[p]) || IsLineEnd(text_[p]) || text_[p] == '\x1a')) ++p;
  return p >= text_.size();
}

std::optional<std::string> SequentialReader::ReadText() {
  if (AtEnd()) return std::nullopt;
  SkipBlanks();
  // A value never starts inside a line break: an empty line is skipped over,
  // a line that holds only blanks as well.
  SkipBlanksAndLineEnds();
  std::string value;
  // Example: at   "a,b" x , next   the value is a,b; the blanks and the x after the closing quote
  // are dropped, and the comma is passed.
  if (text_[pos_] == '"') {
    ++pos_;
    const std::size_t close = text_.find('"', pos_);
    if (close == std::string::npos) {
      value = text_.substr(pos_);
      pos_ = text_.size();
      return value;
    }
    value = text_.substr(pos_, close - pos_);
    pos_ = close + 1;
    // Anything between the closing quote and the separator is not part of
    // the value.
    while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
    SkipSeparator();
    return value;
  }
  const std::size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
  value = Trim(std::string_view(text_).substr(start, pos_ - start));
  SkipSeparator();
  return value;
}

std::optional<double> SequentialReader::ReadNumber() {
  if (AtEnd()) return std::nullopt;
  SkipBlanksAndLineEnds();
  const std::size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_]) && !IsBlankChar(text_[pos_])) {
    ++pos_;
  }
  const std::string field = text_.substr(start, pos_ - start);
  SkipSeparator();
  // The field and its separator are already passed, even when the field is not a number, so the
  // next read starts after it.
  if (!IsNumber(field)) return std::nullopt;
  std::string c = field;
  // A D exponent is read as E: 1.5D3 becomes 1.5E3, which is 1500.
  for (char& ch : c) {
    if (ch == 'd' || ch == 'D') ch = 'E';
  }
  const double v = std::strtod(c.c_str(), nullptr);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace platform
