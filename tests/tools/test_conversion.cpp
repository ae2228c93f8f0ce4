// The unit conversion: the result formats, exact conversions through the
// shipped CVRT.DTA, every unit there and back, and the reader's refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "../common/scratch_folder.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "tools/conversion.h"

namespace tools {
namespace {

// Looks up the shipped CVRT.DTA in the program files folder, matching the file name without regard
// to case.
std::filesystem::path Shipped() { return platform::FindNoCase(KESTROVA_PGMFILES_DIR, "CVRT.DTA"); }

// The row of the unit shown as `display` in `category`; 0 when none.
int RowOf(const CvrtTables& t, int category, const std::string& display) {
  // Rows are numbered from 1, so a first match returns its row and 0 can only mean that no unit in
  // the category shows that text.
  for (int r = 1; r <= t.CvrtCount(category); ++r)
    if (t.CvrtUnit(category, r).display == display) return r;
  return 0;
}

// Builds a table that holds only the base unit of category 1, in the record form category, name,
// display and four coefficients; the factor goes in as std::to_string text, so 10 is written as
// 10.000000.
CvrtTables OneUnit(double a = 1) {
  CvrtTables t;
  ParseCvrt("1,\"base\",\"b\"," + std::to_string(a) + ",1,0,0\r\n", t);
  return t;
}

TEST(Conversion, ResultFormatsFollowTheSizeOfTheResult) {
  // The cases show the decimals shrinking as the whole part grows: 1500 gets two, 999 four, 50
  // six, and 0.5 and -40 nine; blanks round the number are dropped, while a comma, nothing,
  // trailing letters or a value out of range give a single blank.
  const CvrtTables t = OneUnit();
  const std::pair<const char*, const char*> cases[] = {
      {"1500", "1500.00"},      {"999", "999.0000"},          {"50", "50.000000"},
      {"0.5", "0.500000000"},   {"-40", "-40.000000000"},     {" 12 ", "12.000000"},
      {"1,5", " "},             {"", " "},                    {"12abc", " "},
      {"1e400", " "},           {"1e308", " "},  // overflows to infinity on the way
  };
  CvrtTables big = OneUnit(10);
  for (const auto& [value, text] : cases) {
    // Only 1e308 goes through the unit with factor 10; the same text through the factor-1 unit
    // converts, as the next test shows.
    const CvrtTables& use = std::string(value) == "1e308" ? big : t;
    EXPECT_EQ(CVRT(use, 1, 1, 1, value), text) << value;
  }
  // A unit whose factor is 0 divides by zero: the blank.
  CvrtTables zero = OneUnit(0);
  EXPECT_EQ(CVRT(zero, 1, 1, 1, "5"), " ");
}

// A result longer than the box's usual width (20 characters) keeps its
// fixed form whole, as every shorter one: numbers are never cut, nor written
// with an exponent.
TEST(Conversion, ResultsLongerThanTheBoxKeepTheirFixedFormWhole) {
  // With a factor of 1, each result is the typed value written in full at the decimals its size
  // calls for, so 1e308 yields 309 digits.
  const CvrtTables t = OneUnit();
  const std::pair<const char*, std::string> cases[] = {
      {"1e308", "1" + std::string(308, '0') + ".00"},
      {"-1e308", "-1" + std::string(308, '0') + ".000000000"},
      {"1.5e17", "150000000000000000.00"},
      {"1e16", "10000000000000000.00"},
      {"-123456789", "-123456789.000000000"},
      {"-1234567890", "-1234567890.000000000"},
      {"1e-300", "0.000000000"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(CVRT(t, 1, 1, 1, value), text) << value;

  // Through the shipped file: -1e9 m in mm and in inches.
  CvrtTables shipped;
  platform::RecordingSink sink;
  ASSERT_TRUE(ReadCvrt(Shipped(), shipped, sink));
  const int m = RowOf(shipped, 1, "m"), mm = RowOf(shipped, 1, "mm"), in = RowOf(shipped, 1, "in");
  // RowOf never returns a negative row, so the product is positive only when all three units were
  // found.
  ASSERT_GT(m * mm * in, 0);
  EXPECT_EQ(CVRT(shipped, 1, m, mm, "-1e9"), "-1000000000000.000000000");
  // 15 significant figures, then zeros.
  EXPECT_EQ(CVRT(shipped, 1, m, in, "-1e9"), "-39370078740.157500000");
  // 1e15 m in mm is 1e18, which keeps only two decimals, as 1500 does.
  EXPECT_EQ(CVRT(shipped, 1, m, mm, "1e15"), "1000000000000000000.00");
}

TEST(Conversion, ExactConversionsThroughTheShippedFile) {
  CvrtTables t;
  platform::RecordingSink sink;
  ASSERT_TRUE(ReadCvrt(Shipped(), t, sink));
  struct Case {
    int category;
    const char* from;
    const char* to;
    const char* value;
    const char* result;
  } cases[] = {
      {1, "in", "mm", "1", "25.400000"},
      {10, "atm", "mmHgA", "1", "760.0000"},
      {10, "atm", "psia", "1", "14.695949"},
      {10, "mmHgA", "psia", "760", "14.695949"},
      {10, "psig", "psia", "0", "14.695949"},
      {10, "torr", "mmHgA", "1", "1.000000"},
      {9, "\u00b0F", "\u00b0C", "212", "100.0000"},
      {9, "\u00b0C", "\u00b0F", "-40", "-40.000000000"},
      {9, "\u00b0C", "K", "0", "273.1500"},
      {15, "Btu/lb", "kJ/kg", "1", "2.326000"},
      {14, "Btu/(lb\u00b7\u00b0F)", "kJ/(kg\u00b7K)", "1", "4.186800"},
      {16, "Btu/(lb\u00b7\u00b0F)", "kJ/(kg\u00b7K)", "1", "4.186800"},
      {17, "Btu/(h\u00b7ft\u00b2\u00b7\u00b0F)", "W/(m\u00b2\u00b7K)", "1", "5.678263"},
      {3, "US gal", "in\u00b3", "1", "231.0000"},
      {11, "US gpm", "m\u00b3/h", "100", "22.712471"},
      {4, "lb", "kg", "1", "0.453592370"},
  };
  for (const Case& c : cases) {
    // Both units are found by their display text within the case's category; the asserts stop the
    // test before CVRT is given row 0.
    const int from = RowOf(t, c.category, c.from), to = RowOf(t, c.category, c.to);
    ASSERT_GT(from, 0) << c.from;
    ASSERT_GT(to, 0) << c.to;
    EXPECT_EQ(CVRT(t, c.category, from, to, c.value), c.result) << c.value << " " << c.from << " to " << c.to;
    // The same unit in and out gives the value itself.
    EXPECT_EQ(CVRT(t, c.category, from, from, "1500"), "1500.00");
  }
}

TEST(Conversion, EveryShippedUnitGoesToItsBaseAndBack) {
  CvrtTables t;
  platform::RecordingSink sink;
  ASSERT_TRUE(ReadCvrt(Shipped(), t, sink));
  int units = 0;
  for (int c = 1; c <= kCvrtCategories; ++c) {
    // Categories run from 1, while the caption array starts at 0, hence c - 1.
    ASSERT_GE(t.CvrtCount(c), 2) << kCategoryCaptions[static_cast<std::size_t>(c - 1)];
    // The base unit comes first.
    EXPECT_EQ(t.CvrtUnit(c, 1).factor, (std::array<double, 4>{1, 1, 0, 0}));
    for (int r = 1; r <= t.CvrtCount(c); ++r, ++units) {
      for (double x : {1.0, -37.25, 1234.5}) {
        // ToBase and then FromBase on one unit should give back x to a relative 1e-12; 1234.5 may
        // come back as 1234.5 plus or minus about 1.2e-9.
        const double back = FromBase(t.CvrtUnit(c, r), ToBase(t.CvrtUnit(c, r), x));
        EXPECT_NEAR(back, x, 1e-12 * std::fabs(x)) << c << "/" << t.CvrtUnit(c, r).display;
      }
    }
  }
  // The count covers every row of every category, so one unit more or less in the shipped file
  // fails here.
  EXPECT_EQ(units, 160);
}

// Each Read writes the text to one scratch file and reads it into the same tables_ and sink_, so a
// test sees what earlier reads left behind.
class ReaderFixture : public ::testing::Test {
 protected:
  bool Read(const std::string& text) {
    const auto path = fixture::ScratchPath("CVRT_TEST.DTA");
    // The stream is a temporary, so it closes and flushes at the end of this statement, before
    // ReadCvrt opens the file; binary mode keeps each \r and \n as written.
    std::ofstream(path, std::ios::binary) << text;
    return ReadCvrt(path, tables_, sink_);
  }
  platform::RecordingSink sink_;
  CvrtTables tables_;
};

TEST_F(ReaderFixture, QuotedNamesMayHoldCommas) {
  // The text mixes a blank before the category, blanks round the coefficients, a lone \xB5 byte
  // that must read as the micro sign, and a last record with no line end.
  ASSERT_TRUE(Read("1,\"a, b\",\"x,y\",2,1,0,0\r\n1,plain,pl,3 , 1, 0, 0\r\n  2 ,\"s\",\"\xB5m\",1,1,0.5,-1"));
  EXPECT_EQ(tables_.CvrtCount(1), 2);
  EXPECT_EQ(tables_.CvrtUnit(1, 1).name, "a, b");
  EXPECT_EQ(tables_.CvrtUnit(1, 1).display, "x,y");
  EXPECT_EQ(tables_.CvrtUnit(1, 2).display, "pl");
  EXPECT_EQ(tables_.CvrtUnit(1, 2).factor[0], 3);
  EXPECT_EQ(tables_.CvrtUnit(2, 1).display, "\u00b5m");
  EXPECT_EQ(tables_.CvrtUnit(2, 1).factor, (std::array<double, 4>{1, 1, 0.5, -1}));
  EXPECT_TRUE(sink_.messages.empty());
  // Written and read back, the same tables.
  std::string text;
  // The tables are written to text and parsed again, and must compare equal to what was read.
  ASSERT_TRUE(WriteCvrt(tables_, text));
  CvrtTables again;
  ASSERT_TRUE(ParseCvrt(text, again));
  EXPECT_EQ(again, tables_);
}

TEST_F(ReaderFixture, DamagedFilesAreRefusedWholeNamingTheFileAndTheLine) {
  std::string twenty_one;
  // Builds twenty-one valid units, all in category 3, one per line with factors 1 to 21.
  for (int i = 1; i <= 21; ++i) twenty_one += "3,\"u\",\"u\"," + std::to_string(i) + ",1,0,0\r\n";
  const struct {
    const char* what;
    std::string text;
    int line;
    const char* why;
  } cases[] = {
      {"category 22", "1,\"a\",\"a\",1,1,0,0\r\n22,\"b\",\"b\",1,1,0,0\r\n", 2,
       "the category 22 is not a number from 1 to 21"},
      {"category 0", "0,\"a\",\"a\",1,1,0,0\r\n", 1, "the category 0 is not a number from 1 to 21"},
      {"category not a number", "1,\"a\",\"a\",1,1,0,0\n\nx,\"b\",\"b\",1,1,0,0\n", 3,
       "the category is not a number from 1 to 21"},
      {"21st unit", twenty_one, 21, "category 3 has more than 20 units"},
      {"split category", "1,\"a\",\"a\",1,1,0,0\r\n2,\"b\",\"b\",1,1,0,0\r\n1,\"c\",\"c\",1,1,0,0\r\n", 3,
       "the units of category 1 are not together"},
      // The coefficients of one unit may run over several lines.
      {"text for a number", "1,\"a\",\"a\",1,\r1,\r0,\rone\r", 4, "a coefficient is not a number"},
      {"record cut short", "1,\"a\",\"a\",1,1,0,0\r\n1,\"a\",\"a\",1,1\r\n", 2, "the file ends inside a unit"},
      {"0 bytes", "", 1, "the file holds no units"},
      {"blanks and line ends only", "  \r\n\r\n ", 1, "the file holds no units"},
  };
  // This is the same path that Read writes, so the expected message can name it.
  const auto path = fixture::ScratchPath("CVRT_TEST.DTA");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sink_.messages.clear();
    EXPECT_FALSE(Read(c.text));
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, "The conversion data file " + path.string() + " is damaged at line " +
                                          std::to_string(c.line) + ": " + c.why +
                                          ".  Try re-installing Kestrova.  If the problem persists, contact "
                                          "Oxbrin Corporation.");
    // Earlier valid lines are not kept: after any refusal the tables compare equal to empty ones.
    EXPECT_EQ(tables_, CvrtTables{});
  }
  // Twenty units are fine.
  twenty_one.erase(twenty_one.rfind("3,"));
  EXPECT_TRUE(Read(twenty_one));
  EXPECT_EQ(tables_.CvrtCount(3), 20);
  // A new reading starts from empty tables.
  EXPECT_TRUE(Read("5,\"d\",\"d\",1,1,0,0\r\n"));
  // Category 3 was filled by the read before, yet it is empty now.
  EXPECT_EQ(tables_.CvrtCount(3), 0);
}

TEST_F(ReaderFixture, WithoutTheFileTheResultIsTheTypedValue) {
  EXPECT_FALSE(ReadCvrt(fixture::ScratchPath("NO_SUCH.DTA"), tables_, sink_));
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, kCvrtReadMessage);
  EXPECT_EQ(tables_.CvrtCount(1), 0);
  // With empty tables, CVRT still formats the typed value by its size: 42.5 gets six decimals and
  // -3 gets nine, as in the format cases.
  EXPECT_EQ(CVRT(tables_, 1, 1, 1, "42.5"), "42.500000");
  EXPECT_EQ(CVRT(tables_, 9, 1, 1, "-3"), "-3.000000000");
}

}  // namespace
}  // namespace tools
