#include "reports/price_data.h"

#include <algorithm>
#include <cmath>

#include "jetui/results_display.h"
#include "platform/files.h"
#include "platform/seq_reader.h"
#include "platform/common_routines.h"

namespace reports {

const std::array<PriceTableShape, kPriceTableCount> kPriceTableShapes = {{
    {"CSTC", 32, 15},    {"CSTA", 85, 12},    {"PCTSTLCF", 26, 2}, {"EXTRANOZ", 36, 7}, {"CASTJETS", 32, 10},
    {"XALLSTL", 19, 8},  {"XSTL304", 19, 8},  {"X304STL", 19, 8},  {"X304SS", 19, 8},   {"XSTL316", 19, 8},
    {"X316STL", 19, 8},  {"X316SS", 19, 8},   {"XSTLCHAN", 19, 7}, {"X304CHAN", 19, 7}, {"X316CHAN", 19, 7},
    {"CALLSTL", 19, 7},  {"CSTL304", 19, 7},  {"C304STL", 19, 7},  {"C304SS", 19, 7},   {"CSTL316", 19, 7},
    {"C316STL", 19, 7},  {"C316SS", 19, 7},   {"BALLSTL", 19, 7},  {"BSTL304", 19, 7},  {"B304STL", 19, 7},
    {"B304SS", 19, 7},   {"BSTL316", 19, 7},  {"B316STL", 19, 7},  {"B316SS", 19, 7},   {"RALLSTL", 19, 7},
    {"RSTL304", 19, 7},  {"R304STL", 19, 7},  {"R304SS", 19, 7},   {"RSTL316", 19, 7},  {"R316STL", 19, 7},
    {"R316SS", 19, 7},
}};

namespace {

// The tables in force; LoadPriceData alone writes them.
PriceData& TablesInForce() {
  static PriceData tables;
  return tables;
}

}  // namespace

const PriceData& PriceTables() { return TablesInForce(); }

PriceData::PriceData() {
  for (std::size_t i = 0; i < Tables.size(); ++i) {
    Tables[i] = PriceTable(kPriceTableShapes[i].rows, kPriceTableShapes[i].cols);
  }
}

float PriceTable::At(int c, float x) const {
  if (c < 1 || c > cols_ || rows_ < 2) return 0.0f;
  float y = 0.0f;
  platform::TableInterp(*this, rows_, cols_, x, 1, c, y, 0);
  // A table the price file did not fill has no segment to interpolate on
  // (its keys are all 0, so the slope is 0 / 0): it prices nothing, and the
  // pricing reports a zero figure as incomplete.
  return std::isfinite(y) ? y : 0.0f;
}

namespace {

// The whole file as a sequential reader; empty optional when it cannot be read.
std::optional<platform::SequentialReader> OpenSequential(const fs::path& path) {
  auto bytes = platform::ReadBytes(path);
  if (!bytes) return std::nullopt;
  return platform::SequentialReader(std::string(bytes->begin(), bytes->end()));
}

struct Failure {
  std::string why;
};

// The next number as the 32-bit value the tables keep; a number beyond the
// range of one is refused like a text where a number belongs.
std::optional<float> ReadPrice(platform::SequentialReader& in) {
  const std::optional<double> v = in.ReadNumber();
  if (!v) return std::nullopt;
  const float f = platform::F32(*v);
  if (!std::isfinite(f)) return std::nullopt;
  return f;
}

}  // namespace

fs::path PriceFile(const std::string& price_folder, const fs::path& program_folder, const std::string& name) {
  // The folder is a plain prefix: "prices/" + "TUBE.PRC" is prices/TUBE.PRC,
  // while "prices" + "TUBE.PRC" names pricesTUBE.PRC beside the folder.
  std::string joined = price_folder + name;
  std::replace(joined.begin(), joined.end(), '\\', '/');
  fs::path p(joined);
  if (p.is_relative()) p = program_folder / p;
  const fs::path dir = p.parent_path();
  return platform::FindNoCase(dir.empty() ? fs::path(".") : dir, p.filename().string());
}

Multiplier GetMultiplier(const fs::path& multiple_prc, const std::string& Key) {
  if (Key.empty()) return {1, std::nullopt};
  auto in = OpenSequential(multiple_prc);
  if (!in) return {};
  for (;;) {
    auto number = in->ReadNumber();
    if (!number) return {};
    auto name = in->ReadText();
    if (!name) return {};
    if (name->find(Key) == std::string::npos) continue;
    const float value = platform::F32(*number);
    if (!std::isfinite(value)) return {};
    return {0, value};
  }
}

namespace {

// RARorore.DTA in the program folder: the price level, then the price
// folder, which goes into `data`; returns the level.
Int16 ReadPriceConfig(const fs::path& program_folder, PriceData& data) {
  const fs::path config = platform::FindNoCase(program_folder, "RARorore.DTA");
  auto cfg = OpenSequential(config);
  if (!cfg) throw Failure{"no configuration " + config.string()};
  auto level = cfg->ReadNumber();
  if (!level) throw Failure{"RARorore.DTA: the level is not a number"};
  auto folder = cfg->ReadText();
  if (!folder) throw Failure{"RARorore.DTA: no price folder"};
  const Int16 price_level = platform::ToInt16(*level);
  data.PriceFolder = *folder;
  return price_level;
}

// MULTIPLE.PRC: the multipliers and the labour rate, each the first pair
// whose name holds its key.
void ReadMultipliers(const fs::path& multiple, PriceData& data) {
  const std::pair<const char*, float*> keys[] = {
      {"DLR", &data.DLR},       {"AMFCI", &data.AMFCI},           {"AMFSTEEL", &data.AMFSTEEL},
      {"AMF304", &data.AMF304}, {"AMF316", &data.AMF316},         {"AMFCASTSTL", &data.AMFCASTSTL},
      {"AMFCAST316", &data.AMFCAST316}, {"BLABOR", &data.BLABOR},
  };
  for (const auto& [key, target] : keys) {
    const Multiplier v = GetMultiplier(multiple, key);
    if (!v.value) throw Failure{multiple.string() + ": no multiplier " + key};
    *target = *v.value;
  }
}

// TUBE.PRC: the tube prices, after 140 numbers the pricing does not use.
void ReadTubePrices(const fs::path& tube, PriceData& data) {
  auto tin = OpenSequential(tube);
  if (!tin) throw Failure{"cannot read " + tube.string()};
  for (int i = 0; i < 140; ++i) {
    if (!tin->ReadNumber()) throw Failure{tube.string() + ": short or bad in its first 140 numbers"};
  }
  for (int od = 1; od <= 8; ++od) {
    for (int m = 1; m <= 6; ++m) {
      for (int g = 1; g <= 5; ++g) {
        auto v = ReadPrice(*tin);
        if (!v) throw Failure{tube.string() + ": fewer than 380 numbers, or one that is not a number"};
        data.TubePrice[static_cast<std::size_t>(m - 1)](g, od) = *v;
      }
    }
  }
}

// JETPRC.PRC: the ejector and condenser tables, in sections headed
// "DATA <name>".
void ReadJetPriceTables(const fs::path& jet, PriceData& data) {
  auto jin = OpenSequential(jet);
  if (!jin) throw Failure{"cannot read " + jet.string()};
  while (!jin->AtEnd()) {
    auto text = jin->ReadText();
    if (!text) break;
    const std::string head = platform::Trim(*text);
    for (std::size_t t = 0; t < kPriceTableShapes.size(); ++t) {
      if (head != std::string("DATA ") + kPriceTableShapes[t].name) continue;
      PriceTable& table = data.Tables[t];
      for (int r = 1; r <= table.Rows(); ++r) {
        for (int c = 1; c <= table.Cols(); ++c) {
          auto v = ReadPrice(*jin);
          if (!v) throw Failure{jet.string() + ": section " + head + " is short or holds a value that is not a number"};
          table(r, c) = *v;
        }
      }
      break;
    }
  }
}

}  // namespace

PriceLoadResult ReadPriceFiles(const fs::path& program_folder, PriceData& data) {
  PriceLoadResult result;
  try {
    result.level = ReadPriceConfig(program_folder, data);
    ReadMultipliers(PriceFile(data.PriceFolder, program_folder, "MULTIPLE.PRC"), data);
    ReadTubePrices(PriceFile(data.PriceFolder, program_folder, "TUBE.PRC"), data);
    ReadJetPriceTables(PriceFile(data.PriceFolder, program_folder, "JETPRC.PRC"), data);
    result.loaded = true;
  } catch (const Failure& f) {
    result.level = 0;
    result.loaded = false;
    result.failure = f.why;
  }
  return result;
}

PriceLoadResult LoadPriceData(const fs::path& program_folder) {
  PriceData staging;
  PriceLoadResult result = ReadPriceFiles(program_folder, staging);
  if (!result.loaded) {
    TablesInForce() = PriceData();
    return result;
  }
  TablesInForce() = std::move(staging);
  return result;
}

}  // namespace reports
