// The expression evaluator window on the offscreen platform, driven as a
// user drives it: typing, Enter and Escape, the buttons, the File menu with
// an injected file dialog, the printout on the recording device.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculators/GoFigure.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/page_device.h"
#include "shell/MainForm.h"
#include "shell/HelpWindow.h"
#include "platform/program_paths.h"
#include "shell/settings.h"
#include "shell/window_switching.h"
#include "../common/kept_device.h"

namespace calculators {
namespace {

namespace fs = std::filesystem;
using test_support::KeptDevice;
using platform::Answer;

// Runs three rounds of event processing, since events posted while one round is handled (such as
// activation after show) are only delivered in a later round.
void Pump() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Each test gets a fresh window, a scratch folder named after the test, a recording message sink,
// and a file dialog answered from a queue the test fills.
class GoFigureWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the running test and emptied first, so files left by an earlier
    // run or another test cannot leak into this one.
    dir_ = fs::temp_directory_path() / ("kestrova_gofigure_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The program's folder is the scratch folder: usrfiles/ is made there.
    platform::SetProgramFolders(dir_, {});
    w_ = std::make_unique<GoFigure>();
    // The injected dialog records every request and hands out the oldest queued answer; with the
    // queue empty it returns nullopt, which the window handles as a cancelled dialog.
    w_->SetFileDialog([this](const GoFigureDialogRequest& r) {
      requests_.push_back(r);
      std::optional<fs::path> answer;
      if (!answers_.empty()) {
        answer = answers_.front();
        // Erasing the front keeps the answers first in, first out, in the order the test queued
        // them.
        answers_.erase(answers_.begin());
      }
      return answer;
    });
    // The window is shown, activated and pumped so that focus and key handling behave as for a
    // user before the first keystroke.
    w_->show();
    w_->activateWindow();
    Pump();
  }
  void TearDown() override {
    // The window is destroyed first, then the program folders are cleared so the next test starts
    // without them, and only then is the scratch folder removed.
    w_.reset();
    platform::SetProgramFolders({}, {});
    fs::remove_all(dir_);
  }

  // Types over the whole text of a box that got the focus.
  void Type(QWidget* box, const QString& text) {
    // Focus is set before typing so the key events take the same path as a user's; the box is not
    // cleared, so the text is added to what it holds.
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(box, text);
  }
  void TypeExpression(const QString& text) {
    w_->cmboExprText->setFocus(Qt::OtherFocusReason);
    // The line edit is cleared so each call evaluates only the new text; a typed "=" evaluates at
    // once, as TypedEqualsSignOrEnterEvaluates shows.
    w_->cmboExprText->lineEdit()->clear();
    QTest::keyClicks(w_->cmboExprText->lineEdit(), text);
  }
  void PressOnFocus(int key) {
    // The key goes to whichever widget holds focus, as a real key press would; the ASSERT only
    // returns from this helper, not from the test.
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    QTest::keyClick(f, static_cast<Qt::Key>(key));
  }
  QString Log() const { return w_->ETEXT->toPlainText(); }
  std::vector<std::string> History() const { return w_->History(); }
  // Queues the dialog's next answer; nullopt makes that dialog behave as cancelled.
  void Answer(std::optional<fs::path> p) { answers_.push_back(std::move(p)); }

  // Whether the character at `pos` of the log is bold and of the colour.
  bool Styled(int pos, int palette) const {
    QTextCursor c(w_->ETEXT->document());
    // A cursor's charFormat describes the character before its position, so pos + 1 reads the
    // character at pos.
    c.setPosition(pos + 1);
    const QTextCharFormat f = c.charFormat();
    // A character counts as styled only when both the bold weight and the palette colour match.
    return f.fontWeight() == QFont::Bold && f.foreground().color() == shell::PaletteColour(palette);
  }

