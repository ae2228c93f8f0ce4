// Every figure field of the data sheets and the quotation requests
// (with their text copies), of the system design and of the
// thermo-compressor, in both unit systems, at the widest figure the program
// can give it. A typed value's widest figure comes from its box's own check:
// the value of the most digits (and the most negative one) the full check
// of the case lets through, the largest 32-bit number, or one beyond (1E+300),
// where it lets those through; so the table follows any bound a check gets. A figure the
// design computes is taken at ten digits (2^33 in its standard unit): the
// largest loads the check takes give no flow, surface, power, pressure or
// temperature that wide. Each field on its own, then all of a page at once:
// the label stays, followed by at least one underscore or blank (none for a
// figure the template puts directly after its label), the figure stands
// whole with its unit after it, every line ends inside the rule (or where
// the template's own line ends), and the page stays on its paper.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../common/recorded_prints.h"
#include "../common/scratch_folder.h"
#include "design/design_model.h"
#include "design/motive_steam_range.h"
#include "jetui/input_check.h"
#include "jetui/jet_document.h"
#include "page_dump_text.h"
#include "platform/common_routines.h"
#include "platform/files.h"
#include "platform/formatting.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "platform/page_device.h"
#include "platform/run_reporter.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "reports/data_sheet.h"
#include "reports/design_cases.h"
#include "reports/quotation_request.h"
#include "thermocompressor/tc_check.h"
#include "thermocompressor/tc_document.h"
#include "thermocompressor/tc_print.h"

// A namespace of its own: the test program is built as one unit with the
// reference pages' test.
namespace figure_fields {

namespace fs = std::filesystem;
namespace tc = thermocompressor;

fs::path CasesDir() { return fs::path(KESTROVA_TEST_DIR) / ".." / "cases"; }

// A figure the design computes, at its widest: ten digits.
constexpr double kComputed = 8589934592.0;

// The range a typed box's check lets through, as its widest figures need it:
// at each end the value of the most digits it takes, none (NaN) where it
// takes no value of that sign. A check that takes the largest 32-bit number
// takes every one.
struct Reach {
  double hi = NAN, lo = NAN;
};

// The text of a value in plain digits.
std::string PlainText(double v) { return platform::Trim(platform::FormatFixed(v, v >= 1 || v <= -1 ? 0.0 : 0.4)); }

// The number of digits before a value's decimal point.
int WholeDigits(double v) { return std::fabs(v) < 1 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1; }

// At each end a number beyond the 32-bit range (1E+300, which a page
// reading the box's text would print in 301 digits), the largest 32-bit
// number, or else a value of the most digits the check takes: 1 to 9 times
// a power of ten, from 10^20 down to 10^-4 (a bound above 10^20 but below
// the largest 32-bit number would be found as its lower power), or `seed`,
// the value the reference case's box holds (which its check takes), where
// that has more digits (a range with none of those values, such as 101.3 to
// 120 kPa).
Reach ReachOf(const std::function<bool(const std::string&)>& accepts, double seed) {
  Reach r;
  for (int sign : {1, -1}) {
    double& end = sign > 0 ? r.hi : r.lo;
    const double beyond = sign * 1e300;
    if (accepts(sign > 0 ? "1E+300" : "-1E+300")) {
      end = beyond;
      continue;
    }
    const double largest = sign * static_cast<double>(FLT_MAX);
    if (accepts(platform::Trim(platform::FormatFixed(largest, 0.0)))) {
      end = largest;
      continue;
    }
    for (int k = 20; k >= -4 && std::isnan(end); --k) {
      for (int d = 9; d >= 1; --d) {
        const double v = sign * d * std::pow(10.0, k);
        if (!accepts(PlainText(v))) continue;
        end = v;
        break;
      }
    }
    if (seed * sign > 0 && (std::isnan(end) || WholeDigits(seed) > WholeDigits(end))) end = seed;
  }
  return r;
}

// The end of the range whose figure is the widest (0 for a range without
// ends).
double WidestEnd(const Reach& r, double spec) {
  auto width = [&](double v) { return std::isnan(v) ? 0 : platform::Trim(platform::FormatFixed(v, spec)).size(); };
  if (std::isnan(r.hi) && std::isnan(r.lo)) return 0;
  return width(r.lo) > width(r.hi) ? r.lo : r.hi;
}
// The figure of that end with `spec`, after `convert`.
std::string Widest(const Reach& r, double spec, double (*convert)(double) = nullptr) {
  const double v = WidestEnd(r, spec);
  return platform::Trim(platform::FormatFixed(convert ? convert(v) : v, spec));
}
// A range of one value.
Reach At(double v) { return {v, NAN}; }
// A value as a box holds it when typed with `spec`'s decimals, and as the
// pages read it back.
double AsTyped(double v, double spec) { return platform::LeadingNumber(platform::FormatFixed(v, spec)); }

double Kpa(double mmhg) { return platform::MmHgToKPa(mmhg); }
double C(double f) { return platform::FtoC(f); }
double Barg(double psig) { return platform::PsigToBarg(psig); }
double Kg(double lb) { return platform::LbToKg(lb); }
double Bara(double psia) { return platform::PsiaToBara(psia); }

// What a field must read on its page: its label (or, for a field without
// one, nothing), at least one leader character unless the figure stands
// directly after the label, the figure and what follows it.
struct Expect {
  std::string label, figure, unit;
  bool direct = false;
};

std::string Escaped(const std::string& s) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(s, special, R"(\$&)");
}

