#pragma once
// A vapor data base of a test's own, loaded through ReadPSAT from a small
// PSAT.DTA the test writes, and a copy of the loaded one to load back later.
#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "file_data_fixture.h"
#include "platform/files.h"
#include "properties/vapor_database.h"

namespace fixture {

struct PsatRecord {
  std::string name;
  // Columns kPsatMW..kPsatHcond.
  std::array<float, 7> data{};
  std::string formula;
  float id = 0;  // 0: the record number
};

// A record with a name and its columns, the formula blank.
inline PsatRecord PsatVapor(std::string name, const std::array<float, 7>& data) {
  PsatRecord r;
  r.name = std::move(name);
  r.data = data;
  return r;
}

// The PSAT.DTA image of the records.
inline std::string PsatImage(const std::vector<PsatRecord>& records) {
  platform::LeWriter out;
  out.I16(static_cast<platform::Int16>(records.size()));
  float k = 0;
  for (const PsatRecord& r : records) {
    ++k;
    out.F32(r.id != 0 ? r.id : k);
    out.Bytes(platform::Utf8ToCp1252(r.formula), 15);
    out.Bytes(platform::Utf8ToCp1252(r.name), 50);
    for (float v : r.data) out.F32(v);
  }
  return out.Data();
}

// Makes `records` the loaded data base (vapors 1..size), through ReadPSAT.
inline bool LoadPsat(const std::vector<PsatRecord>& records) {
  return ReadFromScratch("PSAT.DTA", PsatImage(records),
                         [](const std::filesystem::path& f) { return properties::ReadPSAT(f, platform::Sink()); });
}

// The loaded data base as records, to give to LoadPsat again.
inline std::vector<PsatRecord> LoadedPsat() {
  std::vector<PsatRecord> records;
  for (int k = 1; k <= properties::PsatCount; ++k) {
    PsatRecord r;
    r.name = properties::PsatName(k);
    r.formula = properties::PsatFormula(k);
    r.id = properties::PsatID(k);
    for (int c = 0; c <= 6; ++c) r.data[static_cast<std::size_t>(c)] = properties::PsatData(k, c);
    records.push_back(r);
  }
  return records;
}

}  // namespace fixture
