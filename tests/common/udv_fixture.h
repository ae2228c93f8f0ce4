#pragma once
// User-defined vapors of a test's own, put in place through the editor's
// named changes (StoreUDVRow, DeleteUDVRow), the only writers of the loaded
// vapors besides ReadUDV and ClearUDV. A change the data base refuses (an ID
// that another vapor has) changes nothing. Rows above the count keep what
// they hold, as they do in the program, so a test can hide rows and show
// them again.
#include <string>
#include <string_view>

#include "properties/udv_database.h"

namespace fixture {

// Row r's values as the row holds them.
inline properties::UDVRowValues UDVRow(int r) {
  properties::UDVRowValues v{};
  for (int c = 0; c <= 8; ++c) v[static_cast<std::size_t>(c)] = properties::UDVData(r, c);
  return v;
}

// Sets the count to n (0..50): rows above n are no longer vapors, and rows
// up to n are vapors with what they hold. A row shown again keeps its ID
// where no other vapor has it and it is one; else it takes -r, or, when
// that is taken, the ID a new vapor would take.
inline void SetUDVCount(int n) {
  while (properties::UDVCount > n) properties::DeleteUDVRow(properties::UDVCount);
  while (properties::UDVCount < n) {
    const int r = properties::UDVCount + 1;
    if (r < 1 || r > properties::kUDVMax) break;
    properties::UDVRowValues v = UDVRow(r);
    float& id = v[properties::kUDVId];
    if (!properties::IsUDVID(id) || properties::UDVRowOfID(id) != 0)
      id = static_cast<float>(properties::UDVRowOfID(-r) == 0 ? -r : properties::NewUDVID());
    properties::StoreUDVRow(r, v, properties::UDVName(r));
  }
}

// Writes row r (1..50) and leaves the count as it is.
inline void PutUDVRow(int r, const properties::UDVRowValues& v, std::string_view name) {
  const int n = properties::UDVCount;
  SetUDVCount(r - 1);
  properties::StoreUDVRow(r, v, name);
  SetUDVCount(n);
}

// One value or the name of row r changed, the count left as it is.
inline void SetUDVValue(int r, int column, float value) {
  properties::UDVRowValues v = UDVRow(r);
  v[static_cast<std::size_t>(column)] = value;
  PutUDVRow(r, v, properties::UDVName(r));
}
inline void SetUDVName(int r, std::string_view name) { PutUDVRow(r, UDVRow(r), name); }

// No vapors, every row 0 with a blank name, and nothing of an earlier read
// remembered.
inline void ClearUDV() { properties::ClearUDV(); }

}  // namespace fixture