  fs::path dir_;
  // sink_ collects messages and beeps and supplies the answers to questions; it is declared before
  // scoped_, so it exists before it is installed and outlives the installation.
  platform::RecordingSink sink_;
  platform::ScopedSink scoped_{&sink_};
  std::unique_ptr<GoFigure> w_;
  std::vector<GoFigureDialogRequest> requests_;
  std::vector<std::optional<fs::path>> answers_;
};

// The load state: the first angle option checked, row 5 preset, nothing to save and no file.
TEST_F(GoFigureWindow, LoadState) {
  EXPECT_EQ(w_->windowTitle(), "\"Ro Vazoru\"  Expression Evaluator");
  EXPECT_TRUE(w_->OptionDegrees[0]->isChecked());
  EXPECT_EQ(w_->NameText[5]->text(), "PI");
  EXPECT_EQ(w_->ValueText[5]->text(), "3.1415926");
  EXPECT_EQ(w_->Changed, 0);
  EXPECT_TRUE(w_->FilePath.empty());
}

// A typed "=" is not kept in the text; the echo spaces the operators, and each log entry starts
// with a line break.
TEST_F(GoFigureWindow, TypedEqualsSignOrEnterEvaluates) {
  TypeExpression("2+3=");
  EXPECT_EQ(w_->cmboExprText->currentText(), "2+3");
  EXPECT_EQ(History(), std::vector<std::string>{"2+3"});
  EXPECT_EQ(Log(), "\n2 + 3 = 5\n");
  EXPECT_EQ(w_->Eval.LastResult, 5.0f);
  EXPECT_EQ(w_->Changed, 1);

  TypeExpression("4*2");
  // Without "=" or Enter nothing is evaluated, so the log still holds only the first entry.
  EXPECT_EQ(Log(), "\n2 + 3 = 5\n");  // nothing before Enter
  PressOnFocus(Qt::Key_Return);
  EXPECT_EQ(w_->cmboExprText->currentText(), "4*2");
  EXPECT_EQ(History(), (std::vector<std::string>{"4*2", "2+3"}));
  EXPECT_EQ(Log(), "\n2 + 3 = 5\n\n4 * 2 = 8\n");

  // Enter in a value box evaluates too; the same expression keeps one item.
  Type(w_->ValueText[0], "7");
  // Keypad Enter in a value box evaluates the expression box again: 4*2 gives 8 a second time, and
  // the value box keeps its 7.
  PressOnFocus(Qt::Key_Enter);
  EXPECT_EQ(History(), (std::vector<std::string>{"4*2", "2+3"}));
  EXPECT_EQ(Log(), "\n2 + 3 = 5\n\n4 * 2 = 8\n\n4 * 2 = 8\n");
  EXPECT_EQ(w_->ValueText[0]->text(), "7");
}

// Enter evaluates exactly the text typed: the history is offered in the
// list, never completed into the text, so a typed prefix of an earlier
// expression is evaluated as typed and an unclosed bracket is named.
TEST_F(GoFigureWindow, EnterEvaluatesTheTextAsTypedNotAnEarlierExpression) {
  Type(w_->NameText[0], "x");
  Type(w_->ValueText[0], "2");
  struct Row {
    const char* earlier;
    const char* typed;
    QString entry;       // the log's last entry, empty when refused
    std::string message;
  };
  // Each typed text is a prefix of the earlier one: "10" evaluates to 10 rather than 10%3, "sin("
  // is refused for its bracket, and "s" is refused as a constant.
  const Row rows[] = {
      {"10%3", "10", "\n10 = 10\n", ""},
      {"sin(30)+x", "sin(", "", "Missing ) in 'sin('"},
      {"Sqr(16)", "s", "", "Error evaluating 's' as a constant."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    TypeExpression(r.earlier);
    PressOnFocus(Qt::Key_Return);
    ASSERT_EQ(History().front(), r.earlier);
    const QString before = Log();
    // Clearing the messages lets each row see only its own.
    sink_.messages.clear();

    TypeExpression(r.typed);
    EXPECT_EQ(w_->cmboExprText->currentText().toStdString(), r.typed);
    // With no selection the earlier expression was not completed into the box as a selected tail.
    EXPECT_FALSE(w_->cmboExprText->lineEdit()->hasSelectedText());
    PressOnFocus(Qt::Key_Return);
    EXPECT_EQ(w_->cmboExprText->currentText().toStdString(), r.typed);
    // Even a refused text becomes the newest history item.
    EXPECT_EQ(History().front(), r.typed);
    if (r.message.empty()) {
      EXPECT_EQ(Log().toStdString(), (before + r.entry).toStdString());
      EXPECT_TRUE(sink_.messages.empty());
    } else {
      ASSERT_EQ(sink_.messages.size(), 1u);
      EXPECT_EQ(sink_.messages[0].text, r.message);
    }
  }
  // The history is still offered in the list: an item chosen there is the
  // expression.
  w_->cmboExprText->setCurrentIndex(static_cast<int>(History().size()) - 1);
  // The last index is the oldest item, the first expression evaluated.
  EXPECT_EQ(w_->cmboExprText->currentText().toStdString(), "10%3");
}

TEST_F(GoFigureWindow, EnterInANameBoxDoesNothing) {
  TypeExpression("1+1");
  Type(w_->NameText[0], "x");
  PressOnFocus(Qt::Key_Return);
  EXPECT_TRUE(Log().isEmpty());
  EXPECT_TRUE(History().empty());
  // The key is swallowed, so focus does not move on as it would with Tab.
  EXPECT_EQ(QApplication::focusWidget(), w_->NameText[0]);  // swallowed, not turned into Tab
  EXPECT_EQ(w_->Changed, 0);  // name edits change nothing to save
}

TEST_F(GoFigureWindow, OnlyTheNewestEntryIsColoured) {
  TypeExpression("2*sin(30)=");
  TypeExpression("1+1=");
  const QString log = Log();
  // The first angle option is in effect, so sin(30) is 0.5 and 2*0.5 gives 1; the second entry
  // starts after "\n2 *sin( 30 ) = 1\n\n".
  ASSERT_EQ(log, "\n2 *sin( 30 ) = 1\n\n1 + 1 = 2\n");
  const int second = static_cast<int>(log.indexOf("1 + 1"));
  // Newest: the expression part up to "=" blue and bold, the result light red and bold.
  for (int i = second; i < second + 7; ++i) EXPECT_TRUE(Styled(i, 1)) << i;
  EXPECT_FALSE(Styled(second + 7, 1));  // the blank after "="
  EXPECT_TRUE(Styled(second + 8, 12));
  // The earlier entry is plain (the cursor at a block's start would report
  // the block's first character, so the last separator is left out).
  for (int i = 1; i < second - 1; ++i) {
    QTextCursor c(w_->ETEXT->document());
    c.setPosition(i + 1);
    EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold) << i;
  }
  // The caret is at the end.
  EXPECT_EQ(w_->ETEXT->textCursor().position(), w_->ETEXT->document()->characterCount() - 1);
}

TEST_F(GoFigureWindow, EchoLineWithVariables) {
  Type(w_->NameText[0], "x");
  Type(w_->ValueText[0], "3");
  TypeExpression("x^2+1=");
  // With a variable the expression as typed is echoed first, then a line with the values put in: 3
  // ^ 2 + 1 = 10.
  EXPECT_EQ(Log(), "\nx^2+1 = \n3 ^ 2 + 1 = 10\n");
}

TEST_F(GoFigureWindow, ErrorShowsItsDescriptionAndKeepsTheLastResult) {
  TypeExpression("2.5=");
  // On an error the entry's line break is still written but no result line, and LastResult keeps
  // 2.5 from before.
  TypeExpression("1/0=");
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "Division by zero in 1 / 0");
  EXPECT_EQ(sink_.beeps, 1);
  EXPECT_EQ(w_->Eval.LastResult, 2.5f);
  EXPECT_EQ(Log(), "\n2.5 = 2.5\n\n");  // the entry's line break stays

