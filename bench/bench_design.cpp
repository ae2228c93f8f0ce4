// Time of a full design run (DesignSystem, after the input check that every
// run starts with, which is not timed) on each reference case of
// tests/cases, with the shipped data files. Each case reports the median of
// its repetitions, in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "design/design_driver.h"
#include "design/design_model.h"
#include "design/lrvp_catalog.h"
#include "design/program_data.h"
#include "jetui/input_check.h"
#include "jetui/jet_files.h"
#include "jetui/jet_input.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "properties/design_curves.h"
#include "properties/program_constants.h"
#include "properties/steam_table.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"

namespace fs = std::filesystem;

namespace {

const fs::path kCases = fs::path(KESTROVA_SOURCE_DIR) / "tests" / "cases";

platform::RecordingSink& Sink() {
  static platform::RecordingSink sink;
  return sink;
}

bool LoadData() {
  return design::LoadProgramData(KESTROVA_PGMFILES_DIR, platform::FindNoCase(kCases, "UDV.DTA"));
}

void BM_DesignSystem(benchmark::State& state, jetui::JetInputRecord rec) {
  for (auto _ : state) {
    state.PauseTiming();
    Sink().messages.clear();
    Sink().progress.clear();
    if (jetui::CheckInput(rec, design::ProgramModel(), Sink()) != 0) {
      state.SkipWithError("the input check refused the case");
      break;
    }
    state.ResumeTiming();
    const bool completed = design::DesignSystem(design::ProgramModel(), Sink()).Completed;
    benchmark::DoNotOptimize(completed);
    if (!completed) {
      state.SkipWithError("the design run stopped");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  platform::SetMessageSink(&Sink());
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
    if (!jetui::ReadJetFile(file, rec, Sink())) {
      std::fprintf(stderr, "%s could not be read\n", file.string().c_str());
      return 1;
    }
    benchmark::RegisterBenchmark(("DesignSystem/" + file.stem().string()).c_str(), BM_DesignSystem,
                                 rec)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
