#pragma once
// The About window: what the program is, its version, and the
// installation's usage notice and support contact.
#include "shell/kwindow.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace shell {

// The program's version, shown by the About window.
inline constexpr const char* kVersionText = "2.01";

class frmAbout : public KWindow {
  Q_OBJECT

 public:
  frmAbout();

  // Returns to the main window.
  void cmdDone_Click();

  QLabel* lblDescription = nullptr;
  QLabel* lblVersion = nullptr;
  QPlainTextEdit* txtNotice = nullptr;
  QPlainTextEdit* txtSupport = nullptr;
  QPushButton* cmdDone = nullptr;

 protected:
  void FormCloseRequest() override { cmdDone_Click(); }
};

}  // namespace shell