// The expectation reads on a line, or, for a figure too wide for a line
// beside its label, the label with a leader character ends a line and the
// figure with its unit begins the next.
bool Reads(const std::vector<std::string>& lines, const Expect& e) {
  const std::string figure = Escaped(e.figure) + Escaped(e.unit) + "(?![0-9.])";
  const std::regex re((e.label.empty() ? std::string("(^|[_ ])") : Escaped(e.label) + (e.direct ? "" : "[_ ]+")) +
                      figure);
  const std::regex label_alone(Escaped(e.label) + "[_ ] *$");
  const std::regex figure_alone("^ *" + figure);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (std::regex_search(lines[i], re)) return true;
    if (!e.label.empty() && i + 1 < lines.size() && std::regex_search(lines[i], label_alone) &&
        std::regex_search(lines[i + 1], figure_alone))
      return true;
  }
  return false;
}

// The column of a line's last printed character.
int LastColumn(const std::string& line) {
  const std::size_t last = line.find_last_not_of(' ');
  return last == std::string::npos ? 0 : platform::TextColumns(line.substr(0, last + 1));
}

// One field of a page: how to widen it in the page's case, and what the
// page must then read.
template <typename Case>
struct Row {
  std::string name;
  std::function<void(Case&)> widen;
  Expect expect;
};

// The checks of one page: every expectation reads, every line ends at the
// rule or where the ordinary page's own line ends, and every label of the
// page still stands.
void CheckPage(const std::vector<std::string>& lines, const std::vector<Expect>& expects, int rule_end,
               const std::vector<std::string>& ordinary, const std::vector<Expect>& all) {
  std::set<std::string> past;
  for (const std::string& l : ordinary)
    if (LastColumn(l) > rule_end) past.insert(l);
  for (const std::string& l : lines) EXPECT_TRUE(LastColumn(l) <= rule_end || past.contains(l)) << l;
  for (const Expect& e : expects) EXPECT_TRUE(Reads(lines, e)) << e.label << " " << e.figure << e.unit;
  for (const Expect& e : all) {
    if (e.label.empty()) continue;
    bool found = false;
    for (const std::string& l : lines) found = found || l.find(e.label) != std::string::npos;
    EXPECT_TRUE(found) << e.label;
  }
}

// Each field alone, then all at once; `print` checks the page on its device
// and returns its lines.
template <typename Case>
void CheckRows(const Case& base, const std::vector<Row<Case>>& rows, int rule_end,
               const std::function<std::vector<std::string>(const Case&)>& build,
               const std::function<void(const Case&, const std::vector<std::string>&)>& print) {
  std::vector<Expect> all;
  for (const auto& r : rows) all.push_back(r.expect);
  const std::vector<std::string> ordinary = build(base);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Case c = base;
    r.widen(c);
    CheckPage(build(c), {r.expect}, rule_end, ordinary, all);
  }
  SCOPED_TRACE("every field at once");
  Case c = base;
  for (const auto& r : rows) r.widen(c);
  const std::vector<std::string> lines = build(c);
  CheckPage(lines, all, rule_end, ordinary, all);
  print(c, lines);
}

// Pages printed on a recording device keep their last lines on the paper.
void OnPaper(const platform::RecordingDevice& device) {
  ASSERT_FALSE(device.pages.empty());
  // A line's height: 272 twips at 12 point.
  for (const auto& page : device.pages)
    for (const auto& t : page.texts) EXPECT_LE(t.y + 272 * t.font.size / 12, device.PageHeightTwips()) << t.text;
}

// The dumped pages' print context: their date and sender.
platform::PrintContext DumpContext() {
  platform::PrintContext context;
  context.date = page_dump::kFixedPrintDate;
  context.user_info = page_dump::kSender;
  return context;
}
// The same over `prints`.
platform::PrintContext DumpContext(test_support::RecordedPrints& prints) {
  platform::PrintContext context = prints.Context(page_dump::kFixedPrintDate);
  context.user_info = page_dump::kSender;
  return context;
}
// The thermo-compressor's pages' case of `d` in that context.
tc::TCPrintCase DumpCase(const tc::TCDocument& d) { return tc::TCPrintCaseOf(d, DumpContext()); }

// A request's text copy holds the page's lines behind three blanks, between
// a blank line and the blank line and address block after them.
void CopyHoldsThePage(const std::string& bytes, const std::vector<std::string>& lines) {
  const std::vector<std::string> copied = platform::SplitLines(bytes);
  ASSERT_EQ(copied.size(), lines.size() + 5);
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(copied[i + 1], "   " + lines[i]);
}

