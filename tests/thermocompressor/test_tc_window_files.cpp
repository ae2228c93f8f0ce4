// The File commands of both thermo-compressor windows and the save question:
// Save and Open, New forgetting the file, a refused file, Cancel at the
// question and in the dialog, the close boxes, and the whole road from the
// main window and back.
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>

#include "jetui/jet_input.h"
#include "platform/files.h"
#include "tc_window_fixture.h"
#include "thermocompressor/tc_file_commands.h"
#include "thermocompressor/tc_files.h"
#include "thermocompressor/tc_print.h"
#include "thermocompressor/tc_input.h"

namespace tc_window_test {
namespace {

namespace tc = thermocompressor;
namespace fs = std::filesystem;
using platform::Answer;

// A file beside the fixtures, copied into usrfiles.
fs::path CopyFixture(const fs::path& usrfiles, const std::string& name, const std::string& as) {
  // The copy overwrites any existing file, so a test can copy the same fixture under the same name
  // more than once.
  const fs::path to = usrfiles / as;
  fs::copy_file(fs::path(KESTROVA_TEST_DIR) / "fixtures" / name, to,
                fs::copy_options::overwrite_existing);
  return to;
}

// Metric units, a heading holding a comma and quotes, and a non-default nozzle material must all
// come back unchanged after a save and a reopen.
TEST_F(TCWindowTest, SaveThenOpenGivesTheSameCase) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  TypeCase(w, kGoodCase);
  QTest::mouseClick(w->OptionUnits[1], Qt::LeftButton);
  w->ShowPage(1);
  Type(w->txtHeadingInput[1], "Vapour, \"recompression\"");
  w->cmboSteamNozzleMaterial->setCurrentIndex(2);
  const tc::TCInputRecord typed = doc_.TCInput;

  // The name is given without an extension; the check on case1.QTC shows that Save adds the
  // extension itself.
  AnswerDialog(usrfiles_ / "case1");
  w->mnuSave->trigger();
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_TRUE(requests_[0].save);
  EXPECT_EQ(requests_[0].title, "Save File As");
  EXPECT_EQ(requests_[0].filter, "QTC Files (*.QTC)|*.QTC");
  EXPECT_EQ(requests_[0].default_extension, "QTC");
  EXPECT_EQ(requests_[0].folder, usrfiles_);
  ASSERT_TRUE(fs::exists(usrfiles_ / "case1.QTC"));
  EXPECT_EQ(doc_.TCData.TCFileTitle, "case1.QTC");
  EXPECT_EQ(doc_.TCData.TCChanged, 0);
  // The caption names the file's title after a fixed spacing, and the results window must show the
  // same caption.
  EXPECT_EQ(w->windowTitle(), "Kestrova-Thermo Compressor Design       Current File:case1.QTC");
  EXPECT_EQ(Form()->windowTitle(), w->windowTitle());

  // A second Save writes without asking.
  w->ShowPage(0);
  Type(w->txtInputA[5], "2300");
  w->mnuSave->trigger();
  // The count of file dialogs is unchanged, so a case that already has a file is saved without a
  // dialog.
  EXPECT_EQ(requests_.size(), 1u);
  EXPECT_EQ(doc_.TCData.TCChanged, 0);
  const tc::TCInputRecord saved = doc_.TCInput;
  EXPECT_NE(saved, typed);

