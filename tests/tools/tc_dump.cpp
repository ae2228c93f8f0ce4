// tc_dump: a developer tool, not part of the program. Reads a .QTC
// thermo-compressor case, designs it by the Design command without windows
// (its check, then its design), and prints
// the accepted input, every result column, the body type, the passes of the
// outlet-velocity iteration and every message raised.
//
//   tc_dump [--pgmfiles DIR] [--exact] CASE.QTC
//
// --exact prints every figure with nine significant digits, enough to tell
// any two 32-bit values apart (two runs compare bit for bit).
//
// Exit status: 0 designed, 2 the design failed, 1 the data, the file or the
// input check failed.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "design/program_data.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "thermocompressor/tc_design.h"
#include "thermocompressor/tc_design_command.h"
#include "thermocompressor/tc_document.h"
#include "thermocompressor/tc_files.h"
#include "thermocompressor/tc_input.h"

namespace fs = std::filesystem;
namespace tc = thermocompressor;

namespace {

int Usage() {
  std::cerr << "usage: tc_dump [--pgmfiles DIR] [--exact] CASE.QTC\n";
  return 1;
}

void PrintMessages(const platform::RecordingSink& sink) {
  std::cout << "--- messages: " << sink.messages.size() << " ---\n";
  int n = 0;
  for (const auto& m : sink.messages) std::cout << "[" << ++n << "] " << m.text << "\n";
}

bool exact = false;

std::string Num(double v) {
  if (!exact) return platform::GeneralTextTrim(v);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path pgmfiles = KESTROVA_PGMFILES_DIR;
  fs::path qtc;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--pgmfiles" && i + 1 < args.size()) {
      pgmfiles = args[++i];
    } else if (args[i] == "--exact") {
      exact = true;
    } else if (!args[i].empty() && args[i][0] != '-' && qtc.empty()) {
      qtc = args[i];
    } else {
      return Usage();
    }
  }
  if (qtc.empty()) return Usage();

  platform::RecordingSink sink;
  if (!design::LoadProgramData(pgmfiles)) {
    PrintMessages(sink);
    return 1;
  }

  tc::TCDocument doc;
  tc::TCInputRecord& rec = doc.TCInput;
  tc::ResetTCInput(rec);
  if (!tc::ReadTCFile(qtc, rec, sink)) {
    PrintMessages(sink);
    return 1;
  }
  std::cout << "--- case ---\n";
  for (int i = 0; i <= 2; ++i)
    std::cout << tc::lblHeadingInput[i] << " " << rec.txtHeadingInput(i) << "\n";
  std::cout << "units: " << (rec.OptionUnits == 1 ? "metric" : "standard") << "\n";
  for (int i = 0; i <= 5; ++i)
    std::cout << tc::kTCInputCaptions[i] << ": [" << rec.txtInput(i) << "] ["
              << rec.txtInputA(i) << "]\n";
  for (const auto& list : tc::TCFileLists())
    std::cout << list.name << ": " << tc::SelectedItem(list, rec) << "\n";

  const tc::TCDesignCaseOutcome outcome = tc::DesignCase(doc, sink);
  const tc::TCInputValues& accepted = doc.TCData.TCInputArray;
  std::cout << "--- accepted input (TCInputArray) ---\n";
  for (int i = 0; i <= 5; ++i) std::cout << i << " " << Num(accepted(i)) << "\n";
  if (outcome.Refused) {
    std::cout << "input check failed\n";
    PrintMessages(sink);
    return 1;
  }

  const tc::TCDesignResult& res = outcome.Design;
  std::cout << "--- passes ---\n";
  int n = 0;
  for (const auto& p : res.passes)
    std::cout << ++n << " V " << Num(p.outlet_velocity) << " M/L " << Num(p.ratio) << " Tt "
              << Num(p.throat_temp) << " vt " << Num(p.throat_volume) << " Vmix "
              << Num(p.mix_velocity) << " Vt " << Num(p.throat_velocity) << " W "
              << Num(p.total_flow) << " d " << Num(p.throat_dia) << " design "
              << Num(p.design_velocity) << " pipe " << Num(p.discharge_nominal) << " Va "
              << Num(p.pipe_velocity) << "\n";
  if (res.ok) {
    std::cout << "--- result ---\n";
    std::cout << "model " << tc::TCDesignation(res.row(tc::kTCSuctionConnection),
                                                res.row(tc::kTCDischargeConnection))
              << "\n";
    std::cout << "body type " << res.body_type << "  R " << Num(res.compression_ratio)
              << "  M/L " << Num(res.ratio_uncorrected) << "  nozzle factor "
              << Num(res.nozzle_factor) << "\n";
    std::cout << "specific volumes: motive " << Num(res.motive_volume) << "  suction "
              << Num(res.suction_volume) << "  discharge " << Num(res.discharge_volume)
              << "  suction sized " << Num(res.suction_sized) << "\n";
    for (int col = 1; col <= 60; ++col)
      if (res.row(col) != 0.0f) std::cout << "col " << col << " " << Num(res.row(col)) << "\n";
  }
  PrintMessages(sink);
  return res.ok ? 0 : 2;
}
