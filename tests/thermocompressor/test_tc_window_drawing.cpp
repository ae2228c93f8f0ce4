// The results window's Print and its drawing panel, driven as a user drives
// them: a design of the traced case (10 psia suction, 15 psia discharge,
// 250 psig motive steam, 100 lb/h), then Print on recording devices or PDF
// files, and the picture that opens and closes the preliminary drawing.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QPushButton>
#include <functional>

#include "../common/full_disk.h"
#include "drawing/drawing_file.h"
#include "drawing/drawing_model.h"
#include "drawing/drawing_panel.h"
#include "drawing/picture_box.h"
#include "drawing/render.h"
#include "drawing/stroke_font.h"
#include "platform/files.h"
#include "platform/page_device.h"
#include "platform/qt_page_device.h"
#include "platform/program_paths.h"
#include "tc_window_fixture.h"
#include "thermocompressor/tc_design.h"
#include "thermocompressor/tc_print.h"

namespace tc_window_test {
namespace {

namespace fs = std::filesystem;
namespace tc = thermocompressor;

const std::vector<QString> kTracedCase = {"10", "0", "15", "250", "0", "100"};

// Pages of one document, kept after the device is gone.
struct KeptPages {
  std::vector<platform::RecordingDevice::Page> pages;
};
class KeptRecording : public platform::RecordingDevice {
 public:
  explicit KeptRecording(KeptPages& out) : out_(out) {}
  ~KeptRecording() override {
    for (const Page& p : pages)
      if (!p.texts.empty() || !p.strokes.empty()) out_.pages.push_back(p);
  }