class FigureFields : public ::testing::Test {
 protected:
  // The reference cases, designed, and the reach of their typed boxes.
  static void SetUpTestSuite() {
    const fs::path jet = CasesDir() / "FOUR_STAGE_HS10.JET";
    ASSERT_EQ(page_dump::StartDesignPrinting(jet, KESTROVA_PGMFILES_DIR, {}), "");
    doc_ = std::make_unique<jetui::JetDocument>();
    ASSERT_EQ(page_dump::ReadDesignCase(*doc_, jet), "");
    ASSERT_EQ(page_dump::DesignCase(*doc_), "");
    tc_ = std::make_unique<tc::TCDocument>();
    ASSERT_EQ(page_dump::DesignTCCase(CasesDir() / "TC_TRACED.QTC", KESTROVA_PGMFILES_DIR, *tc_), "");

    // The system design's boxes, through the full check of the case.
    auto system = [](int units, std::string& (*box)(jetui::JetInputRecord&), int condenser_option = -1) {
      jetui::JetInputRecord reference = doc_->JetInput;
      return ReachOf(
          [&](const std::string& text) {
            jetui::JetInputRecord rec = doc_->JetInput;
            rec.OptionUnits = static_cast<platform::Int16>(units);
            if (condenser_option >= 0) rec.OptionCondenserType = static_cast<platform::Int16>(condenser_option);
            box(rec) = text;
            design::DesignModel model;
            platform::RecordingSink sink;
            return jetui::CheckInput(rec, model, sink) == 0;
          },
          platform::LeadingNumber(box(reference)));
    };
    for (int i = 0; i < 8; ++i) {
      input_[i] = system(0, [](jetui::JetInputRecord& r) -> std::string& { return r.txtInput(box_); });
      ++box_;
    }
    box_ = 0;
    for (int i = 0; i < 8; ++i) {
      input_a_[i] = system(1, [](jetui::JetInputRecord& r) -> std::string& { return r.txtInputA(box_); });
      ++box_;
    }
    box_ = 0;
    for (int i = 0; i < 3; ++i) {
      cost_[i] = system(0, [](jetui::JetInputRecord& r) -> std::string& { return r.txtCost(box_); });
      ++box_;
    }
    box_ = 0;
    for (int i = 0; i < 4; ++i) {
      design_[i] = system(0, [](jetui::JetInputRecord& r) -> std::string& { return r.txtDesign(box_); });
      design_a_[i] = system(1, [](jetui::JetInputRecord& r) -> std::string& { return r.txtDesignA(box_); });
      ++box_;
    }
    // The fouling factor of a case with direct-contact condensers, or none,
    // which the design does not use and the request prints all the same.
    for (int option : {2, 3}) {
      fouling_other_[option - 2] = system(0, [](jetui::JetInputRecord& r) -> std::string& { return r.txtInput(7); },
                                          option);
      fouling_other_a_[option - 2] =
          system(1, [](jetui::JetInputRecord& r) -> std::string& { return r.txtInputA(7); }, option);
    }
    load_ = system(0, [](jetui::JetInputRecord& r) -> std::string& { return r.txtCpph(0); });
    load_a_ = system(1, [](jetui::JetInputRecord& r) -> std::string& { return r.txtCpphA(0); });
    gas_ = system(0, [](jetui::JetInputRecord& r) -> std::string& { return r.txtNCpph(0); });
    gas_mw_ = system(0, [](jetui::JetInputRecord& r) -> std::string& { return r.txtNCMW(0); });

    // The thermo-compressor's boxes, through its full check.
    for (int units : {0, 1}) {
      for (box_ = 0; box_ < 6; ++box_) {
        const tc::TCInputRecord& reference = tc_->TCInput;
        (units == 0 ? tc_input_ : tc_input_a_)[box_] = ReachOf(
            [&](const std::string& text) {
              tc::TCInputRecord rec = tc_->TCInput;
              rec.OptionUnits = static_cast<platform::Int16>(units);
              (units == 0 ? rec.txtInput(box_) : rec.txtInputA(box_)) = text;
              platform::RecordingSink sink;
              platform::RunReporter messages(sink);
              return tc::CheckTCInput(rec, messages).Result == 0;
            },
            platform::LeadingNumber(units == 0 ? reference.txtInput(box_) : reference.txtInputA(box_)));
      }
    }
  }
  static void TearDownTestSuite() {
    doc_.reset();
    tc_.reset();
  }

  static inline std::unique_ptr<jetui::JetDocument> doc_;
  static inline std::unique_ptr<tc::TCDocument> tc_;
  static inline int box_ = 0;
  static inline Reach input_[8], input_a_[8], cost_[3], design_[4], design_a_[4], load_, gas_, gas_mw_;
  static inline Reach fouling_other_[2], fouling_other_a_[2];  // direct contact, no condensers
  static inline Reach load_a_;
  static inline Reach tc_input_[6], tc_input_a_[6];
};

// --- The data sheet --------------------------------------------------------

