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
// Each case is designed as its design file holds it (written and read
// back first), so that a case written out designs the same in the program.
//
//   design_census [--cases N] [--seed S] [--units standard|metric] [--pgmfiles DIR] [--list]
//                 [--write DIR] [--write-counted DIR]
//
// --units designs every case in that unit system (by default each case
// draws its own). --list prints every counted design. --write DIR writes
// every case that designs as DIR/CENSUS_<n>.JET (and every thermo-compressor
// case that designs as DIR/CENSUS_TC_<n>.QTC), reads each file back and
// designs it afresh in a document of its own, and counts the files that do
// not give the same design; --write-counted DIR writes only the counted
// cases, as DIR/CENSUS_<n>.JET. Exit status: 0 the census ran, 1 the data
// files could not be read or the arguments are wrong, 2 a file written does
// not read back or design as the census designed it.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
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
#include "platform/files.h"
#include "platform/message_sink.h"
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

jetui::JetInputRecord RandomCase(std::mt19937& rng) {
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
  r.OptionUnits = static_cast<Int16>(pick(2));
  r.OptionCycles = static_cast<Int16>(pick(2));
  r.chkboxLRVP = pick(4) == 0 ? 1 : 0;
  r.chkboxPreCondenser = pick(3) == 0 ? 1 : 0;
  return r;
}

// The case as its design file holds it: written and read back, the column of
// the other units recomputed as a read does, and the first vapor named
// water.
jetui::JetInputRecord AsItsFileHoldsIt(const jetui::JetInputRecord& r) {
  jetui::JetInputRecord read;
  if (const auto error = jetui::ParseJetFile(jetui::JetFileImage(r), read)) {
    std::cerr << "design_census: a case does not read back from its file: " << error->description << "\n";
    std::exit(2);
  }
  return read;
}

thermocompressor::TCInputRecord AsItsFileHoldsIt(const thermocompressor::TCInputRecord& r) {
  thermocompressor::TCInputRecord read;
  if (const auto error = thermocompressor::ParseTCFile(thermocompressor::TCFileImage(r), read)) {
    std::cerr << "design_census: a thermo-compressor case does not read back from its file: " << error->description
              << "\n";
    std::exit(2);
  }
  return read;
}

// Writes a designed case to `file`, reads the file back into a document of
// its own and designs it again: whether that gives the design the census
// made (`designed`, as design_dump prints it).
bool WrittenFileDesignsTheSame(const fs::path& file, const jetui::JetInputRecord& rec, const std::string& designed) {
  platform::RecordingSink sink;
  if (!jetui::WriteJetFile(file, rec, sink)) return false;
  auto doc = std::make_unique<jetui::JetDocument>();
  if (!jetui::ReadJetFile(file, doc->JetInput, sink)) return false;
  const jetui::DesignCaseOutcome again = jetui::DesignCase(*doc, sink);
  return design_dump::DesignText(*doc, again, sink) == designed;
}

// The same for a thermo-compressor case that designed to `designed` with
// the messages of `shown`.
bool WrittenFileDesignsTheSame(const fs::path& file, const thermocompressor::TCInputRecord& rec,
                               const thermocompressor::TCDesignCaseOutcome& designed,
                               const platform::RecordingSink& shown) {
  namespace tc = thermocompressor;
  platform::RecordingSink sink;
  tc::TCDocument doc;
  if (!tc::WriteTCFile(file, rec, sink) || !tc::ReadTCFile(file, doc.TCInput, sink)) return false;
  const tc::TCDesignCaseOutcome again = tc::DesignCase(doc, sink);
  const auto texts = [](const platform::RecordingSink& k) {
    std::vector<std::string> t;
    for (const auto& m : k.messages) t.push_back(m.text);
    return t;
  };
  return again.Completed() && again.Design.row == designed.Design.row && again.Note == designed.Note &&
         texts(sink) == texts(shown);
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

// The thermo-compressor census: `cases` random cases in `units` (-1: each
// its own), printed as one block. With `write`, every case that designs is
// written there as CENSUS_TC_<n>.QTC, read back and designed again; the
// count of files that do not give the same design is returned.
int ThermoCompressorCensus(long cases, std::mt19937& rng, int units, const fs::path& write) {
  namespace tc = thermocompressor;
  auto uni = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  int refused = 0, failed = 0, completed = 0, below = 0, belowUnnoted = 0, notedNotBelow = 0;
  int beyond = 0, beyondUnnoted = 0, notedNotBeyond = 0, written = 0, writtenOtherwise = 0;
  for (long n = 0; n < cases; ++n) {
    const double suction = uni(3.8, 25);
    tc::TCDocument doc;
    const std::string input[6] = {Num(suction),
                                  uni(0, 1) < 0.5 ? "0" : Num(uni(150, 400)),
                                  Num(uni(1.05 * suction, 45)),
                                  Num(uni(50, 250)),
                                  "0",
                                  Num(std::exp(uni(std::log(0.001), std::log(1.0e6))))};
    for (int i = 0; i <= 5; ++i) {
      doc.TCInput.txtInput(i) = input[i];
      tc::MoveVariables(doc.TCInput, i);
    }
    const bool metric = units < 0 ? uni(0, 1) < 0.5 : units == 1;
    doc.TCInput.OptionUnits = metric ? 1 : 0;
    doc.TCInput = AsItsFileHoldsIt(doc.TCInput);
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
      // The file read back into a document of its own designs the same.
      const fs::path file = write / ("CENSUS_TC_" + std::to_string(n + 1) + ".QTC");
      const bool same = WrittenFileDesignsTheSame(file, doc.TCInput, outcome, quiet);
      ++written;
      if (!same) {
        ++writtenOtherwise;
        std::cout << "thermo-compressor case " << (n + 1) << ": " << file.string() << " does not design the same\n";
      }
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
    std::cout << "  written to " << write.string() << ": " << written
              << " thermo-compressor case files, of them not designing the same when read back: " << writtenOtherwise
              << "\n";
  return writtenOtherwise;
}

int Usage() {
  std::cerr << "usage: design_census [--cases N] [--seed S] [--units standard|metric] [--pgmfiles DIR] [--list]"
               " [--write DIR] [--write-counted DIR]\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path pgmfiles = KESTROVA_PGMFILES_DIR;
  long cases = 3000;
  unsigned long seed = 49;
  bool list = false;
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
  int written = 0, writtenOtherwise = 0;
  std::map<std::string, int> stops;
  for (long n = 1; n <= cases; ++n) {
    // Each case in a document of its own.
    auto doc = std::make_unique<jetui::JetDocument>();
    doc->JetInput = RandomCase(rng);
    if (units >= 0) doc->JetInput.OptionUnits = static_cast<Int16>(units);
    doc->JetInput = AsItsFileHoldsIt(doc->JetInput);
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
      const fs::path file = write / ("CENSUS_" + std::to_string(n) + ".JET");
      ++written;
      if (!WrittenFileDesignsTheSame(file, rec, design_dump::DesignText(*doc, command, sink))) {
        ++writtenOtherwise;
        std::cout << "case " << n << ": " << file.string() << " does not design the same\n";
      }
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
  std::cout << "design census of " << cases << " cases (seed " << seed << ", "
            << (units < 0 ? "each case its own units" : units == 1 ? "metric units" : "standard units")
            << "): " << refused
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
    std::cout << "  written to " << write.string() << ": " << written
              << " design files, of them not designing the same when read back: " << writtenOtherwise << "\n";
  writtenOtherwise += ThermoCompressorCensus(cases, rng, units, write);
  return writtenOtherwise > 0 ? 2 : 0;
}
