#pragma once
// The results window's Print Drawing(s) and Print Process Flow Diagram: the
// preliminary drawings of the design's components, and the flow diagram
// built from the symbols and the document's design, each on the default
// printer, or into PDF files in usrfiles/ named in a message when no printer
// is installed.
#include <functional>
#include <memory>

namespace platform {
class PageDevice;
}
namespace jetui {
class JetDocument;
}

namespace drawing {

using PageOpener = std::function<std::unique_ptr<platform::PageDevice>()>;

// Replaces the printer the printouts open (tests give a recording device);
// an empty opener restores the default printer.
void SetDrawingPageOpener(PageOpener opener);

// The print step, for the document's design. A printer failure throws (the print command's error trap
// reports it).
void PrintProcessFlowDiagram(const jetui::JetDocument& doc);

// The Print Drawing(s) step: the preliminary drawings of the document's
// components on the default printer, or PDF files in usrfiles/ named in a
// message. A printer failure throws.
void PrintDrawings(const jetui::JetDocument& doc);

// Gives the results window its Print Drawing(s) and Print Process Flow
// Diagram commands.
void RegisterDrawingPrintCommands();

}  // namespace drawing
