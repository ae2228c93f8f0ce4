// The sequential text reader: separators, quotes, numbers ending at a
// blank, empty fields, line ends of every kind, and reading past the end.
#include <gtest/gtest.h>

#include "platform/sequential_text.h"

namespace platform {
namespace {

TEST(SequentialReader, ReadsTextsAndNumbersAcrossCommasAndLineEnds) {
  SequentialReader in(" 12 , \"a, b\" ,plain text  ,-1.5E2\r\n7,\"\",x\n3.25\r\"q\"junk,9");
  std::int16_t i = 0;
  std::string s;
  double d = 0;
  ASSERT_TRUE(in.ReadInt16(i));
  EXPECT_EQ(i, 12);
  ASSERT_TRUE(in.ReadText(s));
  EXPECT_EQ(s, "a, b");  // quoted: the comma belongs to the text
  ASSERT_TRUE(in.ReadText(s));
  EXPECT_EQ(s, "plain text");  // unquoted: ends at the comma, trailing blanks dropped
  ASSERT_TRUE(in.ReadNumber(d));
  EXPECT_EQ(d, -150);
  ASSERT_TRUE(in.ReadNumber(d));
  EXPECT_EQ(d, 7);
  ASSERT_TRUE(in.ReadText(s));
  EXPECT_EQ(s, "");
  ASSERT_TRUE(in.ReadText(s));
  EXPECT_EQ(s, "x");
  ASSERT_TRUE(in.ReadNumber(d));  // LF ended the line before, CR this one
  EXPECT_EQ(d, 3.25);
  ASSERT_TRUE(in.ReadText(s));
  EXPECT_EQ(s, "q");  // what follows the closing quote is dropped
  EXPECT_FALSE(in.AtEnd());
  ASSERT_TRUE(in.ReadNumber(d));
  EXPECT_EQ(d, 9);
  EXPECT_TRUE(in.AtEnd());
  // Reading past the end is an error, and the reader stays failed.
  EXPECT_FALSE(in.ReadText(s));
  EXPECT_TRUE(in.Failed());
  EXPECT_EQ(s, "q");
}

TEST(SequentialReader, NumberEndsAtABlankAndRefusesWhatIsNoNumber) {
  struct Case {
    const char* data;
    bool ok;
    double value;
  } cases[] = {
      {"1 2", true, 1},    // a blank ends the number
      {",", true, 0},      // an empty field reads as 0
      {"1.5D3", true, 1500},
      {"abc", false, 0},
      {"1,5", true, 1},    // the comma separates
      {"1.2.3", false, 0},
      {"1e999", false, 0},  // not a finite number
      {"+2.5e1", true, 25},
      {".5", true, 0.5},
      {"", false, 0},       // past the end
  };
  for (const Case& c : cases) {
    SequentialReader in(c.data);
    double d = -1;
    EXPECT_EQ(in.ReadNumber(d), c.ok) << c.data;
    if (c.ok) {
      EXPECT_EQ(d, c.value) << c.data;
    }
  }
  SequentialReader big("40000");
  std::int16_t i = 0;
  EXPECT_FALSE(big.ReadInt16(i));
  SequentialReader half("2.5,3.5");
  ASSERT_TRUE(half.ReadInt16(i));
  EXPECT_EQ(i, 2);
  ASSERT_TRUE(half.ReadInt16(i));
  EXPECT_EQ(i, 4);
}

TEST(SequentialReader, QuotedFieldsReadBackTheSame) {
  std::string out;
  ASSERT_TRUE(QuoteField("  m\xB2, with comma ", out));
  SequentialReader in(out + "\r\n");
  std::string s;
  ASSERT_TRUE(in.ReadText(s));
  EXPECT_EQ(s, "  m\xB2, with comma ");
  EXPECT_TRUE(in.AtEnd());
  EXPECT_FALSE(QuoteField("say \"x\"", out));
  EXPECT_FALSE(QuoteField("two\r\nlines", out));
}

}  // namespace
}  // namespace platform
