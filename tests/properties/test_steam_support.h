#pragma once
// Helpers shared by the steam tests: steam table files written on the fly,
// the shipped table, and the IAPWS reference states the generator wrote.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../common/scratch_folder.h"
#include "platform/files.h"
#include "properties/steam_table.h"

namespace steam_test {

namespace fs = std::filesystem;

inline fs::path ShippedTablePath() { return fs::path(KESTROVA_PGMFILES_DIR) / "MOLVBLG.DTA"; }

// A file in this process's scratch folder, removed with the object.
class TempFile {
 public:
  explicit TempFile(const std::string& name) : path_(fixture::ScratchPath(name)) {}
  ~TempFile() {
    std::error_code ec;
    fs::remove(path_, ec);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  void Write(const std::string& bytes) const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A steam table in the file's layout: NP and NC, 34 grid entries (deg F / 10)
// and NP rows of 75 floats.
struct TableImage {
  std::int16_t np = 0;
  std::int16_t nc = 75;
  std::vector<float> grid_f;               // 34 grid temperatures in deg F
  std::vector<std::vector<float>> rows;    // 75 floats each

  std::string Bytes() const {
    platform::LeWriter w;
    w.I16(np);
    w.I16(nc);
    for (float t : grid_f) w.F32(t / 10.0f);
    for (const auto& r : rows)
      for (float x : r) w.F32(x);
    return w.Data();
  }
};

// A small table with simple linear properties: rows at the given pressures
// (psia) and saturation temperatures (deg F); superheated h = hg + 0.4 (T - Ts)
// and s = sg + 0.001 (T - Ts), 0 where T is not above Ts. The grid runs from
// 120 F in 40 F steps to 1400 F, then 1600 F.
inline TableImage SimpleTable(const std::vector<float>& p_psia, const std::vector<float>& ts_f) {
  TableImage t;
  t.np = static_cast<std::int16_t>(p_psia.size());
  for (int m = 0; m < 33; ++m) t.grid_f.push_back(120.0f + 40.0f * m);
  t.grid_f.push_back(1600.0f);
  for (std::size_t i = 0; i < p_psia.size(); ++i) {
    const float ts = ts_f[i];
    const float hf = ts - 32.0f, sf = 0.001f * (ts - 32.0f);
    const float hg = 900.0f + 0.4f * ts, sg = 2.0f - 0.002f * ts;
    std::vector<float> r = {p_psia[i], ts, 300.0f / p_psia[i], hf, sf, hg, sg};
    for (float tg : t.grid_f) {
      if (tg > ts) {
        r.push_back(hg + 0.4f * (tg - ts));
        r.push_back(sg + 0.001f * (tg - ts));
      } else {
        r.push_back(0.0f);
        r.push_back(0.0f);
      }
    }
    t.rows.push_back(r);
  }
  return t;
}

// Loads a table image through the file reader; the test fails if it is refused.
inline void LoadImage(const TableImage& image, const std::string& name) {
  TempFile f(name);
  f.Write(image.Bytes());
  ASSERT_TRUE(properties::ReadSteamData(f.path(), platform::Sink()));
}

inline void LoadShipped() { ASSERT_TRUE(properties::ReadSteamData(ShippedTablePath(), platform::Sink())); }

// One IAPWS reference state: kind "sat" (T is the saturation temperature,
// h, s, v those of saturated vapour), "sup" (superheated at p and T, within
// the grid) or "ext" (above the last grid temperature).
struct RefState {
  std::string kind;
  float p_mmhg;
  float t_f;
  double h, s, v;
};

inline std::vector<RefState> ReadReference() {
  std::ifstream in(fs::path(KESTROVA_TEST_DIR) / "steam_ref.csv");
  std::vector<RefState> out;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::stringstream ss(line);
    RefState r;
    std::string field;
    std::getline(ss, r.kind, ',');
    std::getline(ss, field, ',');
    r.p_mmhg = std::stof(field);
    std::getline(ss, field, ',');
    r.t_f = std::stof(field);
    std::getline(ss, field, ',');
    r.h = std::stod(field);
    std::getline(ss, field, ',');
    r.s = std::stod(field);
    std::getline(ss, field, ',');
    r.v = std::stod(field);
    out.push_back(r);
  }
  return out;
}

}  // namespace steam_test