 private:
  KeptPages& out_;
};

bool PageHolds(const platform::RecordingDevice::Page& page, const std::string& text) {
  for (const std::string& line : page.Lines())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// The drawing the window's panel shows.
drawing::Drawing& Shown(const TCform* f) { return f->DrawingViewer->ShownDrawing(); }

bool DrawingHolds(const TCform* f, const std::string& text) {
  const drawing::DrawingModelRec& m = Shown(f).DrawingModel;
  for (int k = 1; k <= m.Texts.Count; ++k)
    if (platform::Trim(m.Texts(k).Text.Str()) == text) return true;
  return false;
}
int EntityCount(const TCform* f) {
  const auto& m = Shown(f).DrawingModel;
  return m.Lines.Count + m.Arcs.Count + m.Texts.Count + m.LinearDims.Count + m.Leaders.Count;
}

struct ViewBox {
  float x0, y0, x1, y1;
  float Width() const { return x1 - x0; }
  float CentreX() const { return (x0 + x1) / 2; }
  float CentreY() const { return (y0 + y1) / 2; }
};
ViewBox CurrentView(const TCform* f) {
  const auto& v = Shown(f).DrawingView;
  return {v.ViewXMin, v.ViewYMin, v.ViewXMax, v.ViewYMax};
}
bool WholeSheet(const TCform* f, const ViewBox& v) {
  const auto& m = Shown(f).DrawingModel;
  const float w = m.DrawingHeader.Scale * m.SheetSizes(m.DrawingHeader.SheetSize).Width;
  const float h = m.DrawingHeader.Scale * m.SheetSizes(m.DrawingHeader.SheetSize).Height;
  return w > 0 && v.x0 <= 0 && v.y0 <= 0 && v.x1 >= w && v.y1 >= h &&
         (v.x1 - v.x0 < 1.6f * w || v.y1 - v.y0 < 1.6f * h);
}

class TCDrawingWindowTest : public TCWindowTest {
 protected:
  void SetUp() override {
    TCWindowTest::SetUp();
    static const bool font =
        drawing::InitDrawing(platform::FindNoCase(KESTROVA_PGMFILES_DIR, "DRAWTEXT.DTA"), sink_);
    ASSERT_TRUE(font);
  }

  // The traced case designed from the input window; the results window.
  TCform* Designed() {
    TCInput* w = OpenFromMain();
    if (!w) return nullptr;
    TypeCase(w, kTracedCase);
    w->mnuDesignSystem->trigger();
    Pump();
    TCform* f = Form();
    f->resize(900, 760);
    Pump();
    return f;
  }

  // Both documents on recording devices; what the window showed when each
  // device was opened.
  platform::PrintJobOpener Recorder(KeptPages& sheet, KeptPages& request, std::vector<std::string>& seen) {
    return [this, &sheet, &request, &seen](const std::string& doc) -> std::unique_ptr<platform::PageDevice> {
      TCform* f = Form();
      seen.push_back(doc + (f->AdvertizeFrameNew->isVisible() && !f->frameEjectors->isVisible() ? " company" : " results") +
                     "|" + f->lblMessage->text().toStdString());
      if (doc == tc::kTCSheetDocName) return std::make_unique<KeptRecording>(sheet);
      return std::make_unique<KeptRecording>(request);
    };
  }

  static bool Open(TCform* f) {
    return f->FrameDrawing->isVisible() && f->DrawingViewer->ViewerOpen() && f->PictureBright() &&
           f->DrawingViewer->Target().DrawingDevice == &f->Picture1->Surface();
  }
  static bool Closed(TCform* f) {
    return !f->FrameDrawing->isVisible() && !f->DrawingViewer->ViewerOpen() && !f->PictureBright();
  }
};

TEST_F(TCDrawingWindowTest, PrintPrintsTheSheetThenTheRequestAndRestoresTheResults) {
  TCform* f = Designed();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->CurrentView(), 0);
  const std::string model = f->txtOutJet1[0]->text().toStdString();
  ASSERT_FALSE(model.empty()) << Messages();
  ASSERT_TRUE(f->PrintingEnabled());

  KeptPages sheet, request;
  std::vector<std::string> seen;
  GivePrinter(Recorder(sheet, request, seen));
  f->SetPrintDate([] { return std::string("Feb 29, 2028"); });
  // An open drawing gives way to the company panel while printing.
  QTest::mouseClick(f->Image1, Qt::LeftButton);
  ASSERT_TRUE(Open(f));
  sink_.messages.clear();
  f->mnuPrint->trigger();
  Pump();

  EXPECT_EQ(Messages(), "");
  const std::string printing = "|Patience....printing........ ";
  EXPECT_EQ(seen, (std::vector<std::string>{std::string(tc::kTCSheetDocName) + " company" + printing,
                                            std::string(tc::kTCRequestDocName) + " company" + printing}));
  ASSERT_EQ(sheet.pages.size(), 1u);
  ASSERT_EQ(request.pages.size(), 1u);
  EXPECT_TRUE(PageHolds(sheet.pages[0], "THERMO COMPRESSOR SPECIFICATION SHEET"));
  EXPECT_TRUE(PageHolds(sheet.pages[0], model));
  EXPECT_TRUE(PageHolds(sheet.pages[0], "250.0  psig"));
  EXPECT_FALSE(sheet.pages[0].strokes.empty());  // the drawing
  EXPECT_TRUE(PageHolds(request.pages[0], "100.00"));
  // Both carry the date of the window's print seam.
  EXPECT_TRUE(PageHolds(sheet.pages[0], "Feb 29, 2028"));
  EXPECT_TRUE(PageHolds(request.pages[0], "Feb 29, 2028"));
  EXPECT_TRUE(fs::exists(usrfiles_ / "OUT.QTC.TXT"));  // an unsaved case's text copy

  // The result panel again, the label empty, the drawing closed.
  EXPECT_EQ(f->CurrentView(), 0);
  EXPECT_TRUE(f->frameEjectors->isVisible());
  EXPECT_FALSE(f->AdvertizeFrameNew->isVisible());
  EXPECT_TRUE(f->lblMessage->text().isEmpty());
  EXPECT_FALSE(f->lblMessage->isVisible());
  EXPECT_TRUE(Closed(f));
  EXPECT_TRUE(f->menuBar->isEnabledTo(f));
}

// The window's own print seam, given nothing: without an installed printer
// both documents become PDF files in usrfiles, named in one message with
// the request's text copy.
TEST_F(TCDrawingWindowTest, WithoutAPrinterTheWindowWritesPdfFiles) {
  GivePrinter({});
  TCform* f = Designed();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->PrintingEnabled());
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
  sink_.messages.clear();
  f->mnuPrint->trigger();
  Pump();
  ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
  const std::string& text = sink_.messages[0].text;
  EXPECT_EQ(text.rfind("No printer is installed.", 0), 0u) << text;
  int pdfs = 0;
  for (const auto& e : fs::directory_iterator(usrfiles_)) {
    if (e.path().extension() != ".pdf") continue;
    ++pdfs;
    EXPECT_GT(fs::file_size(e.path()), 1000u);
    EXPECT_NE(text.find(e.path().string()), std::string::npos) << text;
  }
  EXPECT_EQ(pdfs, 2);
  EXPECT_NE(text.find("\r\n" + (usrfiles_ / "OUT.QTC.TXT").string()), std::string::npos) << text;
  EXPECT_EQ(f->CurrentView(), 0);
}

// Print on a full disk, the pages going to PDF files: one message names
// both documents with the error, each PDF and the request's text copy on a
// line of its own; nothing of the files is left.
TEST_F(TCDrawingWindowTest, AFullDiskIsToldOnceNamingEveryFileAndItsCause) {
  const fs::path dir = fs::path(folder_->path().toStdString()) / "pdf";
  fs::create_directories(dir);
  GivePrinter([&dir](const std::string& job) {
    return platform::OpenPdfDevice(dir / (job == tc::kTCSheetDocName ? "sheet.pdf" : "request.pdf"));
  });
  TCform* f = Designed();
  ASSERT_NE(f, nullptr);
  sink_.messages.clear();
  {
    fixture::FullDisk full;
    f->mnuPrint->trigger();
    Pump();
  }
  ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
  EXPECT_EQ(sink_.messages[0].text,
            "Error creating thermo compressor specification sheet! 61 Disk full\r\n"
            "The printout could not be saved as\r\n" + (dir / "sheet.pdf").string() + "\r\n\r\n"
            "Error printing thermo compressor input data!  61 Disk full\r\n"
            "The text copy could not be saved as\r\n" + (usrfiles_ / "OUT.QTC.TXT").string() + "\r\n"
            "Error printing thermo compressor input data!  61 Disk full\r\n"
            "The printout could not be saved as\r\n" + (dir / "request.pdf").string());
  EXPECT_TRUE(fs::is_empty(dir));
  EXPECT_FALSE(fs::exists(usrfiles_ / "OUT.QTC.TXT"));
  EXPECT_EQ(f->CurrentView(), 0);
}

TEST_F(TCDrawingWindowTest, ThePictureOpensAndClosesTheDrawingAndItsControlsActOnlyWhileShown) {
  TCform* f = Designed();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->isVisible());
  const std::string model = f->txtOutJet1[0]->text().toStdString();
  EXPECT_TRUE(Closed(f));

