// The tail leg height as one table: the column of condensate that balances
// receiver minus condenser pressure, rounded to a tenth in feet and metres.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calculators/tail_leg.h"
#include "platform/message_sink.h"

namespace calculators {
namespace {

struct LegCase {
  const char* receiver;
  const char* condenser;
  const char* gravity;
  const char* feet;  // empty: refused with the message
  const char* meters;
  std::string message;
};

void PrintTo(const LegCase& c, std::ostream* os) {
  *os << c.receiver << "/" << c.condenser << "/" << c.gravity;
}

const LegCase kCases[] = {
    {"760", "0", "1", "33.9 feet", "10.3 meters", ""},
    {"760", "50", "1", "31.7 feet", "9.7 meters", ""},
    {"760", "100", "0.9", "32.7 feet", "10 meters", ""},
    {"760", "800", "1", "-1.8 feet", "-0.5 meters", ""},
    {"760", "", "1", "33.9 feet", "10.3 meters", ""},   // an empty condenser box is full vacuum
    {"760", "760", "1", "0 feet", "0 meters", ""},
    {"1520", "0", "13.6", "5 feet", "1.5 meters", ""},  // mercury
    {" 760 ", "1E2", "9D-1", "32.7 feet", "10 meters", ""},
    // Heights beyond the answer's width in the exponent form.
    {"1e30", "0", "1", "4.46237E+28 feet", "1.36013E+28 meters", ""},
    {"1e10", "0", "1", "446236995 feet", "136013036.1 meters", ""},
    // Every box: the whole text a finite number in its range.
    {"760", "0", "0", "", "", kTailLegSgMessage},
    {"760", "0", "", "", "", kTailLegSgMessage},
    {"760", "0", "-1", "", "", kTailLegSgMessage},
    {"760", "0", "inf", "", "", kTailLegSgMessage},
    {"760", "0", "1x", "", "", kTailLegSgMessage},
    {"-1", "100", "1", "", "", kTailLegReceiverMessage},
    {"inf", "0", "1", "", "", kTailLegReceiverMessage},
    {"nan", "0", "1", "", "", kTailLegReceiverMessage},
    {"5f", "0", "1", "", "", kTailLegReceiverMessage},
    {"1e999", "0", "1", "", "", kTailLegReceiverMessage},
    {"1,5", "0", "1", "", "", kTailLegReceiverMessage},
    {"760", "-1", "1", "", "", kTailLegCondenserMessage},
    {"760", "NaN", "1", "", "", kTailLegCondenserMessage},
    {"760", "-inf", "1", "", "", kTailLegCondenserMessage},
    // Heights too large for a double.
    {"1e308", "0", "1", "", "", kTailLegTooLargeMessage},
    {"760", "0", "1e-320", "", "", kTailLegTooLargeMessage},
};

class TailLegTable : public ::testing::TestWithParam<LegCase> {};

TEST_P(TailLegTable, Height) {
  const LegCase& c = GetParam();
  platform::RecordingSink sink;
  const TailLegAnswer a = TailLegHeight(c.receiver, c.condenser, c.gravity, sink);
  EXPECT_EQ(a.lblFeet, c.feet);
  EXPECT_EQ(a.lblMeters, c.meters);
  if (*c.feet) {
    EXPECT_TRUE(a.ok);
    EXPECT_TRUE(sink.messages.empty());
  } else {
    EXPECT_FALSE(a.ok);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TailLegTable, ::testing::ValuesIn(kCases));

TEST(TailLeg, SketchTextsFillThePlaceholdersInOrder) {
  const auto t = TailLegSketchTexts("760", "", " 12.50", "31.7 feet", "9.7 meters", "Dec 14, 2026");
  const std::array<SketchText, 6> expected = {{
      {"?6", "Dec 14, 2026"},
      {"?1", "Condensate Receiver Pressure: 760 mmHgA"},
      {"?2", "Condenser Pressure:           0 mmHgA"},
      {"?3", "Condensate specific gravity:  12.5"},
      {"?4", "31.7 feet"},
      {"?5", "9.7 meters"},
  }};
  EXPECT_EQ(t, expected);
  // The three values start in column 31.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(t[static_cast<std::size_t>(i)].text[29], ' ') << i;
    EXPECT_NE(t[static_cast<std::size_t>(i)].text[30], ' ') << i;
  }
}

TEST(TailLeg, GeneralNumberForm) {
  EXPECT_EQ(GeneralNumber(10.0), "10");
  EXPECT_EQ(GeneralNumber(-0.5), "-0.5");
  EXPECT_EQ(GeneralNumber(339 * 0.1), "33.9");
  EXPECT_EQ(GeneralNumber(-0.0), "0");
  EXPECT_EQ(GeneralNumber(760), "760");
}

}  // namespace
}  // namespace calculators
