// Renders a drawing template to a PNG (the screen's image device, black
// background) and to a PDF page (the printer's path: black, entity by
// entity in the print order), for a look. Not a test.
//
//   render_drawing FILE.CAD out.png [out.pdf]
//   render_drawing --glyphs out.png [out.pdf]   a sheet of every non-empty glyph
#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "drawing/dimensions.h"
#include "drawing/drawing_file.h"
#include "drawing/image_device.h"
#include "drawing/redraw.h"
#include "drawing/stroke_font.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/qt_page_device.h"

using namespace drawing;

namespace {

// The drawing shown and printed.
Drawing shown;

// The whole sheet with a 2 % margin, fitted to a device of aspect w / h.
void WholeSheet(double w, double h, double& left, double& top, double& width, double& height) {
  // Sizes the view from the model's sheet times its scale, 4 % larger for a 2 % margin on each
  // side, then widens one side to the device's aspect. For example, a 10 by 7.5 sheet at scale 1
  // gives 10.4 by 7.8; on the 1500 by 1125 image 7.8 * 1500 / 1125 = 10.4, so neither side grows.
  const DrawingModelRec& m = shown.DrawingModel;
  const double sw = m.DrawingHeader.Scale * m.SheetSizes(m.DrawingHeader.SheetSize).Width;
  const double sh = m.DrawingHeader.Scale * m.SheetSizes(m.DrawingHeader.SheetSize).Height;
  width = sw * 1.04;
  height = sh * 1.04;
  if (height * w / h < width) height = width * h / w;
  else width = height * w / h;
  // Centres the view on the sheet's middle; top is the upper edge, and the view runs down from it
  // by height.
  left = sw / 2 - width / 2;
  top = sh / 2 + height / 2;
  // The result goes into the shown drawing's view as well as the out parameters, so each call
  // replaces the previous view.
  shown.DrawingView = {static_cast<float>(left), static_cast<float>(top - height), static_cast<float>(left + width),
                 static_cast<float>(top), static_cast<float>(width), static_cast<float>(height)};
}

void GlyphSheet() {
  ClearDrawing(shown.DrawingModel);
  shown.DrawingModel.DrawingHeader.SheetSize = 6;
  shown.DrawingModel.DrawingHeader.Scale = 1.0f;
  shown.DrawingModel.LayerTable.Clear();
  int n = 0;
  for (int g = 1; g <= kGlyphs; ++g) {
    if (StrokeFont.StrokeCount(g) == 0) continue;
    const double x = 0.5 + (n % 14) * 0.65;
    const double y = 6.9 - (n / 14) * 0.85;
    // The glyph index is taken as one code-page 1252 byte and converted to UTF-8 for the text
    // entity.
    const std::string ch(1, static_cast<char>(g));
    AddText(shown.DrawingModel, {0, 0, x, y, 0.3, 0, 0, platform::Cp1252ToUtf8(ch), 1, 1, 0, 500, 0});
    AddText(shown.DrawingModel, {0, 0, x, y - 0.12, 0.06, 0, 0, std::to_string(g), 2, 1, 0, 500, 0});
    ++n;
  }
  AddText(shown.DrawingModel, {0, 0, 0.5, 0.45, 0.15, 0, 0, "THE QUICK BROWN FOX JUMPS OVER 12 LAZY DOGS 45\u00b0 \u00b10.5 \u00d82\"", 8, 1, 0, 500, 0});
  AddText(shown.DrawingModel, {0, 0, 0.5, 0.15, 0.15, 0, 15, "the quick brown fox jumps over 3' 4-1/2\" @ 100% {slanted}", 2, 1, 0, 500, 0});
}

}  // namespace

int main(int argc, char** argv) {
  // Qt runs offscreen, so rendering needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: render_drawing FILE.CAD|--glyphs out.png [out.pdf]\n");
    return 2;
  }
  platform::RecordingSink sink;
  // The stroke font must be loaded before any text is drawn, and before GlyphSheet asks it for
  // stroke counts.
  if (!InitDrawing(std::filesystem::path(KESTROVA_PGMFILES_DIR) / "DRAWTEXT.DTA", sink)) return 1;
  const std::string input = argv[1];
  if (input == "--glyphs") {
    GlyphSheet();
  } else {
    // Any nonzero load status ends the run with exit code 1.
    const Int16 err = ReadDrawingFile(shown.DrawingModel, input, 0, sink);
    if (err) return 1;
  }

  ImageDrawingDevice image(1500, 1125);
  double left, top, width, height;
  WholeSheet(image.Width(), image.Height(), left, top, width, height);
  // The negative scale height and the scale top at the view's upper edge map device rows downward
  // from that edge.
  image.SetScaleHeight(-height);
  image.SetScaleWidth(width);
  image.SetScaleTop(top);
  image.SetScaleLeft(left);
  const RenderTarget target{&image, 0};
  Redraw redraw;
  RenderDrawing(shown, target, redraw);
  // Qt picks the image format from the file's suffix.
  if (!image.Image().save(QString::fromLocal8Bit(argv[2]))) return 1;

  if (argc > 3) {
    auto page = platform::OpenPdfDevice(argv[3]);
    if (!page || !page->Ok()) return 1;
    page->SetOrientation(2);
    {
      // Inside the print scope the view is fitted again, to the page size in twips, which replaces
      // the image's view. Entities are then drawn kind by kind in a fixed order.
      DrawingPrintScope scope(*page);
      WholeSheet(page->PageWidthTwips(), page->PageHeightTwips(), left, top, width, height);
      scope.Device().SetScaleHeight(-height);
      scope.Device().SetScaleWidth(width);
      scope.Device().SetScaleTop(top);
      scope.Device().SetScaleLeft(left);
      const DrawingModelRec& m = shown.DrawingModel;
      for (int k = 1; k <= m.Lines.Count; ++k) DrawLine(shown, scope.Target(), k, 0, 0);
      for (int k = 1; k <= m.Arcs.Count; ++k) DrawArc(shown, scope.Target(), k, 0, 0);
      for (int k = 1; k <= m.Texts.Count; ++k) DrawText(shown, scope.Target(), k, 0, 0);
      for (int k = 1; k <= m.Leaders.Count; ++k) DrawLeader(shown, scope.Target(), k, 2.0f, 0);
      for (int k = 1; k <= m.LinearDims.Count; ++k) DrawLinearDim(shown, scope.Target(), k, 2.0f, 0);
      for (int k = 1; k <= m.AngularDims.Count; ++k) DrawAngularDim(shown, scope.Target(), k, 2, 0);
      // The document is ended while the scope is still open.
      if (!page->EndDoc()) return 1;
    }
  }
  return 0;
}