  // New, then Open the file from the results window's menu.
  w->mnuNew->trigger();
  // New empties the boxes and returns the units to the first option.
  EXPECT_EQ(w->txtInput[0]->text(), "");
  EXPECT_TRUE(w->OptionUnits[0]->isChecked());
  // This name differs in case from the saved file, and the open is still expected to find it and
  // show no message.
  AnswerDialog(usrfiles_ / "CASE1.qtc");
  TCform* f = Form();
  f->mnuOpen_Click();
  Pump();
  EXPECT_EQ(Messages(), "");
  // Both columns hold the texts saved.
  EXPECT_EQ(doc_.TCInput, saved);
  EXPECT_EQ(doc_.TCInput.OptionUnits, 1);
  EXPECT_EQ(doc_.TCInput.cmboSteamNozzleMaterial, 2);
  for (int i = 0; i <= 5; ++i) {
    EXPECT_EQ(w->txtInput[static_cast<std::size_t>(i)]->text().toStdString(), saved.txtInput(i));
    EXPECT_EQ(w->txtInputA[static_cast<std::size_t>(i)]->text().toStdString(), saved.txtInputA(i));
  }
  EXPECT_EQ(doc_.TCData.TCChanged, 0);
  // Saved again and reopened, the case no longer moves.
  const tc::TCInputRecord reopened = doc_.TCInput;
  // The case is saved and reopened once more; an equal record shows that the round trip no longer
  // changes the texts.
  w->mnuSave->trigger();
  AnswerDialog(usrfiles_ / "case1.QTC");
  w->mnuOpen->trigger();
  EXPECT_EQ(doc_.TCInput, reopened);
  EXPECT_TRUE(w->isVisible());  // Revise Data
  EXPECT_TRUE(w->OptionUnits[1]->isChecked());
  EXPECT_EQ(w->txtInputA[5]->text(), "2300");
  EXPECT_EQ(w->txtInput[5]->text(), "5070.5800");
  EXPECT_EQ(w->txtHeadingInput[1]->text(), "Vapour, \"recompression\"");
  EXPECT_EQ(w->cmboSteamNozzleMaterial->currentIndex(), 2);
  EXPECT_FALSE(w->txtInput[0]->isEnabled());
  EXPECT_EQ(requests_.back().title, "Get Existing Design");
  EXPECT_FALSE(requests_.back().save);
}

// Typed in standard units, saved with metric units selected and reopened,
// a case designs exactly what it designed before it was saved.
TEST_F(TCWindowTest, ACaseSavedInMetricDesignsTheSameWhenReopened) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  TypeCase(w, kGoodCase);
  QTest::mouseClick(w->OptionUnits[1], Qt::LeftButton);
  w->mnuDesignSystem->trigger();
  Pump();
  // The design array and the results of the first design are kept, to be compared after the file
  // is reopened and the case designed again.
  const tc::TCInputValues designed = doc_.TCData.TCInputArray;
  const tc::TCStageResRow results = doc_.TCStageRes;
  EXPECT_EQ(designed(0), 10.0f);
  EXPECT_EQ(designed(2), 20.0f);
  EXPECT_EQ(designed(3), 150.0f);
  EXPECT_EQ(designed(5), 5000.0f);

  TCform* f = Form();
  AnswerDialog(usrfiles_ / "metric.QTC");
  f->mnuSave->trigger();
  f->mnuNew->trigger();
  Pump();
  ASSERT_EQ(doc_.TCInput.txtInput(0), "");
  AnswerDialog(usrfiles_ / "metric.QTC");
  w->mnuOpen->trigger();
  Pump();
  EXPECT_TRUE(w->OptionUnits[1]->isChecked());
  w->mnuDesignSystem->trigger();
  Pump();
  EXPECT_EQ(doc_.TCData.TCInputArray, designed);
  EXPECT_EQ(doc_.TCStageRes, results);
  // One note is expected from each of the two designs; any other message raised by the reopen
  // would break the equality.
  EXPECT_EQ(Messages(), kGoodCaseNote + kGoodCaseNote);  // each design's note, nothing else
}

