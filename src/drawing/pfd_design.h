#pragma once
// The one place where the process flow diagram reads the design engine's
// results and the design input: it copies what the diagram shows into the
// plain record of pfd.h.
#include "drawing/pfd.h"

namespace jetui {
class JetDocument;
}

namespace drawing {

// The document's design (after a complete design run) with NStages stages,
// printed with the date `date`.
PFDDesign PFDDesignFromResults(const jetui::JetDocument& doc, int NStages, const std::string& date);

}  // namespace drawing
