/*
 * Turns a pressure loss case into the text of a .QDP file and back. DpFileText writes the version
 * line, the method and unit flags and the nineteen box texts, each ended by CR LF. ParseDpFile
 * splits the bytes into lines, checks the line count and both flags, and converts the box texts
 * back to UTF-8. ReadDpFile and WriteDpFile wrap these around the user-file reader and the atomic
 * writer, putting each failure's reason in the optional error text.
 */
#include "calculators/dp_file.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/files.h"
#include "platform/user_files.h"

namespace calculators {

namespace {

const std::string kVersionLine = "1.00";

// Compares a lower-cased copy, so "TRUE", "True" and "true" all read as true; any other text gives
// nullopt.
std::optional<bool> TrueFalse(std::string_view line) {
  std::string s(line);
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
  if (s == "true") return true;
  if (s == "false") return false;
  return std::nullopt;
}

std::string Bool(bool b) { return b ? "True" : "False"; }

}  // namespace

std::string DpFileText(const DpCase& c) {
  std::string text = kVersionLine + "\r\n";
  text += Bool(c.method == kMethodHEI) + "\r\n";
  text += Bool(c.standard_units) + "\r\n";
  for (int i = 1; i <= kDpBoxes; ++i) text += platform::Utf8ToCp1252(c.txtEV(i)) + "\r\n";
  return text;
}

std::optional<DpCase> ParseDpFile(const std::string& bytes, std::string* error) {
  auto refuse = [&](const std::string& why) -> std::optional<DpCase> {
    if (error) *error = why;
    return std::nullopt;
  };
  const std::vector<std::string> lines = platform::UserFileLines(bytes);
  if (lines.size() < static_cast<std::size_t>(kDpFileLines))
    return refuse("the file has " + std::to_string(lines.size()) + " lines instead of " +
                  std::to_string(kDpFileLines));
  // Lines past the 22nd pass only when empty, so trailing blank lines are accepted.
  for (std::size_t i = kDpFileLines; i < lines.size(); ++i)
    if (!lines[i].empty()) return refuse("the file has more than " + std::to_string(kDpFileLines) + " lines");
  const auto hei = TrueFalse(lines[1]);
  if (!hei) return refuse("line 2 is not True or False");
  const auto standard = TrueFalse(lines[2]);
  if (!standard) return refuse("line 3 is not True or False");
  DpCase c;
  c.method = *hei ? kMethodHEI : kMethodPowerLaw;
  c.standard_units = *standard;
  // Box i sits at index i + 2: box 1 is lines[3] and box 19 is lines[21].
  for (int i = 1; i <= kDpBoxes; ++i)
    c.txtEV(i) = platform::Cp1252ToUtf8(lines[static_cast<std::size_t>(i + 2)]);
  return c;
}

std::optional<DpCase> ReadDpFile(const std::filesystem::path& path, std::string* error) {
  const platform::UserFileRead read = platform::ReadUserFile(path);
  if (!read) {
    if (error) *error = read.folder ? "it is a folder, not a file" : "the file cannot be read";
    return std::nullopt;
  }
  return ParseDpFile(*read.bytes, error);
}

bool WriteDpFile(const std::filesystem::path& path, const DpCase& c, std::string* error) {
  for (int i = 1; i <= kDpBoxes; ++i) {
    // Checked before anything is written, so a refused case leaves the file on disk untouched.
    if (c.txtEV(i).find_first_of("\r\n") != std::string::npos) {
      if (error) *error = "box " + std::to_string(i) + " holds a line break";
      return false;
    }
  }
  const platform::FileWriteResult written = platform::WriteFileAtomic(path, DpFileText(c));
  if (!written && error) *error = written.Describe();
  return written.ok;
}

}  // namespace calculators
