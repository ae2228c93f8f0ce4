// The File menu of the design input window: Open fills every page, Save
// and Open give the same case back, the save question and its Cancel, and
// the platform's file dialog with its title, folder and filter.
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QDir>
#include <QEventLoop>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "frmJetInput_fixture.h"
#include "../jetui/jet_record_print.h"
#include "jetui/jet_files.h"
#include "jetui/jet_input.h"
#include "platform/files.h"
#include "platform/program_paths.h"
#include "shell/window_switching.h"

namespace jetwin::test {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

class FileMenu : public JetWindowTest {
 protected:
  void SetUp() override {
    JetWindowTest::SetUp();
    OpenWindow();
  }
  // The fixture case, copied into the design folder under a name in
  // another case than the dialog's pattern.
  fs::path CopyCase(const std::string& name) {
    const fs::path to = usrfiles_ / name;
    fs::copy_file(fs::path(KESTROVA_TEST_DIR) / "test_frmJetInput_case.jet", to);
    return to;
  }
};

TEST_F(FileMenu, OpenFillsEveryPage) {
  AnswerDialog(CopyCase("case.jet"));
  w_->mnuOpen->trigger();
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].title, "Get Existing Design");
  EXPECT_EQ(requests_[0].folder, usrfiles_);
  EXPECT_TRUE(sink_.messages.empty()) << Messages();
  EXPECT_EQ(w_->windowTitle(), "Kestrova-System Design           Current File:case.jet");
  EXPECT_EQ(Doc().JetFileChanged, 0);

  // Main input: metric units, so the metric column is typed in and the
  // standard one recomputed from it.
  EXPECT_TRUE(w_->OptionUnits[1]->isChecked());
  EXPECT_TRUE(w_->txtInputA[0]->isEnabled());
  EXPECT_FALSE(w_->txtInput[0]->isEnabled());
  EXPECT_EQ(w_->txtInputA[0]->text(), "4.0000");
  EXPECT_EQ(w_->txtInput[0]->text(), "30.0000");
  EXPECT_EQ(w_->txtInput[1]->text(), "104.0000");
  EXPECT_EQ(w_->txtInput[7]->text(), "0.002500");
  EXPECT_EQ(w_->txtCost[0]->text(), "12");
  EXPECT_EQ(w_->lblInput[7]->text(), "Cost of steam ($/metric ton)");
  EXPECT_TRUE(w_->OptionCondenserType[2]->isChecked());
  EXPECT_TRUE(w_->OptionStages[2]->isChecked());
  EXPECT_TRUE(w_->chkboxPreCondenser->isChecked());
  EXPECT_TRUE(w_->chkboxLRVP->isChecked());
  EXPECT_TRUE(w_->OptionCycles[1]->isChecked());
  EXPECT_TRUE(w_->OptionOptimize[1]->isChecked());

  // Condensible loads.
  w_->ShowPage(1);
  EXPECT_EQ(w_->txtCID[0]->text(), "WATER");
  EXPECT_EQ(w_->txtCID[1]->text(), "57");
  EXPECT_EQ(w_->txtCID[2]->text(), "-2");
  EXPECT_EQ(w_->txtCpphA[0]->text(), "120");
  EXPECT_EQ(w_->txtCpph[0]->text(), "264.5520");
  EXPECT_TRUE(w_->txtCpphA[0]->isEnabled());

  // Non-condensible loads.
  w_->ShowPage(2);
  EXPECT_EQ(w_->txtNCpphA[1]->text(), "1.2");
  EXPECT_EQ(w_->txtNCpph[1]->text(), "2.6455");
  EXPECT_EQ(w_->txtNCMW[1]->text(), "44");

  // Materials and design data, direct contact condensers with a pump.
  w_->ShowPage(3);
  EXPECT_EQ(w_->txtHeadingInput[1]->text(), "Stripper overhead, unit 4");
  EXPECT_EQ(w_->txtDesign[0]->text(), "50.7633");
  EXPECT_EQ(w_->txtDesignA[3]->text(), "90");
  EXPECT_EQ(w_->cmboTubeMaterial->currentText(), "316L SS");
  EXPECT_EQ(w_->cmboCNDCode->currentText(), "API 660 & ASME Sect. VIII, Div I");
  EXPECT_EQ(w_->cmboInletHead->currentText(), "Channel");
  EXPECT_EQ(w_->cmboJetCode->currentIndex(), 2);
  EXPECT_TRUE(w_->FrameLRVP->isVisible());
  EXPECT_FALSE(w_->FrameTubeSide->isVisible());
  EXPECT_EQ(w_->lblCondenserMaterial[3]->text(), "Spray Nozzle Material");
}

