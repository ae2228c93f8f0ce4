#pragma once
// The .QDP files of the pressure loss calculator: a text file of 22 lines
// ended by CR LF: the layout version "1.00", "True" for the HEI method (else
// "False"), "True" for standard units (else "False"), then the texts of the
// nineteen boxes as typed, one a line. Nothing is converted: the numbers stay
// in the unit system of line 3.
#include <filesystem>
#include <optional>
#include <string>

#include "calculators/pressure_loss.h"

namespace calculators {

inline constexpr int kDpFileLines = 22;

// The file's bytes for a case (Windows-1252 text, CR LF).
std::string DpFileText(const DpCase& c);
// Parses the whole text into a new case. nullopt, with the reason in
// `error`, when the text does not have the layout: fewer than 22 lines,
// further lines that are not empty, or a line 2 or 3 that is not "True" or
// "False" (read without regard to case).
std::optional<DpCase> ParseDpFile(const std::string& bytes, std::string* error = nullptr);

// Reads the file at `path` into a staging case and returns it only when the
// whole file was read and checked; nothing half-read is ever returned.
std::optional<DpCase> ReadDpFile(const std::filesystem::path& path, std::string* error = nullptr);
// Writes the case through a temporary file that replaces `path` only when
// the whole write succeeded. A box text holding a line break is refused
// (it would shift the later boxes when read back), and so is a
// write-protected file; a failure's `error` gives its number and
// description, and what failed.
bool WriteDpFile(const std::filesystem::path& path, const DpCase& c, std::string* error = nullptr);

}  // namespace calculators
