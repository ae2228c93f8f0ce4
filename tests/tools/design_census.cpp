// design_census: a developer tool, not part of the program. Designs a few
// thousand seeded random cases by the Design System command (every stage choice from automatic to
// four, every condenser kind, the liquid ring pump on and off, the
// precondenser, loads from the smallest the input check takes to its
// largest, suction pressures across their range), and counts the completed
// designs that
//   - have a stage compressing to less than 1.5 times its suction pressure
//     in a three- or four-stage design;
//   - show a compression efficiency ("BTU 3-5 Eff." or "*Eff-Curve" of the
//     diagnostic grid) outside 0 to 100 %;
//   - have a stage whose model designation (the size text of the results
//     window, the data sheet and the drawings) is in E-notation;
//   - have an ejector stage below the smallest size of the size table (a
//     throat under that of size 1, or motive steam that shows as 0 in the
//     case's own units on the results window or the flow diagram's
//     "(Motive flow)" label) that the run's messages do not name exactly
//     once, on a line with "ejector" and "smallest size", by its results
//     column ("2nd Stage"), or a stage the messages name so that is not
//     below it;
//   - have a stage whose motive steam shows as 0 on either page whose note
//     does not say so, or a note that says so of a stage whose steam shows
//     on both; and a stage below both ends whose note does not say both;
//   - show a designed condenser (any designation but "Not designed") whose
//     water box reads 0 (0.0) on the results, in standard or metric units;
//   - have a condenser beyond the size limit whose water the results do
//     not show or the utilities' water total does not count.
// Then as many thermo-compressor cases (suction 3.8 to 25 psia, discharge
// up to 45 psia, motive 50 to 250 psig, loads from 0.001 lb/h to the
// check's largest, 1,000,000 lb/h), counting the completed designs below
// the smallest size (a throat under that of size 1, or a motive steam box
// that reads 0 in the case's units) and those beyond the largest (a size
// number above the size table's last) that end without their note, and
// those with a note that are not below, or beyond, it.
// The cases depend on the seed only, so two runs give the same figures.
// Each case is typed as a user types it: its numbers into the column of its
// unit system, the other column following as the window keeps it.
//
//   design_census [--cases N] [--seed S] [--units standard|metric] [--switch-units] [--pgmfiles DIR]
//                 [--list] [--write DIR] [--write-counted DIR]
//
// --units types every case in that unit system (by default each case draws
// its own). --switch-units then chooses the other units for each case, as
// the units option of the window does (the typed numbers stay where they
// were typed), before it is designed and written. --list prints every
// counted design. --write DIR writes every case that designs, as the
// census designed it, to DIR/CENSUS_<n>.JET (and every thermo-compressor
// case that designs to DIR/CENSUS_TC_<n>.QTC), reads each file back into a
// document of its own and designs it afresh, and counts the files whose
// boxes do not read back as written and those that do not give the design
// the case gave before it was written; --write-counted DIR writes only the
// counted cases, as DIR/CENSUS_<n>.JET. Exit status: 0 the census ran, 1
// the data files could not be read or the arguments are wrong, 2 a file
// written does not read back as written or does not design as the census
// designed the case.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "design/condenser_design.h"
#include "design/design_columns.h"
#include "design/design_driver.h"
#include "design/design_model.h"
#include "design/program_data.h"
#include "design_dump_text.h"
#include "drawing/drawing_model.h"
#include "drawing/pfd.h"
#include "jetui/component_names.h"
#include "jetui/design_command.h"
#include "jetui/diagnostic_grid.h"
#include "jetui/jet_document.h"
#include "jetui/jet_files.h"
#include "jetui/jet_input.h"
#include "jetui/results_display.h"
#include "platform/common_routines.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "properties/program_constants.h"
#include "properties/vapor_database.h"
#include "thermocompressor/tc_design.h"
#include "thermocompressor/tc_design_command.h"
#include "thermocompressor/tc_document.h"
#include "thermocompressor/tc_files.h"
#include "thermocompressor/tc_input.h"

namespace fs = std::filesystem;

