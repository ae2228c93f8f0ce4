#pragma once
// The values a number line of a design file (.JET, .QTC) refuses or reads as
// another line does, and the check of one line of a file against all of
// them. A number line holds one number that single precision holds: a
// number beyond it ("1e999", "-1e999", "1E+39") is refused as "inf" is,
// where it would read as 0 or as an infinity and design another case without
// a word, and so is a number that is not 0 but reads as 0 in single
// precision ("1e-400", "1e-46", "4.9e-324"), where an option or a check box
// would turn off; a 0 in any spelling reads as 0 does. A line longer than a
// box holds is read whole, so "5", blanks and "abc" is no number, as "5abc"
// is none. A text line keeps each of them whole, as written.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

struct BadLineValue {
  std::string value;
  std::string same_as;  // the line the value reads as
  bool refused;         // refused on every number line
};

inline const std::vector<BadLineValue>& BadNumberLineValues() {
  static const std::vector<BadLineValue> rows = {
      {"1e999", "inf", true},
      {"-1e999", "inf", true},
      {" 1E+39 ", "inf", true},
      {"-3.5e38", "inf", true},
      {"5" + std::string(40000, ' ') + "abc", "5abc", true},
      {"1e-400", "inf", true},
      {"-1e-400", "inf", true},
      {" 1e-46 ", "inf", true},
      {"4.9e-324", "inf", true},
      {"-0", "0", false},
      {" 0.0 ", "0", false},
      {"0e-400", "0", false},
      {" 3.4E+38 ", "32767", false},
  };
  return rows;
}

// Puts each value on one line of a file through `read`, which gives the
// message of a refused file (empty when the file reads) and the case it
// reads into. A number line (`text` empty) ends as the line the value reads
// as does; a text line (`text` its box) reads, holding the value whole.
template <class Record>
void CheckBadValuesOnLine(const std::function<std::pair<std::string, Record>(const std::string&)>& read,
                          const std::function<std::string(const Record&)>& text) {
  for (const BadLineValue& row : BadNumberLineValues()) {
    SCOPED_TRACE(row.value.substr(0, 12));
    const auto [message, r] = read(row.value);
    if (text) {
      EXPECT_EQ(message, "");
      EXPECT_TRUE(text(r) == row.value) << "read whole";
      continue;
    }
    const auto [expected_message, expected] = read(row.same_as);
    EXPECT_EQ(message, expected_message);
    EXPECT_EQ(r, expected);
    if (row.refused) {
      EXPECT_NE(message, "");
    }
  }
}

}  // namespace test_support
