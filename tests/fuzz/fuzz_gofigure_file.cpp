// libFuzzer harness of the calculator window's file reader: any bytes are
// either refused or read into a record that writes and reads back to the
// same record and the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calculators/gofigure_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  calculators::GoFigureRecord rec;
  if (!calculators::ParseGoFigureFile(bytes, rec)) return 0;
  const std::string written = calculators::GoFigureFileBytes(rec);
  calculators::GoFigureRecord again;
  if (!calculators::ParseGoFigureFile(written, again)) std::abort();
  if (!(again == rec)) std::abort();
  if (calculators::GoFigureFileBytes(again) != written) std::abort();
  return 0;
}