  Type(w_->NameText[1], "12");
  Type(w_->ValueText[1], "1");
  w_->cmdCalculate->click();
  ASSERT_EQ(sink_.messages.size(), 2u);
  EXPECT_EQ(sink_.messages[1].text, "Variable name must not be fully numeric: 12");
  // The fully numeric name is reported without a beep, so the count stays 1.
  EXPECT_EQ(sink_.beeps, 1);  // this message comes without a beep
}

TEST_F(GoFigureWindow, GrabResult) {
  QGuiApplication::clipboard()->setText("before");
  // With a result of 0 Grab changes neither the expression nor the clipboard.
  TypeExpression("0=");
  w_->cmdGrab->click();
  EXPECT_EQ(w_->cmboExprText->currentText(), "0");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");

  TypeExpression("5/2=");
  w_->cmdGrab->click();
  // A nonzero result replaces the expression, goes to the clipboard, and focus returns to the
  // expression box.
  EXPECT_EQ(w_->cmboExprText->currentText(), "2.5");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "2.5");
  EXPECT_EQ(QApplication::focusWidget(), w_->cmboExprText);

  TypeExpression("1E-05=");
  w_->cmdGrab->click();
  // The result text keeps the form 1E-05, and evaluating it gives the same value back.
  EXPECT_EQ(w_->cmboExprText->currentText(), "1E-05");
  w_->cmdCalculate->click();
  EXPECT_EQ(w_->Eval.LastResult, 1e-05f);
  EXPECT_TRUE(Log().endsWith("1E-05 = 1E-05\n"));

  // CLR empties only the expression box; the three history items stay.
  w_->cmdCLR->click();
  EXPECT_EQ(w_->cmboExprText->currentText(), "");
  EXPECT_EQ(History().size(), 3u);
  w_->cmdClearResultBox->click();
  EXPECT_TRUE(Log().isEmpty());
}

