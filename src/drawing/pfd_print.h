#pragma once
// The results window's Print Process Flow Diagram: reads the symbols, builds
// the diagram of the current design and prints it on the default printer,
// or into a PDF file in usrfiles/ named in a message when no printer is
// installed.
#include <functional>
#include <memory>

namespace platform {
class PageDevice;
}

namespace drawing {

using PageOpener = std::function<std::unique_ptr<platform::PageDevice>()>;

// Replaces the printer the printouts open (tests give a recording device);
// an empty opener restores the default printer.
void SetDrawingPageOpener(PageOpener opener);

// The print step. A printer failure throws (the print command's error trap
// reports it).
void PrintProcessFlowDiagram();

// Gives the results window its Print Process Flow Diagram command.
void RegisterDrawingPrintCommands();

}  // namespace drawing