TEST_F(TCWindowTest, NewForgetsTheFileSoSaveAsksForAName) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  const fs::path file = CopyFixture(usrfiles_, "TC_CASE.QTC", "first.QTC");
  // The file's bytes are kept, to show later that a cancelled Save leaves the file untouched.
  const auto before = platform::ReadBytes(file);
  AnswerDialog(file);
  w->mnuOpen->trigger();
  ASSERT_EQ(doc_.TCData.TCFileTitle, "first.QTC");
  EXPECT_EQ(w->txtHeadingInput[0]->text(), "TC-101");

  w->mnuNew->trigger();
  EXPECT_EQ(doc_.TCData.TCFileName, "");
  // After New the caption ends with a space and names no file.
  EXPECT_EQ(w->windowTitle(), "Kestrova-Thermo Compressor Design ");
  EXPECT_EQ(Focus(), w->txtInput[0]);
  TypeCase(w, {"12"});
  const std::size_t asked = requests_.size();
  // No dialog answer is queued, so the dialog returns Cancel; the file keeps its bytes and the
  // case stays marked as changed.
  w->mnuSave->trigger();  // the dialog is cancelled
  ASSERT_EQ(requests_.size(), asked + 1);
  EXPECT_TRUE(requests_.back().save);
  EXPECT_EQ(platform::ReadBytes(file), before);
  EXPECT_EQ(doc_.TCData.TCChanged, 1);
}

// The heading boxes take no more than the printouts print whole (item 100,
// description 200, engineer 100 characters); a case file's longer heading
// opens whole and is saved whole, and New brings the lengths back.
TEST_F(TCWindowTest, TheHeadingBoxesTakeTheirLengthsButKeepALongerTextFromAFile) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  w->ShowPage(1);
  // The text is 21 characters repeated 12 times, which is longer than every box's limit.
  const QString typed = QString("Riverside evaporator ").repeated(12);  // 252 characters
  for (std::size_t i = 0; i < 3; ++i) {
    Type(w->txtHeadingInput[i], typed);
    // The box cuts the typed text to its own length, and the record stores the same shortened
    // text.
    EXPECT_EQ(w->txtHeadingInput[i]->text(), typed.left(jetui::kHeadingBoxLength[i])) << i;
    EXPECT_EQ(doc_.TCInput.txtHeadingInput(static_cast<int>(i)),
              typed.left(jetui::kHeadingBoxLength[i]).toStdString())
        << i;
  }

  // A file written elsewhere with texts longer than the boxes take.
  tc::TCInputRecord rec = doc_.TCInput;
  // The file's text is twice the typed text, 504 characters, written straight to the file so that
  // no box limit applies.
  const std::string longer = typed.repeated(2).toStdString();
  for (int i = 0; i <= 2; ++i) rec.txtHeadingInput(i) = longer;
  const fs::path file = usrfiles_ / "long.QTC";
  ASSERT_TRUE(tc::WriteTCFile(file, rec, sink_));
  // The typed headings have marked the case as changed, so Open asks the save question; the empty
  // queue afterwards shows that the answer was used.
  sink_.answers = {Answer::No};  // the save question: do not save
  AnswerDialog(file);
  w->mnuOpen->trigger();
  EXPECT_TRUE(sink_.answers.empty());
  ASSERT_EQ(doc_.TCData.TCFileTitle, "long.QTC");
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(w->txtHeadingInput[i]->text().toStdString(), longer) << i;
  // The file is already named, so Save writes without a dialog, and reading it back shows that the
  // long headings were kept whole.
  w->mnuSave->trigger();
  tc::TCInputRecord saved;
  ASSERT_TRUE(tc::ReadTCFile(file, saved, sink_));
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(saved.txtHeadingInput(i), longer) << i;

  // After New the boxes limit their text again, even though the long file set it aside.
  w->mnuNew->trigger();
  w->ShowPage(1);
  for (std::size_t i = 0; i < 3; ++i) {
    Type(w->txtHeadingInput[i], typed);
    EXPECT_EQ(w->txtHeadingInput[i]->text(), typed.left(jetui::kHeadingBoxLength[i])) << i;
  }
}

