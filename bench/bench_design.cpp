// Time of a whole Design System command (DesignCase: the input check, the
// design run and the naming of the components) on each reference case of
// tests/cases, with the shipped data files, each case in a document of its
// own. Each case reports the median of its repetitions, in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "design/program_data.h"
#include "jetui/design_command.h"
#include "jetui/jet_document.h"
#include "jetui/jet_files.h"
#include "jetui/jet_input.h"
#include "platform/files.h"
#include "platform/message_sink.h"

namespace fs = std::filesystem;

namespace {

const fs::path kCases = fs::path(KESTROVA_SOURCE_DIR) / "tests" / "cases";

bool LoadData() {
  return design::LoadProgramData(KESTROVA_PGMFILES_DIR, platform::FindNoCase(kCases, "UDV.DTA"));
}

void BM_DesignCase(benchmark::State& state, jetui::JetInputRecord rec) {
  jetui::JetDocument doc;
  platform::RecordingSink sink;
  for (auto _ : state) {
    state.PauseTiming();
    sink.messages.clear();
    sink.progress.clear();
    doc.JetInput = rec;
    state.ResumeTiming();
    const jetui::DesignCaseOutcome outcome = jetui::DesignCase(doc, sink);
    benchmark::DoNotOptimize(outcome.Run.TotalMotive);
    if (outcome.Refused) {
      state.SkipWithError("the input check refused the case");
      break;
    }
    if (!outcome.Completed()) {
      state.SkipWithError("the design run stopped");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!LoadData()) {
    std::fprintf(stderr, "the data files in %s could not be read\n", KESTROVA_PGMFILES_DIR);
    return 1;
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(kCases)) {
    std::string ext = entry.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), ::toupper);
    if (ext == ".JET") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    jetui::JetInputRecord rec;
    platform::RecordingSink read_messages;
    if (!jetui::ReadJetFile(file, rec, read_messages)) {
      std::fprintf(stderr, "%s could not be read\n", file.string().c_str());
      return 1;
    }
    benchmark::RegisterBenchmark(("DesignCase/" + file.stem().string()).c_str(), BM_DesignCase, rec)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
