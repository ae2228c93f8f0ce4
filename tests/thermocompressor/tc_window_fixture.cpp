/*
 * Sets up each window test: shipped data loaded, a temporary program folder whose pgmfiles links
 * to the shipped one, a recording sink, the main window with its Thermo Compressor button bound to
 * the test's document, and a printer seam. TearDown undoes these in reverse: windows first,
 * pending events pumped while the sink is still installed, then folders cleared and the temporary
 * folder removed last. The file dialog records every request and answers from a queue.
 */
#include "tc_window_fixture.h"

#include <QCoreApplication>

#include "platform/program_paths.h"
#include "shell/window_switching.h"
#include "tc_test_support.h"

namespace tc_window_test {

void EventSink::ProcessEvents() {
  RecordingSink::ProcessEvents();
  QCoreApplication::processEvents();
}

void Pump() {
  // Several passes so events posted while others are handled also run.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

void TCWindowTest::SetUp() {
  ASSERT_TRUE(tc_test::LoadTCData());
  folder_ = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(folder_->isValid());
  const std::filesystem::path folder = folder_->path().toStdString();
  // Only pgmfiles is linked, so case files written to usrfiles land in the temporary folder.
  std::filesystem::create_directory_symlink(KESTROVA_PGMFILES_DIR, folder / "pgmfiles");
  platform::SetProgramFolders(folder, {});
  // Read after SetProgramFolders, since it derives from the folders just set.
  usrfiles_ = platform::UserFilesFolder();
  scoped_ = std::make_unique<platform::ScopedSink>(&sink_);

  shell::FormPosition = {};

  main_ = std::make_unique<shell::MainForm>();
  main_->SetEndProgramHandler([](int) {});
  main_->SetButtonTarget(shell::MainForm::kThermoCompressorButton,
                         thermocompressor::ui::ThermoCompressorButton(doc_));
  // No results window exists yet, so this only stores the opener; Form() applies it.
  GivePrinter([](const std::string&) { return std::make_unique<platform::RecordingDevice>(); });
}

void TCWindowTest::TearDown() {
  delete thermocompressor::ui::ExistingTCformWindow();
  main_.reset();
  Pump();
  scoped_.reset();
  shell::SetBusyPointer(false);
  platform::SetProgramFolders({}, {});
  folder_.reset();
}

TCInput* TCWindowTest::OpenFromMain() {
  main_->show();
  main_->cmdMain_Click(1);
  Pump();
  TCInput* w = thermocompressor::ui::TCInputWindow();
  // Form() then gives the results window the same dialog and printer.
  if (w) w->SetFileDialog(Dialog());
  Form();
  return w;
}

void TCWindowTest::GivePrinter(platform::PrintJobOpener open) {
  printer_ = std::move(open);
  if (TCform* f = thermocompressor::ui::ExistingTCformWindow()) f->SetPrintJobOpener(printer_);
}

TCform* TCWindowTest::Form() {
  TCform* f = thermocompressor::ui::TCformWindow(doc_);
  f->SetFileDialog(Dialog());
  f->SetPrintJobOpener(printer_);
  return f;
}

void TCWindowTest::Type(QLineEdit* box, const QString& text) {
  // Focus moves only when needed, so another box's leave check fires only on a real change.
  if (Focus() != box) {
    box->setFocus(Qt::TabFocusReason);
    Pump();
  }
  box->selectAll();
  // keyClicks with empty text types nothing, so Delete clears the selection instead.
  if (text.isEmpty())
    QTest::keyClick(box, Qt::Key_Delete);
  else
    QTest::keyClicks(box, text);
}

void TCWindowTest::Press(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = Focus();
  ASSERT_NE(target, nullptr);
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  Pump();
}

void TCWindowTest::TypeCase(TCInput* w, const std::vector<QString>& standard) {
  for (std::size_t i = 0; i < standard.size() && i < 6; ++i) {
    Type(w->txtInput[i], standard[i]);
    Press(Qt::Key_Return);
  }
}

std::string TCWindowTest::Messages() const {
  std::string all;
  for (const auto& m : sink_.messages) all += m.text + "\n";
  return all;
}

thermocompressor::TCFileDialog TCWindowTest::Dialog() {
  return [this](const thermocompressor::TCFileDialogRequest& r)
             -> std::optional<std::filesystem::path> {
    requests_.push_back(r);
    // An empty queue answers Cancel; queued answers are used once, in order.
    if (answers_.empty()) return std::nullopt;
    auto a = answers_.front();
    answers_.erase(answers_.begin());
    return a;
  };
}

}  // namespace tc_window_test
