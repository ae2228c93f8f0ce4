#pragma once
// The user-information window: the eight fields of the user information,
// stored in USERINFO.DTA by Done, and the printed registration request.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/page_device.h"
#include "shell/kwindow.h"
#include "shell/print_seam.h"
#include "shell/user_info.h"

class QLineEdit;
class QPushButton;

namespace shell {

class frmUserData : public KWindow, public PrintSeam {
  Q_OBJECT

 public:
  // The window shows and stores `stored`, the main window's user
  // information, which outlives it.
  explicit frmUserData(UserInfoFields& stored);

  // Stores the boxes in the user information, writes USERINFO.DTA and
  // returns to the main window. When the file cannot be written the message
  // has been shown and the window stays open with its edits, so the user
  // can try again or leave with the close box. Returns whether it was
  // written.
  bool cmdDone_Click();
  // Prints the registration request from the boxes as they are, then does
  // Done (also after a printing error).
  void cmdRegister_Click();

  // The eight boxes, top to bottom: company, address lines 1 to 3, phone,
  // fax, e-mail, user name.
  std::array<QLineEdit*, kUserInfoFields> Text1{};
  QPushButton* cmdDone = nullptr;
  QPushButton* cmdRegister = nullptr;

 protected:
  // Applies the placement, puts the focus in the company box and fills the
  // boxes from the stored fields.
  void FormActivate() override;
  // The close box returns to the main window without storing the boxes.
  void FormCloseRequest() override;

 private:
  UserInfoFields BoxTexts() const;

  UserInfoFields& stored_;
};

}  // namespace shell
