// design_dump: a developer tool, not part of the program. Reads a .JET
// design file, runs the input check and the design run without windows, and
// writes the diagnostic grid in its dump layout to standard output, followed
// by every message the run raised and every non-zero value of the design's
// result tables at full single precision.
//
//   design_dump [--pgmfiles DIR] [--udv FILE] CASE.JET
//
// The data files come from DIR (default: the source tree's pgmfiles). The
// user-defined vapors come from FILE, else from a UDV.DTA beside the case,
// else from DIR. Exit status: 0 design completed, 2 design stopped, 1 the
// data, the file or the input check failed.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "design_dump_text.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
  std::cerr << "usage: design_dump [--pgmfiles DIR] [--udv FILE] CASE.JET\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path pgmfiles = KESTROVA_PGMFILES_DIR;
  fs::path udv;
  fs::path jet;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--pgmfiles" && i + 1 < args.size()) {
      pgmfiles = args[++i];
    } else if (args[i] == "--udv" && i + 1 < args.size()) {
      udv = args[++i];
    } else if (!args[i].empty() && args[i][0] != '-' && jet.empty()) {
      jet = args[i];
    } else {
      return Usage();
    }
  }
  if (jet.empty()) return Usage();
  if (udv.empty()) udv = design_dump::DefaultUdv(jet, pgmfiles);

  const design_dump::DumpResult result = design_dump::DumpCase(jet, pgmfiles, udv);
  std::cout << result.text;
  return result.status;
}
