#include "drawing/pfd_print.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "design/design_model.h"
#include "drawing/pfd.h"
#include "drawing/pfd_design.h"
#include "drawing/preliminary_drawings.h"
#include "drawing/render.h"
#include "jetui/jet_document.h"
#include "platform/message_sink.h"
#include "platform/page_device.h"
#include "platform/printout.h"
#include "platform/program_paths.h"

namespace drawing {

platform::PrintoutOutcome PrintProcessFlowDiagram(const jetui::JetDocument& doc, const platform::PrintContext& context) {
  // The symbols are read afresh for each diagram; a file that cannot be
  // read whole prints nothing.
  const std::optional<PFDTemplatesRec> templates = ReadPFDData(platform::PgmFile("PFD.DTA"));
  if (!templates) {
    platform::PrintoutOutcome out;
    out.failure = kPFDErrorMessage;
    return out;
  }
  const PFDDesign design = PFDDesignFromResults(doc, doc.Design().NStages, context.date);
  // The diagram's own drawing: the one the results window shows stays as it is.
  const auto drawing = std::make_unique<Drawing>();
  PFDComponentsRec components;
  if (!BuildPFD(*templates, *drawing, components, design)) return {};
  // The printer is opened only once there is a diagram to print.
  return platform::RunPrintout(
      context, {kProcessFlowDiagramJob, kProcessFlowDiagramError, "process flow diagram"},
      [&](platform::PageDevice& page) { DrawPFD(*drawing, design, context.installation, page); });
}

platform::PrintoutOutcome PrintDrawings(const jetui::JetDocument& doc, const platform::PrintContext& context) {
  // Nothing is printed, and no printer opened, while the strip is empty.
  if (!HasDrawings(doc)) return {};
  // A template that cannot be read leaves its cell empty; why goes to the
  // print command with the outcome, each text once.
  platform::RecordingSink templates;
  const DrawingsHeader header = CurrentDrawingsHeader(doc, context);
  platform::PrintoutOutcome out = platform::RunPrintout(
      context, {kDrawingsJob, kDrawingsError, "drawings", true},
      [&](platform::PageDevice& device) { DrawDrawings(device, doc, header, templates); });
  std::vector<std::string> told;
  for (const platform::RecordingSink::Message& m : templates.messages) {
    if (std::find(told.begin(), told.end(), m.text) != told.end()) continue;
    told.push_back(m.text);
    out.failure = platform::JoinLines(out.failure, m.text);
  }
  return out;
}

}  // namespace drawing
