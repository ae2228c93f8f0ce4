#pragma once
// The printed tail leg sketch: the drawing template filled with the date,
// the inputs and the answers, fitted to a landscape page and drawn without
// its construction entities (pen 8).
#include <array>
#include <filesystem>
#include <functional>

#include "calculators/tail_leg.h"
#include "drawing/render.h"
#include "platform/printout.h"

namespace calculators {

inline constexpr const char* kSketchPrintTitle = "Kestrova Tail Leg Sketch";
inline constexpr const char* kSketchPrintError = "The tail leg sketch could not be printed.";

// Loads `templ` into a drawing of its own, fills the placeholders in the
// order given, opens the page with `open_page` (only once the template has
// been read) and prints the sheet; no window's drawing is touched and the
// printer is put back in every case. No page, or one that failed, is a
// failure named in the outcome; so is a template that cannot be read (the
// drawing engine's message), which prints nothing.
platform::PrintoutOutcome PrintTailLegSketch(const std::filesystem::path& templ, const std::array<SketchText, 6>& texts,
                                             const platform::PageOpener& open_page);
// The same in `sketch`, which keeps the filled drawing and the window it was
// printed through.
platform::PrintoutOutcome PrintTailLegSketch(drawing::Drawing& sketch, const std::filesystem::path& templ,
                                             const std::array<SketchText, 6>& texts,
                                             const platform::PageOpener& open_page);
// The same as a print job on the device `context` opens.
platform::PrintoutOutcome PrintTailLegSketch(const std::filesystem::path& templ, const std::array<SketchText, 6>& texts,
                                             const platform::PrintContext& context);

}  // namespace calculators