  // Closed: the buttons and the picture are out of sight, and the view keys
  // and Esc on the window move nothing.
  auto untouched_while_closed = [f](const char* when) {
    for (QPushButton* b : f->cmdDwgCtrl) EXPECT_FALSE(b->isVisible()) << when;
    EXPECT_FALSE(f->Picture1->isVisible()) << when;
    Shown(f).DrawingView.ViewXMin = 1;
    Shown(f).DrawingView.ViewXMax = 2;
    const ViewBox before = CurrentView(f);
    for (const Qt::Key k : {Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Right,
                            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_Escape}) {
      QTest::keyClick(f, k);
      Pump();
    }
    const ViewBox after = CurrentView(f);
    EXPECT_TRUE(after.x0 == before.x0 && after.x1 == before.x1 && after.y0 == before.y0 && after.y1 == before.y1)
        << when;
    EXPECT_TRUE(Closed(f)) << when;
  };
  untouched_while_closed("before the first opening");

  // A click: the bright picture and the whole drawing of this design.
  QTest::mouseClick(f->Image1, Qt::LeftButton);
  Pump();
  ASSERT_TRUE(Open(f));
  EXPECT_EQ(f->FrameDrawing->title(), "Preliminary Drawing");
  EXPECT_TRUE(f->frameEjectors->isVisible());
  EXPECT_TRUE(f->txtboxDrawing->text().contains("\"INSERT\""));
  EXPECT_TRUE(DrawingHolds(f, model)) << model;
  EXPECT_TRUE(WholeSheet(f, CurrentView(f)));