namespace {

using platform::Int16;

std::string Num(double v) {
  std::ostringstream s;
  s.precision(6);
  s << v;
  return s.str();
}

// A load from 0.001 lb/h to the input check's largest, 1,000,000 lb/h, even
// on a logarithmic scale.
double AnyLoad(std::mt19937& rng) {
  return std::exp(std::uniform_real_distribution<double>(std::log(0.001), std::log(1.0e6))(rng));
}

// The number of a standard box in metric units, as the user of metric units
// types it: six significant digits; an empty box and a temperature of 0 (not
// given) as they stand.
std::string MetricTyped(const std::string& standard, double (*to_metric)(double), bool temperature) {
  if (standard.empty() || (temperature && platform::LeadingNumber(standard) == 0.0)) return standard;
  return Num(to_metric(platform::LeadingNumber(standard)));
}

// A case typed in standard units typed in metric units instead: each
// number of the standard column typed into the metric one, with the
// standard box empty, which then follows it.
void TypeInMetricUnits(jetui::JetInputRecord& r) {
  using Convert = double (*)(double);
  static const Convert kMain[8] = {platform::MmHgToKPa, platform::FtoC,  platform::MmHgToKPa,
                                   platform::PsigToBarg, platform::FtoC, platform::FtoC,
                                   platform::FtoC,       platform::FoulingToMetric};
  r.OptionUnits = 1;
  for (int i = 0; i <= 7; ++i) {
    const bool temperature = kMain[i] == platform::FtoC;
    r.txtInputA(i) = MetricTyped(std::exchange(r.txtInput(i), ""), kMain[i], temperature);
    jetui::MoveTxtInput(r, i);
  }
  for (int i = 0; i <= 9; ++i) {
    r.txtCpphA(i) = MetricTyped(std::exchange(r.txtCpph(i), ""), platform::LbToKg, false);
    jetui::MOVEtxtCpph(r, i);
    r.txtNCpphA(i) = MetricTyped(std::exchange(r.txtNCpph(i), ""), platform::LbToKg, false);
    jetui::MOVEtxtNCpph(r, i);
  }
}

// A random case, typed in `units` (0 standard, 1 metric, -1 the case draws
// its own).
jetui::JetInputRecord RandomCase(std::mt19937& rng, int units) {
  auto uni = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  jetui::JetInputRecord r;
  const Int16 stages = static_cast<Int16>(pick(5));  // 0 automatic, 1 four .. 4 one
  // The suction pressure: mostly within the range of the stage count
  // chosen, now and then anywhere from 0.5 to 700 mmHgA.
  static const double kLow[] = {0.5, 1, 5, 10, 25};
  static const double kHigh[] = {700, 5, 50, 200, 700};
  const bool anywhere = pick(5) == 0;
  const double lo = anywhere ? 0.5 : kLow[stages], hi = anywhere ? 700 : kHigh[stages];
  r.txtInput(0) = Num(std::exp(uni(std::log(lo), std::log(hi))));
  r.txtInput(1) = Num(uni(35, 300));
  r.txtInput(2) = Num(uni(760, 900));
  r.txtInput(3) = Num(uni(50, 250));
  r.txtInput(4) = pick(4) == 0 ? Num(uni(420, 600)) : "0";
  const double tw = uni(35, 125);
  r.txtInput(5) = Num(tw);
  r.txtInput(6) = pick(3) == 0 ? Num(tw + uni(15, 40)) : "";
  r.txtInput(7) = Num(uni(0.001, 0.004));
  r.txtCost(0) = "5";
  r.txtCost(1) = "0.08";
  r.txtCost(2) = "0.5";
  r.txtCpph(0) = pick(4) == 0 ? "" : Num(AnyLoad(rng));
  const int condensibles = pick(4);
  for (int k = 1; k <= condensibles; ++k) {
    r.txtCID(k) = std::to_string(1 + pick(properties::PsatCount > 0 ? properties::PsatCount : 1));
    r.txtCpph(k) = Num(AnyLoad(rng));
  }
  const int gases = 1 + pick(3);
  static const char* const kMW[] = {"29", "28", "2", "44", "32", "16", "37.2", "64"};
  for (int k = 0; k < gases; ++k) {
    r.txtNCpph(k) = Num(AnyLoad(rng));
    r.txtNCMW(k) = kMW[pick(8)];
  }
  r.OptionCondenserType = static_cast<Int16>(pick(4));
  r.OptionStages = stages;
  r.OptionOptimize = static_cast<Int16>(pick(2));
  // The metric column in step with the standard one, as the window keeps
  // them: the input check reads the column of the case's units.
  for (int i = 0; i <= 7; ++i) jetui::MoveTxtInput(r, i);
  for (int i = 0; i <= 9; ++i) {
    jetui::MOVEtxtCpph(r, i);
    jetui::MOVEtxtNCpph(r, i);
  }
  const Int16 drawn = static_cast<Int16>(pick(2));
  r.OptionCycles = static_cast<Int16>(pick(2));
  r.chkboxLRVP = pick(4) == 0 ? 1 : 0;
  r.chkboxPreCondenser = pick(3) == 0 ? 1 : 0;
  if ((units < 0 ? drawn : units) == 1) TypeInMetricUnits(r);
  return r;
}

// How a case written to its file read back: what differs from the case
// written (boxes, options, lists), and whether it designed otherwise.
struct ReadBack {
  std::string boxes;    // the boxes that differ, empty when none
  bool design = true;   // designed as the case did before it was written
  bool failed = false;  // the file could not be written or read
};

// One array of boxes of two records, box by box.
template <class Boxes>
void CompareBoxes(std::string& out, const char* name, const Boxes& written, const Boxes& read, int lo, int hi) {
  for (int i = lo; i <= hi; ++i)
    if (written(i) != read(i))
      out += std::string(" ") + name + "(" + std::to_string(i) + ") \"" + written(i) + "\" read back as \"" +
             read(i) + "\"";
}

template <class Lists, class Record>
void CompareChoices(std::string& out, const Lists& lists, const Record& written, const Record& read) {
  if (written.OptionUnits != read.OptionUnits) out += " OptionUnits";
  for (const auto& list : lists)
    if (written.*list.position != read.*list.position) out += " " + std::string(list.name);
}

std::string BoxDifferences(const jetui::JetInputRecord& a, const jetui::JetInputRecord& b) {
  std::string out;
  CompareBoxes(out, "txtHeadingInput", a.txtHeadingInput, b.txtHeadingInput, 0, 2);
  CompareBoxes(out, "txtInput", a.txtInput, b.txtInput, 0, 7);
  CompareBoxes(out, "txtInputA", a.txtInputA, b.txtInputA, 0, 7);
  CompareBoxes(out, "txtCost", a.txtCost, b.txtCost, 0, 2);
  CompareBoxes(out, "txtCID", a.txtCID, b.txtCID, 0, 9);
  CompareBoxes(out, "txtCpph", a.txtCpph, b.txtCpph, 0, 9);
  CompareBoxes(out, "txtCpphA", a.txtCpphA, b.txtCpphA, 0, 9);
  CompareBoxes(out, "txtNCpph", a.txtNCpph, b.txtNCpph, 0, 9);
  CompareBoxes(out, "txtNCpphA", a.txtNCpphA, b.txtNCpphA, 0, 9);
  CompareBoxes(out, "txtNCMW", a.txtNCMW, b.txtNCMW, 0, 9);
  CompareBoxes(out, "txtDesign", a.txtDesign, b.txtDesign, 0, 3);
  CompareBoxes(out, "txtDesignA", a.txtDesignA, b.txtDesignA, 0, 3);
  CompareChoices(out, jetui::JetFileLists(), a, b);
  const Int16 choices_a[] = {a.OptionCondenserType, a.OptionStages, a.OptionCycles, a.OptionOptimize,
                             a.chkboxPreCondenser, a.chkboxLRVP};
  const Int16 choices_b[] = {b.OptionCondenserType, b.OptionStages, b.OptionCycles, b.OptionOptimize,
                             b.chkboxPreCondenser, b.chkboxLRVP};
  static const char* const kChoices[] = {"OptionCondenserType", "OptionStages", "OptionCycles",
                                         "OptionOptimize", "chkboxPreCondenser", "chkboxLRVP"};
  for (std::size_t k = 0; k < std::size(kChoices); ++k)
    if (choices_a[k] != choices_b[k]) out += std::string(" ") + kChoices[k];
  return out;
}

std::string BoxDifferences(const thermocompressor::TCInputRecord& a, const thermocompressor::TCInputRecord& b) {
  std::string out;
  CompareBoxes(out, "txtHeadingInput", a.txtHeadingInput, b.txtHeadingInput, 0, 2);
  CompareBoxes(out, "txtInput", a.txtInput, b.txtInput, 0, 5);
  CompareBoxes(out, "txtInputA", a.txtInputA, b.txtInputA, 0, 5);
  CompareChoices(out, thermocompressor::TCFileLists(), a, b);
  return out;
}

// Writes a designed case to `file`, reads the file back into a document of
// its own and designs it again: whether every box reads back as written and
// the design is the one the census made of the case (`designed`, as
// design_dump prints it).
ReadBack WriteAndReadBack(const fs::path& file, const jetui::JetInputRecord& rec, const std::string& designed) {
  platform::RecordingSink sink;
  auto doc = std::make_unique<jetui::JetDocument>();
  if (!jetui::WriteJetFile(file, rec, sink) || !jetui::ReadJetFile(file, doc->JetInput, sink))
    return {"", false, true};
  ReadBack back;
  back.boxes = BoxDifferences(rec, doc->JetInput);
  const jetui::DesignCaseOutcome again = jetui::DesignCase(*doc, sink);
  back.design = design_dump::DesignText(*doc, again, sink) == designed;
  return back;
}

// The same for a thermo-compressor case that designed to `designed` with
// the messages of `shown`.
ReadBack WriteAndReadBack(const fs::path& file, const thermocompressor::TCInputRecord& rec,
                          const thermocompressor::TCDesignCaseOutcome& designed, const platform::RecordingSink& shown) {
  namespace tc = thermocompressor;
  platform::RecordingSink sink;
  tc::TCDocument doc;
  if (!tc::WriteTCFile(file, rec, sink) || !tc::ReadTCFile(file, doc.TCInput, sink)) return {"", false, true};
  ReadBack back;
  back.boxes = BoxDifferences(rec, doc.TCInput);
  const tc::TCDesignCaseOutcome again = tc::DesignCase(doc, sink);
  const auto texts = [](const platform::RecordingSink& k) {
    std::vector<std::string> t;
    for (const auto& m : k.messages) t.push_back(m.text);
    return t;
  };
  back.design = again.Completed() && again.Design.row == designed.Design.row && again.Note == designed.Note &&
                texts(sink) == texts(shown);
  return back;
}

// Names a file written that did not keep its case, and what it did not keep.
void TellWhatWasNotKept(const ReadBack& back, const std::string& what, const fs::path& file) {
  if (back.failed) std::cout << what << ": " << file.string() << " could not be written or read back\n";
  if (!back.boxes.empty()) std::cout << what << ": " << file.string() << " reads back otherwise:" << back.boxes << "\n";
  if (!back.failed && !back.design)
    std::cout << what << ": " << file.string() << " does not design as the case did before it was written\n";
}

bool IsEjector(const design::DesignModel& model, int s) {
  return !(s == 1 && model.LRVPLastStage == 1);
}

// The caption of the results column of stage s of an nstages-stage design.
std::string StageColumn(int nstages, int s) {
  static const char* const kColumns[] = {"1st Stage", "2nd Stage", "3rd Stage", "4th Stage"};
  const int column = nstages - s + 1;
  return column >= 1 && column <= 4 ? kColumns[column - 1] : "?";
}

// Whether a box's text reads as none: digits, all of them 0.
bool ReadsZero(const std::string& text) {
  return text.find_first_of("0123456789") != std::string::npos && text.find_first_of("123456789") == std::string::npos;
}

// A stage smaller than the smallest ejector of the size table: a throat
// below that of size 1, or motive steam whose box `motive` (the results
// column of the stage, in the case's units) reads 0.
bool BelowSmallestSize(const design::DesignModel& model, int s, const std::string& motive) {
  return model.StageRes(s, design::kStageThroat) < properties::EjectorSizeTable(1, 2) || ReadsZero(motive);
}

// The lines of the messages that name stage s below the smallest size.
std::vector<std::string> BelowSizeLines(const std::vector<platform::RecordingSink::Message>& messages,
                                        const std::string& column) {
  std::vector<std::string> named;
  for (const auto& m : messages) {
    std::istringstream lines(m.text);
    for (std::string line; std::getline(lines, line);) {
      if (line.find(column) != std::string::npos && line.find("ejector") != std::string::npos &&
          line.find("smallest size") != std::string::npos)
        named.push_back(line);
    }
  }
  return named;
}

bool Says(const std::string& line, const char* what) { return line.find(what) != std::string::npos; }

// The "(Motive flow)" label the flow diagram gives a stage of `motive` lb/h
// in the case's units, laid out by the diagram's own code; empty when it
// gives none.
std::string MotiveFlowLabel(const drawing::PFDTemplatesRec& templates, float motive, bool metric) {
  static auto m = std::make_unique<drawing::DrawingModelRec>();
  drawing::ClearDrawing(*m);
  drawing::PFDJetValues values;
  values.MotiveFlow = motive;
  drawing::AddJetSymbolPFD(*m, 0, 0, values, metric ? 1 : 0, templates.Jet);
  for (int i = 1; i <= m->Texts.Count; ++i) {
    const std::string text = m->Texts(i).Text.TrimmedRight();
    if (text.find("(Motive flow)") != std::string::npos) return text;
  }
  return {};
}

// The files written that did not keep their case: those whose boxes read
// back otherwise, and those that designed otherwise (or could not be
// written or read).
struct WrittenCount {
  int written = 0, boxesOtherwise = 0, designedOtherwise = 0;
  void Add(const ReadBack& back) {
    ++written;
    boxesOtherwise += back.boxes.empty() ? 0 : 1;
    designedOtherwise += back.design && !back.failed ? 0 : 1;
  }
  int Faults() const { return boxesOtherwise + designedOtherwise; }
};

// The thermo-compressor census: `cases` random cases typed in `units` (-1:
// each its own), switched to the other units with `switch_units`, printed as
// one block. With `write`, every case that designs is written there as
// CENSUS_TC_<n>.QTC, read back and designed again; the count of files that
// do not read back as written or do not give the same design is returned.
int ThermoCompressorCensus(long cases, std::mt19937& rng, int units, bool switch_units, const fs::path& write) {
  namespace tc = thermocompressor;
  auto uni = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  int refused = 0, failed = 0, completed = 0, below = 0, belowUnnoted = 0, notedNotBelow = 0;
  int beyond = 0, beyondUnnoted = 0, notedNotBeyond = 0;
  WrittenCount files;
  // The metric twins of the rows' numbers, as a user of metric units types
  // them.
  using Convert = double (*)(double);
  static const Convert kToMetric[6] = {platform::PsiaToBara, platform::FtoC,  platform::PsiaToBara,
                                       platform::PsigToBarg, platform::FtoC, platform::LbToKg};
  for (long n = 0; n < cases; ++n) {
    const double suction = uni(3.8, 25);
    tc::TCDocument doc;
    const std::string input[6] = {Num(suction),
                                  uni(0, 1) < 0.5 ? "0" : Num(uni(150, 400)),
                                  Num(uni(1.05 * suction, 45)),
                                  Num(uni(50, 250)),
                                  "0",
                                  Num(std::exp(uni(std::log(0.001), std::log(1.0e6))))};
    const bool typed_metric = units < 0 ? uni(0, 1) < 0.5 : units == 1;
    doc.TCInput.OptionUnits = typed_metric ? 1 : 0;
    for (int i = 0; i <= 5; ++i) {
      const bool temperature = kToMetric[i] == platform::FtoC;
      (typed_metric ? doc.TCInput.txtInputA(i) : doc.TCInput.txtInput(i)) =
          typed_metric ? MetricTyped(input[i], kToMetric[i], temperature) : input[i];
      tc::MoveVariables(doc.TCInput, i);
    }
    const bool metric = switch_units ? !typed_metric : typed_metric;
    doc.TCInput.OptionUnits = metric ? 1 : 0;
    platform::RecordingSink quiet;
    const tc::TCDesignCaseOutcome outcome = tc::DesignCase(doc, quiet);
    if (outcome.Refused) {
      ++refused;
      continue;
    }
    if (!outcome.Completed()) {
      ++failed;
      continue;
    }
    ++completed;
    if (!write.empty()) {
      // The file read back into a document of its own holds the case as
      // written and designs the same.
      const fs::path file = write / ("CENSUS_TC_" + std::to_string(n + 1) + ".QTC");
      const ReadBack back = WriteAndReadBack(file, doc.TCInput, outcome, quiet);
      files.Add(back);
      TellWhatWasNotKept(back, "thermo-compressor case " + std::to_string(n + 1), file);
    }
    const std::string motive = tc::TCResultTexts(doc.TCStageRes, metric)[1];
    const bool isBelow =
        doc.TCStageRes(tc::kTCThroatDia) < properties::EjectorSizeTable(1, 2) || ReadsZero(motive);
    const bool isBeyond = doc.TCStageRes(tc::kTCSize) > properties::EjectorSizeTable(32, 1);
    bool noted = false, notedBeyond = false;
    for (const auto& m : quiet.messages) {
      if (m.text.find("Thermo compressor design below the smallest size") != std::string::npos) noted = true;
      if (m.text.find("Thermo compressor design beyond size limits") != std::string::npos) notedBeyond = true;
    }
    below += isBelow ? 1 : 0;
    belowUnnoted += isBelow && !noted ? 1 : 0;
    notedNotBelow += !isBelow && noted ? 1 : 0;
    beyond += isBeyond ? 1 : 0;
    beyondUnnoted += isBeyond && !notedBeyond ? 1 : 0;
    notedNotBeyond += !isBeyond && notedBeyond ? 1 : 0;
  }
  std::cout << "thermo-compressor census of " << cases << " cases: " << refused << " refused by the check, "
            << failed << " not designed, " << completed << " designed\n"
            << "  designs below the smallest size: " << below << ", of them without their note: " << belowUnnoted
            << "; designs with the note that are not below it: " << notedNotBelow << "\n"
            << "  designs beyond the largest size: " << beyond << ", of them without their note: " << beyondUnnoted
            << "; designs with the note that are not beyond it: " << notedNotBeyond << "\n";
  if (!write.empty())
    std::cout << "  written to " << write.string() << ": " << files.written
              << " thermo-compressor case files, of them reading back with a box, option or list otherwise: "
              << files.boxesOtherwise << "; designing otherwise than before they were written: "
              << files.designedOtherwise << "\n";
  return files.Faults();
}

int Usage() {
  std::cerr << "usage: design_census [--cases N] [--seed S] [--units standard|metric] [--switch-units]"
               " [--pgmfiles DIR] [--list] [--write DIR] [--write-counted DIR]\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path pgmfiles = KESTROVA_PGMFILES_DIR;
  long cases = 3000;
  unsigned long seed = 49;
  bool list = false, switch_units = false;
  int units = -1;  // -1: each case its own; 0 standard; 1 metric
  fs::path write, writeCounted;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--cases" && i + 1 < args.size()) {
      cases = std::stol(args[++i]);
    } else if (args[i] == "--seed" && i + 1 < args.size()) {
      seed = std::stoul(args[++i]);
    } else if (args[i] == "--pgmfiles" && i + 1 < args.size()) {
      pgmfiles = args[++i];
    } else if (args[i] == "--units" && i + 1 < args.size()) {
      const std::string u = args[++i];
      if (u != "standard" && u != "metric") return Usage();
      units = u == "metric" ? 1 : 0;
    } else if (args[i] == "--write" && i + 1 < args.size()) {
      write = args[++i];
    } else if (args[i] == "--write-counted" && i + 1 < args.size()) {
      writeCounted = args[++i];
    } else if (args[i] == "--list") {
      list = true;
    } else if (args[i] == "--switch-units") {
      switch_units = true;
    } else {
      return Usage();
    }
  }

  platform::RecordingSink sink;
  if (!design::LoadProgramData(pgmfiles, platform::FindNoCase(pgmfiles, "UDV.DTA"))) {
    std::cerr << "design_census: the data files in " << pgmfiles << " could not be read\n";
    return 1;
  }

  const std::optional<drawing::PFDTemplatesRec> templates =
      drawing::ReadPFDData(platform::FindNoCase(pgmfiles, "PFD.DTA"));
  if (!templates) {
    std::cerr << "design_census: the flow diagram's symbols in " << pgmfiles << " could not be read\n";
    return 1;
  }

  for (const fs::path& folder : {write, writeCounted}) {
    std::error_code ec;
    if (!folder.empty() && !fs::create_directories(folder, ec) && !fs::is_directory(folder)) {
      std::cerr << "design_census: the folder " << folder << " cannot be made\n";
      return 1;
    }
  }

  std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
  std::map<int, int> designed;  // by stage count
  int refused = 0, stopped = 0;
  int lowRatio = 0, badEfficiency = 0, eNotation = 0;
  int belowSize = 0, belowSizeUnnamed = 0, emptyCondenser = 0;
  int motiveZero = 0, motiveZeroUnsaid = 0;
  int beyondCondensers = 0, beyondUncounted = 0, notDesigned = 0;
  WrittenCount files;
  std::map<std::string, int> stops;
  for (long n = 1; n <= cases; ++n) {
    // Each case in a document of its own.
    auto doc = std::make_unique<jetui::JetDocument>();
    doc->JetInput = RandomCase(rng, units);
    if (switch_units) doc->JetInput.OptionUnits = doc->JetInput.OptionUnits == 1 ? 0 : 1;
    const jetui::JetInputRecord& rec = doc->JetInput;
    const design::DesignModel& model = doc->Design();
    sink.messages.clear();
    const jetui::DesignCaseOutcome command = jetui::DesignCase(*doc, sink);
    if (command.Refused) {
      ++refused;
      continue;
    }
    const design::DesignOutcome& outcome = command.Run;
    if (!outcome.Completed) {
      ++stopped;
      const std::string last = sink.messages.empty() ? "" : sink.messages.back().text;
      stops[last.substr(0, last.find('\r')).substr(0, 70)]++;
      continue;
    }
    const int nstages = outcome.NStages;
    designed[nstages]++;
    if (!write.empty()) {
      // Saved as the design leaves it, as the window saves it.
      const fs::path file = write / ("CENSUS_" + std::to_string(n) + ".JET");
      const ReadBack back = WriteAndReadBack(file, rec, design_dump::DesignText(*doc, command, sink));
      files.Add(back);
      TellWhatWasNotKept(back, "case " + std::to_string(n), file);
    }
    const std::string where = "case " + std::to_string(n) + " (" + std::to_string(nstages) +
                              " stages, suction " + rec.txtInput(0) + ")";

    // What the results window shows, in the case's units and in the other.
    const bool metric = rec.OptionUnits == 1;
    const jetui::JetResultsTexts shown[2] = {jetui::BuildJetResultsTexts(*doc, model.NStages, false),
                                             jetui::BuildJetResultsTexts(*doc, model.NStages, true)};
    const jetui::JetResultsTexts& own = shown[metric ? 1 : 0];

    bool low = false, bad = false, enote = false, below = false, unnamed = false, empty = false,
         uncounted = false, zero = false, unsaid = false;
    std::string why;
    for (int s = 1; s <= nstages; ++s) {
      if (!IsEjector(model, s)) continue;
      // The stage's column: the suction stage first.
      const std::string& motiveBox = own.txtOutJet[static_cast<std::size_t>(nstages - s)][1];
      const std::string motiveLabel =
          MotiveFlowLabel(*templates, model.StageRes(s, design::kStageMotiveFlow), metric);
      // Shown as 0 on a page: the results box, or the diagram's label.
      const bool shownZero = ReadsZero(motiveBox) || motiveLabel.rfind("0 ", 0) == 0;
      const bool throatBelow = model.StageRes(s, design::kStageThroat) < properties::EjectorSizeTable(1, 2);
      const bool small = BelowSmallestSize(model, s, motiveBox) || shownZero;
      below = below || small;
      zero = zero || shownZero;
      const std::vector<std::string> named = BelowSizeLines(sink.messages, StageColumn(nstages, s));
      if (static_cast<int>(named.size()) != (small ? 1 : 0)) {
        unnamed = true;
        why += " stage " + std::to_string(s) + (small ? " below" : " not below") +
               " the smallest size (motive " + motiveBox + " / " + motiveLabel + ") named " +
               std::to_string(named.size()) + " times";
      }
      // What the note says: the motive steam where it shows as 0, the
      // throat where it is below size 1's, both where both hold.
      if (named.size() == 1 && (Says(named[0], "motive steam shows as 0") != shownZero ||
                                Says(named[0], "whose throat is larger") != throatBelow)) {
        unsaid = true;
        why += " stage " + std::to_string(s) + " (motive " + motiveBox + " / " + motiveLabel + ", throat " +
               Num(model.StageRes(s, design::kStageThroat)) + " in) noted as: " + named[0];
      }
      const float p1 = model.StageRes(s, design::kStageSuctionPressure);
      const float p2 = model.StageRes(s, design::kStageDischargePressure);
      const double ratio = p1 > 0 ? static_cast<double>(p2) / p1 : 0;
      if (nstages >= 3 && ratio < 1.5) {
        low = true;
        why += " stage " + std::to_string(s) + " ratio " + Num(ratio);
      }
      for (const int col : {design::kStageEfficiency, design::kStageCurveEfficiency}) {
        const float e = model.StageRes(s, col);
        if (!(e >= 0 && e <= 100)) {
          bad = true;
          why += " stage " + std::to_string(s) + " efficiency " + Num(e) + " (column " +
                 std::to_string(col) + ", ratio " + Num(ratio) + ")";
        }
      }
      const std::string designation = jetui::StageModelText(model, s);
      if (designation.find_first_of("Ee") != std::string::npos) {
        enote = true;
        why += " stage " + std::to_string(s) + " designation " + designation;
      }
    }
    // The condenser columns, in both unit systems: a designed condenser's
    // water never reads 0; one beyond the size limit shows its water, and
    // the utilities count it.
    const float totalWater = model.UtilSummary(design::kUtilWater, design::kUtilAmount);
    for (int u = 0; u < 2; ++u) {
      for (int j = 0; j < shown[u].condenser_columns; ++j) {
        const auto& column = shown[u].txtOutCND[static_cast<std::size_t>(j)];
        const int slot = shown[u].condenser_slot[static_cast<std::size_t>(j)];
        const float gpm = model.CondRes(slot, design::kCondGPMUSE);
        if (column[0] != jetui::kNotDesigned && ReadsZero(column[2])) {
          empty = true;
          why += " slot " + std::to_string(slot) + " " + column[0] + " shows " + column[2] +
                 (u == 1 ? " M3/hr" : " gpm") + " (" + Num(gpm) + " gpm)";
        }
        if (u == 0 && design::CondBeyondSizeLimit(model, slot)) {
          ++beyondCondensers;
          if (column[2] == "-" || !(totalWater >= gpm)) {
            uncounted = true;
            why += " slot " + std::to_string(slot) + " beyond the size limit with " + Num(gpm) +
                   " gpm shows " + column[2] + ", total " + Num(totalWater);
          }
        }
        if (u == 0 && design::CondNotDesigned(model, slot)) ++notDesigned;
      }
    }
    lowRatio += low;
    badEfficiency += bad;
    eNotation += enote;
    belowSize += below;
    belowSizeUnnamed += unnamed;
    motiveZero += zero;
    motiveZeroUnsaid += unsaid;
    emptyCondenser += empty;
    beyondUncounted += uncounted;
    const bool counted = low || bad || enote || unnamed || empty || uncounted || unsaid;
    if (list && counted) std::cout << where << ":" << why << "\n";
    if (!writeCounted.empty() && counted) {
      platform::RecordingSink quiet;
      jetui::WriteJetFile(writeCounted / ("CENSUS_" + std::to_string(n) + ".JET"), rec, quiet);
    }
  }

  int completed = 0;
  for (const auto& [count, k] : designed) completed += k;
  std::cout << "design census of " << cases << " cases (seed " << seed << ", typed in "
            << (units < 0 ? "each case's own units" : units == 1 ? "metric units" : "standard units")
            << (switch_units ? ", switched to the other units" : "") << "): " << refused
            << " refused by the input check, " << stopped << " stopped with a message, "
            << completed << " designed (";
  bool first = true;
  for (const auto& [count, k] : designed) {
    std::cout << (first ? "" : ", ") << count << " stages: " << k;
    first = false;
  }
  std::cout << ")\n"
            << "  three- and four-stage designs with a stage below a ratio of 1.5: " << lowRatio
            << "\n"
            << "  designs with a compression efficiency outside 0-100 %: " << badEfficiency << "\n"
            << "  designs with a stage designation in E-notation: " << eNotation << "\n"
            << "  designs with an ejector stage below the smallest size: " << belowSize
            << "; designs whose notes miss such a stage or name another (each such stage named once, "
               "judged in the case's units): "
            << belowSizeUnnamed << "\n"
            << "  designs with a stage whose motive steam shows as 0 (results or flow diagram, in the case's "
               "units): "
            << motiveZero << "; designs whose notes do not say what a stage below the smallest size shows "
               "(its motive steam as 0, its throat below size 1's, or both): "
            << motiveZeroUnsaid << "\n"
            << "  designs showing a designed condenser's water as 0 (standard or metric): " << emptyCondenser
            << "\n"
            << "  condensers beyond the size limit: " << beyondCondensers
            << ", in designs whose results or water total leave their water out: " << beyondUncounted << "\n"
            << "  condensers not designed (nothing to condense or abandoned): " << notDesigned << "\n";
  for (const auto& [text, k] : stops) std::cout << "  stop x" << k << ": " << text << "\n";
  if (!write.empty())
    std::cout << "  written to " << write.string() << ": " << files.written
              << " design files, of them reading back with a box, option or list otherwise: " << files.boxesOtherwise
              << "; designing otherwise than before they were written: " << files.designedOtherwise << "\n";
  const int faults = files.Faults() + ThermoCompressorCensus(cases, rng, units, switch_units, write);
  return faults > 0 ? 2 : 0;
}
