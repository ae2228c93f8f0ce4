#pragma once
// A main window on a program folder of its own: pgmfiles/ holds links to the
// shipped data files (so that the start-up finds them) and the files the
// program writes land in the temporary folder, never in the source tree.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "platform/message_sink.h"
#include "qt_test_app.h"
#include "shell/MainForm.h"
#include "platform/program_paths.h"
#include "shell/print_seam.h"
#include "shell/window_switching.h"

namespace shelltest {

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    const fs::path shipped = KESTROVA_PGMFILES_DIR;
    fs::create_directories(Pgm());
    for (const auto& entry : fs::directory_iterator(shipped)) {
      const std::string name = entry.path().filename().string();
      if (name == "USERINFO.DTA" || name == "UDV.DTA") continue;
      fs::create_symlink(entry.path(), Pgm() / name);
    }
    platform::SetProgramFolders(folder_.path(), folder_.path() / "userdata");
    shell::FormPosition = {};
    form_ = std::make_unique<shell::MainForm>();
    form_->SetEndProgramHandler([this](int code) { end_codes_.push_back(code); });
  }
  void TearDown() override {
    form_.reset();
    shell::SetBusyPointer(false);
    platform::SetProgramFolders({}, {});
  }

  std::filesystem::path Pgm() const { return folder_.path() / "pgmfiles"; }
  std::filesystem::path UserInfoFile() const { return Pgm() / "USERINFO.DTA"; }
  // A user-information file so that the start-up does not open its window.
  void WriteUserInfoFile() {
    WriteFile(UserInfoFile(), "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\n");
  }

  TempFolder folder_;
  platform::RecordingSink sink_;
  platform::ScopedSink scoped_{&sink_};
  std::unique_ptr<shell::MainForm> form_;
  std::vector<int> end_codes_;
};

}  // namespace shelltest