TEST_F(FigureFields, SpecificationSheet) {
  using reports::DataSheetCase;
  for (bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "standard");
    DataSheetCase base = reports::DataSheetCaseFromDesign(*doc_, DumpContext());
    base.Metric = metric;
    // Water, one gas and one condensible: the molecular weight of each group
    // is that of its one row.
    base.Loads = {{100, 18, {1, 1, 1}}, {20, 29, {0, 0, 0}}, {10, 58, {1, 1, 1}}};
    const Reach computed = At(kComputed);
    // The loads: every row of the load table at the largest load a box takes.
    const Reach loads = At(10 * std::max(load_.hi, gas_.hi));
    auto fig = [&](const Reach& r, double spec, double (*to_metric)(double), double metric_spec) {
      return metric ? Widest(r, metric_spec, to_metric) : Widest(r, spec);
    };
    auto units = [&](const char* standard, const char* metric_unit) { return metric ? metric_unit : standard; };
    using R = Row<DataSheetCase>;
    std::vector<R> rows = {
        {"suction_pressure", [&](DataSheetCase& c) { c.SuctionPressure = static_cast<float>(WidestEnd(input_[0], 12.1)); },
         {"suction inlet", fig(input_[0], 12.1, Kpa, 12.2), units(" mmHgA", "  KPaA")}},
        {"suction_temperature", [&](DataSheetCase& c) { c.SuctionTemp = static_cast<float>(WidestEnd(input_[1], 12.1)); },
         {"Temp @ Suction Inlet", fig(input_[1], 12.1, C, 12.1), units(" degF", " degC")}},
        {"motive_pressure", [&](DataSheetCase& c) { c.MotivePressure = static_cast<float>(WidestEnd(input_[3], 12.1)); },
         {"Steam Press", fig(input_[3], 12.1, Barg, 12.2), units("  psig", "  Barg")}},
        {"motive_temperature", [&](DataSheetCase& c) { c.MotiveTemp = static_cast<float>(WidestEnd(input_[4], 12.1)); },
         {"Steam Temp", fig(input_[4], 12.1, C, 12.1), units("  degF", "  degC")}},
        {"water_temperature",
         [&](DataSheetCase& c) { c.WaterInletBox = platform::Trim(platform::FormatFixed(input_[5].hi, 0.4)); },
         {"Water Temp", fig(At(input_[5].hi), 12.1, C, 12.1), units("  degF", "  degC")}},
        {"discharge_pressure",
         [&](DataSheetCase& c) { c.DischargePressure = static_cast<float>(WidestEnd(input_[2], 12.1)); },
         {"Disch Press", fig(input_[2], 12.1, Kpa, 12.1), units(" mmHgA", "  KPaA")}},
        {"gas_flow", [&](DataSheetCase& c) { c.Loads[1].Load = static_cast<float>(loads.hi); },
         {"Non-condensibles", fig(loads, 12.1, Kg, 12.1), units(" #/hr", " kg/h")}},
        {"gas_molecular_weight", [&](DataSheetCase& c) { c.Loads[1].MolWeight = static_cast<float>(gas_mw_.hi); },
         {"", Widest(gas_mw_, 12.1), " MW"}},
        {"condensible_flow", [&](DataSheetCase& c) { c.Loads[2].Load = static_cast<float>(loads.hi); },
         {"Condensible Vapors", fig(loads, 12.1, Kg, 12.1), units(" #/hr", " kg/h")}},
        {"condensible_molecular_weight",
         [&](DataSheetCase& c) { c.Loads[2].MolWeight = static_cast<float>(gas_mw_.hi); },
         {"", Widest(gas_mw_, 12.1), " MW"}},
        {"water_vapor_flow", [&](DataSheetCase& c) { c.Loads[0].Load = static_cast<float>(loads.hi); },
         {"Steam", fig(loads, 12.1, Kg, 12.1), units(" #/hr", " kg/h")}},
        {"condenser_surface", [&](DataSheetCase& c) { c.Slots[1].Surface = kComputed; },
         {"Surface", fig(computed, 12.1, [](double v) { return v * 0.092903; }, 12.1), units(" sqft", "  sqM")}},
        {"condenser_water", [&](DataSheetCase& c) { c.Slots[1].WaterFlow = kComputed; },
         {"Water", fig(computed, 6.0, [](double v) { return v / 4.4029; }, 6.1), units("  gpm", " M3/h")}},
        {"condenser_water_in", [&](DataSheetCase& c) { c.Slots[2].WaterIn = static_cast<float>(input_[5].hi); },
         {"In/Out", fig(At(input_[5].hi), 12.1, C, 12.1), ""}},
        {"condenser_water_out", [&](DataSheetCase& c) { c.Slots[3].WaterOut = kComputed; },
         {"/", fig(computed, 12.1, C, 12.1), units(" degF", " degC"), true}},
        {"condenser_pressure_drop", [&](DataSheetCase& c) { c.Slots[1].PressureDrop = kComputed; },
         {"Pressure Drop", fig(computed, 12.2, Barg, 12.2), units(" psi", " bar")}},
        {"process_design_pressure",
         [&](DataSheetCase& c) { c.DesignBoxes[2] = platform::Trim(platform::FormatFixed(WidestEnd(design_[2], 7.1), 0.1)); },
         {"Design Press  FV&", fig(At(AsTyped(WidestEnd(design_[2], 7.1), 0.1)), 7.1, Barg, 7.1), ""}},
        {"water_design_pressure",
         [&](DataSheetCase& c) { c.DesignBoxes[0] = platform::Trim(platform::FormatFixed(WidestEnd(design_[0], 7.1), 0.1)); },
         {"", fig(At(AsTyped(WidestEnd(design_[0], 7.1), 0.1)), 7.1, Barg, 7.1), units("  psig", "  barg")}},
        {"process_hydro_test",
         [&](DataSheetCase& c) { c.DesignBoxes[2] = platform::Trim(platform::FormatFixed(WidestEnd(design_[2], 7.1), 0.1)); },
         {"Hydro Test Press", fig(At(1.5 * AsTyped(WidestEnd(design_[2], 7.1), 0.1)), 7.1, Barg, 7.1), ""}},
        {"process_design_temperature",
         [&](DataSheetCase& c) { c.DesignBoxes[3] = platform::Trim(platform::FormatFixed(WidestEnd(design_[3], 7.1), 0.1)); },
         {"Design Temp", fig(At(AsTyped(WidestEnd(design_[3], 7.1), 0.1)), 7.1, C, 7.1), ""}},
        {"water_design_temperature",
         [&](DataSheetCase& c) { c.DesignBoxes[1] = platform::Trim(platform::FormatFixed(WidestEnd(design_[1], 7.1), 0.1)); },
         {"", fig(At(AsTyped(WidestEnd(design_[1], 7.1), 0.1)), 7.1, C, 7.1), units("  degF", "  degC")}},
        {"tube_diameter", [&](DataSheetCase& c) { c.TubeOD = kComputed; },
         {"O.D.", fig(computed, 12.3, [](double v) { return v * 25.4; }, 12.2), units(" in", " mm")}},
        {"tube_gauge", [&](DataSheetCase& c) { c.TubeBWG = kComputed; }, {"BWG", Widest(computed, 12.0), " avg wall"}},
        {"stage_size", [&](DataSheetCase& c) { c.StageModel[2] = "8589934592AA"; }, {"Size", "8589934592AA", ""}},
        {"condenser_size", [&](DataSheetCase& c) { c.Slots[2].Model = "Over size limit"; },
         {"Size", "Over size limit", ""}},
        {"utility_steam", [&](DataSheetCase& c) { c.UtilSteam = kComputed; },
         {"Steam", fig(computed, 12.0, Kg, 12.0), units(" #/hr,", " kg/h,")}},
        {"utility_water", [&](DataSheetCase& c) { c.UtilWater = kComputed; },
         {"Water", fig(computed, 12.0, [](double v) { return v / 4.4029; }, 12.0), units("  gpm,", " M3/h,")}},
        {"utility_power", [&](DataSheetCase& c) { c.UtilPower = kComputed; }, {"Power", Widest(computed, 12.0), " KW"}},
        // The three utilities for a year at the highest prices the cost
        // boxes take.
        {"annual_cost", [&](DataSheetCase& c) { c.UtilAnnualCost = static_cast<float>(3 * kComputed * cost_[0].hi * 8.784); },
         {"cost: $", Widest(At(static_cast<float>(3 * kComputed * cost_[0].hi * 8.784)), 12.0), "", true}},
    };
    auto build = [](const DataSheetCase& c) { return reports::BuildDataSheet(c); };
    auto print = [](const DataSheetCase& c, const std::vector<std::string>&) {
      platform::RecordingDevice device;
      reports::DrawDataSheetPage(device, reports::BuildDataSheetPage(c));
      OnPaper(device);
    };
    CheckRows<DataSheetCase>(base, rows, 73, build, print);

    // A liquid ring pump last stage: its own lines.
    DataSheetCase pump = base;
    pump.PumpLastStage = true;
    pump.PumpNumber = 12;
    pump.Slots[1].Present = false;
    const std::vector<R> pump_rows = {
        {"pump_power", [&](DataSheetCase& c) { c.PumpPower = kComputed; },
         {"Brake horsepower", fig(computed, 6.1, [](double v) { return v * 0.7457; }, 6.1), units(" hp", " KW")}},
        {"pump_seal_water", [&](DataSheetCase& c) { c.PumpSealWater = kComputed; },
         {"Seal Flow", fig(computed, 6.1, [](double v) { return v / 4.4029; }, 6.1), units(" gpm", " M3/h")}},
        {"pump_motor", [&](DataSheetCase& c) { c.PumpMotorHP = kComputed; },
         {"Motor horsepower", fig(computed, 6.0, [](double v) { return v * 0.7457; }, 6.0), units(" hp", " KW")}},
        {"pump_speed", [&](DataSheetCase& c) { c.PumpSpeed = kComputed; }, {"Pump Speed", Widest(computed, 6.0), " rpm"}},
    };
    CheckRows<DataSheetCase>(pump, pump_rows, 73, build, print);
  }
}

