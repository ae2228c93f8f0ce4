#pragma once
// The unit conversion tables and the conversion of the conversion window:
// 21 categories of at most 20 units each, read from CVRT.DTA; a value v in a
// unit is A^B x (v + C) + D in its category's base unit.
#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/numbers.h"

namespace platform {
class MessageSink;
}

namespace tools {

using platform::Int16;

inline constexpr int kCvrtCategories = 21;
inline constexpr int kCvrtUnits = 20;

inline constexpr const char* kCvrtReadMessage =
    "An error has occurred reading the conversion data file (CVRT.DTA).  Check to make sure this "
    "file is in the 'pgmfiles' directory of the Kestrova program.  If not, try re-installing "
    "Kestrova.  If the problem persists, contact Oxbrin Corporation.";

// The tab captions, category 1 first.
extern const std::array<const char*, kCvrtCategories> kCategoryCaptions;

struct CvrtTables {
  struct Unit {
    std::string name;     // stored name (read and kept, never shown)
    std::string display;  // display name, UTF-8
    std::array<double, 4> factor{};  // A, B, C, D
  };
  // units[category - 1][row - 1]: 21 x 20, empty units where none is read.
  std::vector<std::vector<Unit>> units =
      std::vector<std::vector<Unit>>(kCvrtCategories, std::vector<Unit>(kCvrtUnits));
  std::vector<Int16> count = std::vector<Int16>(kCvrtCategories, 0);

  // 1-based, as the tables are numbered; rows outside 1..20 or categories
  // outside 1..21 give an empty unit (all coefficients 0).
  const Unit& CvrtUnit(int category, int row) const;
  Int16 CvrtCount(int category) const;
  // Written out rather than defaulted: clang 14 (the fuzzing compiler)
  // fails on a defaulted comparison of these nested arrays.
  bool operator==(const CvrtTables& other) const;
};
bool operator==(const CvrtTables::Unit& a, const CvrtTables::Unit& b);

// Whether a unit table was read; for a damaged one, the line (from 1) where
// the damage lies and what is wrong there.
struct CvrtParseResult {
  bool ok = false;
  int line = 0;
  std::string why;
  explicit operator bool() const { return ok; }
};

// Reads the records of the file's text into `tables`, which start empty. A
// file without a single record (empty, or blanks and line ends only), a
// record whose category is outside 1..21, a 21st unit of a category, a
// category that appears again after another one, a field of the wrong type
// or a record cut short by the end of the data is a damaged file: not ok,
// with the line of the damage, and the tables are left empty (nothing
// half-read is used).
CvrtParseResult ParseCvrt(const std::string& data, CvrtTables& tables);

// The message of a damaged table file: the file's path, the line and what
// is wrong there.
std::string CvrtDamageMessage(const std::filesystem::path& path, const CvrtParseResult& result);

// Reads the file (CVRT.DTA of the program's pgmfiles/) and returns whether
// it read. A missing or unreadable file shows kCvrtReadMessage through
// `sink`, a damaged one CvrtDamageMessage; either leaves the tables empty.
bool ReadCvrt(const std::filesystem::path& path, CvrtTables& tables, platform::MessageSink& sink);

// The file's text for the tables (display names in the Windows code page;
// CR LF line ends). False when a name cannot be written in the format.
bool WriteCvrt(const CvrtTables& tables, std::string& out);

// The value in the base unit and back, as the window converts.
double ToBase(const CvrtTables::Unit& u, double x);
double FromBase(const CvrtTables::Unit& u, double base);

// The characters the result box shows at its usual width: the width of the
// result's fixed form. A longer result widens the box.
inline constexpr std::size_t kCvrtResultWidth = 20;

// Converts the value box's text from unit row `from` to unit row `to` of
// `category` and formats the result: 2 decimals, 4 below 1000, 6 below 100,
// 9 below 1 (every negative result too). A result longer than
// kCvrtResultWidth (from 1e17, or -1e9 and below) is written whole in the
// same fixed form ("-1000000000000.000000000"). A text that is not wholly a
// number ("." as the decimal point) and a result that is not a finite
// number give the one blank " ".
std::string CVRT(const CvrtTables& tables, int category, int from, int to, const std::string& value);

}  // namespace tools
