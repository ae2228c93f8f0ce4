// The vapor data base (PSAT.DTA): a file is taken only when it holds every
// record its count announces, and every vapor of a data base that was taken
// is then evaluated across and beyond its temperature range.
#include <cstring>

#include "fuzz_support.h"

namespace {
// Count (16-bit), then records of an ID, a 15- and a 50-character text and
// seven floats.
constexpr std::size_t kRecord = 4 + 15 + 50 + 4 * 7;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using properties::PsatData;
  if (!properties::ReadPSAT(fuzz::ScratchFile("PSAT.DTA", fuzz::Text(data, size)), platform::Sink())) return 0;

  FUZZ_CHECK(size >= 2);
  const int announced = static_cast<std::int16_t>(data[0] | data[1] << 8);
  const int count = properties::PsatCount;
  FUZZ_CHECK(count == (announced > 0 ? announced : 0));
  FUZZ_CHECK(count <= properties::kPsatMax);
  FUZZ_CHECK(size >= 2 + kRecord * static_cast<std::size_t>(count));
  // The taken data base is this file's, not one an earlier input left: every
  // vapor's ID and heat of condensation, bit for bit.
  for (int i = 1; i <= count; ++i) {
    const std::uint8_t* record = data + 2 + kRecord * static_cast<std::size_t>(i - 1);
    FUZZ_CHECK(std::memcmp(&properties::PsatID(i), record, 4) == 0);
    FUZZ_CHECK(std::memcmp(&PsatData(i, properties::kPsatHcond), record + kRecord - 4, 4) == 0);
  }

  for (platform::Int16 i = 1; i <= count + 1; ++i) {
    const float lo = PsatData(i <= count ? i : 1, properties::kPsatTmin);
    const float hi = PsatData(i <= count ? i : 1, properties::kPsatTmax);
    for (const float c : {lo - 50.0f, lo, lo / 2 + hi / 2, hi, hi + 50.0f}) {
      (void)properties::AntoineVP(i, c * 1.8f + 32.0f).Message();
    }
  }
  return 0;
}
