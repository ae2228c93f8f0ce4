#include "calculators/tail_leg_print.h"

#include <memory>

#include "drawing/drawing_file.h"
#include "drawing/drawing_model.h"
#include "drawing/print_drawing.h"
#include "drawing/render.h"
#include "platform/page_device.h"

namespace calculators {

SketchPrint PrintTailLegSketch(const std::filesystem::path& templ, const std::array<SketchText, 6>& texts,
                               const std::function<platform::PageDevice*()>& open_page) {
  using namespace drawing;
  // Whatever drawing a window shows stays its drawing after the printout.
  auto saved = std::make_unique<DrawingModelRec>(DrawingModel);
  struct Restore {
    std::unique_ptr<DrawingModelRec>& m;
    ~Restore() {
      DrawingModel = *m;
      ModelChanged();
    }
  } restore{saved};

  Int16 err = 0;
  ReadDrawingFile(templ, 0, err);
  if (err != 0) return SketchPrint::kNoTemplate;
  for (const SketchText& t : texts) ReplaceDrawingText(t.tag, t.text);

  platform::PageDevice* page = open_page ? open_page() : nullptr;
  if (!page || !page->Ok()) return SketchPrint::kNoPrinter;
  DrawingPrintScope scope(*page);
  page->SetOrientation(2);
  page->SetDrawWidth(3);
  const double aspect = page->PageWidthTwips() / page->PageHeightTwips();
  const DrawingModelRec& m = DrawingModel;
  const int sheet = m.DrawingHeader.SheetSize;
  const double W = m.DrawingHeader.Scale * m.SheetSizes(sheet).Width;
  const double H = m.DrawingHeader.Scale * m.SheetSizes(sheet).Height;
  // The sheet fills the page in its relatively longer direction, centred,
  // with no margin.
  ApplyPrintWindow(scope.Device(), FitWindowToAspect({0, 0, W, H}, aspect));
  RenderModelForPrint({.pen1_as_2 = false, .skip_pen8 = true});
  return page->EndDoc() ? SketchPrint::kPrinted : SketchPrint::kFailed;
}

}  // namespace calculators
