// Time to wrap a long text into the lines of a printed field: WrapText in
// the 48 columns of a page's designation or description, and PlaceLineFields
// setting a heading's description in its field (first line 37 columns, the
// lines below 55). The texts are one word of '-' (every character a place a
// line may end) and one of letters (none), at 25,000 and 200,000
// characters: a wrap whose time grows in step with the text takes about
// eight times as long for the longer one.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/formatting.h"

namespace {

constexpr int kRoom = 48;

void WrapRun(benchmark::State& state, char c) {
  const std::string text(static_cast<std::size_t>(state.range(0)), c);
  std::size_t lines = 0;
  for (auto _ : state) {
    const std::vector<std::string> wrapped = platform::WrapText(text, kRoom);
    lines = wrapped.size();
    benchmark::DoNotOptimize(lines);
  }
  state.counters["lines"] = static_cast<double>(lines);
}

void BM_WrapTextDashes(benchmark::State& state) { WrapRun(state, '-'); }
void BM_WrapTextLetters(benchmark::State& state) { WrapRun(state, 'x'); }

// A heading's description line of a data sheet: the text from column 17,
// stopping short of the "File:" label on its first line, running to the rule
// on the lines below.
void HeadingRun(benchmark::State& state, char c) {
  const std::string text(static_cast<std::size_t>(state.range(0)), c);
  const std::string line = "   Description:" + std::string(56, ' ');
  std::size_t inserted = 0;
  for (auto _ : state) {
    std::vector<std::string> lines = {line};
    inserted = static_cast<std::size_t>(platform::PlaceLineFields(lines, 0, {{text, 17, 37, -1, false, 55}}));
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["lines"] = static_cast<double>(inserted + 1);
}

void BM_PlaceLineFieldsDashes(benchmark::State& state) { HeadingRun(state, '-'); }
void BM_PlaceLineFieldsLetters(benchmark::State& state) { HeadingRun(state, 'x'); }

}  // namespace

BENCHMARK(BM_WrapTextDashes)->Arg(25000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WrapTextLetters)->Arg(25000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaceLineFieldsDashes)->Arg(25000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaceLineFieldsLetters)->Arg(25000)->Arg(200000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
