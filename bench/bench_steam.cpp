// Calls per second of the steam-state routines on the shipped steam table, at
// states spread over the range the design engine uses (1 mmHgA to 265 psia,
// saturation to 1200 F).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "properties/steam_states.h"
#include "properties/steam_table.h"

namespace {

using properties::Int16;

struct Input {
  float P, T, h, s;
};

const std::vector<Input>& Inputs() {
  static const std::vector<Input> inputs = [] {
    if (!properties::ReadSteamData(std::filesystem::path(KESTROVA_PGMFILES_DIR) / "MOLVBLG.DTA")) {
      std::fprintf(stderr, "steam table not found\n");
      std::exit(1);
    }
    std::vector<Input> out;
    // 16 pressures from 1 mmHgA to 265 psia, geometric; 16 temperatures from
    // just above saturation to 1200 F at each.
    const double p_lo = 1.0, p_hi = 265.0 * 51.7149;
    for (int i = 0; i < 16; ++i) {
      const float P = static_cast<float>(p_lo * std::pow(p_hi / p_lo, i / 15.0));
      float T = 0, h = 0, s = 0, v = 0, wet = 0;
      Int16 err = 0;
      properties::SteamPropsPT(P, T, h, s, v, wet, err);  // T = 0: saturation
      const float ts = T;
      for (int k = 0; k < 16; ++k) {
        Input in{P, static_cast<float>(ts + 1 + (1200 - ts - 1) * k / 15.0), 0, 0};
        properties::SteamPropsPT(in.P, in.T, in.h, in.s, v, wet, err);
        if (err == 0) out.push_back(in);
      }
    }
    return out;
  }();
  return inputs;
}

void BM_SteamPropsPT(benchmark::State& state) {
  const auto& in = Inputs();
  std::size_t i = 0;
  for (auto _ : state) {
    const Input& x = in[i++ % in.size()];
    float T = x.T, h, s, v, wet;
    Int16 err;
    properties::SteamPropsPT(x.P, T, h, s, v, wet, err);
    benchmark::DoNotOptimize(h);
    benchmark::DoNotOptimize(v);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

void BM_SteamPropsPH(benchmark::State& state) {
  const auto& in = Inputs();
  std::size_t i = 0;
  for (auto _ : state) {
    const Input& x = in[i++ % in.size()];
    float T, s, v, wet;
    Int16 err;
    properties::SteamPropsPH(x.P, T, x.h, s, v, wet, err);
    benchmark::DoNotOptimize(T);
    benchmark::DoNotOptimize(v);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

void BM_SteamPropsPS(benchmark::State& state) {
  const auto& in = Inputs();
  std::size_t i = 0;
  for (auto _ : state) {
    const Input& x = in[i++ % in.size()];
    float T, h, v, wet;
    Int16 err;
    properties::SteamPropsPS(x.P, T, h, x.s, v, wet, err);
    benchmark::DoNotOptimize(T);
    benchmark::DoNotOptimize(v);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

BENCHMARK(BM_SteamPropsPT);
BENCHMARK(BM_SteamPropsPH);
BENCHMARK(BM_SteamPropsPS);

}  // namespace

BENCHMARK_MAIN();