TEST_F(TCWindowTest, OpenOfARefusedFileKeepsTheCaseTheFileAndTheCaptions) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  const fs::path good = CopyFixture(usrfiles_, "TC_CASE.QTC", "good.QTC");
  AnswerDialog(good);
  w->mnuOpen->trigger();
  ASSERT_EQ(doc_.TCData.TCFileTitle, "good.QTC");
  Type(w->txtInput[5], "6000");
  const tc::TCInputRecord before = doc_.TCInput;
  const QString caption = w->windowTitle();

  // Line 20 holds 7: outside the steam nozzle list.
  std::string bytes = tc::TCFileImage(doc_.TCInput);
  const fs::path bad = usrfiles_ / "bad.QTC";
  {
    // The image is split at each CRLF, the 20th line (index 19) is replaced, and the lines are
    // joined again with CRLF.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t p; (p = bytes.find("\r\n", start)) != std::string::npos; start = p + 2)
      lines.push_back(bytes.substr(start, p - start));
    lines[19] = " 7 ";
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    ASSERT_TRUE(platform::WriteFileAtomic(bad, out));
  }
  sink_.answers = {Answer::No};  // the save question: do not save
  AnswerDialog(bad);
  w->mnuOpen->trigger();
  // Two messages are expected: the save question first, then the read error.
  ASSERT_EQ(sink_.messages.size(), 2u);
  EXPECT_EQ(sink_.messages[1].text.rfind("ReadTCFile Error: 380 ", 0), 0u) << Messages();
  // A refused file must leave the record, the box, the file title, the caption and the changed
  // flag exactly as they were.
  EXPECT_EQ(doc_.TCInput, before);
  EXPECT_EQ(w->txtInput[5]->text(), "6000");
  EXPECT_EQ(doc_.TCData.TCFileTitle, "good.QTC");
  EXPECT_EQ(w->windowTitle(), caption);
  EXPECT_EQ(doc_.TCData.TCChanged, 1);
}

TEST_F(TCWindowTest, TheQuestionNamesTheFileAndCancelKeepsTheWindowAndItsEdits) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  const fs::path file = CopyFixture(usrfiles_, "TC_CASE.QTC", "named.QTC");
  AnswerDialog(file);
  w->mnuOpen->trigger();
  Type(w->txtInput[0], "11");

  // Cancel at the question: Exit stops; the window and the edit stay.
  sink_.answers = {Answer::Cancel};
  w->mnuExit->trigger();
  Pump();
  ASSERT_EQ(sink_.messages.size(), 1u);
  // For a case with a file, the question names that file in quotes.
  EXPECT_EQ(sink_.messages[0].text,
            "The file \"named.QTC\" has been changed!\r\n\r\nDo you want to save changes?");
  EXPECT_EQ(sink_.messages[0].caption, "Thermo Compressor");
  EXPECT_EQ(sink_.messages[0].buttons, platform::Buttons::YesNoCancel);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->txtInput[0]->text(), "11");
  EXPECT_EQ(doc_.TCData.TCChanged, 1);

  // The same question in the results window.
  TCform* f = Form();
  sink_.answers = {Answer::Cancel};
  // The results window's New asks the same question, and Cancel keeps the edit.
  f->mnuNew_Click();
  ASSERT_EQ(sink_.messages.size(), 2u);
  EXPECT_EQ(sink_.messages[1].text, sink_.messages[0].text);
  EXPECT_EQ(doc_.TCInput.txtInput(0), "11");
}

TEST_F(TCWindowTest, CancelInTheSaveAsDialogStartedByYesKeepsTheEdits) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  TypeCase(w, kGoodCase);
  const int beeps = sink_.beeps;
  // Yes starts a Save As, and its unanswered dialog cancels; the unnamed case is asked "Save
  // file?" with one beep, and the edits stay.
  sink_.answers = {Answer::Yes};
  w->mnuNew->trigger();  // the dialog answers Cancel
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "Save file?");
  EXPECT_EQ(sink_.messages[0].buttons, platform::Buttons::YesNoCancel);
  EXPECT_EQ(sink_.beeps - beeps, 1);
  EXPECT_EQ(w->txtInput[5]->text(), "5000");
  EXPECT_EQ(doc_.TCData.TCChanged, 1);

  // The close box likewise.
  sink_.answers = {Answer::Yes};
  // The close box with Yes and a cancelled dialog also leaves the window open.
  w->close();
  Pump();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->txtInput[5]->text(), "5000");
}

