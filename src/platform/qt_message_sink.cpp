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

namespace {

// `piece` with a word joiner at every place inside it where a line of text
// may break (after a slash or a hyphen, between ideographs, ...).
QString Joined(const QString& piece) {
  QString joined;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, piece);
  qsizetype from = 0;
  for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
    joined += piece.mid(from, at - from);
    if (at < piece.size()) joined += QChar(0x2060);
    from = at;
  }
  return joined + piece.mid(from);
}

// `word` with a word joiner after each "-" that stands beside a digit (a
// tag 12-B, a phone number 010-2000), where a line would otherwise break.
QString DigitDashesJoined(const QString& word) {
  QString joined;
  for (qsizetype i = 0; i < word.size(); ++i) {
    joined += word[i];
    const bool beside_digit = (i > 0 && word[i - 1].isDigit()) || (i + 1 < word.size() && word[i + 1].isDigit());
    if (word[i] == '-' && beside_digit && i + 1 < word.size()) joined += QChar(0x2060);
  }
  return joined;
}

// Whether `word` names a file: a "." stands between two letters or digits
// in it (UDV.DTA.1.bak, case-1.JET). A line may break after such a "." that
// a digit follows, or after a hyphen, and the name would read as two.
bool NamesAFile(const QString& word) {
  for (qsizetype i = 1; i + 1 < word.size(); ++i)
    if (word[i] == '.' && word[i - 1].isLetterOrNumber() && word[i + 1].isLetterOrNumber()) return true;
  return false;
}

// `word` as the box shows it: a path, an e-mail address or a file's name
// kept whole, else no break after a "-" beside a digit.
QString KeptWord(const QString& word) {
  const bool whole = word.contains('/') || word.contains('\\') || word.contains('@') || NamesAFile(word);
  return whole ? Joined(word) : DigitDashesJoined(word);
}

}  // namespace

QString KeepPathsWhole(const QString& text) {
  // A file's path or an e-mail address would wrap wherever a line of text
  // may break: at its slashes, after a hyphen in a folder's name, between
  // ideographs; it would then read as two names. A word joiner at every
  // such place keeps it whole on its line wherever the box has room. A line
  // that is a path (the messages put most paths on a line of their own)
  // keeps its blanks too, which do not break then; in a sentence, each word
  // (between blanks or tabs) that holds a "/", a backslash or an "@", or
  // names a file, is kept whole, and a "-" beside a digit (a tag, a phone
  // number) is no place to break either, as on the printed pages.
  QStringList lines = text.split('\n');
  for (QString& line : lines) {
    if (line.startsWith('/')) {
      line.replace(' ', QChar(0x00A0));
      line = Joined(line);
      continue;
    }
    QStringList words = line.split(' ');
    for (QString& word : words) {
      QStringList parts = word.split('\t');
      for (QString& part : parts) part = KeptWord(part);
      word = parts.join('\t');
    }
    line = words.join(' ');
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