TEST_F(GoFigureWindow, EscapeWithChangesAsksAndCancelKeepsTheWindow) {
  TypeExpression("2+3=");
  sink_.answers = {Answer::Cancel};
  // Cancel keeps the window open and Changed still set.
  PressOnFocus(Qt::Key_Escape);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "Save file?");
  EXPECT_EQ(sink_.messages[0].caption, "Ro Vazoru");
  EXPECT_EQ(sink_.messages[0].buttons, platform::Buttons::YesNoCancel);
  EXPECT_TRUE(w_->isVisible());
  EXPECT_EQ(w_->Changed, 1);

  // Yes with a cancelled Save As keeps it too; No closes it.
  sink_.answers = {Answer::Yes};
  w_->close();
  EXPECT_TRUE(w_->isVisible());
  EXPECT_EQ(sink_.beeps, 1);
  sink_.answers = {Answer::No};
  w_->mnuExit->trigger();
  EXPECT_FALSE(w_->isVisible());
  // The three messages are the questions from Escape, close and Exit; answering No closes without
  // a fourth.
  EXPECT_EQ(sink_.messages.size(), 3u);  // the Exit menu after No asks no second time
}

TEST_F(GoFigureWindow, SaveOpenCyclesKeepTheWindow) {
  Type(w_->NameText[0], "x");
  Type(w_->ValueText[0], "2*pi");
  w_->OptionDegrees[1]->setChecked(true);
  TypeExpression("x/2=");
  TypeExpression("sin(x)=");
  // Commas and quotation marks survive in a value and the expression
  // (neither would evaluate).
  Type(w_->NameText[1], "y");
  Type(w_->ValueText[1], "\"a, b\"");
  TypeExpression("max(1,\"2\")");
  // The expression "max(1,\"2\")" is left unevaluated; the record is taken before any file exists
  // to compare every later open against.
  const GoFigureRecord before = w_->Record();
  ASSERT_EQ(sink_.messages.size(), 0u);

  const fs::path file = dir_ / "CALC.GFR";
  Answer(file);
  // With no file yet, Save asks through a Save As request, then puts the file name into the
  // caption after nine blanks and clears Changed.
  w_->mnuSave->trigger();  // no file yet: Save As
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_TRUE(requests_[0].save);
  EXPECT_EQ(requests_[0].title, "Save File As");
  EXPECT_EQ(requests_[0].filter, "GoFigure Files (*.GFR)|*.GFR");
  EXPECT_EQ(requests_[0].default_extension, "GFR");
  EXPECT_EQ(requests_[0].folder, platform::UserFilesFolder());
  EXPECT_EQ(w_->windowTitle(), "\"Ro Vazoru\"  Expression Evaluator         CALC.GFR");
  EXPECT_EQ(w_->Changed, 0);

  // Each cycle opens the file in a new window and saves it again over the same file, so the final
  // open after three rewrites shows that saving does not drift.
  for (int cycle = 0; cycle < 3; ++cycle) {
    // A new window opens the file: the same state.
    GoFigure other;
    other.SetFileDialog([&](const GoFigureDialogRequest& r) -> std::optional<fs::path> {
      EXPECT_EQ(r.title, "Get Existing Design");
      EXPECT_FALSE(r.save);
      return file;
    });
    other.mnuOpen->trigger();
    EXPECT_EQ(other.Record(), before);
    EXPECT_EQ(other.Changed, 0);
    EXPECT_EQ(other.FileTitle, "CALC.GFR");
    other.mnuSave->trigger();
    EXPECT_EQ(other.Changed, 0);
  }
  GoFigure last;
  last.SetFileDialog([&](const GoFigureDialogRequest&) -> std::optional<fs::path> { return file; });
  last.mnuOpen->trigger();
  EXPECT_EQ(last.Record(), before);
  EXPECT_EQ(sink_.messages.size(), 0u);
}

