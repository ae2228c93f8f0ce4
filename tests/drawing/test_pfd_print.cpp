// Print Process Flow Diagram from the results window after Design System:
// the design's components reach the diagram, a PDF in usrfiles/ named in a
// message when no printer is installed, and a failing printer reported by
// the print command with the window back in its results view.
#include <QAction>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "../jetwin/test_frmJET0_fixture.h"
#include "design/design_model.h"
#include "drawing/pfd.h"
#include "drawing/pfd_design.h"
#include "drawing/pfd_print.h"
#include "drawing/drawing_panel.h"
#include "drawing/render.h"
#include "drawing/stroke_font.h"
#include "jetui/results_display.h"
#include "platform/page_device.h"
#include "platform/program_paths.h"

namespace jetwin::test {
namespace {

class KeptPage : public platform::RecordingDevice {
 public:
  KeptPage(std::vector<Page>* out, bool fail) : out_(out) { fail_on_end = fail; }
  ~KeptPage() override { *out_ = pages; }

 private:
  std::vector<Page>* out_;
};

class PrintProcessFlowDiagram : public ResultsWindowTest {
 protected:
  void SetUp() override {
    ResultsWindowTest::SetUp();
    drawing::InitDrawing(std::filesystem::path(KESTROVA_PGMFILES_DIR) / "DRAWTEXT.DTA", sink_);
  }
  frmJET0* Design(const std::string& file) {
    frmJetInput* input = OpenInput();
    EXPECT_NE(input, nullptr);
    if (!input) return nullptr;
    LoadCase(file);
    input->mnuDesignSystem->trigger();
    Pump();
    frmJET0* w = JetResultsWindow(Doc());
    EXPECT_EQ(w->CurrentView(), frmJET0::kResultsView) << Messages();
    // The window's printer: the device of the test, or (none) the system's.
    w->SetPrintDeviceFactory(devices_);
    return w;
  }
  void Print(frmJET0* w) {
    sink_.messages.clear();
    ASSERT_TRUE(w->mnuPrintProcessFlowDiagram->isEnabled());
    w->mnuPrintProcessFlowDiagram->trigger();
    Pump();
  }
  shell::DocumentWindow::DeviceFactory devices_;
};

TEST_F(PrintProcessFlowDiagram, TheDesignedSystemIsPrintedOnOnePage) {
  std::vector<platform::RecordingDevice::Page> pages;
  devices_ = [&] { return std::make_unique<KeptPage>(&pages, false); };
  frmJET0* w = Design("TWO_STAGE_HS.JET");
  ASSERT_NE(w, nullptr);
  Print(w);
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(pages.size(), 1u);
  EXPECT_EQ(w->CurrentView(), frmJET0::kResultsView);
  // The first component is the last stage with its own results.
  const drawing::PFDComponentsRec c =
      drawing::BuildPFDComponents(drawing::PFDDesignFromResults(Doc(), Doc().Design().NStages, "Dec 14, 2026"));
  ASSERT_GE(c.PFDCount, 2);
  EXPECT_EQ(c.PFDKind[1], 1);
  EXPECT_EQ(platform::Trim(c.PFDModel[1]), platform::Trim(Doc().StageModel(Doc().Design().NStages)));
  EXPECT_EQ(c.PFDValue[1][drawing::kPFDJetMotiveFlow], Doc().Design().StageRes(Doc().Design().NStages, 3));
  EXPECT_EQ(c.PFDValue[1][drawing::kPFDJetSuctionPressure], Doc().Design().StageRes(Doc().Design().NStages, 1));
  EXPECT_EQ(ViewerPanel(w)->Target().MonoPrint, 0);
  EXPECT_EQ(ViewerPanel(w)->Target().DrawingDevice, nullptr);
}

TEST_F(PrintProcessFlowDiagram, AFailingPrinterIsReportedAndTheResultsComeBack) {
  std::vector<platform::RecordingDevice::Page> pages;
  devices_ = [&] { return std::make_unique<KeptPage>(&pages, true); };
  frmJET0* w = Design("ONE_STAGE_LRVP.JET");
  ASSERT_NE(w, nullptr);
  Print(w);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, std::string(drawing::kProcessFlowDiagramError) + "482 Printer error");
  EXPECT_EQ(w->CurrentView(), frmJET0::kResultsView);
  EXPECT_EQ(ViewerPanel(w)->Target().MonoPrint, 0);
  EXPECT_EQ(ViewerPanel(w)->Target().DrawingDevice, nullptr);
}

// The symbols are read for each diagram: a damaged symbol file opens no
// printer and is told once by the print command; once the file is whole
// again the next print draws from it.
TEST_F(PrintProcessFlowDiagram, ADamagedSymbolFileIsToldOnceAndReadAgainNextTime) {
  int opened = 0;
  std::vector<platform::RecordingDevice::Page> pages;
  devices_ = [&] {
    ++opened;
    return std::make_unique<KeptPage>(&pages, false);
  };
  frmJET0* w = Design("TWO_STAGE_HS.JET");
  ASSERT_NE(w, nullptr);
  const std::filesystem::path program = std::filesystem::path(folder_->path().toStdString()) / "damaged";
  std::filesystem::create_directories(program / "pgmfiles");
  std::ofstream(program / "pgmfiles" / "PFD.DTA") << "\"DATA JETPFD\"\r\n1,2\r\n";
  platform::SetProgramFolders(program, {});
  Print(w);
  EXPECT_EQ(opened, 0);
  ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
  EXPECT_EQ(sink_.messages[0].text, drawing::kPFDErrorMessage);
  EXPECT_EQ(w->CurrentView(), frmJET0::kResultsView);

  platform::SetProgramFolders(folder_->path().toStdString(), {});
  Print(w);
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(pages.size(), 1u);
}

TEST_F(PrintProcessFlowDiagram, WithoutAPrinterThePdfIsNamedInAMessage) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
  frmJET0* w = Design("FOUR_STAGE_HS10.JET");
  ASSERT_NE(w, nullptr);
  Print(w);
  ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
  const std::string prefix = "No printer is installed.  The process flow diagram was saved as ";
  const std::string& text = sink_.messages[0].text;
  ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
  const std::filesystem::path pdf = text.substr(prefix.size());
  EXPECT_EQ(pdf.parent_path(), usrfiles_);
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

}  // namespace
}  // namespace jetwin::test
