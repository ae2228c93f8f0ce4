/*
 * Reads the values of the sequential format one after the other from the bytes held, moving pos_
 * forward. A failed read sets failed_, and after that every read returns false at once, so a
 * caller can read a whole record and test Failed() once. ReadInt16 builds on ReadNumber, which
 * builds on WholeNumber; QuoteField writes a field in the same format.
 */
#include "platform/sequential_text.h"

#include <charconv>
#include <cmath>

#include "platform/numbers.h"

namespace platform {

namespace {

bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

bool SequentialReader::AtEnd() const {
  for (std::size_t i = pos_; i < data_.size(); ++i)
    if (!IsBlankChar(data_[i]) && !IsLineEnd(data_[i])) return false;
  return true;
}

void SequentialReader::SkipBlanks() {
  while (pos_ < data_.size() && IsBlankChar(data_[pos_])) ++pos_;
}

bool SequentialReader::AtLineEnd() const { return pos_ < data_.size() && IsLineEnd(data_[pos_]); }

// Passes at most one separator: a CR LF counts as one line end, and an empty line after it is left
// for the next read's skip.
void SequentialReader::EndField() {
  SkipBlanks();
  if (pos_ >= data_.size()) return;
  if (data_[pos_] == ',') {
    ++pos_;
  } else if (data_[pos_] == '\r') {
    ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  } else if (data_[pos_] == '\n') {
    ++pos_;
  }
}

bool SequentialReader::ReadText(std::string& out) {
  if (failed_) return false;
  // A value starts after blanks and after the line ends of empty lines.
  while (pos_ < data_.size() && (IsBlankChar(data_[pos_]) || IsLineEnd(data_[pos_]))) ++pos_;
  // Only blanks and line ends are left, so the read fails and the reader stays failed.
  if (pos_ >= data_.size()) return Fail();
  std::string text;
  if (data_[pos_] == '"') {
    const std::size_t close = data_.find('"', pos_ + 1);
    if (close == std::string::npos) {
      // An open quote runs to the end of the data.
      text = data_.substr(pos_ + 1);
      pos_ = data_.size();
    } else {
      text = data_.substr(pos_ + 1, close - pos_ - 1);
      pos_ = close + 1;
      // Anything between the closing quote and the separator is dropped.
      while (pos_ < data_.size() && data_[pos_] != ',' && !IsLineEnd(data_[pos_])) ++pos_;
    }
  } else {
    const std::size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && !IsLineEnd(data_[pos_])) ++pos_;
    text = data_.substr(start, pos_ - start);
    while (!text.empty() && IsBlankChar(text.back())) text.pop_back();
  }
  EndField();
  out = std::move(text);
  return true;
}

bool SequentialReader::ReadNumber(double& out) {
  if (failed_) return false;
  while (pos_ < data_.size() && (IsBlankChar(data_[pos_]) || IsLineEnd(data_[pos_]))) ++pos_;
  if (pos_ >= data_.size()) return Fail();
  const std::size_t start = pos_;
  while (pos_ < data_.size() && data_[pos_] != ',' && !IsBlankChar(data_[pos_]) && !IsLineEnd(data_[pos_])) ++pos_;
  const std::string token = data_.substr(start, pos_ - start);
  double v = 0;
  // An empty field, as between two commas, reads as 0 and does not fail.
  if (!token.empty()) {
    if (!WholeNumber(token, v)) return Fail();
  }
  EndField();
  out = v;
  return true;
}

bool SequentialReader::ReadInt16(std::int16_t& out) {
  double v = 0;
  if (!ReadNumber(v)) return false;
  // Rounding comes before the range check: 32767.5 goes to the even 32768 and does not fit, while
  // 32766.5 gives 32766.
  const double r = RoundHalfEven(v);
  if (r < -32768 || r > 32767) return Fail();
  out = static_cast<std::int16_t>(r);
  return true;
}

// IsNumber decides what counts as a number; from_chars then gives its value and must use the whole
// trimmed text.
bool WholeNumber(std::string_view text, double& out) {
  if (!IsNumber(text)) return false;
  std::string t = Trim(text);
  for (char& c : t)
    if (c == 'D' || c == 'd') c = 'E';
  // from_chars reads "." whatever the locale, but takes no "+".
  std::size_t start = !t.empty() && t[0] == '+' ? 1 : 0;
  double v = 0;
  const auto [end, ec] = std::from_chars(t.data() + start, t.data() + t.size(), v);
  if (ec == std::errc::result_out_of_range) {
    // An underflow is still a number (0); an overflow is not.
    bool tiny = false;
    const std::size_t e = t.find('E');
    if (e != std::string::npos) tiny = t.find('-', e) != std::string::npos;
    if (!tiny) return false;
    v = 0;
  } else if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) {
    return false;
  }
  out = v;
  return true;
}

// The quoted text is appended to out, which is not cleared; on false, out is left as it was.
// Example: a,b gives "a,b".
bool QuoteField(std::string_view text, std::string& out) {
  for (char c : text)
    if (c == '"' || IsLineEnd(c)) return false;
  out.append("\"").append(text).append("\"");
  return true;
}

}  // namespace platform