TEST_F(GoFigureWindow, OpenPutsTheFileHistoryFirst) {
  GoFigureRecord file_rec;
  file_rec.History = {"f1", "f2", "f3"};
  ASSERT_TRUE(WriteGoFigureFile(dir_ / "THREE.GFR", file_rec));
  for (int i = 0; i < 10; ++i) TypeExpression(QString("%1=").arg(i));
  // Changed is cleared so Open does not first ask to save the ten evaluations.
  w_->Changed = 0;
  Answer(dir_ / "THREE.GFR");
  w_->mnuOpen->trigger();
  const auto h = History();
  // The file's three items come first, then the window's ten, newest first, so "9" is at index 3:
  // 3 + 10 = 13.
  ASSERT_EQ(h.size(), 13u);
  EXPECT_EQ(h[0], "f1");
  EXPECT_EQ(h[2], "f3");
  EXPECT_EQ(h[3], "9");

  file_rec.History.clear();
  for (int i = 0; i < 20; ++i) file_rec.History.push_back("g" + std::to_string(i));
  ASSERT_TRUE(WriteGoFigureFile(dir_ / "TWENTY.GFR", file_rec));
  Answer(dir_ / "TWENTY.GFR");
  w_->mnuOpen->trigger();
  // With twenty items in the file none of the window's items are kept, as in MergeHistory's
  // twenty-over-twenty case.
  EXPECT_EQ(History(), file_rec.History);
}

TEST_F(GoFigureWindow, RefusedFilesLeaveTheWindowUnchanged) {
  TypeExpression("2+3=");
  const fs::path good = dir_ / "GOOD.GFR";
  Answer(good);
  ASSERT_TRUE(w_->mnuSaveAs_Click());
  const std::string good_bytes = platform::Cp1252ToUtf8(GoFigureFileBytes(w_->Record()));
  const GoFigureRecord before = w_->Record();
  const QString caption = w_->windowTitle();

  const std::vector<std::string> lines = platform::SplitLines(good_bytes);
  auto write = [&](const std::string& name, std::size_t n, int bad_line, const std::string& text) {
    std::string s;
    for (std::size_t i = 0; i < n && i < lines.size(); ++i)
      s += (static_cast<int>(i) + 1 == bad_line ? text : lines[i]) + "\r\n";
    std::ofstream(dir_ / name, std::ios::binary) << s;
    return dir_ / name;
  };
  struct Case {
    fs::path path;
    std::string why;
  };
  const Case cases[] = {
      {write("SHORT.GFR", 10, 0, ""), "line 11 (a variable row) is missing: the file ends too early"},
      {write("COUNT.GFR", 99, 14, "x"), "line 14 (the history count) is not a number"},
      {write("ITEMS.GFR", 14, 14, " 5 "), "line 14 announces 5 history items, but the file ends after 0"},
      {dir_ / "MISSING.GFR", "the file cannot be opened"},
  };
  // Each refused open shows one message and leaves the record, the file path, the file title and
  // the caption as they were.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    sink_.messages.clear();
    Answer(c.path);
    w_->mnuOpen->trigger();
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, "The file " + c.path.string() + " cannot be read: " + c.why + ".");
    EXPECT_EQ(w_->Record(), before);
    EXPECT_EQ(w_->FilePath, good.string());
    EXPECT_EQ(w_->FileTitle, "GOOD.GFR");
    EXPECT_EQ(w_->windowTitle(), caption);
  }
  // Save still goes to the good file.
  sink_.messages.clear();
  TypeExpression("7=");
  w_->mnuSave->trigger();
  GoFigureRecord saved;
  // Reading back "7" shows that the refused opens did not move Save away from GOOD.GFR.
  ASSERT_TRUE(ReadGoFigureFile(good, saved));
  EXPECT_EQ(saved.Expression, "7");
}