  struct Step {
    const char* what;
    std::function<void()> act;
    std::function<bool(const ViewBox&, const ViewBox&)> changed;
  };
  auto smaller = [](const ViewBox& a, const ViewBox& b) { return b.Width() < a.Width() * 0.99f; };
  auto larger = [](const ViewBox& a, const ViewBox& b) { return b.Width() > a.Width() * 1.01f; };
  auto up = [](const ViewBox& a, const ViewBox& b) { return b.CentreY() > a.CentreY(); };
  auto down = [](const ViewBox& a, const ViewBox& b) { return b.CentreY() < a.CentreY(); };
  auto left = [](const ViewBox& a, const ViewBox& b) { return b.CentreX() < a.CentreX(); };
  auto right = [](const ViewBox& a, const ViewBox& b) { return b.CentreX() > a.CentreX(); };
  auto whole = [f](const ViewBox&, const ViewBox& b) { return WholeSheet(f, b); };
  const QPoint centre = f->Picture1->rect().center();
  auto button = [f](int i) { return [f, i] { QTest::mouseClick(f->cmdDwgCtrl[static_cast<std::size_t>(i)], Qt::LeftButton); }; };
  auto key = [f](Qt::Key k) { return [f, k] { QTest::keyClick(f, k); }; };
  const Step steps[] = {
      {"Zoom In button", button(4), smaller},
      {"arrow up button", button(0), up},
      {"arrow left button", button(1), left},
      {"arrow down button", button(2), down},
      {"arrow right button", button(3), right},
      {"Zoom Out button", button(5), larger},
      {"Normal View button", button(6), whole},
      {"Insert", key(Qt::Key_Insert), smaller},
      {"Up", key(Qt::Key_Up), up},
      {"Left", key(Qt::Key_Left), left},
      {"Down", key(Qt::Key_Down), down},
      {"Right", key(Qt::Key_Right), right},
      {"Delete", key(Qt::Key_Delete), larger},
      {"Insert", key(Qt::Key_Insert), smaller},
      {"Page Up", key(Qt::Key_PageUp), whole},
      {"Insert", key(Qt::Key_Insert), smaller},
      {"Page Down", key(Qt::Key_PageDown), whole},
      {"Insert", key(Qt::Key_Insert), smaller},
      {"Home", key(Qt::Key_Home), whole},
      {"left mouse button", [&] { QTest::mouseClick(f->Picture1, Qt::LeftButton, {}, centre); }, smaller},
      {"right mouse button", [&] { QTest::mouseClick(f->Picture1, Qt::RightButton, {}, centre); }, larger},
      {"End key", key(Qt::Key_End), whole},
  };
  for (const Step& s : steps) {
    const ViewBox a = CurrentView(f);
    s.act();
    Pump();
    EXPECT_TRUE(s.changed(a, CurrentView(f))) << s.what;
    EXPECT_TRUE(Open(f)) << s.what;
  }

