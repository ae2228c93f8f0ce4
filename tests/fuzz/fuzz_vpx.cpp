// The pump catalogue (VPX.DTA): an image is refused exactly when it is short
// or holds a figure that is not finite; an image that decodes encodes back to the
// same catalogue; every pump of a catalogue that decoded is looked up across
// its curve, and a design with a pump last stage runs on it and ends (with
// only finite figures when it completes).
#include "fuzz_support.h"

namespace {
bool SameCatalogue(const design::LRVPCatalogData& a, const design::LRVPCatalogData& b) {
  // Compared through the file image: floats bit for bit, NaNs included.
  return design::EncodeVPX(a) == design::EncodeVPX(b);
}

// Whether any 32-bit float field of the 89 records is NaN or an infinity,
// read from the bytes independently of the decoder.
bool HoldsNonFinite(const std::uint8_t* data) {
  auto at = [data](std::size_t offset) {
    std::uint32_t bits = 0;
    for (int b = 3; b >= 0; --b) bits = (bits << 8) | data[offset + static_cast<std::size_t>(b)];
    return (bits & 0x7f800000u) == 0x7f800000u;  // exponent all ones
  };
  for (std::size_t k = 0; k < static_cast<std::size_t>(design::kLRVPPumps); ++k) {
    const std::size_t rec = k * static_cast<std::size_t>(design::kVPXRecordBytes);
    for (std::size_t off : {12u, 16u, 24u, 34u, 38u, 42u, 46u})
      if (at(rec + off)) return true;
    for (std::size_t off = 50; off < static_cast<std::size_t>(design::kVPXRecordBytes); off += 4)
      if (at(rec + off)) return true;
  }
  return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool loaded = (fuzz::LoadProgramData(), true);
  static const jetui::JetInputRecord pump_case = fuzz::ReferenceCase("ONE_STAGE_LRVP.JET");
  (void)loaded;

  const auto decoded = design::DecodeVPX(fuzz::Text(data, size));
  if (!decoded) {
    FUZZ_CHECK(size < static_cast<std::size_t>(design::kVPXFileBytes) || HoldsNonFinite(data));
    return 0;
  }
  FUZZ_CHECK(!HoldsNonFinite(data));
  FUZZ_CHECK(size >= static_cast<std::size_t>(design::kVPXFileBytes));
  const std::string image = design::EncodeVPX(*decoded);
  FUZZ_CHECK(image.size() == static_cast<std::size_t>(design::kVPXFileBytes));
  const auto again = design::DecodeVPX(image);
  FUZZ_CHECK(again != nullptr);
  FUZZ_CHECK(SameCatalogue(*again, *decoded));

  // Loaded as the program loads it: the image as VPX.DTA, read by ReadVPX.
  fuzz::ScratchFile("VPX.DTA", fuzz::Text(data, size));
  FUZZ_CHECK(design::ReadVPX(fuzz::ScratchFolder(), platform::Sink()));
  FUZZ_CHECK(SameCatalogue(design::LRVPCatalog, *decoded));
  // Every pump's capacity at each point of its curve and beyond the last,
  // its connection and its corrections at the low, middle and high end.
  for (platform::Int16 pump = 0; pump <= design::kLRVPPumps + 1; ++pump) {
    const bool listed = pump >= 1 && pump <= design::kLRVPPumps;
    (void)design::GetLRVPConnSize(pump);
    float last = 100.0f;
    for (int point = 1; point <= design::kLRVPCurvePoints + 1; ++point) {
      const float p = !listed ? 100.0f : point <= design::kLRVPCurvePoints ? design::LRVPCurve(point, 1, pump) : last * 1.5f;
      if (point <= design::kLRVPCurvePoints) last = p;
      (void)design::GetLRVPCapacity(p, pump, 1);
    }
    const platform::Int16 set = listed ? design::LRVPCorrSet(pump) : platform::Int16{1};
    const platform::Int16 series = listed ? design::LRVPSeries(pump) : platform::Int16{1};
    for (const float p : {1.0f, 100.0f, last}) {
      (void)design::GetLRVPCorrection(set, series, 3.0f, p);
    }
  }

  jetui::JetInputRecord rec = pump_case;
  fuzz::CheckAndDesign(rec);
  return 0;
}
