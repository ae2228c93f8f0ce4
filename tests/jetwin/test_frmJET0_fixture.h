#pragma once
// The results window on the offscreen platform with a main window, the
// design input window as the program registers it, and the shipped data
// files loaded as the start-up loads them. The program folder is a
// temporary folder whose pgmfiles/ is the source tree's, and whose
// usrfiles/ receives the design files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "jetwin/frmJET0.h"
#include "jetwin/frmJetInput.h"
#include "jetui/jet_document.h"
#include "jetui/jet_files.h"
#include "platform/message_sink.h"
#include "shell/MainForm.h"

class QTemporaryDir;

namespace drawing {
class DrawingPanel;
}

namespace jetwin::test {

// Loads the data files of the start-up once per test program (the steam
// table, curves, vapor data base with the reference cases' user-defined
// vapors, constant tables and pump catalogue). False when one cannot be read.
bool LoadProgramData();

// The reference design cases.
std::filesystem::path CasesDir();

// Processes pending events a few times.
void Pump();

// The drawing panel of a results window's viewer.
drawing::DrawingPanel* ViewerPanel(const frmJET0* w);

class ResultsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The results window, created and shown.
  frmJET0* Results();
  // The design input window as the main window's System Design button
  // opens it.
  frmJetInput* OpenInput();
  // Reads a reference case into the design input record and shows it in
  // the input window.
  void LoadCase(const std::string& file);
  // The file dialogs of both windows answer from this queue (empty entry:
  // Cancel).
  void AnswerDialog(std::optional<std::filesystem::path> path);
  JetFileDialog Dialog();
  std::string Messages() const;

  // The design document of the windows.
  JetDocument& Doc() { return *doc_; }

  std::unique_ptr<JetDocument> doc_;
  std::unique_ptr<QTemporaryDir> folder_;
  std::filesystem::path usrfiles_;
  platform::RecordingSink sink_;
  std::unique_ptr<platform::ScopedSink> scoped_;
  std::unique_ptr<shell::MainForm> main_;
  std::vector<std::optional<std::filesystem::path>> answers_;
  // The price level the main window hands the windows it opens, as the
  // start-up leaves it from the price configuration.
  void SetPriceLevel(Int16 level) { main_->SetPriceLevel(level); }
};

}  // namespace jetwin::test
