#pragma once
// The printed tail leg sketch: the drawing template filled with the date,
// the inputs and the answers, fitted to a landscape page and drawn without
// its construction entities (pen 8).
#include <array>
#include <filesystem>
#include <functional>

#include "calculators/tail_leg.h"

namespace platform {
class PageDevice;
}

namespace calculators {

enum class SketchPrint { kPrinted, kNoTemplate, kNoPrinter, kFailed };

// Loads `templ` into the drawing model, fills the placeholders in the order
// given, opens the page with `open_page` (only once the template has been
// read) and prints the sheet. The drawing model is put back as it was in
// every case, and the printer, MonoPrint and the drawing device are restored.
// A template that cannot be read shows the drawing engine's message and
// prints nothing.
SketchPrint PrintTailLegSketch(const std::filesystem::path& templ, const std::array<SketchText, 6>& texts,
                               const std::function<platform::PageDevice*()>& open_page);

}  // namespace calculators
