#pragma once
// The printed tail leg sketch: the drawing template filled with the date,
// the inputs and the answers, fitted to a landscape page and drawn without
// its construction entities (pen 8).
#include <array>
#include <filesystem>
#include <functional>

#include "calculators/tail_leg.h"
#include "drawing/render.h"

namespace platform {
class MessageSink;
class PageDevice;
}

namespace calculators {

enum class SketchPrint { kPrinted, kNoTemplate, kNoPrinter, kFailed };

// Loads `templ` into a drawing of its own, fills the placeholders in the
// order given, opens the page with `open_page` (only once the template has
// been read) and prints the sheet; no window's drawing is touched and the
// printer is put back in every case.
// A template that cannot be read shows the drawing engine's message through
// `sink` and prints nothing.
SketchPrint PrintTailLegSketch(const std::filesystem::path& templ, const std::array<SketchText, 6>& texts,
                               const std::function<platform::PageDevice*()>& open_page,
                               platform::MessageSink& sink);
// The same in `sketch`, which keeps the filled drawing and the window it was
// printed through.
SketchPrint PrintTailLegSketch(drawing::Drawing& sketch, const std::filesystem::path& templ,
                               const std::array<SketchText, 6>& texts,
                               const std::function<platform::PageDevice*()>& open_page,
                               platform::MessageSink& sink);

}  // namespace calculators
