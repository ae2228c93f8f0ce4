// The design input record: standard and metric columns kept in step, the
// condenser design boxes, and the new-design reset.
#include <gtest/gtest.h>

#include <string>

#include "jet_record_print.h"
#include "jetui/input_check.h"
#include "jetui/jet_document.h"
#include "jetui/jet_input.h"
#include "platform/message_sink.h"

namespace jetui {
namespace {

enum class Pair { Main, Cpph, NCpph };

struct TwinCase {
  Pair pair;
  int index;
  Int16 units;         // 0 standard is the source, 1 metric
  const char* source;  // text typed into the source box
  const char* target;  // text the twin shows afterwards
};

std::string& SourceBox(JetInputRecord& r, const TwinCase& c) {
  switch (c.pair) {
    case Pair::Main: return c.units == 0 ? r.txtInput(c.index) : r.txtInputA(c.index);
    case Pair::Cpph: return c.units == 0 ? r.txtCpph(c.index) : r.txtCpphA(c.index);
    case Pair::NCpph: return c.units == 0 ? r.txtNCpph(c.index) : r.txtNCpphA(c.index);
  }
  return r.txtInput(0);
}
std::string& TargetBox(JetInputRecord& r, const TwinCase& c) {
  switch (c.pair) {
    case Pair::Main: return c.units == 0 ? r.txtInputA(c.index) : r.txtInput(c.index);
    case Pair::Cpph: return c.units == 0 ? r.txtCpphA(c.index) : r.txtCpph(c.index);
    case Pair::NCpph: return c.units == 0 ? r.txtNCpphA(c.index) : r.txtNCpph(c.index);
  }
  return r.txtInput(0);
}

const std::string kNines(300, '9');

TEST(TwinColumns, ConvertFromTheSourceColumn) {
  const TwinCase cases[] = {
      // Pressures, absolute and gauge, both directions.
      {Pair::Main, 0, 0, "50", "6.6667"},
      {Pair::Main, 2, 0, "800", "106.6667"},
      {Pair::Main, 0, 1, "100", "750.0000"},
      {Pair::Main, 3, 0, "150", "10.3421"},
      {Pair::Main, 3, 1, "10", "145.0380"},
      // Temperatures.
      {Pair::Main, 1, 0, "100", "37.7778"},
      {Pair::Main, 5, 0, "32", "0.0000"},
      {Pair::Main, 1, 0, "31.5", "-.2778"},
      {Pair::Main, 4, 0, "-40", "-40.0000"},
      {Pair::Main, 6, 1, "40", "104.0000"},
      // Zero marks an empty temperature: standard exactly 0, metric 0 or below.
      {Pair::Main, 1, 0, "0", ""},
      {Pair::Main, 1, 1, "0", ""},
      {Pair::Main, 1, 1, "-5", ""},
      // An empty source empties the twin, and so does one that starts with
      // no number: no figure stands beside blanks, a sign or a word.
      {Pair::Main, 0, 0, "", ""},
      {Pair::Main, 0, 0, "  ", ""},
      {Pair::Main, 5, 0, "  ", ""},
      {Pair::Main, 0, 0, "abc", ""},
      {Pair::Main, 3, 1, "-", ""},
      {Pair::Cpph, 2, 0, "x5", ""},
      // The number at the start of the text while it is typed.
      {Pair::Main, 1, 0, "12abc", "-11.1111"},
      // The fouling factor keeps six decimals in both directions.
      {Pair::Main, 7, 0, "0.002", "0.000410"},
      {Pair::Main, 7, 1, "0.0004", "0.001953"},
      {Pair::Main, 7, 0, "0", "0.000000"},
      // Loads.
      {Pair::Cpph, 3, 0, "100", "45.3597"},
      {Pair::Cpph, 0, 1, "10", "22.0460"},
      {Pair::Cpph, 9, 0, "0", "0.0000"},
      {Pair::NCpph, 0, 0, "10", "4.5360"},
      {Pair::NCpph, 5, 1, "", ""},
      // A value that is not finite or does not fit twelve places: no twin.
      {Pair::Main, 0, 0, "1e30", ""},
      {Pair::Main, 0, 0, kNines.c_str(), ""},
      {Pair::Cpph, 0, 0, "1E+999999", ""},
      {Pair::Main, 0, 1, "1000000", "7500000.0000"},
      {Pair::Main, 0, 1, "1333334", ""},
  };
  for (const TwinCase& c : cases) {
    JetInputRecord r;
    r.OptionUnits = c.units;
    TargetBox(r, c) = "stale";
    SourceBox(r, c) = c.source;
    switch (c.pair) {
      case Pair::Main: MoveTxtInput(r, c.index); break;
      case Pair::Cpph: MOVEtxtCpph(r, c.index); break;
      case Pair::NCpph: MOVEtxtNCpph(r, c.index); break;
    }
    SCOPED_TRACE(std::string("source \"") + c.source + "\" index " + std::to_string(c.index));
    EXPECT_EQ(TargetBox(r, c), c.target);
    EXPECT_EQ(SourceBox(r, c), c.source) << "the source box is never written";
  }
}

TEST(TwinColumns, TheUnitsOptionDecidesWhichBoxFollows) {
  // With standard units a value typed into a metric load box is replaced by
  // the conversion of its standard twin, or emptied when that is empty.
  JetInputRecord r;
  r.txtCpphA(3) = "55";
  MOVEtxtCpph(r, 3);
  EXPECT_EQ(r.txtCpphA(3), "");
  r.txtCpph(3) = "100";
  r.txtCpphA(3) = "55";
  MOVEtxtCpph(r, 3);
  EXPECT_EQ(r.txtCpphA(3), "45.3597");
  EXPECT_EQ(r.txtCpph(3), "100");

  // A second conversion of a converted twin changes nothing, so the change
  // reactions of the window cannot loop.
  JetInputRecord m;
  m.OptionUnits = 1;
  m.txtInputA(0) = "10";
  MoveTxtInput(m, 0);
  const JetInputRecord once = m;
  MoveTxtInput(m, 0);
  EXPECT_EQ(m, once);
}

// Leaving a condenser design box: a number the pages can print converts
// into the twin; any other text keeps the focus, a number out of range with
// its range line.
TEST(DesignBoxes, LeavingABoxConvertsIntoItsTwin) {
  struct Case {
    bool metric_box;
    int index;
    const char* text;
    bool accepted;
    const char* twin;            // nullptr: the twin is not touched
    const char* said = nullptr;  // the message shown
  };
  const char* kPressure = "Tube Side Design Pressure outside the range: (0 - 3000 psig, 0 - 206.84 bar(g))";
  const char* kTemperature =
      "Shell Side Design Temperature outside the range: (32 - 1500 degF, 0 - 815.5 degC; not given: empty or 0)";
  const Case cases[] = {
      {true, 2, "2", true, "29.0076"},
      {false, 0, "50", true, "3.4474"},
      {false, 1, "300", true, "148.8889"},
      {true, 3, "100", true, "212.0000"},
      {false, 1, "0", true, ""},
      {true, 1, "0", true, ""},
      {false, 2, "0", true, "0.0000"},
      {false, 0, "", true, ""},
      {false, 0, "1,5", false, nullptr},
      {true, 0, "12abc", false, nullptr},
      {false, 0, "3.5E+38", false, nullptr, kPressure},
      {true, 0, "1E+300", false, nullptr, kPressure},
      {false, 0, "-5", false, nullptr, kPressure},
      {false, 3, "-1E+39", false, nullptr, kTemperature},
      {true, 3, "-5", false, nullptr, kTemperature},  // below freezing, and no twin
      {false, 3, "1500", true, "815.5555"},
  };
  for (const Case& c : cases) {
    for (Int16 units : {Int16{0}, Int16{1}}) {
      JetInputRecord r;
      r.OptionUnits = units;  // plays no part
      std::string& box = c.metric_box ? r.txtDesignA(c.index) : r.txtDesign(c.index);
      std::string& twin = c.metric_box ? r.txtDesign(c.index) : r.txtDesignA(c.index);
      box = c.text;
      twin = "old";
      platform::RecordingSink sink;
      const bool ok = DesignBoxLostFocus(r, c.index, c.metric_box, sink);
      SCOPED_TRACE(std::string("\"") + c.text + "\"");
      EXPECT_EQ(ok, c.accepted);
      EXPECT_EQ(twin, c.twin ? c.twin : "old");
      EXPECT_EQ(box, c.text);
      ASSERT_EQ(sink.messages.size(), c.said ? 1u : 0u);
      if (c.said) {
        EXPECT_EQ(sink.messages[0].text, c.said);
      }
    }
  }
}

TEST(NewDesignReset, GivesTheDefaultsOfANewCase) {
  JetDocument doc;
  JetInputRecord& r = doc.JetInput;
  // Fill every kind of control with something else first.
  for (int i = 0; i <= 7; ++i) r.txtInput(i) = r.txtInputA(i) = "9";
  for (int i = 0; i <= 2; ++i) r.txtHeadingInput(i) = r.txtCost(i) = "x";
  for (int k = 0; k <= 9; ++k)
    r.txtCID(k) = r.txtCpph(k) = r.txtCpphA(k) = r.txtNCpph(k) = r.txtNCpphA(k) = r.txtNCMW(k) =
        "7";
  for (int i = 0; i <= 3; ++i) r.txtDesign(i) = r.txtDesignA(i) = "3";
  r.OptionUnits = 1;
  r.OptionCondenserType = 2;
  r.OptionStages = 3;
  r.OptionCycles = 1;
  r.OptionOptimize = 1;
  r.chkboxLRVP = r.chkboxPreCondenser = 1;
  for (const JetListInfo& l : JetFileLists()) r.*l.position = -1;
  doc.JetFileChanged = 1;

  ResetJetInput(doc);

  EXPECT_EQ(doc.JetFileChanged, 0);
  EXPECT_EQ(r.txtCost(0), "5");
  EXPECT_EQ(r.txtCost(1), "0.03");
  EXPECT_EQ(r.txtCost(2), "0.1");
  EXPECT_EQ(r.OptionUnits, 0);
  EXPECT_EQ(r.OptionCondenserType, 0);
  EXPECT_EQ(r.OptionStages, 0);
  EXPECT_EQ(r.OptionCycles, 0);
  EXPECT_EQ(r.chkboxPreCondenser, 0);
  EXPECT_EQ(r.chkboxLRVP, 0);
  EXPECT_EQ(r.OptionOptimize, 1) << "the optimisation choice survives New and Exit";
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(r.txtHeadingInput(i), "");
  for (int i = 0; i <= 6; ++i) {
    EXPECT_EQ(r.txtInput(i), "") << i;
    EXPECT_EQ(r.txtInputA(i), "") << i;
  }
  EXPECT_EQ(r.txtInput(7), "0.002");
  EXPECT_EQ(r.txtInputA(7), "0.000410");
  EXPECT_EQ(r.txtCID(0), "WATER");
  for (int k = 0; k <= 9; ++k) {
    if (k > 0) {
      EXPECT_EQ(r.txtCID(k), "");
    }
    EXPECT_EQ(r.txtCpph(k), "");
    EXPECT_EQ(r.txtCpphA(k), "");
    EXPECT_EQ(r.txtNCpph(k), "");
    EXPECT_EQ(r.txtNCpphA(k), "");
    EXPECT_EQ(r.txtNCMW(k), "");
  }
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(r.txtDesign(i), "");
    EXPECT_EQ(r.txtDesignA(i), "");
  }
  for (const JetListInfo& l : JetFileLists()) {
    const Int16 expected = l.name == std::string_view("cmboTubeMaterial") ? 1 : 0;
    EXPECT_EQ(r.*l.position, expected) << l.name;
  }
  EXPECT_EQ(SelectedItem(JetFileLists()[0], r), "304SS");