  // Esc closes and dims; a click opens again; the End button closes; a
  // second click on the picture closes too.
  QTest::keyClick(f, Qt::Key_Escape);
  EXPECT_TRUE(Closed(f));
  EXPECT_NE(f->DrawingViewer->Target().DrawingDevice, &f->Picture1->Surface());
  QTest::mouseClick(f->Image1, Qt::LeftButton);
  ASSERT_TRUE(Open(f));
  QTest::mouseClick(f->cmdDwgCtrl[7], Qt::LeftButton);
  EXPECT_TRUE(Closed(f));
  QTest::mouseClick(f->Image1, Qt::LeftButton);
  ASSERT_TRUE(Open(f));
  QTest::mouseClick(f->Image1, Qt::LeftButton);
  EXPECT_TRUE(Closed(f));
  untouched_while_closed("after closing");
  EXPECT_EQ(Messages(), "");
}

// At the size the program first gives its windows the drawing opens with a
// usable picture, and End, Esc and a second click each give back the room
// it took.
TEST_F(TCDrawingWindowTest, TheDrawingHasAUsablePictureAndClosingGivesTheRoomBack) {
  TCform* f = Designed();
  ASSERT_NE(f, nullptr);
  f->resize(648, 460);  // the main window's first placement
  Pump();
  const QRect opening = f->geometry();
  const std::pair<const char*, std::function<void()>> closers[] = {
      {"End button", [f] { QTest::mouseClick(f->cmdDwgCtrl[7], Qt::LeftButton); }},
      {"Esc", [f] { QTest::keyClick(f, Qt::Key_Escape); }},
      {"second click", [f] { QTest::mouseClick(f->Image1, Qt::LeftButton); }},
  };
  for (const auto& [how, close] : closers) {
    QTest::mouseClick(f->Image1, Qt::LeftButton);
    Pump();
    ASSERT_TRUE(Open(f)) << how;
    EXPECT_GE(f->Picture1->width(), 480) << how;
    EXPECT_GE(f->Picture1->height(), 360) << how;
    EXPECT_TRUE(f->DrawingLegends->isVisible()) << how;
    close();
    Pump();
    EXPECT_TRUE(Closed(f)) << how;
    EXPECT_FALSE(f->DrawingLegends->isVisible()) << how;
    EXPECT_EQ(f->geometry(), opening) << how;
  }
}

// The picture opens the drawing from the keyboard as a click does: Tab
// reaches it from the window's focus, and Enter, the keypad's Enter and the
// space bar open and close the drawing; a key held down clicks once; Esc
// closes as ever; a key with Ctrl, or a letter, does nothing.
TEST_F(TCDrawingWindowTest, EnterOrSpaceOnThePictureOpensAndClosesTheDrawing) {
  TCform* f = Designed();
  ASSERT_NE(f, nullptr);
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  for (int tabs = 0; tabs < 12 && Focus() != f->Image1; ++tabs) {
    if (Focus())
      Press(Qt::Key_Tab);
    else
      QTest::keyClick(f, Qt::Key_Tab);  // no control has the focus yet
  }
  ASSERT_EQ(Focus(), f->Image1);
  const std::pair<const char*, std::function<void()>> keys[] = {
      {"Enter", [this] { Press(Qt::Key_Return); }},
      {"keypad Enter", [this] { Press(Qt::Key_Enter, Qt::KeypadModifier); }},
      {"space bar", [this] { Press(Qt::Key_Space); }},
  };
  for (const auto& [how, press] : keys) {
    press();
    EXPECT_TRUE(Open(f)) << how;
    ASSERT_EQ(Focus(), f->Image1) << how;
    press();
    EXPECT_TRUE(Closed(f)) << how;
  }
  // Held down: the first press opens, its repeats leave it open.
  Press(Qt::Key_Space);
  ASSERT_TRUE(Open(f));
  for (int i = 0; i < 3; ++i) {
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(f->Image1, &repeat);
    Pump();
  }
  EXPECT_TRUE(Open(f));
  Press(Qt::Key_Escape);
  EXPECT_TRUE(Closed(f));
  Press(Qt::Key_Return, Qt::ControlModifier);
  Press(Qt::Key_D);
  EXPECT_TRUE(Closed(f));
  EXPECT_EQ(Messages(), "");
}

