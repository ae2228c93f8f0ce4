// What the user typed comes back as typed: a number typed into either
// column of a pair of unit boxes, with the other units chosen before the
// save, reopens in both design files (.JET and .QTC) with both boxes as they
// stood and the value the design reads unchanged, so that the next save
// writes what the first one wrote.
#include <gtest/gtest.h>

#include <string>

#include "../common/scratch_folder.h"
#include "../jetui/jet_record_print.h"
#include "jetui/jet_files.h"
#include "jetui/jet_input.h"
#include "platform/message_sink.h"
#include "thermocompressor/tc_files.h"
#include "thermocompressor/tc_input.h"

namespace {

// The boxes of the two files, by the pair they belong to.
enum class TypedBox { Main, Cost, Cpph, NCpph, Design, TCRow };

struct TypedRow {
  TypedBox box;
  int index;
  bool typed_metric;  // typed into the metric column, with metric units chosen
  const char* typed;
  // The other units are chosen before the save.
};

// The two texts of a pair of the system design case (a cost box has one).
std::pair<std::string, std::string> JetPair(const jetui::JetInputRecord& r, TypedBox box, int i) {
  switch (box) {
    case TypedBox::Main: return {r.txtInput(i), r.txtInputA(i)};
    case TypedBox::Cost: return {r.txtCost(i), r.txtCost(i)};
    case TypedBox::Cpph: return {r.txtCpph(i), r.txtCpphA(i)};
    case TypedBox::NCpph: return {r.txtNCpph(i), r.txtNCpphA(i)};
    default: return {r.txtDesign(i), r.txtDesignA(i)};
  }
}

// Typed into one box of the system design case as the window takes it: the
// twin follows while typing (main inputs, loads) or when the box is left
// (condenser design boxes); a cost box has none.
void TypeIntoJetBox(jetui::JetInputRecord& r, const TypedRow& row) {
  const int i = row.index;
  const bool m = row.typed_metric;
  switch (row.box) {
    case TypedBox::Main:
      (m ? r.txtInputA(i) : r.txtInput(i)) = row.typed;
      jetui::MoveTxtInput(r, i);
      break;
    case TypedBox::Cost: r.txtCost(i) = row.typed; break;
    case TypedBox::Cpph:
      (m ? r.txtCpphA(i) : r.txtCpph(i)) = row.typed;
      jetui::MOVEtxtCpph(r, i);
      break;
    case TypedBox::NCpph:
      (m ? r.txtNCpphA(i) : r.txtNCpph(i)) = row.typed;
      jetui::MOVEtxtNCpph(r, i);
      break;
    default:
      (m ? r.txtDesignA(i) : r.txtDesign(i)) = row.typed;
      ASSERT_TRUE(m ? jetui::txtDesignA_LostFocus(r, i) : jetui::txtDesign_LostFocus(r, i));
      break;
  }
}

// The value the input check reads from a pair, in standard units.
float JetDesignValue(const jetui::JetInputRecord& r, TypedBox box, int i) {
  switch (box) {
    case TypedBox::Main: return jetui::MainInputValue(r, i).value;
    case TypedBox::Cpph: return jetui::CpphValue(r, i).value;
    case TypedBox::NCpph: return jetui::NCpphValue(r, i).value;
    case TypedBox::Design: return jetui::DesignValue(r, i).value;
    default: return 0;
  }
}

TEST(TypedBoxes, ComeBackAsTypedInBothFilesWhicheverUnitsAreChosen) {
  const TypedRow rows[] = {
      // The system design case: every kind of box, typed in either column.
      {TypedBox::Main, 0, false, "8"},        // suction pressure, not 8.0002
      {TypedBox::Main, 0, true, "0.4"},       // not 0.4000
      {TypedBox::Main, 1, false, "80"},       // suction temperature
      {TypedBox::Main, 2, true, "104"},       // discharge pressure
      {TypedBox::Main, 3, false, "150"},      // motive pressure, not 149.9998
      {TypedBox::Main, 4, false, "0"},        // dry saturated steam: no metric twin
      {TypedBox::Main, 4, true, "232.2"},
      {TypedBox::Main, 5, false, "65"},       // cooling water, not 64.9999
      {TypedBox::Main, 5, true, "18.3"},
      {TypedBox::Main, 6, true, "-5"},        // no standard twin at or below 0 deg C
      {TypedBox::Main, 6, false, "75"},
      {TypedBox::Main, 7, false, "0.002"},    // fouling factor, not 0.002002
      {TypedBox::Main, 7, true, "0.0004"},
      {TypedBox::Cost, 0, false, "5.5"},
      {TypedBox::Cost, 2, true, "0.25"},
      {TypedBox::Cpph, 0, false, "20"},       // water, not 19.9999
      {TypedBox::Cpph, 3, true, "12.5"},
      {TypedBox::NCpph, 0, false, "10"},      // a gas row
      {TypedBox::NCpph, 9, true, "0.002"},
      {TypedBox::Design, 0, false, "50"},     // condenser design pressure
      {TypedBox::Design, 1, true, "148.9"},
      {TypedBox::Design, 2, false, ""},       // left empty: no twin of 0.0000
      {TypedBox::Design, 3, false, "-5"},     // no twin at or below 0 deg F
      // The thermo-compressor case: every row, typed in either column.
      {TypedBox::TCRow, 0, false, "10"},      // suction pressure, not 10.0004
      {TypedBox::TCRow, 0, true, "0.4"},
      {TypedBox::TCRow, 1, false, "0"},       // dry saturated: no metric twin
      {TypedBox::TCRow, 1, true, "150"},
      {TypedBox::TCRow, 2, true, "1.2"},
      {TypedBox::TCRow, 3, false, "150"},
      {TypedBox::TCRow, 4, true, "200"},
      {TypedBox::TCRow, 5, false, "5000"},    // load
      {TypedBox::TCRow, 5, true, "2267.96"},
  };
  platform::RecordingSink sink;
  for (const TypedRow& row : rows) {
    const bool tc_row = row.box == TypedBox::TCRow;
    SCOPED_TRACE(std::string(tc_row ? "QTC" : "JET") + " box kind " + std::to_string(static_cast<int>(row.box)) +
                 " index " + std::to_string(row.index) + (row.typed_metric ? " metric " : " standard ") + "\"" +
                 row.typed + "\"");
    const platform::Int16 typed_units = row.typed_metric ? 1 : 0;
    if (!tc_row) {
      jetui::JetInputRecord saved;
      saved.OptionUnits = typed_units;
      TypeIntoJetBox(saved, row);
      saved.OptionUnits = static_cast<platform::Int16>(1 - typed_units);
      const auto [standard, metric] = JetPair(saved, row.box, row.index);
      EXPECT_EQ(row.typed_metric ? metric : standard, row.typed);
      const auto path = fixture::ScratchPath("TYPED.JET");
      ASSERT_TRUE(jetui::WriteJetFile(path, saved, sink));
      jetui::JetInputRecord read;
      ASSERT_TRUE(jetui::ReadJetFile(path, read, sink));
      EXPECT_EQ(JetPair(read, row.box, row.index), JetPair(saved, row.box, row.index));
      EXPECT_EQ(read, saved) << "every other box as it stood";
      EXPECT_EQ(JetDesignValue(read, row.box, row.index), JetDesignValue(saved, row.box, row.index));
      EXPECT_EQ(jetui::JetFileImage(read), jetui::JetFileImage(saved)) << "the next save writes the same";
    } else {
      namespace tc = thermocompressor;
      tc::TCInputRecord saved;
      saved.OptionUnits = typed_units;
      (row.typed_metric ? saved.txtInputA(row.index) : saved.txtInput(row.index)) = row.typed;
      tc::MoveVariables(saved, row.index);
      saved.OptionUnits = static_cast<platform::Int16>(1 - typed_units);
      const auto path = fixture::ScratchPath("TYPED.QTC");
      ASSERT_TRUE(tc::WriteTCFile(path, saved, sink));
      tc::TCInputRecord read;
      ASSERT_TRUE(tc::ReadTCFile(path, read, sink));
      EXPECT_EQ(read.txtInput(row.index), saved.txtInput(row.index));
      EXPECT_EQ(read.txtInputA(row.index), saved.txtInputA(row.index));
      EXPECT_EQ(read, saved) << "every other box as it stood";
      const tc::TCTypedValue before = tc::TypedValue(saved, row.index), after = tc::TypedValue(read, row.index);
      EXPECT_EQ(after.value, before.value);
      EXPECT_EQ(after.exact, before.exact);
    }
  }
  EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