  // The metric fouling default is the twin of the standard one.
  JetInputRecord twin = r;
  MoveTxtInput(twin, 7);
  EXPECT_EQ(twin.txtInputA(7), r.txtInputA(7));

  const JetInputRecord once = r;
  ResetJetInput(r);
  EXPECT_EQ(r, once);
}

TEST(InputRecord, ListsAndCaptions) {
  const auto& lists = JetFileLists();
  std::size_t items[13];
  for (std::size_t k = 0; k < lists.size(); ++k) items[k] = lists[k].items.size();
  // Tube, tube sheet, process side, water side, suction chamber, steam
  // nozzle, steam chest, nozzle plate, pump, ejector code, condenser code,
  // inlet head, return head.
  const std::size_t expected[13] = {13, 14, 3, 3, 3, 3, 1, 3, 3, 3, 6, 2, 2};
  for (std::size_t k = 0; k < 13; ++k) EXPECT_EQ(items[k], expected[k]) << lists[k].name;
  EXPECT_EQ(cmboTubeSheetMaterialItems[6], "ALUMINUM BRONZE");
  EXPECT_EQ(cmboCNDCodeItems[5], "API 660 & ASME Sect. VIII, Div I");

  EXPECT_EQ(CostCaption(0, 0), "Cost of steam ($/1000 lbs.)");
  EXPECT_EQ(CostCaption(0, 1), "Cost of steam ($/metric ton)");
  EXPECT_EQ(CostCaption(1, 1), "Cost of electricity ($/KW hr) ");
  EXPECT_EQ(CostCaption(2, 0), "Cost of water ($/1000 gallons)");
  EXPECT_EQ(CostCaption(2, 1), "Cost of water ($/metric ton)");
}

}  // namespace
}  // namespace jetui