TEST_F(GoFigureWindow, FailedWriteNamesTheFileAndKeepsChanged) {
  TypeExpression("2+3=");
  const fs::path bad = dir_ / "no_such_folder" / "X.GFR";
  Answer(bad);
  EXPECT_FALSE(w_->mnuSaveAs_Click());
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text.rfind("The file " + bad.string() + " could not be saved: ", 0), 0u);
  // After the failed write Changed stays set and no file path is taken.
  EXPECT_EQ(w_->Changed, 1);
  EXPECT_TRUE(w_->FilePath.empty());
  // The failed write also stops closing.
  sink_.answers = {Answer::Yes};
  Answer(bad);
  // Yes on closing tries Save As again into the same missing folder; the failed write makes
  // CloseWindow return false.
  EXPECT_FALSE(w_->CloseWindow());
  EXPECT_TRUE(w_->isVisible());
}

TEST_F(GoFigureWindow, NewThenSaveAsksForANameAndClosingAsksNothing) {
  TypeExpression("2+3=");
  Answer(dir_ / "A.GFR");
  ASSERT_TRUE(w_->mnuSaveAs_Click());
  TypeExpression("4=");
  sink_.answers = {Answer::No};
  w_->mnuNew->trigger();
  ASSERT_EQ(sink_.messages.size(), 1u);
  // The question names the file saved just before; answering No discards the "4" entry.
  EXPECT_EQ(sink_.messages[0].text, "The file \"A.GFR\" has been changed!\r\n\r\nDo you want to save changes?");
  // After New the caption keeps its nine blanks but no file name.
  EXPECT_EQ(w_->windowTitle(), "\"Ro Vazoru\"  Expression Evaluator         ");
  EXPECT_TRUE(History().empty());
  EXPECT_EQ(w_->cmboExprText->currentText(), "");
  EXPECT_TRUE(Log().isEmpty());
  EXPECT_EQ(w_->Changed, 0);

  Answer(std::nullopt);
  w_->mnuSave->trigger();
  ASSERT_EQ(requests_.size(), 2u);
  // New clears the file, so Save goes through Save As.
  EXPECT_TRUE(requests_[1].save);  // Save after New is Save As
  EXPECT_EQ(sink_.beeps, 1);       // cancelled
  // Changed is 0 after New, so closing asks no question and the message count stays at 1.
  EXPECT_TRUE(w_->CloseWindow());
  EXPECT_EQ(sink_.messages.size(), 1u);
  EXPECT_FALSE(w_->isVisible());
}

