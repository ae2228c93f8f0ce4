// Calls per second of the steam-state routines on the shipped steam table, at
// states spread over the range the design engine uses (1 mmHgA to 265 psia,
// saturation to 1200 F).
//
// After the benchmarks, the same states are timed once more with this
// program's routines and with python3-iapws (IAPWS-IF97 by pressure with
// temperature, enthalpy or entropy), when /usr/bin/python3 can import it, and
// the ratio of the times per call is printed. Both sides take the fastest of
// seven rounds. The Python side runs in a child
// process that reads the states from a scratch file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "properties/steam_states.h"
#include "properties/steam_table.h"

namespace {

namespace fs = std::filesystem;

struct Input {
  float P, T, h, s;
};

const std::vector<Input>& Inputs() {
  static const std::vector<Input> inputs = [] {
    if (!properties::ReadSteamData(fs::path(KESTROVA_PGMFILES_DIR) / "MOLVBLG.DTA", platform::Sink())) {
      std::fprintf(stderr, "steam table not found\n");
      std::exit(1);
    }
    std::vector<Input> out;
    // 16 pressures from 1 mmHgA to 265 psia, geometric; 16 temperatures from
    // just above saturation to 1200 F at each.
    const double p_lo = 1.0, p_hi = 265.0 * 51.7149;
    for (int i = 0; i < 16; ++i) {
      const float P = static_cast<float>(p_lo * std::pow(p_hi / p_lo, i / 15.0));
      const float ts = properties::SteamPropsPT(P, 0.0f).T;  // T = 0: saturation
      for (int k = 0; k < 16; ++k) {
        Input in{P, static_cast<float>(ts + 1 + (1200 - ts - 1) * k / 15.0), 0, 0};
        const properties::SteamState state = properties::SteamPropsPT(in.P, in.T);
        if (!state.Ok()) continue;
        in.h = state.h;
        in.s = state.s;
        out.push_back(in);
      }
    }
    return out;
  }();
  return inputs;
}

// One state by pressure and the second property of `kind`.
void CallPT(const Input& x) {
  const properties::SteamState state = properties::SteamPropsPT(x.P, x.T);
  benchmark::DoNotOptimize(state.h);
  benchmark::DoNotOptimize(state.v);
}
void CallPH(const Input& x) {
  const properties::SteamState state = properties::SteamPropsPH(x.P, x.h);
  benchmark::DoNotOptimize(state.T);
  benchmark::DoNotOptimize(state.v);
}
void CallPS(const Input& x) {
  const properties::SteamState state = properties::SteamPropsPS(x.P, x.s);
  benchmark::DoNotOptimize(state.T);
  benchmark::DoNotOptimize(state.v);
}

template <void (*Call)(const Input&)>
void BM_Steam(benchmark::State& state) {
  const auto& in = Inputs();
  std::size_t i = 0;
  for (auto _ : state) Call(in[i++ % in.size()]);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

BENCHMARK(BM_Steam<CallPT>)->Name("BM_SteamPropsPT");
BENCHMARK(BM_Steam<CallPH>)->Name("BM_SteamPropsPH");
BENCHMARK(BM_Steam<CallPS>)->Name("BM_SteamPropsPS");

// ---------------------------------------------------------------------------
// Against python3-iapws
// ---------------------------------------------------------------------------

// Mean time of one call over the states, in seconds: the fastest of seven
// rounds of at least 0.1 s each (other work on the machine only slows a
// round down).
template <void (*Call)(const Input&)>
double SecondsPerCall(const std::vector<Input>& in) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> rounds;
  for (int r = 0; r < 7; ++r) {
    long calls = 0;
    const auto start = Clock::now();
    double elapsed = 0;
    do {
      for (const auto& x : in) Call(x);
      calls += static_cast<long>(in.size());
      elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < 0.1);
    rounds.push_back(elapsed / calls);
  }
  return *std::min_element(rounds.begin(), rounds.end());
}

// Times IAPWS97(P=, T=), (P=, h=) and (P=, s=) over the states of the file
// named by argv[1] (one "P T h s" line each, MPa, K, kJ/kg, kJ/kg K): the
// fastest of seven rounds of at least 0.5 s, as "PT seconds" lines.
const char* const kIapwsTiming = R"(import sys, time
from iapws import IAPWS97
states = [tuple(map(float, line.split())) for line in open(sys.argv[1])]
for kind in ("PT", "PH", "PS"):
    def call(p, t, h, s):
        if kind == "PT": return IAPWS97(P=p, T=t)
        if kind == "PH": return IAPWS97(P=p, h=h)
        return IAPWS97(P=p, s=s)
    rounds = []
    for r in range(7):
        calls, start = 0, time.perf_counter()
        while True:
            for st in states: call(*st)
            calls += len(states)
            elapsed = time.perf_counter() - start
            if elapsed >= 0.5: break
        rounds.append(elapsed / calls)
    print(kind, min(rounds), flush=True)
)";