// Revise Data, New and a new design close the drawing: it never shows an
// earlier design's unit. Each opening prepares the drawing afresh.
TEST_F(TCDrawingWindowTest, CommandsThatLeaveTheResultCloseTheDrawing) {
  TCform* f = Designed();
  ASSERT_NE(f, nullptr);
  TCInput* w = thermocompressor::ui::TCInputWindow();
  ASSERT_NE(w, nullptr);

  QTest::mouseClick(f->Image1, Qt::LeftButton);
  ASSERT_TRUE(Open(f));
  f->mnuReviseData->trigger();
  Pump();
  EXPECT_TRUE(Closed(f));

  // A larger design: its own drawing at the next opening.
  TypeCase(w, {"10", "0", "20", "150", "0", "5000"});
  w->mnuDesignSystem->trigger();
  Pump();
  ASSERT_EQ(f->txtOutJet1[0]->text(), "8x8TC");
  QTest::mouseClick(f->Image1, Qt::LeftButton);
  ASSERT_TRUE(Open(f));
  EXPECT_TRUE(DrawingHolds(f, "8x8TC"));

  // A new design straight from the input window.
  w->mnuDesignSystem->trigger();
  Pump();
  EXPECT_TRUE(Closed(f));

  QTest::mouseClick(f->Image1, Qt::LeftButton);
  ASSERT_TRUE(Open(f));
  sink_.answers = {platform::Answer::No};  // the save question: do not save
  f->mnuNew->trigger();
  Pump();
  EXPECT_TRUE(Closed(f));
  EXPECT_FALSE(f->isVisible());
}

// A template that cannot be read: its message, no panel, the picture dim,
// nothing of the drawing another window loaded; Print leaves out the sheet
// with its message and still prints the request.
TEST_F(TCDrawingWindowTest, AMissingTemplateOpensNothingAndPrintsNoSheet) {
  TCform* f = Designed();
  ASSERT_NE(f, nullptr);
  // Another drawing in the panel's model, as an earlier opening leaves it.
  const platform::Int16 err = drawing::ReadDrawingFile(Shown(f).DrawingModel, platform::PgmFile("NBARO.CAD"), 0, sink_);
  ASSERT_EQ(err, 0);
  ASSERT_GT(EntityCount(f), 0);

  const fs::path empty = fs::path(folder_->path().toStdString()) / "bare";
  fs::create_directories(empty / "pgmfiles");
  fs::create_directories(empty / "usrfiles");
  platform::SetProgramFolders(empty, {});
  sink_.messages.clear();
  QTest::mouseClick(f->Image1, Qt::LeftButton);
  Pump();
  EXPECT_TRUE(Closed(f));
  EXPECT_FALSE(f->FrameDrawing->isVisible());
  EXPECT_EQ(EntityCount(f), 0);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text.rfind("Drawing file read failed...ERROR: ", 0), 0u) << Messages();

  KeptPages sheet, request;
  std::vector<std::string> seen;
  GivePrinter(Recorder(sheet, request, seen));
  sink_.messages.clear();
  f->mnuPrint->trigger();
  Pump();
  EXPECT_TRUE(sheet.pages.empty());
  EXPECT_EQ(request.pages.size(), 1u);
  EXPECT_NE(Messages().find("Error creating thermo compressor specification sheet! "), std::string::npos)
      << Messages();
  EXPECT_EQ(f->CurrentView(), 0);
  EXPECT_TRUE(Closed(f));
}

}  // namespace
}  // namespace tc_window_test
