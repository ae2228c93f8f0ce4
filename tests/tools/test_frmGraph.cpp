// The chart window's Print with the program's own message boxes: the box
// that names the PDF written in place of a printer, and the box of a failed
// print, open over the chart enabled and close with Enter like any other.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "../common/scratch_folder.h"
#include "platform/message_sink.h"
#include "platform/qt_message_sink.h"
#include "platform/qt_page_device.h"
#include "shell/MainForm.h"
#include "tools/chart.h"
#include "tools/frmGraph.h"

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
       kChartPrintError},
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
    EXPECT_EQ(seen.text, c.message);
    EXPECT_TRUE(seen.enabled);
    EXPECT_TRUE(seen.closed);
    // The box was no other window: the chart stays, ready for Exit.
    EXPECT_TRUE(graph->isVisible());
    EXPECT_TRUE(graph->isEnabled());
  }
  DiscardGraphWindow();
}

}  // namespace
}  // namespace tools
