// The steam table (MOLVBLG.DTA): a file is taken only when it holds every
// byte its header announces, a table that was taken holds the file's rows,
// and it is then looked up at and between all its rows, with steam states at
// each row's pressure.
#include <cstring>

#include "fuzz_support.h"
#include "properties/steam_states.h"

namespace {
// Header: rows and columns (16-bit each) and 34 grid temperatures; then
// 75 floats a row.
constexpr std::size_t kHeader = 4 + 4 * 34;
constexpr std::size_t kRow = 4 * 75;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using properties::SteamTable;
  if (!properties::ReadSteamData(fuzz::ScratchFile("MOLVBLG.DTA", fuzz::Text(data, size)), platform::Sink())) return 0;

  const int rows = properties::SteamRowCount;
  FUZZ_CHECK(size >= 4);
  FUZZ_CHECK(rows == static_cast<std::int16_t>(data[0] | data[1] << 8));
  FUZZ_CHECK(rows >= 1 && rows <= properties::kSteamMaxRows);
  FUZZ_CHECK(properties::SteamColCount >= 1 && properties::SteamColCount <= properties::kSteamMaxCols);
  FUZZ_CHECK(size >= kHeader + kRow * static_cast<std::size_t>(rows));
  // The taken table is this file's, not one an earlier input left: the
  // first and last value of every row, bit for bit.
  for (int r = 1; r <= rows; ++r) {
    const std::uint8_t* row = data + kHeader + kRow * static_cast<std::size_t>(r - 1);
    FUZZ_CHECK(std::memcmp(&SteamTable(r, 1), row, 4) == 0);
    FUZZ_CHECK(std::memcmp(&SteamTable(r, properties::kSteamMaxCols), row + kRow - 4, 4) == 0);
  }

  for (int r = 1; r <= rows; ++r) {
    const float at = SteamTable(r, 1) * static_cast<float>(properties::kSteamMmHgPerPsi);
    (void)properties::SteamRowAtP(at);
    if (r < rows) {
      const float next = SteamTable(r + 1, 1) * static_cast<float>(properties::kSteamMmHgPerPsi);
      (void)properties::SteamRowAtP(at / 2 + next / 2);
    }
    (void)properties::SatPress(SteamTable(r, 2));
    if (r < rows) (void)properties::SatPress(SteamTable(r, 2) / 2 + SteamTable(r + 1, 2) / 2);
    for (platform::Int16 code = 0; code <= 8; ++code) {
      const auto unit = static_cast<properties::PressureUnit>(code);
      properties::PressUnitsToMmHgA(properties::MmHgAToPressUnits(at, unit), unit);
    }
    // Steam states at the row's pressure, wet, superheated and beyond: the
    // searches over the superheat grid follow the table's shape.
    // Each state's message text is built as a caller would show it.
    for (const float t : {0.0f, SteamTable(r, 2) + 1.0f, 119.0f, 500.0f, 1600.0f})
      (void)properties::SteamPropsPT(at, t).Message.Text();
    for (const float hh : {SteamTable(r, 6) + 1.0f, 1200.0f, 1700.0f})
      (void)properties::SteamPropsPH(at, hh).Message.Text();
    for (const float ss : {SteamTable(r, 7) + 0.01f, 1.8f, 2.5f})
      (void)properties::SteamPropsPS(at, ss).Message.Text();
  }
  return 0;
}
