#include "drawing/pfd_print.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "design/design_model.h"
#include "drawing/pfd.h"
#include "drawing/pfd_design.h"
#include "drawing/preliminary_drawings.h"
#include "drawing/print_drawing.h"
#include "jetui/jet_document.h"
#include "platform/message_sink.h"
#include "platform/page_device.h"
#include "platform/printout.h"
#include "platform/program_paths.h"

namespace drawing {

namespace {

// Runs `print`, which throws PrinterFailure when the printer cannot be
// opened or fails; `device` is the device it opened, if any. Such a failure
// is the document's own: `heading` names it with the device's error (and the
// PDF that could not be written). Anything else thrown is a failure the
// printout does not trap. `saved_as` heads the message of a printout saved to
// files in place of a printer.
platform::PrintoutOutcome Outcome(const std::string& heading, const std::string& saved_as,
                                  const std::unique_ptr<platform::PageDevice>& device,
                                  const std::function<bool()>& print) {
  platform::PrintoutOutcome out;
  try {
    out.printed = print();
    if (out.printed && device) {
      out.saved = device->OutputDescription();
      if (!out.saved.empty()) out.saved_message = saved_as + out.saved;
    }
  } catch (const PrinterFailure&) {
    out.printed = false;
    out.failure = platform::DeviceFailureMessage(heading, device.get());
  } catch (const std::exception& e) {
    out.printed = false;
    out.untrapped = true;
    out.failure = e.what();
  }
  return out;
}

}  // namespace

platform::PrintoutOutcome PrintProcessFlowDiagram(const jetui::JetDocument& doc, const platform::PrintContext& context) {
  // The symbols are read afresh for each diagram; a file that cannot be
  // read whole prints nothing.
  const std::optional<PFDTemplatesRec> templates = ReadPFDData(platform::PgmFile("PFD.DTA"));
  if (!templates) {
    platform::PrintoutOutcome out;
    out.failure = kPFDErrorMessage;
    return out;
  }
  std::unique_ptr<platform::PageDevice> device;
  const PFDDesign design = PFDDesignFromResults(doc, doc.Design().NStages, context.date);
  const std::string saved_as = "No printer is installed.  The process flow diagram was saved as ";
  return Outcome(kProcessFlowDiagramError, saved_as, device, [&] {
    // The printer is opened only once there is a diagram to print.
    return BuildPFD(*templates, design, [&]() -> platform::PageDevice* {
      device = context.open(kProcessFlowDiagramJob);
      if (!device || !device->Ok()) throw PrinterFailure("The printer could not be opened.");
      return device.get();
    });
  });
}

platform::PrintoutOutcome PrintDrawings(const jetui::JetDocument& doc, const platform::PrintContext& context) {
  std::unique_ptr<platform::PageDevice> device;
  // A template that cannot be read leaves its cell empty; why goes to the
  // print command with the outcome, each text once.
  platform::RecordingSink templates;
  const std::string saved_as = "No printer is installed.  The drawings were saved as ";
  platform::PrintoutOutcome out = Outcome(kDrawingsError, saved_as, device, [&] {
    // One device serves both jobs of a seven-component system; without a
    // printer each job becomes its own PDF file.
    return PrintPreliminaryDrawings(
               doc,
               [&]() -> platform::PageDevice* {
                 if (!device) device = context.open(kDrawingsJob);
                 return device.get();
               },
               CurrentDrawingsHeader(doc, context.date), templates) > 0;
  });
  std::vector<std::string> told;
  for (const platform::RecordingSink::Message& m : templates.messages) {
    if (std::find(told.begin(), told.end(), m.text) != told.end()) continue;
    told.push_back(m.text);
    out.failure = platform::JoinLines(out.failure, m.text);
  }
  return out;
}

}  // namespace drawing
