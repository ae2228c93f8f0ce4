// libFuzzer harness of the .QDP reader: any bytes either are refused or give
// a case that writes and reads back to the same case and the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calculators/dp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto c = calculators::ParseDpFile(bytes, &error);
  if (!c) {
    if (error.empty()) std::abort();  // every refusal says why
    return 0;
  }
  const std::string written = calculators::DpFileText(*c);
  const auto again = calculators::ParseDpFile(written);
  if (!again) std::abort();
  // The read of the save is the case that was read.
  if (!(*again == *c)) std::abort();
  if (calculators::DpFileText(*again) != written) std::abort();
  return 0;
}
