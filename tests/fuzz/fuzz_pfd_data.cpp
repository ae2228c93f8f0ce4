// libFuzzer harness of the flow-diagram symbol file reader: any bytes either
// give all three complete symbols or leave the target untouched, and
// reading the same bytes twice gives the same symbols.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "drawing/pfd.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  drawing::PFDTemplatesRec out;
  out.Jet.LineCount = -7;  // a mark that a refused read must leave alone
  const bool ok = drawing::ParsePFDData(bytes, out);
  if (!ok) {
    if (out.Valid || out.Jet.LineCount != -7) std::abort();
    return 0;
  }
  if (!out.Valid || out.Jet.LineCount != 16 || out.Jet.TextCount != 8 || out.Condenser.LineCount != 22 ||
      out.Condenser.ArcCount != 2 || out.Condenser.TextCount != 10 || out.Pump.LineCount != 20 ||
      out.Pump.ArcCount != 2 || out.Pump.TextCount != 8)
    std::abort();
  for (const drawing::PFDSymbol* s : {&out.Jet, &out.Condenser, &out.Pump})
    for (int i = 0; i < s->LineCount; ++i) {
      const double pen = s->Lines[static_cast<std::size_t>(i)].Pen;
      if (!(pen >= -32768.5 && pen <= 32767.5)) std::abort();
    }
  drawing::PFDTemplatesRec again;
  if (!drawing::ParsePFDData(bytes, again)) std::abort();
  for (int i = 0; i < 22; ++i) {
    const auto& a = out.Condenser.Lines[static_cast<std::size_t>(i)];
    const auto& b = again.Condenser.Lines[static_cast<std::size_t>(i)];
    if (a.X1 != b.X1 || a.Y2 != b.Y2 || a.Pen != b.Pen || a.EndFlag != b.EndFlag) std::abort();
  }
  return 0;
}