TEST_F(GoFigureWindow, PrintoutOnTheRecordingDevice) {
  Type(w_->NameText[0], "x");
  Type(w_->ValueText[0], "3");
  TypeExpression("x^2+1=");
  std::vector<platform::RecordingDevice::Page> pages;
  // The factory hands out a KeptDevice that stores the printed pages in the local vector, and the
  // print date is fixed so the header line is known.
  w_->SetPrintDeviceFactory([&pages] { return std::unique_ptr<platform::PageDevice>(new KeptDevice(&pages)); });
  w_->SetPrintDate([] { return std::string("Dec 14, 2026"); });
  w_->mnuPrint->trigger();
  EXPECT_TRUE(sink_.messages.empty());
  ASSERT_EQ(pages.size(), 1u);
  const auto lines = pages[0].Lines();
  ASSERT_GE(lines.size(), 27u);
  // Without a file the header's file line has no name.
  EXPECT_EQ(lines[5].substr(0, 56), std::string(56, ' '));
  EXPECT_EQ(lines[5].substr(56, 18), "Date: Dec 14, 2026");
  EXPECT_EQ(lines[10], "       x              3");
  EXPECT_EQ(lines[17], "     Equations:");
  // Equations lists the expression box, then each history item, so x^2+1 prints twice.
  EXPECT_EQ(lines[18], "     x^2+1");
  EXPECT_EQ(lines[19], "     x^2+1");
  EXPECT_EQ(lines[22], "     Results:");
  // Results prints each log line after the five-blank margin; the log's opening line break gives a
  // line of blanks alone.
  EXPECT_EQ(lines[23], "     ");
  EXPECT_EQ(lines[24], "     x^2+1 = ");
  EXPECT_EQ(lines[25], "     3 ^ 2 + 1 = 10");

  // A failed job names the printout.
  w_->SetPrintDeviceFactory([] {
    auto d = std::make_unique<platform::RecordingDevice>();
    // This device fails when the job ends, and the message names the printout followed by the
    // device's error text.
    d->fail_on_end = true;
    return std::unique_ptr<platform::PageDevice>(std::move(d));
  });
  w_->mnuPrint->trigger();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text,
            "The \"Ro Vazoru\" Expression Evaluator printout could not be printed. 482 Printer error");
}

TEST(GoFigureFromTheMainWindow, OpensOverItAndEveryWayOfLeavingDiscardsIt) {
  // This test does not use the fixture, so it installs its own sink.
  platform::RecordingSink sink;
  platform::ScopedSink scoped(&sink);
  shell::MainForm main;
  main.show();
  main.SetButtonTarget(shell::MainForm::kEvaluatorButton, EvaluatorButton());
  main.cmdMain[shell::MainForm::kEvaluatorButton]->click();
  Pump();
  QPointer<GoFigure> first = qobject_cast<GoFigure*>(main.ButtonWindow(shell::MainForm::kEvaluatorButton));
  ASSERT_FALSE(first.isNull());
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(main.isVisible());
  EXPECT_TRUE(main.isEnabled());
  // Centred on the screen.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The window is centred horizontally on the screen to within one pixel.
  EXPECT_NEAR(first->x(), screen.x() + (screen.width() - first->width()) / 2, 1);

  // Its Help menu opens the help at the evaluator's topic.
  main.HelpFile = QString::fromStdString((fs::path(KESTROVA_PGMFILES_DIR) / "help" / "index.html").string());
  first->activateWindow();
  first->cmboExprText->setFocus();
  first->mnuHelp->trigger();
  EXPECT_TRUE(main.Help()->isVisible());
  EXPECT_EQ(main.Help()->Browser()->source().fragment(), "topic-1012");
  main.Help()->hide();

  // The changed angle option is checked later: a new window starts from the load state only if
  // this one was destroyed rather than hidden. No question is asked on Escape, and no message
  // appears in the whole test.
  first->OptionDegrees[1]->setChecked(true);
  first->activateWindow();
  first->cmboExprText->setFocus();
  QTest::keyClick(first->cmboExprText, Qt::Key_Escape);
  EXPECT_FALSE(first->isVisible());
  // The window is discarded with a deferred delete, so posted deletions must be delivered before
  // the QPointer reads null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());

  main.cmdMain[shell::MainForm::kEvaluatorButton]->click();
  Pump();
  QPointer<GoFigure> second = qobject_cast<GoFigure*>(main.ButtonWindow(shell::MainForm::kEvaluatorButton));
  ASSERT_FALSE(second.isNull());
  EXPECT_TRUE(second->OptionDegrees[0]->isChecked());  // the load state again
  // The Exit button and the close box discard it as well.
  second->cmdExit->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(second.isNull());
  main.cmdMain[shell::MainForm::kEvaluatorButton]->click();
  QPointer<GoFigure> third = qobject_cast<GoFigure*>(main.ButtonWindow(shell::MainForm::kEvaluatorButton));
  ASSERT_FALSE(third.isNull());
  // close() acts as the close box and discards the window like Escape and Exit.
  third->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(third.isNull());
  EXPECT_TRUE(main.isVisible());
  EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
}  // namespace calculators
