#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTextBoundaryFinder>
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

// A path on a line of its own is shown whole on that line, not broken at
// its slashes, its blanks, a hyphen in a folder's name or anywhere else a
// line may break, where the screen has room for it; other lines wrap as ever.
TEST(QtMessageSink, APathLineIsShownWhole) {
  TestApp();
  QtMessageSink sink;
  const QString paths[] = {
      "/home/engineer/kestrova/usrfiles/Kestrova_Thermo_Compressor_Sheet-20261215.pdf",
      "/home/engineer/heat-exchanger/usrfiles/Kestrova Process Flow Diagram.pdf",
      "/srv/plant-3/vacuum-systems/usrfiles/case1.TXT",
      "/home/engineer/Projects (old)/usrfiles/case1.pdf",
      QString::fromUtf8("/home/engineer/\u771f\u7a7a\u8a2d\u8a08\u2013new/usrfiles/case1.pdf"),
  };
  for (const QString& path : paths) {
    SCOPED_TRACE(path.toStdString());
    const QString kept = KeepPathsWhole(path);
    // No place inside the line where it may break.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, kept);
    EXPECT_EQ(breaks.toNextBoundary(), kept.size());
    // The letters are the path's.
    QString letters = kept;
    letters.remove(QChar(0x2060)).replace(QChar(0x00A0), ' ');
    EXPECT_EQ(letters, path);

    int label_width = 0, path_width = 0;
    QString shown;
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      timer->stop();
      timer->deleteLater();
      auto* label = box->findChild<QLabel*>("qt_msgbox_label");
      if (label) {
        label_width = label->contentsRect().width();
        path_width = QFontMetrics(label->font()).horizontalAdvance(kept);
      }
      shown = box->text();
      box->button(QMessageBox::Ok)->click();
    });
    timer->start();
    sink.Show("No printer is installed.  The printouts were saved as\r\n" + path.toStdString(), Buttons::OK, "");
    ASSERT_GT(path_width, 0);
    EXPECT_GE(label_width, path_width);
    EXPECT_EQ(shown.section('\n', 1), kept);
  }
  EXPECT_EQ(KeepPathsWhole("Saved as\n/a b/c.pdf"), QString("Saved as\n/") + QChar(0x2060) + "a" + QChar(0x00A0) +
                                                        "b/" + QChar(0x2060) + "c.pdf");
}

// A path, an e-mail address or a file's name that ends a sentence, or stands
// in it, is kept whole (never broken after its "-", its "." or at its
// slashes) wherever it stands in the line, and so is a word whose "-" stands
// beside a digit; the sentence's other words break as ever.
TEST(QtMessageSink, APathOrAnAddressInASentenceIsKeptWhole) {
  const struct {
    QString line;
    QString kept;  // the word kept whole
  } rows[] = {
      {"No printer is installed.  The report was saved as /folder/my-cases/usrfiles/case-1.pdf",
       "/folder/my-cases/usrfiles/case-1.pdf"},
      {"The printout could not be saved as /srv/plant-3/case.pdf: 28 No space left on device.",
       "/srv/plant-3/case.pdf:"},
      {"Write to procurement.vacuum-systems.department@ludwigshafen-vakuum.de for updates.",
       "procurement.vacuum-systems.department@ludwigshafen-vakuum.de"},
      {"The file C:\\my-cases\\old-line.QDP could not be read.", "C:\\my-cases\\old-line.QDP"},
      // A "-" beside a digit is no place to break (as typed, one before a
      // letter would be).
      {"The vapor of tag 12-B and of tag 010-2000 are kept.", "12-B"},
      // A file's name, where a line would break after a "." before a digit
      // or after a hyphen.
      {"Before the vapors are next saved, the file will be kept whole as UDV.DTA.1.bak.", "UDV.DTA.1.bak."},
      {"The case crude-unit.2.JET was saved.", "crude-unit.2.JET"},
      // A tab parts a path from the word before it, as a blank does.
      {"Saved as\tC:\\my-cases\\x.pdf today.", "C:\\my-cases\\x.pdf"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line.toStdString());
    const QString shown = KeepPathsWhole("First line\n" + row.line);
    QString letters = shown;
    letters.remove(QChar(0x2060));
    EXPECT_EQ(letters, "First line\n" + row.line);
    const QString line = shown.section('\n', 1);
    // The word's span in the line as shown (joiners counted).
    const qsizetype word = row.line.indexOf(row.kept);
    qsizetype start = 0, end = 0;
    for (qsizetype letters_seen = 0; end < line.size(); ++end) {
      if (line[end] == QChar(0x2060)) continue;
      if (letters_seen == word) start = end;
      if (++letters_seen == word + row.kept.size()) break;
    }
    // The places where the line may break: none inside the word, and one
    // after each word before it, as before.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line);
    qsizetype breaks_before = 0;
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < line.size(); at = breaks.toNextBoundary()) {
      EXPECT_FALSE(at > start && at <= end) << "a break inside the word at " << at;
      if (at <= start) ++breaks_before;
    }
    QTextBoundaryFinder before(QTextBoundaryFinder::Line, row.line);
    qsizetype breaks_before_as_typed = 0;
    for (qsizetype at = before.toNextBoundary(); at > 0 && at <= word; at = before.toNextBoundary())
      ++breaks_before_as_typed;
    EXPECT_EQ(breaks_before, breaks_before_as_typed);
    EXPECT_GE(breaks_before, 2);
  }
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