// A description longer than its box opens showing its start, as it is
// read, with the cursor at its left edge.
TEST_F(FileMenu, ALongDescriptionOpensShowingItsStart) {
  const fs::path file = CopyCase("long.jet");
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string description = "Stripper overhead, unit 4";
  const auto at = bytes.find(description);
  ASSERT_NE(at, std::string::npos);
  const std::string long_text =
      "Vacuum system for the crude unit vacuum tower overhead, revamp case with the new "
      "precondenser and a spare ejector train, end of text";
  bytes.replace(at, description.size(), long_text);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  w_->ShowPage(3);
  AnswerDialog(file);
  w_->mnuOpen->trigger();
  Pump();
  ASSERT_TRUE(sink_.messages.empty()) << Messages();
  QLineEdit* box = w_->txtHeadingInput[1];
  ASSERT_EQ(box->text().toStdString(), long_text);
  ASSERT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width()) << "the text is longer than its box";
  EXPECT_EQ(box->cursorPosition(), 0);
  // The cursor, at the start of the text, stands at the box's left edge:
  // the text is not scrolled.
  const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  EXPECT_LT(cursor.left(), 12);
}

// Each heading box takes at most its length (item and engineer 100,
// description 200), but a longer text read from a design file shows whole,
// as does a text longer than any box holds, so that the box shows what the
// design reads; the next file's shorter text gives the box its length back.
TEST_F(FileMenu, HeadingBoxesTakeTheirLengthsAndAFileTheirWholeTexts) {
  const auto length = [](int i) { return jetui::kHeadingBoxLength[static_cast<std::size_t>(i)]; };
  const auto box = [this](int i) { return w_->txtHeadingInput[static_cast<std::size_t>(i)]; };
  w_->ShowPage(3);
  const fs::path file = CopyCase("long_heading.jet");
  jetui::JetInputRecord rec;
  ASSERT_TRUE(jetui::ReadJetFile(file, rec, sink_));
  for (int i = 0; i < 3; ++i) rec.txtHeadingInput(i) = std::string(static_cast<std::size_t>(length(i) + 50), 'y');
  rec.txtHeadingInput(1) = std::string(40000, 'y');
  rec.txtCost(0) = "5" + std::string(40000, ' ') + "abc";
  ASSERT_TRUE(jetui::WriteJetFile(file, rec, sink_));
  AnswerDialog(file);
  w_->mnuOpen->trigger();
  Pump();
  ASSERT_TRUE(sink_.messages.empty()) << Messages();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(box(i)->text().toStdString() == rec.txtHeadingInput(i)) << i;
  EXPECT_TRUE(w_->txtCost[0]->text().toStdString() == rec.txtCost(0));

  // The next file's case is shown as it reads, and nothing of the long
  // texts shown before stays in it.
  const fs::path next_file = CopyCase("case.jet");
  AnswerDialog(next_file);
  w_->mnuOpen->trigger();
  Pump();
  jetui::JetInputRecord next;
  ASSERT_TRUE(jetui::ReadJetFile(next_file, next, sink_));
  EXPECT_EQ(Doc().JetInput, next);
  for (int i = 0; i < 3; ++i) {
    Type(box(i), QString(length(i) + 10, 'x'));
    EXPECT_EQ(box(i)->text(), QString(length(i), 'x')) << i;
    EXPECT_EQ(Doc().JetInput.txtHeadingInput(i), box(i)->text().toStdString()) << i;
  }
}

