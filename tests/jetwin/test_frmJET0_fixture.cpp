/*
 * Sets up the results-window tests: the shipped data load once, each test gets a temporary program
 * folder whose pgmfiles links to the source tree, and messages go to a recording sink. SetUp
 * builds the document and a main window whose design button acts on it; TearDown undoes this in
 * reverse. File dialogs answer from a queue, and an empty queue answers Cancel.
 */
#include "test_frmJET0_fixture.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include "design/design_model.h"
#include "design/lrvp_catalog.h"
#include "design/program_data.h"
#include "drawing/drawing_panel.h"
#include "drawing/stroke_font.h"
#include "jetui/jet_input.h"
#include "jetui/results_display.h"
#include "platform/files.h"
#include "properties/design_curves.h"
#include "properties/program_constants.h"
#include "properties/steam_table.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "platform/program_paths.h"
#include "shell/window_switching.h"

namespace jetwin::test {

std::filesystem::path CasesDir() {
  return std::filesystem::path(KESTROVA_TEST_DIR) / ".." / "cases";
}

bool LoadProgramData() {
  // The static lambda runs once per test program and its result is kept, so a failed load is
  // reported by every test and never retried.
  static const bool loaded = [] {
    platform::RecordingSink quiet;
    platform::ScopedSink scope(&quiet);
    const std::filesystem::path pgm = KESTROVA_PGMFILES_DIR;
    if (!design::LoadProgramData(pgm, platform::FindNoCase(CasesDir(), "UDV.DTA"))) return false;
    // The drawing engine's sheet sizes, pens and stroke font.
    if (!drawing::InitDrawing(platform::FindNoCase(pgm, "DRAWTEXT.DTA"), quiet)) return false;
    return true;
  }();
  return loaded;
}

void Pump() {
  // Several passes let events posted while handling earlier ones run as well.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

void ResultsWindowTest::SetUp() {
  ASSERT_TRUE(LoadProgramData()) << "the shipped data files could not be read";
  folder_ = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(folder_->isValid());
  const std::filesystem::path folder = folder_->path().toStdString();
  // SetProgramFolders must follow the link so the program finds pgmfiles there; UserFilesFolder is
  // read only after it.
  std::filesystem::create_directory_symlink(KESTROVA_PGMFILES_DIR, folder / "pgmfiles");
  platform::SetProgramFolders(folder, {});
  usrfiles_ = platform::UserFilesFolder();
  // Installed after the data load, whose messages went to the quiet sink, so sink_ records only
  // what the test causes.
  scoped_ = std::make_unique<platform::ScopedSink>(&sink_);

  doc_ = std::make_unique<JetDocument>();
  shell::FormPosition = {};

  main_ = std::make_unique<shell::MainForm>();
  main_->SetEndProgramHandler([](int) {});
  main_->SetButtonTarget(shell::MainForm::kDesignButton, DesignButton(*doc_));
}

drawing::DrawingPanel* ViewerPanel(const frmJET0* w) { return w->DrawingViewer; }

// The results window and main window go first and pending events are flushed while the sink and
// folders still exist; the temporary folder is removed last.
void ResultsWindowTest::TearDown() {
  delete ExistingJetResultsWindow();
  main_.reset();
  Pump();
  scoped_.reset();
  shell::SetBusyPointer(false);
  platform::SetProgramFolders({}, {});
  folder_.reset();
}

frmJET0* ResultsWindowTest::Results() {
  frmJET0* w = JetResultsWindow(*doc_);
  w->SetFileDialog(Dialog());
  // Skips showing and pumping when the window is already visible.
  if (!w->isVisible()) {
    w->show();
    Pump();
  }
  return w;
}

frmJetInput* ResultsWindowTest::OpenInput() {
  main_->show();
  main_->cmdMain_Click(0);
  Pump();
  auto* input = JetInputWindow();
  if (input) input->SetFileDialog(Dialog());
  return input;
}

void ResultsWindowTest::LoadCase(const std::string& file) {
  jetui::JetInputRecord rec;
  ASSERT_TRUE(jetui::ReadJetFile(CasesDir() / file, rec, sink_)) << file << "\n" << Messages();
  doc_->JetInput = rec;
  // Cleared so the case just read counts as unchanged.
  doc_->JetFileChanged = 0;
  if (frmJetInput* input = JetInputWindow()) input->ShowRecord();
}

void ResultsWindowTest::AnswerDialog(std::optional<std::filesystem::path> path) {
  answers_.push_back(std::move(path));
}

JetFileDialog ResultsWindowTest::Dialog() {
  // Answers are taken first in, first out; a queued nullopt also answers Cancel.
  return [this](const jetui::JetFileDialogRequest&) -> std::optional<std::filesystem::path> {
    if (answers_.empty()) return std::nullopt;
    auto a = answers_.front();
    answers_.erase(answers_.begin());
    return a;
  };
}

std::string ResultsWindowTest::Messages() const {
  std::string all;
  for (const auto& m : sink_.messages) all += m.text + "\n";
  return all;
}

}  // namespace jetwin::test
