// The number texts: the number at the start of a text, the whole-number
// test, the general text form and the numeric box check agree with each
// other and with the C library's reading of the same number.
#include <cmath>
#include <cstdlib>
#include <optional>

#include "fuzz_support.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/common_routines.h"

namespace {
// The C library's reading of a text that IsNumber accepts (the exponent
// letter D read as E).
double LibraryValue(std::string text) {
  for (char& c : text)
    if (c == 'd' || c == 'D') c = 'E';
  return std::strtod(text.c_str(), nullptr);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Text(data, size);
  const double leading = platform::LeadingNumber(text);
  FUZZ_CHECK(std::isfinite(leading));

  if (platform::IsNumber(text)) {
    const double lib = LibraryValue(text);
    FUZZ_CHECK(leading == (std::isfinite(lib) ? lib : 0.0));
  }

  // The general form is a number text and reads back to 7 significant digits.
  const std::string general = platform::GeneralText(leading);
  FUZZ_CHECK(platform::IsNumber(general));
  const double back = platform::LeadingNumber(general);
  FUZZ_CHECK(std::fabs(back - leading) <= 1e-6 * std::fabs(leading) + 1e-300);

  // A box the numeric check accepts holds a finite number and no comma.
  std::string box = text;
  const platform::NumericCheck check = platform::CheckNumeric(box);
  if (check.numeric && check.ErrFlag == 0) {
    FUZZ_CHECK(box.find(',') == std::string::npos);
    FUZZ_CHECK(std::isfinite(LibraryValue(box)));
    FUZZ_CHECK(platform::IsNumber(box));
  }
  FUZZ_CHECK(check.ErrFlag == 0 || check.ErrFlag == 1);

  // A number line's value is the library's reading of a whole number text,
  // finite in single precision, and 0 only where that text is 0: a number
  // too small for single precision (or a double) is no value.
  if (const std::optional<float> line = platform::NumberLineValue(text)) {
    FUZZ_CHECK(platform::IsNumber(text));
    FUZZ_CHECK(std::isfinite(*line));
    FUZZ_CHECK(*line == static_cast<float>(LibraryValue(text)));
    FUZZ_CHECK(*line != 0.0f || !platform::LeadingNumberUnderflows(text));
    FUZZ_CHECK(*line != 0.0f || LibraryValue(text) == 0.0);
  }
  if (platform::LeadingNumberUnderflows(text)) FUZZ_CHECK(leading == 0.0);
  return 0;
}