// --- The quotation request and its text copy ---------------------------------

TEST_F(FigureFields, QuotationRequest) {
  using reports::QuotationCase;
  static const char* const kInputs[8] = {"Suction Pressure", "Suction Temp", "Discharge Pressure",
                                         "Motive Pressure", "Motive Temp (0=D&S)", "Cooling/Seal Water Inlet Temp",
                                         "Maximum Water Outlet Temp", "Overall Fouling Factor"};
  static const char* const kCosts[3] = {"Cost of steam ($/1000 lbs.)", "Cost of electricity ($/KW hr)",
                                        "Cost of water ($/1000 gallons)"};
  QuotationCase base = reports::QuotationCaseFromDesign(*doc_, DumpContext());
  const Reach computed = At(kComputed);
  auto typed = [](double v, double spec) { return platform::Trim(platform::FormatFixed(v, spec)); };
  using R = Row<QuotationCase>;
  std::vector<R> rows;
  for (int i = 0; i < 8; ++i) {
    const double spec = i == 7 ? 12.4 : 12.2;
    const double standard = WidestEnd(input_[i], spec), metric = WidestEnd(input_a_[i], spec);
    rows.push_back({kInputs[i], [=](QuotationCase& c) { c.Input[static_cast<std::size_t>(i)] = typed(standard, spec); },
                    {kInputs[i], typed(standard, spec), ""}});
    rows.push_back({std::string(kInputs[i]) + " (metric)",
                    [=](QuotationCase& c) { c.InputA[static_cast<std::size_t>(i)] = typed(metric, spec); },
                    {"", typed(metric, spec), ""}});
  }
  // The fouling factor of a case without shell-and-tube condensers.
  for (int k = 0; k < 2; ++k) {
    const double standard = WidestEnd(fouling_other_[k], 12.4), metric = WidestEnd(fouling_other_a_[k], 12.4);
    const std::string what = k == 0 ? " (direct contact)" : " (no condensers)";
    rows.push_back({kInputs[7] + what, [=](QuotationCase& c) { c.Input[7] = typed(standard, 12.4); },
                    {kInputs[7], typed(standard, 12.4), ""}});
    rows.push_back({kInputs[7] + what + " (metric)", [=](QuotationCase& c) { c.InputA[7] = typed(metric, 12.4); },
                    {"", typed(metric, 12.4), ""}});
  }
  for (int i = 0; i < 3; ++i) {
    const double cost = WidestEnd(cost_[i], 12.2);
    rows.push_back({kCosts[i], [=](QuotationCase& c) { c.Cost[static_cast<std::size_t>(i)] = typed(cost, 12.2); },
                    {kCosts[i], typed(cost, 12.2), ""}});
  }
  // Every non-condensible row at the largest load a box takes.
  const double gas = 10 * gas_.hi;
  // One gas row, so that the average molecular weight is that row's.
  base.NonCondensibles = {{20, 29}};
  const float gas_flow = static_cast<float>(gas);
  rows.push_back({"gas_flow", [=](QuotationCase& c) { c.NonCondensibles[0].first = gas_flow; },
                  {"NON-CONDENSIBLE LOAD:", typed(gas_flow, 10.0), "(#/hr)"}});
  // The kilograms carry the one decimal of their form before their own.
  rows.push_back({"gas_flow_kg", [=](QuotationCase& c) { c.NonCondensibles[0].first = gas_flow; },
                  {"", typed(platform::LeadingNumber(platform::FormatFixed(Kg(gas_flow), 10.1)), 10.0), "(kg/h)"}});
  rows.push_back({"gas_molecular_weight",
                  [=](QuotationCase& c) { c.NonCondensibles[0].second = static_cast<float>(gas_mw_.hi); },
                  {"", typed(gas_mw_.hi, 6.0), " AV.MW"}});
  // The design requirements: each box as typed, both columns.
  const struct {
    const char* label;
    int box;
    double factor;
    const char* unit;
    const char* unit_a;
  } design[] = {{"Design Press", 2, 1.0, " psig", " Barg"}, {"Design Press", 0, 1.0, " psig", " Barg"},
                {"Hydro Test Press", 2, 1.5, " psig", " Barg"}, {"Hydro Test Press", 0, 1.5, " psig", " Barg"},
                {"Design Temp", 3, 1.0, " degF", " degC"},      {"Design Temp", 1, 1.0, " degF", " degC"}};
  for (const auto& d : design) {
    const double standard = WidestEnd(design_[d.box], 10.1), metric = WidestEnd(design_a_[d.box], 10.1);
    const bool process = d.box >= 2;
    rows.push_back({std::string(d.label) + (process ? " process" : " water"),
                    [=](QuotationCase& c) { c.Design[static_cast<std::size_t>(d.box)] = typed(standard, 0.1); },
                    {process ? d.label : "", typed(d.factor * AsTyped(standard, 0.1), 10.1), d.unit}});
    rows.push_back({std::string(d.label) + (process ? " process" : " water") + " (metric)",
                    [=](QuotationCase& c) { c.DesignA[static_cast<std::size_t>(d.box)] = typed(metric, 0.1); },
                    {"", typed(d.factor * AsTyped(metric, 0.1), 10.1), d.unit_a}});
  }
  rows.push_back({"utility_steam", [](QuotationCase& c) { c.UtilSteam = kComputed; },
                  {"Steam", Widest(computed, 12.0), " #/hr,"}});
  rows.push_back({"utility_water", [](QuotationCase& c) { c.UtilWater = kComputed; },
                  {"Water", Widest(computed, 12.0), " gpm,"}});
  rows.push_back({"utility_power", [](QuotationCase& c) { c.UtilPower = kComputed; },
                  {"Electric", Widest(computed, 12.0), " KWhr"}});
  const float cost = static_cast<float>(3 * kComputed * cost_[0].hi * 8.784);
  rows.push_back({"annual_cost", [=](QuotationCase& c) { c.UtilAnnualCost = cost; },
                  {"cost: $", Widest(At(cost), 12.0), "", true}});

  auto build = [](const QuotationCase& c) { return reports::BuildQuotationRequest(c); };
  // The page and its text copy: the same lines, the page on its paper.
  auto print = [](const QuotationCase& c, const std::vector<std::string>& lines) {
    platform::RecordingDevice device;
    const platform::TemplatePage page = reports::BuildQuotationRequestPage(c);
    reports::DrawQuotationRequestPage(device, page);
    CopyHoldsThePage(reports::QuotationCopyText(c, page.Lines()), lines);
    OnPaper(device);
  };
  CheckRows<QuotationCase>(base, rows, 71, build, print);
}

