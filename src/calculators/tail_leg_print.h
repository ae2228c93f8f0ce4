#pragma once
// The printed tail leg sketch: the drawing template filled with the date,
// the inputs and the answers, fitted to a landscape page and drawn without
// its construction entities (pen 8).
#include <array>
#include <filesystem>

#include "calculators/tail_leg.h"
#include "drawing/render.h"
#include "platform/printout.h"

namespace calculators {

inline constexpr const char* kSketchPrintTitle = "Kestrova Tail Leg Sketch";
// The first words of a failed sketch's message; the error follows them.
inline constexpr const char* kSketchPrintError = "The tail leg sketch could not be printed. ";

// Loads `templ` into a drawing of its own, fills the placeholders in the
// order given and, only once the template has been read, prints the sheet as
// the print job kSketchPrintTitle on the device `context` opens; no window's
// drawing is touched and the printer is put back in every case. A device
// that is missing or fails is a failure named in the outcome
// (kSketchPrintError and the error); so is a template that cannot be read
// (the drawing engine's message), which asks for no device.
platform::PrintoutOutcome PrintTailLegSketch(const std::filesystem::path& templ, const std::array<SketchText, 6>& texts,
                                             const platform::PrintContext& context);
// The same in `sketch`, which keeps the filled drawing and the window it was
// printed through.
platform::PrintoutOutcome PrintTailLegSketch(drawing::Drawing& sketch, const std::filesystem::path& templ,
                                             const std::array<SketchText, 6>& texts,
                                             const platform::PrintContext& context);

}  // namespace calculators