// The units of the Python side; the table's own enthalpy and entropy share
// the IAPWS reference state (0 for the liquid at the triple point).
constexpr double kPaPerPsi = 0.45359237 * 9.80665 / (0.0254 * 0.0254);
constexpr double kKJPerKgPerBtuPerLb = 2.326;
constexpr double kKJPerKgKPerBtuPerLbF = 4.1868;

// The lowest pressure of IAPWS-IF97, MPa (the triple point, 4.58 mmHgA):
// the states below it are left out of the comparison.
constexpr double kIf97MinMPa = 611.212677e-6;

double MPa(const Input& x) { return x.P / properties::kSteamMmHgPerPsi * kPaPerPsi * 1e-6; }

void CompareWithIapws() {
  std::vector<Input> in;
  for (const auto& x : Inputs())
    if (MPa(x) >= kIf97MinMPa) in.push_back(x);
  std::printf("\nThe same %zu states (those from 4.6 mmHgA up) against python3-iapws (IAPWS-IF97),\n"
              "time per call:\n",
              in.size());
  const fs::path dir = fs::temp_directory_path() /
                       ("kestrova_bench_steam_" + std::to_string(static_cast<long>(::getpid())));
  fs::create_directories(dir);
  const fs::path states = dir / "states.txt", script = dir / "iapws_timing.py",
                 errors = dir / "errors.txt";
  {
    std::ofstream out(states);
    out.precision(17);
    for (const auto& x : in) {
      out << MPa(x) << ' ' << (x.T + 459.67) / 1.8 << ' '
          << x.h * kKJPerKgPerBtuPerLb << ' ' << x.s * kKJPerKgKPerBtuPerLbF << '\n';
    }
    std::ofstream(script) << kIapwsTiming;
  }
  const std::string command =
      "/usr/bin/python3 '" + script.string() + "' '" + states.string() + "' 2>'" + errors.string() + "'";
  std::vector<std::pair<std::string, double>> python;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char kind[8];
    double seconds = 0;
    while (std::fscanf(pipe, "%7s %lf", kind, &seconds) == 2) python.emplace_back(kind, seconds);
    ::pclose(pipe);
  }
  std::string last_error;
  for (std::ifstream in(errors); std::getline(in, last_error) && in.peek() != EOF;) {
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  if (python.size() != 3) {
    std::printf("  no comparison: /usr/bin/python3 with python3-iapws failed (%s)\n",
                last_error.empty() ? "no output" : last_error.c_str());
    return;
  }
  const double ours[] = {SecondsPerCall<CallPT>(in), SecondsPerCall<CallPH>(in),
                         SecondsPerCall<CallPS>(in)};
  std::printf("  %-6s %12s %14s %10s\n", "by", "Kestrova", "python3-iapws", "ratio");
  for (int k = 0; k < 3; ++k)
    std::printf("  P, %-3s %9.1f ns %11.1f us %9.0fx\n", k == 0 ? "T" : k == 1 ? "h" : "s",
                ours[k] * 1e9, python[k].second * 1e6, python[k].second / ours[k]);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  CompareWithIapws();
  return 0;
}