TEST_F(FileMenu, SaveThenOpenGivesTheSameCase) {
  Type(w_->txtInput[0], "40");
  Type(w_->txtInput[5], "85");
  w_->OptionStages[3]->click();
  w_->ShowPage(1);
  Type(w_->txtCID[1], "57");
  Type(w_->txtCpph[1], "25");
  w_->ShowPage(2);
  Type(w_->txtNCpph[0], "10");
  Type(w_->txtNCMW[0], "29");
  w_->ShowPage(3);
  Type(w_->txtHeadingInput[0], "EJ-9");
  w_->cmboWaterSideMaterial->setCurrentIndex(2);
  Press(Qt::Key_Tab);
  // Typed in standard units, saved with metric units chosen.
  w_->OptionUnits[1]->click();
  const jetui::JetInputRecord before = Doc().JetInput;
  ASSERT_EQ(Doc().JetFileChanged, 1);

  // Save without a file name asks for one; the name gets its extension.
  AnswerDialog(usrfiles_ / "ROUND");
  w_->mnuSave->trigger();
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].title, "Save File As");
  EXPECT_TRUE(fs::exists(usrfiles_ / "ROUND.JET"));
  EXPECT_EQ(Doc().JetFileChanged, 0);
  EXPECT_EQ(w_->windowTitle(), "Kestrova-System Design           Current File:ROUND.JET");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  w_->mnuNew->trigger();
  EXPECT_EQ(w_->windowTitle(), "Kestrova-System Design ");
  EXPECT_EQ(w_->txtInput[0]->text(), "");
  EXPECT_EQ(Focus(), w_->txtInput[0]);

  AnswerDialog(usrfiles_ / "ROUND.JET");
  w_->mnuOpen->trigger();
  // The same case, every box as it stood: an empty pressure gets no twin.
  EXPECT_EQ(Doc().JetInput, before);
  EXPECT_EQ(w_->txtInputA[2]->text(), "");
  EXPECT_TRUE(w_->OptionUnits[1]->isChecked());
  EXPECT_EQ(w_->txtInput[0]->text(), "40");
  EXPECT_EQ(w_->txtInputA[0]->text(), "5.3333");
  EXPECT_EQ(w_->txtInputA[5]->text(), "29.4444");
  EXPECT_TRUE(w_->OptionStages[3]->isChecked());
  EXPECT_EQ(w_->txtCID[1]->text(), "57");
  EXPECT_EQ(w_->txtCpphA[1]->text(), "11.3399");
  EXPECT_EQ(w_->txtNCMW[0]->text(), "29");
  EXPECT_EQ(w_->txtHeadingInput[0]->text(), "EJ-9");
  EXPECT_EQ(w_->cmboWaterSideMaterial->currentIndex(), 2);

  // Save with a name writes at once, without a dialog.
  Type(w_->txtHeadingInput[0], "EJ-10");
  w_->mnuSave->trigger();
  EXPECT_EQ(requests_.size(), 2u);
  jetui::JetInputRecord reread;
  ASSERT_TRUE(jetui::ReadJetFile(usrfiles_ / "ROUND.JET", reread, sink_));
  EXPECT_EQ(reread.txtHeadingInput(0), "EJ-10");
}

TEST_F(FileMenu, CancelInTheSaveQuestionOrItsDialogStopsNewAndOpen) {
  Type(w_->txtInput[0], "50");
  sink_.answers = {Answer::Cancel};
  w_->mnuNew->trigger();
  EXPECT_EQ(w_->txtInput[0]->text(), "50");
  EXPECT_TRUE(requests_.empty());

  // Yes, then Cancel in the Save As dialog: a beep, and the case stays.
  sink_.answers = {Answer::Yes};
  AnswerDialog(std::nullopt);
  w_->mnuOpen->trigger();
  EXPECT_EQ(requests_.size(), 1u);
  EXPECT_EQ(sink_.beeps, 1);
  EXPECT_EQ(w_->txtInput[0]->text(), "50");
  EXPECT_EQ(Doc().JetFileChanged, 1);
  EXPECT_EQ(w_->windowTitle(), "Kestrova - Vacuum System Design Input");
}

