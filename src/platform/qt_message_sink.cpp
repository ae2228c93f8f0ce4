#include "platform/qt_message_sink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

QWidget* ModalBoxParent(QWidget* wanted) {
  // A box takes the enabled state of its parent: over a hidden or disabled
  // window (one that a switch is just leaving, or one busy with long work)
  // it would be greyed out and could never be closed. Such a box opens on
  // its own, still modal to the whole program.
  QWidget* parent = wanted ? wanted->window() : QApplication::activeWindow();
  if (parent && parent->isVisible() && parent->isEnabled()) return parent;
  return nullptr;
}

QString KeepPathsWhole(const QString& text) {
  // A line that is a file's path (the messages put each path on a line of
  // its own) would wrap at its slashes and blanks and read as two names;
  // joined letters keep it whole on its line wherever the box has room.
  QStringList lines = text.split('\n');
  for (QString& line : lines) {
    if (!line.startsWith('/')) continue;
    line.replace(' ', QChar(0x00A0));
    line.replace("/", QString("/") + QChar(0x2060));
  }
  return lines.join('\n');
}

Answer QtMessageSink::Show(const std::string& text, Buttons buttons, const std::string& caption) {
  QMessageBox box(ModalBoxParent(parent_));
  box.setWindowTitle(QString::fromStdString(caption.empty() ? std::string(kAppTitle) : caption));
  // Message texts join their lines with CR LF; the box wants plain LF, and
  // a '<' in a file name must not turn the text into markup.
  QString body = QString::fromStdString(text);
  body.replace("\r\n", "\n");
  box.setTextFormat(Qt::PlainText);
  box.setText(KeepPathsWhole(body));

  QMessageBox::StandardButtons set;
  QMessageBox::StandardButton escape = QMessageBox::NoButton;
  switch (buttons) {
    case Buttons::OK:
      set = QMessageBox::Ok;
      escape = QMessageBox::Ok;
      break;
    case Buttons::OKCancel:
      set = QMessageBox::Ok | QMessageBox::Cancel;
      escape = QMessageBox::Cancel;
      break;
    case Buttons::YesNo:
      set = QMessageBox::Yes | QMessageBox::No;
      escape = QMessageBox::No;
      break;
    case Buttons::YesNoCancel:
      set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      escape = QMessageBox::Cancel;
      break;
    case Buttons::YesNoDefaultNo:
      set = QMessageBox::Yes | QMessageBox::No;
      escape = QMessageBox::No;
      box.setIcon(QMessageBox::Critical);
      break;
  }
  box.setStandardButtons(set);
  box.setDefaultButton(buttons == Buttons::YesNoDefaultNo ? QMessageBox::No
                       : buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? QMessageBox::Yes
                                                                                      : QMessageBox::Ok);
  box.setEscapeButton(escape);
  box.exec();

  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return Answer::OK;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: break;
  }
  // Closed without a button (for example by the window manager): the escape
  // answer.
  switch (escape) {
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return Answer::OK;
  }
}

void QtMessageSink::Progress(const std::string& text) {
  if (progress_) progress_(text);
  ProcessEvents();
}

void QtMessageSink::ProcessEvents() { QCoreApplication::processEvents(); }

void QtMessageSink::Beep() { QApplication::beep(); }

}  // namespace platform