// The request's load table: every column of a condensible row at the widest
// value its box takes (the vapor number of a built-in vapor up to the data
// base's count, a user-defined vapor's down to -32767, the loads of both
// columns) or the vapor editor stores (a molecular weight, pressure or
// temperature of any 32-bit size, the temperatures negative with their four
// decimals, a name cut to 8 characters), each alone and all at once: every
// value stands whole, in order, and no two values meet (each row read
// along its lines splits at its blanks into the values' words); the row
// goes on in lines below its own within the page's width (85 columns, the
// width of the request's widest line); the page and its copy hold the same
// lines, on the paper.
TEST_F(FigureFields, QuotationRequestLoadTable) {
  using reports::QuotationCase;
  using reports::RequestVapor;
  const QuotationCase base = reports::QuotationCaseFromDesign(*doc_, DumpContext());
  auto typed = [](double v, double spec) { return platform::Trim(platform::FormatFixed(v, spec)); };
  // The row under test, the second: a user-defined vapor with ordinary
  // values.
  const RequestVapor udv = {.kind = RequestVapor::kUserDefined,
                            .Name = "HEAVY AROMATICS",
                            .MolWeight = 106,
                            .Points = {20, 6.5f, 60, 51.44f, 100, 240},
                            .Alcohol = 1};
  const RequestVapor database = {
      .kind = RequestVapor::kDatabase, .Name = "METHYL ISOBUTYL KETONE", .MolWeight = 100.16f};
  const reports::RequestRow ordinary = {"-1", "15", "6.8", udv};
  const double lb = WidestEnd(load_, 10.0), kg = WidestEnd(load_a_, 10.0);
  const float largest = FLT_MAX;
  struct Column {
    const char* name;
    std::function<void(reports::RequestRow&)> widen;
  };
  const std::vector<Column> columns = {
      {"user-defined vapor number", [](reports::RequestRow& r) { r.Id = std::to_string(properties::kUDVLowestID); }},
      {"load", [=](reports::RequestRow& r) { r.Load = typed(lb, 0.1); }},
      {"load (metric)", [=](reports::RequestRow& r) { r.LoadA = typed(kg, 0.1); }},
      {"molecular weight", [=](reports::RequestRow& r) { r.Vapor.MolWeight = largest; }},
      {"T1", [=](reports::RequestRow& r) { r.Vapor.Points[0] = -largest; }},
      {"P1", [=](reports::RequestRow& r) { r.Vapor.Points[1] = largest; }},
      {"T2", [=](reports::RequestRow& r) { r.Vapor.Points[2] = -largest / 2; }},
      {"P2", [=](reports::RequestRow& r) { r.Vapor.Points[3] = largest; }},
      {"T3", [=](reports::RequestRow& r) { r.Vapor.Points[4] = largest; }},
      {"P3", [=](reports::RequestRow& r) { r.Vapor.Points[5] = largest; }},
      {"pressure of 100,000", [](reports::RequestRow& r) { r.Vapor.Points[5] = 100000; }},
      {"negative temperature", [](reports::RequestRow& r) { r.Vapor.Points[0] = -20; }},
  };
  // The words a row's values print, in order.
  auto words = [](const reports::RequestRow& r, bool all) {
    auto curve = [](double v) {
      return platform::Trim(platform::FormatFixed(v, v >= 100 ? 5.0 : v >= 0.01 ? 5.2 : 5.4));
    };
    auto load = [](const std::string& box) {
      const double v = platform::LeadingNumber(box);
      return platform::Trim(platform::FormatFixed(v, v > 1000 ? 10.0 : 10.1));
    };
    std::string text = platform::Trim(platform::FormatFixed(platform::LeadingNumber(r.Id), 3.0)) + " " + load(r.Load) +
                       " " + load(r.LoadA) + " " + platform::Trim(platform::FormatFixed(r.Vapor.MolWeight, 6.0)) +
                       " " + platform::FirstColumns(r.Vapor.Name, all ? 8 : 15);
    if (all) {
      for (float p : r.Vapor.Points) text += " " + curve(p);
      text += " " + platform::Trim(platform::FormatFixed(r.Vapor.Alcohol, 3.0));
    }
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
  };
  // The row's lines, read along: the words between blanks.
  auto check = [&](const QuotationCase& c, const reports::RequestRow& row, bool user_defined) {
    const std::vector<std::string> lines = reports::BuildQuotationRequest(c);
    const auto heading = std::find_if(lines.begin(), lines.end(),
                                      [](const std::string& l) { return l.find("ID#") != std::string::npos; });
    const auto after = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("NON-CONDENSIBLE LOAD:") != std::string::npos;
    });
    ASSERT_LT(heading, after);
    // Ten rows: the second takes the lines the others leave.
    const std::size_t table = static_cast<std::size_t>(after - heading) - 1;
    ASSERT_GE(table, 10u);
    std::vector<std::string> read;
    for (auto l = heading + 2; l != heading + 2 + static_cast<std::ptrdiff_t>(table - 9); ++l) {
      EXPECT_LE(LastColumn(*l), 85) << *l;
      EXPECT_TRUE(l->size() == 76 || l->size() == 85) << *l;
      std::istringstream in(*l);
      for (std::string w; in >> w;) read.push_back(w);
    }
    EXPECT_EQ(read, words(row, user_defined));
    platform::RecordingDevice device;
    const platform::TemplatePage page = reports::BuildQuotationRequestPage(c);
    reports::DrawQuotationRequestPage(device, page);
    CopyHoldsThePage(reports::QuotationCopyText(c, page.Lines()), lines);
    OnPaper(device);
  };
  for (bool user_defined : {true, false}) {
    SCOPED_TRACE(user_defined ? "user-defined vapor" : "built-in vapor");
    reports::RequestRow start = ordinary;
    if (!user_defined) start = {std::to_string(properties::PsatCount), "15", "6.8", database};
    for (const Column& col : columns) {
      if (!user_defined && std::string(col.name).find("user") == 0) continue;
      SCOPED_TRACE(col.name);
      QuotationCase c = base;
      reports::RequestRow row = start;
      col.widen(row);
      c.Rows[1] = row;
      check(c, row, user_defined);
    }
    SCOPED_TRACE("every column at once");
    QuotationCase c = base;
    reports::RequestRow row = start;
    for (const Column& col : columns)
      if (user_defined || std::string(col.name).find("user") != 0) col.widen(row);
    row.Vapor.Points[5] = largest;
    row.Vapor.Points[0] = -largest;
    c.Rows[1] = row;
    check(c, row, user_defined);
  }
}

