#include "platform/qt_message_sink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBoundaryFinder>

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
  // its own) would wrap wherever a line of text may break: at its slashes
  // and blanks, after a hyphen in a folder's name, between ideographs; it
  // would then read as two names. Blanks that do not break and a word joiner
  // at every other place a break is allowed keep it whole on its line
  // wherever the box has room.
  QStringList lines = text.split('\n');
  for (QString& line : lines) {
    if (!line.startsWith('/')) continue;
    line.replace(' ', QChar(0x00A0));
    QString joined;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line);
    qsizetype from = 0;
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
      joined += line.mid(from, at - from);
      if (at < line.size()) joined += QChar(0x2060);
      from = at;
    }
    line = joined + line.mid(from);
  }
  return lines.join('\n');
}

Answer QtMessageSink::Show(const std::string& text, Buttons buttons, const std::string& caption) {
  return ShowOver(parent_, text, buttons, caption);
}

Answer QtMessageSink::ShowOver(QWidget* over, const std::string& text, Buttons buttons, const std::string& caption) {
  QMessageBox box(ModalBoxParent(over));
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
