// Prints sample process flow diagrams (one, four and seven components, seven
// with utilities figures too long for their lines, a liquid ring pump last,
// metric) and the tail leg sketch into PDF files for a look; not a test:
// render_pfd <output folder>.
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "calculators/tail_leg.h"
#include "calculators/tail_leg_print.h"
#include "drawing/drawing_model.h"
#include "drawing/pfd.h"
#include "drawing/render.h"
#include "drawing/stroke_font.h"
#include "platform/message_sink.h"
#include "platform/qt_page_device.h"

using namespace drawing;

namespace {

// Fills all four stage slots and all three condenser slots whatever the stage count. Stage s gets
// motive flow 180 * s and its suction from the table, and it discharges at the previous stage's
// suction (stage 1 at 790), so stage 2 discharges at 120.
PFDDesign Sample(int stages, bool condensers, bool pump) {
  PFDDesign d;
  d.NStages = stages;
  d.LRVPLastStage = pump ? 1 : 0;
  d.MotivePressure = 150;
  d.MotiveTemp = 0;
  d.CoolingWaterTemp = 85;
  const float suction[5] = {0, 120, 30, 6, 1.5f};
  for (int s = 1; s <= 4; ++s) {
    auto& st = d.Stages[static_cast<std::size_t>(s)];
    // With the pump flag, stage 1 takes the pump's model. Otherwise the model is s + 1 followed by
    // a letter counting down: stage 1 is "2D", stage 4 is "5A".
    st.Model = pump && s == 1 ? "LR-2100" : std::to_string(s + 1) + std::string(1, static_cast<char>('A' + 4 - s));
    st.MotiveFlow = 180.0f * s;
    st.SuctionPressure = suction[s];
    st.SuctionTemp = 70.0f + 5 * s;
    st.DischargePressure = s == 1 ? 790 : suction[s - 1];
    st.DischargeTemp = 250.0f + 10 * s;
  }
  for (int c = 1; c <= 3; ++c) {
    auto& cn = d.Condensers[static_cast<std::size_t>(c)];
    cn.Present = condensers;
    cn.Model = c == 3 ? "12-48 AEL" : (c == 2 ? "16-72 BEM" : "10-60 AEL");
    // Water flow 420 / c gives 420, 210 and 140 for the three condensers.
    cn.WaterFlow = 420.0f / c;
    cn.WaterIn = 85;
    cn.WaterOut = 97.5f;
    cn.PressureDrop = 4.2f;
    cn.InletPressure = 6;
    cn.InletTemp = 110;
    cn.OutletPressure = 110;
    cn.OutletTemp = 105;
  }
  d.PumpSuctionTemp = 105;
  d.PumpDischargeTemp = 98;
  d.PumpSealWaterFlow = 12;
  d.TotalMotiveSteam = 1825;
  d.TotalCoolingWater = 640;
  d.FileTitle = "SAMPLE.JET";
  d.PrintDate = "Dec 14, 2026";
  return d;
}

// Returns false without ending the document when the page cannot be opened or the diagram cannot
// be built. Otherwise it returns the result of ending the PDF.
bool PrintTo(const std::filesystem::path& pdf, const PFDTemplatesRec& templates, const PFDDesign& d) {
  auto page = platform::OpenPdfDevice(pdf);
  if (!page || !page->Ok()) return false;
  const auto drawing = std::make_unique<Drawing>();
  PFDComponentsRec components;
  if (!BuildPFD(templates, *drawing, components, d)) return false;
  DrawPFD(*drawing, d, platform::InstallationTexts{}, *page);
  return page->EndDoc();
}

}  // namespace

int main(int argc, char** argv) {
  // Qt runs offscreen, so the PDFs print without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: render_pfd OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  const std::filesystem::path pgm = KESTROVA_PGMFILES_DIR;
  platform::RecordingSink sink;
  // The stroke font is loaded before any diagram is built or drawn; a missing font or PFD template
  // file ends the run with exit code 1.
  if (!InitDrawing(pgm / "DRAWTEXT.DTA", sink)) return 1;
  const std::optional<PFDTemplatesRec> templates = ReadPFDData(pgm / "PFD.DTA");
  if (!templates) return 1;

  PFDDesign one = Sample(1, false, false);
  // Four components: two stages with condensers 1 and 2, the third turned off.
  PFDDesign four = Sample(2, true, false);
  four.Condensers[3].Present = false;
  PFDDesign seven = Sample(4, true, false);
  seven.FileTitle = "SEVEN_COMPONENTS_WITH_A_FILE_NAME_THAT_FILLS_ITS_ROOM_up_to_the_date.JET";  // runs under the row
  PFDDesign seven_long = Sample(4, true, false);
  seven_long.TotalMotiveSteam = 3954954;
  seven_long.TotalCoolingWater = 990000;
  // The pump case keeps only condenser 2 present.
  PFDDesign pump = Sample(2, true, true);
  pump.Condensers[3].Present = false;
  pump.Condensers[1].Present = false;
  // Copies the four-component design, so the metric case differs from it only in units and motive
  // temperature.
  PFDDesign metric = four;
  metric.Metric = 1;
  metric.MotiveTemp = 400;
  const std::pair<const char*, PFDDesign> cases[] = {
      {"pfd_one.pdf", one}, {"pfd_four.pdf", four}, {"pfd_seven.pdf", seven}, {"pfd_seven_long.pdf", seven_long},
      {"pfd_pump_last.pdf", pump}, {"pfd_four_metric.pdf", metric}};
  // Stops at the first case that fails to print, with exit code 1.
  for (const auto& [name, d] : cases)
    if (!PrintTo(out / name, *templates, d)) return 1;

  platform::PrintContext context;
  // The open callback ignores the name it is given and always opens the sketch's fixed PDF in the
  // output folder.
  context.open = [&out](const std::string&) { return platform::OpenPdfDevice(out / "tail_leg_sketch.pdf"); };
  const auto texts =
      calculators::TailLegSketchTexts("760", "50", "1", "31.7 feet", "9.7 meters", "Dec 14, 2026");
  if (!calculators::PrintTailLegSketch(pgm / "ZUVA.CAD", texts, context).printed) return 1;
  return 0;
}
