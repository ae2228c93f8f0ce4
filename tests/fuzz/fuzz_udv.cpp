// The user-defined vapors (UDV.DTA): the vapors a file gives, whole or
// damaged (the next save writes what a damaged file gave), are written and
// read again to the same vapors and the same bytes, and every vapor is
// evaluated at and between its three points.
#include <cstring>
#include <memory>

#include "../common/udv_fixture.h"
#include "fuzz_support.h"

namespace {
struct Vapors {
  int count = 0;
  platform::Array2<float, 1, properties::kUDVMax, 0, 8> data;
  platform::Vec1<std::string, properties::kUDVMax> names;
};

std::unique_ptr<Vapors> Snapshot() {
  auto v = std::make_unique<Vapors>();
  v->count = properties::UDVCount;
  for (int r = 1; r <= v->count; ++r) {
    for (int c = 0; c <= 8; ++c) v->data(r, c) = properties::UDVData(r, c);
    v->names(r) = properties::UDVName(r);
  }
  return v;
}

bool Same(const Vapors& a, const Vapors& b) {
  if (a.count != b.count) return false;
  for (int r = 1; r <= a.count; ++r) {
    if (a.names(r) != b.names(r)) return false;
    for (int c = 0; c <= 8; ++c)
      if (std::memcmp(&a.data(r, c), &b.data(r, c), sizeof(float)) != 0) return false;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // No vapors and every row cleared, so that a read cannot pass off old rows
  // as its own.
  fixture::ClearUDV();
  (void)properties::ReadUDV(fuzz::ScratchFile("UDV.DTA", fuzz::Text(data, size)), platform::Sink());
  FUZZ_CHECK(properties::UDVCount >= 0 && properties::UDVCount <= properties::kUDVMax);

  const auto first = Snapshot();
  const std::string text = properties::UDVFileText();
  const fuzz::fs::path written = fuzz::ScratchFolder() / "UDV.OUT";
  FUZZ_CHECK(properties::WriteUDV(written, platform::Sink()));
  const auto bytes = platform::ReadBytes(written);
  FUZZ_CHECK(bytes && std::string(bytes->begin(), bytes->end()) == text);

  fixture::ClearUDV();
  FUZZ_CHECK(properties::ReadUDV(written, platform::Sink()));
  FUZZ_CHECK(Same(*Snapshot(), *first));
  FUZZ_CHECK(properties::UDVFileText() == text);

  for (platform::Int16 r = 1; r <= properties::UDVCount; ++r) {
    const float t1 = properties::UDVData(r, properties::kUDVT1);
    const float t3 = properties::UDVData(r, properties::kUDVT3);
    for (const float c : {t1, properties::UDVData(r, properties::kUDVT2), t3, t1 / 2 + t3 / 2, t3 + 10.0f}) {
      (void)properties::AntoineVP(static_cast<platform::Int16>(-r), c * 1.8f + 32.0f).Message();
    }
  }
  return 0;
}
