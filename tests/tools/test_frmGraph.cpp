// The chart window: its Print with the program's own message boxes (the
// box that names the PDF written in place of a printer, and the box of a
// failed print, open over the chart enabled and close with Enter like any
// other), its place over the window that shows it, and its labels on the
// screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>
#include <string>

#include "../common/scratch_folder.h"
#include "../common/udv_fixture.h"
#include "chart_texts.h"
#include "platform/message_sink.h"
#include "platform/program_paths.h"
#include "platform/qt_message_sink.h"
#include "platform/qt_page_device.h"
#include "shell/MainForm.h"
#include "shell/document_window.h"
#include "shell/window_switching.h"
#include "tools/VaporPressureForm.h"
#include "tools/chart.h"
#include "tools/chart_widget.h"
#include "tools/frmGraph.h"
#include "tools/frmUDV.h"
#include "tools/udv_editor.h"

namespace tools {
namespace {

struct Seen {
  bool found = false;
  bool enabled = false;
  bool closed = false;
  QString text;
};

// Once the box is up, as a user would: reads it and presses Enter. It looks
// for the box every few milliseconds, so a slow machine only delays the
// answer; the watch ends with the returned timer. A box that does not close
// is closed by force, so that a fault fails the test instead of hanging it.
std::unique_ptr<QTimer> AnswerTheBox(Seen* seen) {
  auto watch = std::make_unique<QTimer>();
  watch->setInterval(5);
  QTimer* timer = watch.get();
  QObject::connect(timer, &QTimer::timeout, [seen, timer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    timer->stop();
    seen->found = true;
    seen->enabled = box->isEnabled();
    seen->text = box->text();
    QTest::keyClick(box, Qt::Key_Return);
    seen->closed = !box->isVisible();
    if (!seen->closed) box->done(QMessageBox::Ok);
  });
  watch->start();
  return watch;
}

TEST(ChartWindow, PrintMessagesOpenEnabledOverTheChartAndClose) {
  // The main window keeps the chart window.
  shell::MainForm main;
  platform::QtMessageSink sink;
  platform::ScopedSink scoped(&sink);
  const std::filesystem::path pdf = fixture::ScratchPath("chart.pdf");
  struct Case {
    const char* name;
    frmGraph::DeviceFactory device;
    QString message;
  };
  const Case cases[] = {
      // No printer: the chart goes to a PDF file, which the box names.
      {"saved as a PDF", [pdf] { return platform::OpenPdfDevice(pdf); },
       QString::fromStdString("No printer is installed.  The chart was saved as " + pdf.string())},
      {"failed", [] {
         auto device = std::make_unique<platform::RecordingDevice>();
         device->fail_on_end = true;
         return std::unique_ptr<platform::PageDevice>(std::move(device));
       },
       QString(kChartPrintError) + "482 Printer error"},
  };
  ChartRecord chart;
  for (int row = 1; row <= 5; ++row) fillgraph(chart, static_cast<Int16>(row), 10.0 * row, row * row);
  GraphSetup(chart, "Vapor 34", "", "Temperature (deg F)", "Vapor Pressure (mmHgA)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frmGraph* graph = GraphWindow();
    graph->ShowChart(chart);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), graph);
    graph->SetPrintDeviceFactory(c.device);
    Seen seen;
    const auto answer = AnswerTheBox(&seen);
    graph->cmdPrint->click();
    EXPECT_TRUE(seen.found);
    // The message as the box shows it: the file's path kept whole.
    EXPECT_EQ(seen.text, platform::KeepPathsWhole(c.message));
    EXPECT_TRUE(seen.enabled);
    EXPECT_TRUE(seen.closed);
    // The box was no other window: the chart stays, ready for Exit.
    EXPECT_TRUE(graph->isVisible());
    EXPECT_TRUE(graph->isEnabled());
  }
  DiscardGraphWindow();
}

void Settle() {
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
}

