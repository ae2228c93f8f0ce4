#include "calculators/tail_leg_print.h"

#include <memory>

#include "drawing/drawing_file.h"
#include "drawing/drawing_model.h"
#include "drawing/print_drawing.h"
#include "drawing/render.h"
#include "platform/message_sink.h"
#include "platform/page_device.h"

namespace calculators {

platform::PrintoutOutcome PrintTailLegSketch(drawing::Drawing& sketch, const std::filesystem::path& templ,
                                             const std::array<SketchText, 6>& texts,
                                             const platform::PrintContext& context) {
  using namespace drawing;
  Drawing* const drawing = &sketch;
  DrawingModelRec& m = drawing->DrawingModel;
  // A template that cannot be read: the drawing engine's words are the
  // outcome's.
  platform::RecordingSink read;
  if (ReadDrawingFile(m, templ, 0, read) != 0) {
    platform::PrintoutOutcome out;
    for (const platform::RecordingSink::Message& message : read.messages)
      out.failure = platform::JoinLines(out.failure, message.text);
    return out;
  }
  for (const SketchText& t : texts) ReplaceDrawingText(m, t.tag, t.text);

  const auto draw = [&](platform::PageDevice& device) {
    DrawingPrintScope scope(device);
    device.SetOrientation(2);
    device.SetDrawWidth(3);
    const double aspect = device.PageWidthTwips() / device.PageHeightTwips();
    const int sheet = m.DrawingHeader.SheetSize;
    const double W = m.DrawingHeader.Scale * m.SheetSizes(sheet).Width;
    const double H = m.DrawingHeader.Scale * m.SheetSizes(sheet).Height;
    // The sheet fills the page in its relatively longer direction, centred,
    // with no margin.
    ApplyPrintWindow(*drawing, scope.Device(), FitWindowToAspect({0, 0, W, H}, aspect));
    RenderModelForPrint(*drawing, scope.Target(), {.pen1_as_2 = false, .skip_pen8 = true});
  };
  return platform::RunPrintout(context, {kSketchPrintTitle, kSketchPrintError, "tail leg sketch"}, draw);
}

platform::PrintoutOutcome PrintTailLegSketch(const std::filesystem::path& templ, const std::array<SketchText, 6>& texts,
                                             const platform::PrintContext& context) {
  // The sketch's own drawing: whatever drawing a window shows stays as it is.
  const auto sketch = std::make_unique<drawing::Drawing>();
  return PrintTailLegSketch(*sketch, templ, texts, context);
}

}  // namespace calculators
