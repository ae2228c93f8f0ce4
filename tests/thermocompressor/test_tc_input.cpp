// The case record: reset, the standard and metric columns kept in step, and
// the help paragraphs.
#include <gtest/gtest.h>

#include "thermocompressor/tc_document.h"
#include "thermocompressor/tc_input.h"

namespace tc = thermocompressor;

namespace {

// One row of the twin table: units picks the column typed into, index picks the row, and twin is
// the exact text expected in the other column afterwards, with an empty string meaning no twin.
struct TwinCase {
  platform::Int16 units;  // the column typed into: 0 standard, 1 metric
  int index;
  const char* typed;
  const char* twin;
};

// The twin is written with four decimals, for example 100 psia becomes 6.8947 and 1000 lb/h
// becomes 453.5970. A 0 temperature, an empty box, text that is not a number, or a result too wide
// for twelve places all leave the twin empty.
TEST(TCMoveVariables, ConvertsFromTheSelectedColumnWithFourDecimals) {
  const TwinCase cases[] = {
      {0, tc::kSuctionPressure, "100", "6.8947"},    // psia to bar (a)
      {1, tc::kMotivePressure, "1", "14.5038"},      // bar (g) to psig
      {0, tc::kSuctionTemperature, "0", ""},         // 0 degF: saturation, no twin
      {1, tc::kMotiveTemperature, "0", ""},          // 0 degC as well
      {0, tc::kMotiveTemperature, "212", "100.0000"},
      {1, tc::kSuctionTemperature, "100", "212.0000"},
      {0, tc::kDischargePressure, "14.5038", "1.0000"},
      {1, tc::kDischargePressure, "2", "29.0076"},
      {0, tc::kMotivePressure, "150", "10.3421"},
      {0, tc::kLoad, "1000", "453.5970"},            // lb/h to kg/h
      {1, tc::kLoad, "1000", "2204.6000"},
      {0, tc::kLoad, "", ""},                        // empty source empties the twin
      {0, tc::kLoad, "abc", ""},                     // no number: no figure beside it
      {1, tc::kSuctionPressure, "abc", ""},
      {0, tc::kDischargePressure, "-", ""},
      {0, tc::kMotivePressure, "12abc", "0.8274"},   // the number it starts with, while typed
      {0, tc::kSuctionPressure, ".5", "0.0345"},     // a leading 0 before the point
      {0, tc::kMotiveTemperature, "1e300", ""},      // too large for the box's twelve places
      {1, tc::kLoad, "1e7", ""},
      {0, tc::kLoad, "1000000", "453597.0244"},      // twelve places still fit
  };
  for (const TwinCase& c : cases) {
    tc::TCInputRecord rec;
    rec.OptionUnits = c.units;
    // Both are references into the record, chosen by units: with 0 the standard box txtInput is
    // the source and txtInputA is the target; with 1 it is the reverse.
    std::string& source = c.units == 0 ? rec.txtInput(c.index) : rec.txtInputA(c.index);
    std::string& target = c.units == 0 ? rec.txtInputA(c.index) : rec.txtInput(c.index);
    // Presetting the target means an expected empty twin only passes if MoveVariables actually
    // cleared the box rather than leaving it as it was.
    target = "stale";
    source = c.typed;
    tc::MoveVariables(rec, c.index);
    EXPECT_EQ(target, c.twin) << "index " << c.index << " typed " << c.typed;
    EXPECT_EQ(source, c.typed) << "the source box is never written";
  }
}

// ResetTCInput clears the record and TCChanged but keeps TCFileName and TCFileTitle.
TEST(TCResetTCInput, EmptiesTheCaseAndKeepsTheFile) {
  tc::TCDocument doc;
  tc::TCInputRecord& rec = doc.TCInput;
  // Every control is set away from its default, so comparing with a value-initialised record
  // catches any field the reset misses.
  for (int i = 0; i <= 2; ++i) rec.txtHeadingInput(i) = "h";
  for (int i = 0; i <= 5; ++i) rec.txtInput(i) = rec.txtInputA(i) = "1";
  rec.OptionUnits = 1;
  rec.cmboSuctionChamberMaterial = rec.cmboSteamNozzleMaterial = rec.cmboNozzlePlateMaterial =
      rec.cmboJetCode = 2;
  tc::TCDataRecord& data = doc.TCData;
  data.TCChanged = 1;
  data.TCFileName = "/x/A.QTC";
  data.TCFileTitle = "A.QTC";
  tc::ResetTCInput(doc);
  EXPECT_EQ(rec, tc::TCInputRecord{});
  EXPECT_EQ(data.TCChanged, 0);
  EXPECT_EQ(data.TCFileName, "/x/A.QTC");
  EXPECT_EQ(data.TCFileTitle, "A.QTC");
}

// The paragraphs follow the row order: suction pressure, suction temperature, discharge pressure,
// motive pressure, motive temperature, load. Index 6 gives an empty string, and the two trailing
// blanks on 0 and 3 are part of the expected text.
TEST(TCHelp, ParagraphsOfTheOperatingValues) {
  EXPECT_EQ(tc::txtMainInputMessages(0),
            "The suction pressure can range from 3.86 psia (200mmHgA)(.26 bar(a)) to 25 psia "
            "(1.72 bar(a)).  ");
  EXPECT_EQ(tc::txtMainInputMessages(1),
            "The suction temperature may be left 0, in which case the steam saturation "
            "temperature is used.  If entered, the temperature must be greater than or equal "
            "to the steam saturation temperature.  There is an upper limit of 500°F (260°C).");
  EXPECT_EQ(tc::txtMainInputMessages(2),
            "The discharge pressure must be at least 1.05 times the suction pressure with a "
            "maximum of 45 psia (3.1 bar(a)).");
  EXPECT_EQ(tc::txtMainInputMessages(3),
            "The motive steam pressure must be between 50 psig (3.45 bar(g)) and 250 psig "
            "(17.23 bar(g)).  ");
  EXPECT_EQ(tc::txtMainInputMessages(4),
            "The motive steam temperature is optional.  If left blank (or 0), the temperature "
            "is assumed to be the saturation temperature based on the motive pressure.");
  EXPECT_EQ(tc::txtMainInputMessages(5), "The load must be at least 0.001 #/hr (0.00046 kg/hr).");
  EXPECT_EQ(tc::txtMainInputMessages(6), "");
}

// lists[4] reads cmboJetCode from the record: position 2 gives "HEI", and position 3, which has no
// item, gives an empty string.
TEST(TCLists, ItemsAndSelectedText) {
  tc::TCInputRecord rec;
  rec.cmboJetCode = 2;
  const auto& lists = tc::TCFileLists();
  EXPECT_EQ(lists[0].name, "cmboSuctionChamberMaterial");
  EXPECT_EQ(lists[2].items.size(), 1u);
  EXPECT_EQ(tc::SelectedItem(lists[4], rec), "HEI");
  rec.cmboJetCode = 3;
  EXPECT_EQ(tc::SelectedItem(lists[4], rec), "");
}

}  // namespace
