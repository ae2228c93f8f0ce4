#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/numbers.h"

namespace platform {
namespace {

TEST(Numbers, ToInt16RoundsHalvesToEvenAndClamps) {
  struct Case {
    double in;
    Int16 out;
  };
  const Case cases[] = {
      {0.5, 0},     {1.5, 2},     {2.5, 2},         {3.5, 4},         {-0.5, 0},
      {-1.5, -2},   {-2.5, -2},   {2.4999, 2},      {2.5001, 3},      {-2.6, -3},
      {0.0, 0},     {32767.4, 32767}, {32767.5, 32767}, {-32768.5, -32768}, {40000, 32767},
      {-40000, -32768},
  };
  for (const Case& c : cases) EXPECT_EQ(ToInt16(c.in), c.out) << c.in;
  EXPECT_EQ(ToInt16(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(ToInt32(2.5), 2);
  EXPECT_EQ(ToInt32(-3.5), -4);
  EXPECT_EQ(ToInt32(100000.5), 100000);
  EXPECT_EQ(ToInt32(1e12), std::numeric_limits<std::int32_t>::max());
}

TEST(Numbers, IntFloorsAndFixTruncates) {
  struct Case {
    double in, int_out, fix_out;
  };
  for (const Case& c : {Case{2.7, 2, 2}, Case{-2.7, -3, -2}, Case{-2.5, -3, -2}, Case{-3, -3, -3},
                        Case{-0.1, -1, 0}, Case{0.9, 0, 0}}) {
    EXPECT_EQ(Int(c.in), c.int_out) << c.in;
    EXPECT_EQ(Fix(c.in), c.fix_out) << c.in;
  }
  EXPECT_EQ(RoundHalfEven(0.5), 0);
  EXPECT_EQ(RoundHalfEven(1.5), 2);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(2.5000001), 3);
  EXPECT_EQ(F32(0.1), 0.1f);
}

TEST(Numbers, LeadingNumberReadsAsFarAsTheNumberGoes) {
  struct Case {
    std::string text;
    double value;
  };
  const std::vector<Case> cases = {
      {"12abc", 12},  {" -3.5e2x", -350}, {"abc", 0},     {"", 0},       {"1 2", 12},
      {"  .5", 0.5},  {"+7", 7},          {"-", 0},       {"1.2.3", 1.2}, {"1e", 1},
      {"1E+", 1},     {"2D3", 2000},      {"&H10", 0},    {"3,5", 3},    {"\t42\t", 42},
      {"-.25 psi", -0.25},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << "'" << c.text << "'";
  // Whether a number was read at all, or the 0 stands for none.
  for (const char* yes : {"12abc", " -3.5e2x", "1 2", "  .5", "1e", "0", "-0", "1E+999999"})
    EXPECT_TRUE(StartsWithNumber(yes)) << "'" << yes << "'";
  for (const char* no : {"abc", "", "  ", "-", "+", ".", "&H10", "e5", "-.x"})
    EXPECT_FALSE(StartsWithNumber(no)) << "'" << no << "'";
}

TEST(Numbers, IsNumberTable) {
  for (const char* yes : {"12", " 12.5 ", "-3E2", "+.5", "5.", "1d-3", "\t7\t", "0", "1e+05", "-0.0"})
    EXPECT_TRUE(IsNumber(yes)) << "'" << yes << "'";
  for (const char* no : {"", " ", ".", "-", "+", "1,000", "1.2.3", "1e", "1e+", "abc", "12a", "1 2",
                         "--1", "e5", "1e5.5", "$5"})
    EXPECT_FALSE(IsNumber(no)) << "'" << no << "'";
}

TEST(Numbers, GeneralTextForm) {
  struct Case {
    double value;
    std::string text;
  };
  const std::vector<Case> cases = {
      {0.5, " .5"},         {-0.25, "-.25"},         {12.5, " 12.5"},      {0, " 0"},
      {-1, "-1"},           {1.0 / 3.0, " .3333333"}, {2.0 / 3.0, " .6666667"},
      {1234567.8, " 1234568"}, {100, " 100"},         {1e8, " 1E+08"},      {123456789, " 1.234568E+08"},
      {0.0001, " .0001"},   {0.00001, " 1E-05"},     {-1234.5, "-1234.5"}, {3.14159265, " 3.141593"},
  };
  for (const Case& c : cases) EXPECT_EQ(GeneralText(c.value), c.text) << c.value;
  EXPECT_EQ(GeneralTextTrim(0.5), ".5");
  EXPECT_EQ(GeneralTextTrim(-0.5), "-.5");
  EXPECT_EQ(GeneralTextTrim(7), "7");
}

// Sizes and designations: the general form's digits, written out where that
// form takes an exponent.
TEST(Numbers, PlainTextNeverTakesAnExponent) {
  struct Case {
    double value;
    std::string text;
  };
  const std::vector<Case> cases = {
      {4.503996e+07, "45039960"}, {static_cast<float>(4.503996e+07), "45039960"},
      {1e8, "100000000"},         {123456789, "123456800"},
      {-98000000, "-98000000"},   {1.5e12, "1500000000000"},
      {0.00001, ".00001"},        {-1.25e-6, "-.00000125"},
      {9999999, "9999999"},       {12.5, "12.5"},
      {0.5, ".5"},                {0, "0"},
      {110, "110"},               {2.5, "2.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlainText(c.value), c.text) << c.value;
}

// The figure a message names for a limit: six significant figures of the
// magnitude given, rounded inwards, the figure taken and the next step
// outwards not, even where the figure rounded first lies on the wrong side
// (a limit found a little off, as a conversion's rounding puts it).
TEST(Numbers, LimitFigureIsTakenAndTheNextStepOutwardsIsNot) {
  struct Case {
    double limit, magnitude;
    bool lower;
    double edge;  // the figures taken: from `edge` up (lower) or down to it
    const char* figure;
  };
  const Case cases[] = {
      {1.2683149, 1.2683149, true, 1.2683149, "1.26832"},
      {2985.3049, 2985.3049, false, 2985.3049, "2985.3"},
      {155144012.0, 155144012.0, false, 155144012.0, "155144000"},
      {-14.695806, 0.000194, true, -14.695806, "-14.695806"},   // six figures above -14.696
      {-459.88063, 0.11937, true, -459.880633, "-459.880633"},  // above absolute zero
      {1.2683, 1.2683, true, 1.26835, "1.26835"},               // found too low: moved inwards
      {1.2684, 1.2684, true, 1.26835, "1.26835"},               // found too high: moved outwards
      {1.532764e39, 1.532764e39, false, 1.532764e39, "1.53276E+39"},  // the exponent form
      {1.892005e-36, 1.892005e-36, true, 1.89201e-36, "1.89201E-36"},
  };
  for (const Case& c : cases) {
    const auto takes = [&c](const std::string& text) {
      const double v = LeadingNumber(text);
      return c.lower ? v >= c.edge : v <= c.edge;
    };
    EXPECT_EQ(LimitFigure(c.limit, c.magnitude, c.lower, takes), c.figure) << c.limit;
  }
}

// The digits and exponent the written-out forms are built on: the sign
// dropped, rounding carried into a new first digit.
TEST(Numbers, DigitsOfRoundsToTheSignificantDigitsAndNamesTheExponent) {
  struct Case {
    double v;
    int significant;
    const char* digits;
    int exponent;
  };
  for (const Case& c : {Case{45039957, 7, "4503996", 7}, Case{-0.00000125, 7, "1250000", -6},
                        Case{9.9999999, 7, "1000000", 1}, Case{2.675, 15, "267500000000000", 0},
                        Case{0, 3, "000", 0}}) {
    const SignificantDigits d = DigitsOf(c.v, c.significant);
    EXPECT_EQ(d.digits, c.digits) << c.v;
    EXPECT_EQ(d.exponent, c.exponent) << c.v;
  }
}

TEST(Numbers, TrimRemovesBlanksAndTabsAtBothEnds) {
  EXPECT_EQ(Trim("  a b \t"), "a b");
  EXPECT_EQ(Trim("\t\t"), "");
  EXPECT_EQ(Trim("x"), "x");
}

// The right end alone: leading blanks and the blanks between words stay.
TEST(Numbers, TrimRightRemovesBlanksAndTabsAtTheRightEndOnly) {
  EXPECT_EQ(TrimRight("  a b \t "), "  a b");
  EXPECT_EQ(TrimRight(" \t"), "");
  EXPECT_EQ(TrimRight("x"), "x");
}

// Capitals for the ASCII letters only: a company heading in UTF-8 keeps its
// accented letters whole (a byte of theirs is never changed), whatever the
// locale.
TEST(Numbers, UpperCapitalisesAsciiLettersAndKeepsEveryOtherByte) {
  EXPECT_EQ(Upper("Oxbrin Corporation 2.01"), "OXBRIN CORPORATION 2.01");
  EXPECT_EQ(Upper("Caf\xC3\xA9 \xC3\xBC-ber"), "CAF\xC3\xA9 \xC3\xBC-BER");
  EXPECT_EQ(Upper(""), "");
}

}  // namespace
}  // namespace platform