TEST_F(TCWindowTest, NewAndOpenFromTheResultsWindowTurnPrintingOffAndReviseTheData) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  TypeCase(w, kGoodCase);
  w->mnuDesignSystem->trigger();
  TCform* f = Form();
  ASSERT_TRUE(f->PrintingEnabled());
  // No skips saving, so New goes ahead; the results window hides and printing is switched off.
  sink_.answers = {Answer::No};
  f->mnuNew->trigger();
  Pump();
  EXPECT_FALSE(f->PrintingEnabled());
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(Focus(), w->txtInput[0]);
  EXPECT_EQ(w->txtInput[5]->text(), "");
  EXPECT_EQ(f->windowTitle(), "Kestrova-Thermo Compressor Design ");

  TypeCase(w, kGoodCase);
  w->mnuDesignSystem->trigger();
  ASSERT_TRUE(f->PrintingEnabled());
  sink_.answers = {Answer::No};
  // No answers the save question and the queued path answers the open dialog; opening from the
  // results window returns to the input window.
  AnswerDialog(CopyFixture(usrfiles_, "TC_CASE.QTC", "other.QTC"));
  f->mnuOpen->trigger();
  Pump();
  EXPECT_FALSE(f->PrintingEnabled());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->txtHeadingInput[0]->text(), "TC-101");
  EXPECT_EQ(w->windowTitle(), "Kestrova-Thermo Compressor Design       Current File:other.QTC");
}

TEST_F(TCWindowTest, AFailedWriteStopsTheCommandThatAskedForIt) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  const fs::path file = CopyFixture(usrfiles_, "TC_CASE.QTC", "gone.QTC");
  AnswerDialog(file);
  w->mnuOpen->trigger();
  ASSERT_EQ(doc_.TCData.TCFileTitle, "gone.QTC");
  Type(w->txtInput[5], "7000");
  // The file's folder disappears: the save cannot be written.
  doc_.TCData.TCFileName = (usrfiles_ / "missing" / "gone.QTC").string();
  sink_.answers = {Answer::Yes};
  w->mnuExit->trigger();
  Pump();
  ASSERT_EQ(sink_.messages.size(), 2u) << Messages();
  EXPECT_EQ(sink_.messages[1].text.rfind("WriteTCFile Error: ", 0), 0u);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->txtInput[5]->text(), "7000");
  EXPECT_EQ(doc_.TCData.TCChanged, 1);
}

TEST_F(TCWindowTest, TheResultsWindowsCloseBoxAsksResetsAndReturnsToTheMainWindow) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  TypeCase(w, kGoodCase);
  w->mnuDesignSystem->trigger();
  Pump();
  TCform* f = Form();
  ASSERT_TRUE(f->isVisible());
  QPointer<TCform> guard(f);
  EXPECT_EQ(Messages(), kGoodCaseNote);
  sink_.messages.clear();
  sink_.answers = {Answer::No};
  f->close();
  Pump();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "Save file?");
  EXPECT_TRUE(main_->isVisible());
  EXPECT_FALSE(w->isVisible());
  // The No answer resets the case, so the load box is empty and nothing is marked as changed.
  EXPECT_EQ(doc_.TCInput.txtInput(5), "");
  EXPECT_EQ(doc_.TCData.TCChanged, 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
  // A new results window starts without printing.
  EXPECT_FALSE(Form()->PrintingEnabled());
}