// Shown by either of its callers, the chart window takes the caller's place:
// its position and size, where the caller is larger than the shared
// placement (its own least size), so that the chart covers it whole, or its
// maximised state. The chart hands nothing on: the main window gets the
// shared placement back.
TEST(ChartWindow, TakesThePlaceOfTheWindowThatShowsIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  platform::SetProgramFolders(std::filesystem::path(dir.path().toStdString()), {});
  fixture::ClearUDV();
  ASSERT_TRUE(StoreUDV(-1, UDVVapor{20, 44.5f, 50, 222, 78, 760, 46.07f, 1, "SOLVENT A"}));
  platform::RecordingSink sink;
  platform::ScopedSink scoped(&sink);
  shell::FormPosition = {};
  {
    shell::MainForm main;
    main.SetButtonTarget(shell::MainForm::kVaporPressureButton, VaporPressureButton());
    main.SetButtonTarget(shell::MainForm::kUDVButton, UDVButton());
    main.show();
    // The main window at its least size, which both callers exceed.
    shell::SetFrameRect(&main, QRect(40, 30, 100, 100));
    Settle();
    shell::SaveFormPosition(&main);
    const QRect shared = shell::FrameRect(&main);
    const struct {
      const char* what;
      int button;
      bool maximised;
    } callers[] = {{"vapor pressures", shell::MainForm::kVaporPressureButton, false},
                   {"user-defined vapors", shell::MainForm::kUDVButton, false},
                   {"vapor pressures, maximised", shell::MainForm::kVaporPressureButton, true}};
    for (const auto& c : callers) {
      SCOPED_TRACE(c.what);
      main.cmdMain[c.button]->click();
      Settle();
      QWidget* caller = main.ButtonWindow(c.button);
      ASSERT_NE(caller, nullptr);
      if (c.maximised) {
        caller->showMaximized();
        Settle();
      } else {
        EXPECT_GT(caller->width(), shared.width());
      }
      if (auto* vp = qobject_cast<VaporPressureForm*>(caller)) {
        vp->cmdCalculate->click();
        vp->cmdGraph->click();
      } else {
        qobject_cast<frmUDV*>(caller)->mnuGraph->trigger();
      }
      Settle();
      frmGraph* graph = GraphWindow();
      ASSERT_TRUE(graph->isVisible());
      EXPECT_EQ(graph->isMaximized(), c.maximised);
      if (!c.maximised) {
        EXPECT_EQ(shell::FrameRect(graph), shell::FrameRect(caller));
      }
      graph->cmdExit->click();
      Settle();
      if (c.maximised) break;
      shell::ReturnToMainWindow(caller);
      Settle();
      EXPECT_EQ(shell::FrameRect(&main), shared);
    }
    DiscardGraphWindow();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  platform::SetProgramFolders({}, {});
  fixture::ClearUDV();
}

// On the screen as on paper, for every step of the ladder at the widest
// labels the table gives, the x labels keep a blank between them and no
// text meets another, from a small chart window to a large one.
TEST(ChartWindow, LabelsOnTheScreenNeverMeet) {
  const std::vector<ChartRecord> charts = chart_texts::WidestLabelCharts();
  for (const QSize size : {QSize(400, 250), QSize(620, 380), QSize(880, 390), QSize(1260, 900)}) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    PainterChartCanvas screen(painter);
    chart_texts::KeepingCanvas canvas(screen);
    const double blank = screen.TextWidth(" ", 9, false);
    for (const ChartRecord& chart : charts) {
      SCOPED_TRACE(testing::Message() << chart.x_axis.min << " to " << chart.x_axis.max << " by "
                                      << chart.x_axis.step << " on " << size.width() << " x " << size.height());
      canvas.texts.clear();
      DrawChart(chart, canvas, 0, 0, size.width(), size.height());
      chart_texts::ExpectApart(canvas.texts, blank);
      EXPECT_GE(chart_texts::XLabels(canvas.texts).size(), 2u);
    }
  }
}

// The printed chart is the screen's picture: the same texts in the same
// proportional font, each as wide against the chart and in the same place
// as on the screen (a fixed-pitch font on paper made "Vapor Pressure
// (mmHgA)" a fifth wider). The screen is drawn at 288 dpi, where a pixel is
// 5 twips and the font's widths are not rounded to whole pixels.
TEST(ChartWindow, ThePrintedChartMatchesTheScreen) {
  ChartRecord chart;
  const float rows[][2] = {{50, 1.2f}, {100, 6.5f}, {150, 26.0f}};
  for (Int16 r = 1; r <= 3; ++r) fillgraph(chart, r, rows[r - 1][0], rows[r - 1][1]);
  GraphSetup(chart, " ID# 1: WATER (H2O) (MW: 18.01528)", "T-min= 32\u00B0F    T-max= 705.2\u00B0F",
             "Temperature \u00B0F", "Vapor Pressure (mmHgA)");
  constexpr double kTwipsPerPixel = 5;
  const QSize size(2640, 1650);
  QImage image(size, QImage::Format_RGB32);
  image.setDotsPerMeterX(static_cast<int>(std::lround(1440 / kTwipsPerPixel / 0.0254)));
  image.setDotsPerMeterY(image.dotsPerMeterX());
  ASSERT_EQ(image.logicalDpiX(), 288);
  QPainter painter(&image);
  PainterChartCanvas screen_canvas(painter);
  chart_texts::KeepingCanvas screen(screen_canvas);
  DrawChart(chart, screen, 0, 0, size.width(), size.height());

  platform::RecordingDevice device;
  PageChartCanvas page_canvas(device);
  chart_texts::KeepingCanvas page(page_canvas);
  DrawChart(chart, page, 0, 0, size.width() * kTwipsPerPixel, size.height() * kTwipsPerPixel);
  for (const auto& t : device.pages[0].texts) EXPECT_EQ(t.font.name, kChartFontFamily) << t.text;

  ASSERT_EQ(page.texts.size(), screen.texts.size());
  const double w = size.width() * kTwipsPerPixel, h = size.height() * kTwipsPerPixel;
  for (std::size_t i = 0; i < page.texts.size(); ++i) {
    const auto& p = page.texts[i];
    const auto& s = screen.texts[i];
    SCOPED_TRACE(p.text);
    ASSERT_EQ(p.text, s.text);
    EXPECT_NEAR(p.x1 - p.x0, (s.x1 - s.x0) * kTwipsPerPixel, 0.02 * (s.x1 - s.x0) * kTwipsPerPixel);
    EXPECT_NEAR(p.x0, s.x0 * kTwipsPerPixel, 0.005 * w);
    EXPECT_NEAR(p.y0, s.y0 * kTwipsPerPixel, 0.02 * h);
  }
}

}  // namespace
}  // namespace tools
