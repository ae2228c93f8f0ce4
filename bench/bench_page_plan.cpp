// Time to plan the pages of a long document: 100,000 and 300,000 lines of
// 12-point text in blocks of joined lines, a heading of six lines, a foot at
// its place, a table's captions repeated on each following page and a figure
// of three rows at its end. A plan whose time grows in step with the lines
// takes about three times as long for the longer one.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/page_plan.h"

namespace {

platform::PlanDocument LongDocument(std::size_t lines) {
  platform::PlanDocument doc;
  doc.page = 15120;
  doc.pitch = 0.94;
  for (std::size_t i = 0; i < lines; ++i) {
    platform::PlanLine line;
    line.height = 272;
    // Blocks of seven lines, and now and then one of 90 that is broken.
    line.joined = i % 7 != 0 || (i / 7) % 50 == 3;
    line.blank = i % 7 == 6;
    doc.lines.push_back(line);
  }
  doc.heading = 6;
  doc.short_heading = 3;
  doc.job_first = 4;
  doc.job_lines = 1;
  doc.tables.push_back({10, 2, lines});
  doc.foot.assign(3, platform::PlanLine{227});
  doc.foot_top = 15120 - 1440;
  doc.figure.rows = {{2000, 3780, 1716}, {6536, 3780, 1716}, {11072, 3780, 1716}};
  doc.figure.gap = 68;
  return doc;
}

void BM_PlanPages(benchmark::State& state) {
  const platform::PlanDocument doc = LongDocument(static_cast<std::size_t>(state.range(0)));
  std::size_t pages = 0;
  for (auto _ : state) {
    const platform::PagePlan plan = platform::PlanPages(doc);
    pages = plan.pages.size();
    benchmark::DoNotOptimize(pages);
  }
  state.counters["pages"] = static_cast<double>(pages);
}

}  // namespace

BENCHMARK(BM_PlanPages)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
