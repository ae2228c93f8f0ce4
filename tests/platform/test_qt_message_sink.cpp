#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "platform/qt_message_sink.h"
#include "qt_test_app.h"

namespace platform {
namespace {

struct Seen {
  QString title, text;
  QMessageBox::StandardButtons buttons;
};

// Answers the next message box by clicking `button` (or closing it when
// NoButton), recording what the box showed.
void AnswerNextBox(QMessageBox::StandardButton button, Seen* seen) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, button, seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    timer->stop();
    timer->deleteLater();
    seen->title = box->windowTitle();
    seen->text = box->text();
    seen->buttons = box->standardButtons();
    if (button == QMessageBox::NoButton) box->close();
    else box->button(button)->click();
  });
  timer->start();
}

TEST(QtMessageSink, ShowsTheButtonsAndReturnsTheAnswer) {
  TestApp();
  QtMessageSink sink;
  struct Case {
    Buttons buttons;
    QMessageBox::StandardButtons shown;
    QMessageBox::StandardButton click;
    Answer answer;
  };
  const Case cases[] = {
      {Buttons::OK, QMessageBox::Ok, QMessageBox::Ok, Answer::OK},
      {Buttons::OKCancel, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, Answer::Cancel},
      {Buttons::YesNo, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, Answer::No},
      {Buttons::YesNoCancel, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
       Answer::Yes},
      // Closed without a button: the escape answer.
      {Buttons::YesNo, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, Answer::No},
      {Buttons::OKCancel, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton, Answer::Cancel},
  };
  for (const Case& c : cases) {
    Seen seen;
    AnswerNextBox(c.click, &seen);
    EXPECT_EQ(sink.Show("Line one\r\nLine <two>", c.buttons, ""), c.answer);
    EXPECT_EQ(seen.title, "Kestrova");
    EXPECT_EQ(seen.text, "Line one\nLine <two>");
    EXPECT_EQ(seen.buttons, c.shown);
  }

  Seen seen;
  AnswerNextBox(QMessageBox::Ok, &seen);
  ScopedSink scoped(&sink);
  EXPECT_EQ(ShowMessage("Saved.", Buttons::OK, "Kestrova-User Data Input Form"), Answer::OK);
  EXPECT_EQ(seen.title, "Kestrova-User Data Input Form");
}

TEST(QtMessageSink, ProgressGoesToTheHandler) {
  TestApp();
  QtMessageSink sink;
  sink.Progress("dropped without a handler");
  std::vector<std::string> got;
  sink.SetProgressHandler([&](const std::string& t) { got.push_back(t); });
  ScopedSink scoped(&sink);
  ShowProgress("Designing Stage 1");
  ProcessEvents();
  Beep();
  EXPECT_EQ(got, std::vector<std::string>{"Designing Stage 1"});
}

}  // namespace
}  // namespace platform
