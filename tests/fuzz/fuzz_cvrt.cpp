// libFuzzer harness of the unit table reader (CVRT.DTA). Whatever the bytes,
// reading never crashes; a table that was read, written and read again is
// the same table and gives the same text when written once more, and a
// refused file leaves the tables empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  tools::CvrtTables first;
  if (!tools::ParseCvrt(text, first)) {
    if (!(first == tools::CvrtTables{})) std::abort();
    return 0;
  }
  std::string written;
  if (!tools::WriteCvrt(first, written)) return 0;  // a name the format cannot hold
  tools::CvrtTables second;
  if (!tools::ParseCvrt(written, second)) std::abort();
  // The read of the save is the table that was read.
  if (!(second == first)) std::abort();
  std::string again;
  if (!tools::WriteCvrt(second, again) || again != written) std::abort();
  // Every unit converts without fault, whatever its coefficients.
  for (int c = 1; c <= tools::kCvrtCategories; ++c)
    for (int r = 1; r <= second.CvrtCount(c); ++r) (void)tools::CVRT(second, c, r, 1, "12.5");
  return 0;
}