// --- The thermo-compressor's sheet and request ------------------------------

TEST_F(FigureFields, ThermoCompressorSheetAndRequest) {
  const Reach computed = At(kComputed);
  static const char* const kSheetLabels[6] = {"Suction Pressure", "Suction Temperature", "Discharge Pressure",
                                              "Motive Steam Pressure", "Motive Steam Temperature", "Load (steam)"};
  static const char* const kRequestLabels[6] = {"Suction Pressure", "Suction Temperature (0=D&S)",
                                                "Discharge Pressure", "Motive Pressure", "Motive Temp (0=D&S)",
                                                "Load (steam)"};
  // The metric conversion, spec and unit words of each input on the sheet.
  const struct {
    double (*to_metric)(double);
    double spec;
    const char* unit;
    const char* unit_metric;
  } sheet[6] = {{Bara, 12.2, "  psia", "  bara"}, {C, 12.2, "  degF", "  degC"}, {Bara, 12.2, "  psia", "  bara"},
                {Barg, 12.1, "  psig", "  barg"}, {C, 12.2, "  degF", "  degC"}, {Kg, 12.2, "  #/hr", "  kg/h"}};
  for (bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "standard");
    // The designed case, its file in the scratch folder, where the request's
    // text copy goes.
    tc::TCDocument base = *tc_;
    base.TCInput.OptionUnits = metric ? 1 : 0;
    base.TCData.TCFileName = (fixture::ScratchFolder::Path() / "FIELDS.QTC").string();
    using R = Row<tc::TCDocument>;
    std::vector<R> rows;
    // The sheet shows the values the check keeps: a temperature that asks
    // for saturation is the saturation temperature, never the negative one
    // typed.
    for (int i = 0; i < 6; ++i) {
      const double v = tc_input_[i].hi;
      rows.push_back({kSheetLabels[i], [=](tc::TCDocument& d) { d.TCData.TCInputArray(i) = static_cast<float>(v); },
                      {kSheetLabels[i],
                       metric ? platform::Trim(platform::FormatFixed(static_cast<float>(sheet[i].to_metric(
                                                                          static_cast<float>(v))),
                                                                      12.2))
                              : Widest(At(static_cast<float>(v)), sheet[i].spec),
                       metric ? sheet[i].unit_metric : sheet[i].unit}});
    }
    // A metric figure of the sheet is its 32-bit conversion.
    auto converted = [](double (*to_metric)(double)) {
      return platform::Trim(platform::FormatFixed(static_cast<float>(to_metric(kComputed)), 12.2));
    };
    rows.push_back({"motive_flow", [](tc::TCDocument& d) { d.TCStageRes(tc::kTCMotiveFlow) = kComputed; },
                    {"Motive Flow Rate", metric ? converted(Kg) : Widest(computed, 12.2), metric ? "  kg/h" : "  #/hr"}});
    rows.push_back({"discharge_temperature", [](tc::TCDocument& d) { d.TCStageRes(tc::kTCDischargeTemp) = kComputed; },
                    {"Discharge Temperature", metric ? converted(C) : Widest(computed, 12.2),
                     metric ? "  degC" : "  degF"}});
    auto build = [](const tc::TCDocument& d) { return tc::BuildTCSpecSheet(DumpCase(d)); };
    auto print = [](const tc::TCDocument& d, const std::vector<std::string>&) {
      test_support::RecordedPrints prints;
      EXPECT_EQ(tc::PrintTCSpecSheet(d, DumpContext(prints)).failure, "");
      OnPaper(prints.jobs.back().device);
    };
    CheckRows<tc::TCDocument>(base, rows, 73, build, print);

    // The request: both columns as typed, and the motive steam flow.
    std::vector<R> request;
    auto typed = [](double v) { return platform::Trim(platform::FormatFixed(v, 12.2)); };
    for (int i = 0; i < 6; ++i) {
      const double standard = WidestEnd(tc_input_[i], 12.2), metric_value = WidestEnd(tc_input_a_[i], 12.2);
      request.push_back({kRequestLabels[i], [=](tc::TCDocument& d) { d.TCInput.txtInput(i) = typed(standard); },
                         {kRequestLabels[i], typed(standard), ""}});
      request.push_back({std::string(kRequestLabels[i]) + " (metric)",
                         [=](tc::TCDocument& d) { d.TCInput.txtInputA(i) = typed(metric_value); },
                         {"", typed(metric_value), ""}});
    }
    request.push_back({"motive_flow", [](tc::TCDocument& d) { d.TCStageRes(tc::kTCMotiveFlow) = kComputed; },
                       {"Motive Steam Flow", Widest(computed, 12.0), " #/hr"}});
    auto build_request = [](const tc::TCDocument& d) { return tc::BuildTCQuotationRequest(DumpCase(d)); };
    auto print_request = [](const tc::TCDocument& d, const std::vector<std::string>& lines) {
      test_support::RecordedPrints prints;
      const fs::path copy = fixture::ScratchFolder::Path() / "FIELDS.QTC.TXT";
      ASSERT_EQ(tc::PrintTCQuotationRequest(d, DumpContext(prints)).failure, "");
      const std::optional<std::vector<std::uint8_t>> bytes = platform::ReadBytes(copy);
      fs::remove(copy);
      ASSERT_TRUE(bytes.has_value());
      CopyHoldsThePage(std::string(bytes->begin(), bytes->end()), lines);
      OnPaper(prints.jobs.back().device);
    };
    CheckRows<tc::TCDocument>(base, request, 71, build_request, print_request);
  }
}

}  // namespace figure_fields
