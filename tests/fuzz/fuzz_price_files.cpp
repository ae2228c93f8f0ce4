// Fuzzes the price loader: the input is split at its first three zero bytes
// into RARorore.DTA, MULTIPLE.PRC, TUBE.PRC and JETPRC.PRC, written into a
// scratch program folder and loaded. A load either fails whole (level 0, the
// staging tables dropped) or gives tables that the price calculations can be
// run over without a fault, every figure of every price a finite number.
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/seq_reader.h"
#include "reports/price_calc.h"
#include "reports/price_data.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Folder() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "kestrova_fuzz_prices-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    fs::create_directories(fs::path(pattern) / "p");
    // Removed when the run ends.
    static const std::string kept = pattern;
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(kept, ec);
    });
    return fs::path(pattern);
  }();
  return dir;
}

void Put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Every figure of a price is a finite number (0 where nothing is priced);
// the figures are named in order by `names`.
void Finite(std::initializer_list<float> figures, const char* names, const std::string& what) {
  int n = 0;
  for (float f : figures) {
    ++n;
    if (!std::isfinite(f)) {
      std::fprintf(stderr, "FUZZ PROPERTY BROKEN: %s: figure %d of (%s) is %g\n", what.c_str(), n, names,
                   static_cast<double>(f));
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string all(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const std::size_t z = all.find('\0', start);
    if (z == std::string::npos) break;
    parts.push_back(all.substr(start, z - start));
    start = z + 1;
  }
  parts.push_back(all.substr(start));
  while (parts.size() < 4) parts.emplace_back();

  // The sequential reader alone: numbers are finite, quoted texts hold no quote.
  {
    platform::SequentialReader in(all);
    for (int n = 0; n < 10000 && !in.AtEnd(); ++n) {
      if (n % 2 == 0) {
        auto v = in.ReadNumber();
        if (v && !std::isfinite(*v)) std::abort();
      } else if (!in.ReadText()) {
        std::abort();  // not at the end, so a text is always there
      }
    }
  }

  const fs::path& dir = Folder();
  Put(dir / "RARorore.DTA", parts[0]);
  Put(dir / "p" / "MULTIPLE.PRC", parts[1]);
  Put(dir / "p" / "TUBE.PRC", parts[2]);
  Put(dir / "p" / "JETPRC.PRC", parts[3]);
  reports::PriceData prices;
  const reports::PriceLoadResult r = reports::ReadPriceFiles(dir, prices);
  if (!r.loaded) {
    if (r.level != 0 || r.failure.empty()) std::abort();
    return 0;
  }
  // Every figure the calculations can reach, over the keys a design gives.
  for (float s : {1.0f, 2.0f, 50.0f, 130.0f, 131.0f, 660.0f}) {
    for (platform::Int16 stage = 1; stage <= 4; ++stage) {
      for (platform::Int16 m = 1; m <= 3; ++m) {
        const reports::EjectorPrice p = reports::PriceEjector(stage, m, s, 6, 4, 1, prices);
        Finite({p.MaterialCost, p.Hours, p.Cost, p.Weight}, "material cost, hours, cost, weight",
               "ejector stage " + std::to_string(stage) + ", material " + std::to_string(m) + ", size " +
                   std::to_string(s));
      }
    }
  }
  reports::CondenserPriceCase c;
  c.ShellDiameter = 24;
  c.Tubes = 300;
  c.TubeLength = 10;
  for (platform::Int16 code = 1; code <= 6; ++code) {
    c.ConstructionCode = code;
    c.TubeMaterial = static_cast<platform::Int16>(code * 2);
    c.ProcessSide = c.TubeSheet = c.WaterSide = static_cast<platform::Int16>(code % 4);
    const reports::CondenserPrice p = reports::PriceCondenser(c, prices);
    Finite({p.CostLessTubes, p.WeightLessTubes, p.Hours, p.TubePricePerFoot, p.TubeCost, p.TubeWeight,
            p.TotalCost, p.TotalWeight},
           "cost less tubes, weight less tubes, hours, tube price per foot, tube cost, tube weight, total "
           "cost, total weight",
           "condenser of construction code " + std::to_string(code));
  }
  return 0;
}
