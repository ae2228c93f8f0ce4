// The sequential text reader as the unit table uses it: separators, quotes,
// numbers ending at a blank, line ends of every kind, and reading past the
// end.
#include <gtest/gtest.h>

#include "platform/seq_reader.h"

namespace platform {
namespace {

TEST(SequentialReaderFields, TextsAndNumbersAcrossCommasAndLineEnds) {
  SequentialReader in(" 12 , \"a, b\" ,plain text  ,-1.5E2\r\n7,\"\",x\n3.25\r\"q\"junk,9");
  EXPECT_EQ(in.ReadNumber(), 12);
  EXPECT_EQ(in.ReadText(), "a, b");        // quoted: the comma belongs to the text
  EXPECT_EQ(in.ReadText(), "plain text");  // unquoted: ends at the comma, trimmed
  EXPECT_EQ(in.ReadNumber(), -150);
  EXPECT_EQ(in.ReadNumber(), 7);
  EXPECT_EQ(in.ReadText(), "");
  EXPECT_EQ(in.ReadText(), "x");
  EXPECT_EQ(in.ReadNumber(), 3.25);  // LF ended the line before, CR this one
  EXPECT_EQ(in.ReadText(), "q");     // what follows the closing quote is dropped
  EXPECT_FALSE(in.AtEnd());
  EXPECT_EQ(in.ReadNumber(), 9);
  EXPECT_TRUE(in.AtEnd());
  // Reading past the end is an error.
  EXPECT_EQ(in.ReadText(), std::nullopt);
  EXPECT_EQ(in.ReadNumber(), std::nullopt);
}

TEST(SequentialReaderFields, NumberEndsAtABlankAndRefusesWhatIsNoNumber) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"1 2", 1},       // a blank ends the number
      {"1.5D3", 1500},  {"+2.5e1", 25}, {".5", 0.5},
      {"1,5", 1},       // the comma separates
      {"abc", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e999", std::nullopt},  // not a finite number
      {"", std::nullopt},       // past the end
  };
  for (const auto& [data, value] : cases) {
    SequentialReader in(data);
    EXPECT_EQ(in.ReadNumber(), value) << data;
  }
}

}  // namespace
}  // namespace platform