TEST_F(TCWindowTest, TheRoadFromTheMainWindowAndBack) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  TypeCase(w, kGoodCase);
  w->mnuDesignSystem->trigger();
  Pump();
  TCform* f = Form();
  ASSERT_TRUE(f->isVisible());
  EXPECT_EQ(f->txtOutJet1[0]->text(), "8x8TC");

  // The lower-case extension is kept as given, in the file name and in the caption.
  AnswerDialog(usrfiles_ / "road.qtc");
  f->mnuSave->trigger();
  ASSERT_TRUE(fs::exists(usrfiles_ / "road.qtc"));
  EXPECT_EQ(f->windowTitle(), "Kestrova-Thermo Compressor Design       Current File:road.qtc");
  EXPECT_TRUE(f->isVisible());
  const tc::TCInputRecord saved = doc_.TCInput;

  f->mnuExit->trigger();
  Pump();
  // The case was saved, so Exit has nothing to ask.
  EXPECT_EQ(Messages(), kGoodCaseNote);  // the design's note alone: Exit asks nothing
  EXPECT_TRUE(main_->isVisible());
  EXPECT_FALSE(f->isVisible());
  EXPECT_FALSE(f->PrintingEnabled());

  TCInput* again = OpenFromMain();
  // The same input window comes back, emptied, with no file and on its first page.
  ASSERT_EQ(again, w);
  EXPECT_TRUE(w->isVisible());
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(w->txtInput[i]->text(), "") << i;
  EXPECT_EQ(doc_.TCData.TCFileName, "");
  EXPECT_EQ(w->windowTitle(), "Kestrova-Thermo Compressor Design ");
  EXPECT_EQ(w->SStabInput->currentIndex(), 0);

  // The file holds the case.
  tc::TCInputRecord read;
  ASSERT_TRUE(tc::ReadTCFile(usrfiles_ / "road.qtc", read, sink_));
  // The file read back must equal the record that was saved.
  EXPECT_EQ(read, saved);
  EXPECT_EQ(read.txtInput(5), "5000");
}

// The input window keeps the results window of the run in step: its close
// box waits while a design or a printout runs there, and the file it saves
// under is named in the results window's caption at once.
TEST_F(TCWindowTest, TheInputWindowKeepsTheResultsWindowInStep) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  TCform* f = Form();
  Type(w->txtInput[5], "7000");
  // While commands are disabled the close box is ignored, even with an unsaved edit.
  f->SetCommandsEnabled(false);  // as while a printout runs
  w->close();
  Pump();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(Messages(), "");  // not even the save question
  f->SetCommandsEnabled(true);

  AnswerDialog(usrfiles_ / "step.qtc");
  // Save As in the input window must update the results window's caption at once.
  w->mnuSaveAs->trigger();
  Pump();
  ASSERT_TRUE(fs::exists(usrfiles_ / "step.qtc"));
  EXPECT_EQ(f->windowTitle(), "Kestrova-Thermo Compressor Design       Current File:step.qtc");
}

TEST_F(TCWindowTest, TheInputWindowsCloseBoxGivesAFreshWindowNextTime) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  w->ShowPage(1);
  Type(w->txtHeadingInput[0], "X");
  w->cmboJetCode->setCurrentIndex(2);
  sink_.answers = {Answer::No};
  // The close box with No discards the edits, and the next opening shows an empty window on its
  // first page with the first code selected.
  w->close();
  Pump();
  EXPECT_TRUE(main_->isVisible());
  EXPECT_FALSE(w->isVisible());
  TCInput* again = OpenFromMain();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->txtHeadingInput[0]->text(), "");
  EXPECT_EQ(again->cmboJetCode->currentIndex(), 0);
  EXPECT_EQ(again->SStabInput->currentIndex(), 0);
  EXPECT_EQ(doc_.TCData.TCChanged, 0);
}

}  // namespace
}  // namespace tc_window_test
