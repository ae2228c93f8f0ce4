// Renders the expression evaluator window with a coloured result log to a
// PNG file and prints its printout to a PDF, for a look:
// render_gofigure <output folder>. Not a test.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <filesystem>
#include <iostream>

#include "calculators/GoFigure.h"
#include "calculators/gofigure_print.h"
#include "platform/message_sink.h"
#include "platform/qt_page_device.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: render_gofigure <output folder>\n";
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::RecordingSink sink;
  platform::SetMessageSink(&sink);
  const fs::path out = argv[1];
  fs::create_directories(out);

  calculators::GoFigure w;
  w.show();
  auto type = [&w](const char* text) {
    w.cmboExprText->setFocus();
    w.cmboExprText->lineEdit()->clear();
    QTest::keyClicks(w.cmboExprText->lineEdit(), text);
  };
  w.NameText[0]->setText("x");
  w.ValueText[0]->setText("3");
  w.NameText[1]->setText("r");
  w.ValueText[1]->setText("2*pi");
  type("6.5^.5=");
  type("2*sin(30)=");
  type("x^2+1=");
  type("1.5E-3*2=");
  type("r/4");
  QApplication::processEvents();
  w.grab().save(QString::fromStdString((out / "gofigure_window.png").string()));

  // A long log for a second page, and a line wider than the page.
  calculators::GoFigureRecord rec = w.Record();
  for (int i = 1; i <= 60; ++i) rec.Log += "\n" + std::to_string(i) + " * 2 = " + std::to_string(2 * i) + "\n";
  rec.History.push_back(std::string(60, '1') + "+" + std::string(60, '2'));
  platform::PrintContext context;
  context.date = "Dec 14, 2026";
  context.open = [&out](const std::string&) { return platform::OpenPdfDevice(out / "gofigure_printout.pdf"); };
  const bool ok = calculators::PrintGoFigure(rec, "CALC.GFR", context).printed;
  std::cout << "window: " << (out / "gofigure_window.png").string()
            << "\nprintout: " << (out / "gofigure_printout.pdf").string() << (ok ? "" : " (failed)") << "\n";
  platform::SetMessageSink(nullptr);
  return ok ? 0 : 1;
}