TEST_F(FileMenu, ACancelledOpenChangesNothing) {
  AnswerDialog(std::nullopt);
  w_->mnuOpen->trigger();
  EXPECT_EQ(sink_.beeps, 1);
  EXPECT_EQ(Doc().JetFileName, "");
  EXPECT_EQ(w_->windowTitle(), "Kestrova - Vacuum System Design Input");
}

// The platform's dialog, answered from inside its own event loop.
class NativeDialog : public JetWindowTest {};

TEST_F(NativeDialog, OpensInTheDesignFolderWithItsTitleAndMatchesJetInAnyCase) {
  QString title;
  QString folder;
  QStringList filters;
  bool case_blind = false;
  bool own_dialog = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    folder = dialog->directory().absolutePath();
    filters = dialog->nameFilters();
    case_blind = !(dialog->filter() & QDir::CaseSensitive);
    own_dialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
    dialog->selectFile(QString::fromStdString((usrfiles_ / "a.jet").string()));
    static_cast<QDialog*>(dialog)->accept();
  });
  { std::ofstream(usrfiles_ / "a.jet") << " 2.01 \r\n"; }
  const auto chosen = NativeJetFileDialog(nullptr)(jetui::OpenDialogRequest());
  EXPECT_EQ(title, "Get Existing Design");
  EXPECT_EQ(fs::path(folder.toStdString()), fs::canonical(usrfiles_));
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->filename(), "a.jet");

  // The filter reads as the user knows it, and names match it in any
  // capitals (the dialog of our own matches with the model's case rule).
  EXPECT_EQ(filters, QStringList{"JET Files (*.JET)"});
  EXPECT_TRUE(case_blind);
  EXPECT_TRUE(own_dialog);
  QFileSystemModel model;
  model.setFilter(QDir::Files);
  model.setNameFilters({"*.JET"});
  model.setNameFilterDisables(false);
  for (const char* name : {"A.JET", "b.jet", "c.Jet", "d.txt", "e.JETX"}) std::ofstream(usrfiles_ / name) << "x";
  QEventLoop loop;
  QObject::connect(&model, &QFileSystemModel::directoryLoaded, &loop, &QEventLoop::quit);
  const QModelIndex root = model.setRootPath(QString::fromStdString(usrfiles_.string()));
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  loop.exec();
  QStringList listed;
  for (int r = 0; r < model.rowCount(root); ++r) listed << model.fileName(model.index(r, 0, root));
  listed.sort();
  EXPECT_EQ(listed, (QStringList{"A.JET", "a.jet", "b.jet", "c.Jet"}));
}

// Save As and Open through the platform's dialog: a name typed with a
// double quote in it names the file, which the dialog once took as the name
// between the quotes (q"x saved as x.JET).
TEST_F(NativeDialog, ANameWithADoubleQuoteIsSavedAndOpenedAsTyped) {
  OpenWindow();
  w_->SetFileDialog(NativeJetFileDialog(w_.get()));
  Type(w_->txtInput[0], "40");
  Press(Qt::Key_Tab);
  auto answer = [](const QString& typed) {
    QTimer::singleShot(0, [typed] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
      static_cast<QDialog*>(dialog)->accept();
    });
  };
  answer("q\"x");
  w_->mnuSaveAs->trigger();
  Pump();
  EXPECT_TRUE(fs::exists(usrfiles_ / "q\"x.JET"));
  EXPECT_FALSE(fs::exists(usrfiles_ / "x.JET"));
  EXPECT_EQ(Doc().JetFileTitle, "q\"x.JET");
  EXPECT_EQ(w_->windowTitle(), "Kestrova-System Design           Current File:q\"x.JET");
  EXPECT_EQ(Messages(), "");

  w_->mnuNew->trigger();
  ASSERT_EQ(w_->txtInput[0]->text(), "");
  answer("q\"x.JET");
  w_->mnuOpen->trigger();
  Pump();
  EXPECT_EQ(w_->txtInput[0]->text(), "40");
  EXPECT_EQ(Doc().JetFileTitle, "q\"x.JET");
  EXPECT_EQ(Messages(), "");
}

}  // namespace
}  // namespace jetwin::test
