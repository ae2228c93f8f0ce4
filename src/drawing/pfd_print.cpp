#include "drawing/pfd_print.h"

#include <stdexcept>

#include "design/design_model.h"
#include "jetui/jet_document.h"
#include "drawing/pfd.h"
#include "drawing/pfd_design.h"
#include "drawing/preliminary_drawings.h"
#include "jetui/frmJET0.h"
#include "platform/page_device.h"
#include "platform/qt_page_device.h"
#include "platform/program_paths.h"

namespace drawing {

namespace {
PageOpener& Opener() {
  static PageOpener opener;
  return opener;
}
}  // namespace

void SetDrawingPageOpener(PageOpener opener) { Opener() = std::move(opener); }

void PrintProcessFlowDiagram(const jetui::JetDocument& doc) {
  if (!ReadPFDData()) return;
  std::unique_ptr<platform::PageDevice> device;
  const PFDDesign design = PFDDesignFromResults(doc, doc.Design().NStages);
  // The printer is opened only once there is a diagram to print.
  const bool printed = BuildPFD(design, [&]() -> platform::PageDevice* {
    device = Opener() ? Opener()() : platform::OpenPrinterDevice(shell::UserFilesFolder(),
                                                                 "Kestrova Process Flow Diagram");
    if (!device || !device->Ok()) throw std::runtime_error("The printer could not be opened.");
    return device.get();
  });
  if (printed && !device->OutputDescription().empty())
    jetui::TellPrintoutSaved(
        "No printer is installed.  The process flow diagram was saved as " + device->OutputDescription(),
        device->OutputDescription());
}

void PrintDrawings(const jetui::JetDocument& doc) {
  std::unique_ptr<platform::PageDevice> device;
  // One device serves both jobs of a seven-component system; without a
  // printer each job becomes its own PDF file.
  const int jobs = PrintPreliminaryDrawings(doc, [&]() -> platform::PageDevice* {
    if (!device)
      device = Opener() ? Opener()() : platform::OpenPrinterDevice(shell::UserFilesFolder(),
                                                                   "Kestrova Preliminary Drawings");
    return device.get();
  });
  if (jobs > 0 && !device->OutputDescription().empty())
    jetui::TellPrintoutSaved("No printer is installed.  The drawings were saved as " + device->OutputDescription(),
                             device->OutputDescription());
}

void RegisterDrawingPrintCommands() {
  jetui::SetJetPrintStep(jetui::frmJET0::PrintItem::Drawings,
                         [](const jetui::JetDocument& doc) { PrintDrawings(doc); });
  jetui::SetJetPrintStep(jetui::frmJET0::PrintItem::ProcessFlowDiagram,
                         [](const jetui::JetDocument& doc) { PrintProcessFlowDiagram(doc); });
}

}  // namespace drawing
