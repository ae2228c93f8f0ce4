/*
 * Edits the user information that the main window owns, reached through the stored_ reference. The
 * constructor builds eight labelled boxes, and FormActivate refills them from stored_ each time
 * the window opens. Done copies the boxes into stored_, writes the file and returns to the main
 * window. Print Registration Fax prints the boxes' texts and then does Done. The close box returns
 * without storing, so unsaved edits are replaced by the stored texts the next time the window
 * opens.
 */
#include "shell/frmUserData.h"

#include <algorithm>

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/message_sink.h"
#include "shell/HelpWindow.h"
#include "shell/cp1252_guard.h"
#include "shell/document_window.h"
#include "shell/help_topics.h"
#include "platform/program_paths.h"
#include "shell/registration.h"
#include "shell/window_switching.h"

namespace shell {

namespace {

// The labels are in the same order as Text1 and the stored fields: label i names box i and field
// i.
constexpr const char* kFieldLabels[kUserInfoFields] = {
    "Company Name",     "Address (line 1)", "Address (line 2)", "Address (line 3)",
    "Phone Number",     "Fax Number",       "Email",            "User Name"};

// The command's name in the message of an unexpected printing failure.
constexpr const char* kRegisterCommand = "Print Registration Fax";

}  // namespace

frmUserData::frmUserData(UserInfoFields& stored) : KWindow(Placement::kShared), stored_(stored) {
  SetIdentity("frmUserData", "Kestrova-User Data Input Form", kHelpUserInformation);
  // With the conventions on, Enter and the Up and Down arrows move from box to box.
  SetKeyboardConventions(true);

  auto* frame = new QGroupBox("User Information", this);
  frame->setObjectName("Frame1");
  auto* explanation = new QLabel(
      "This information is printed as the sender on the quotation request fax and on the "
      "registration request.",
      frame);
  explanation->setObjectName("lblExplanation");
  explanation->setWordWrap(true);

  auto* form = new QFormLayout;
  for (int i = 0; i < kUserInfoFields; ++i) {
    auto* box = new QLineEdit(frame);
    box->setObjectName(QString("Text1_%1").arg(i));
    UseFocusColours(box);
    auto* label = new QLabel(kFieldLabels[i], frame);
    label->setObjectName(QString("Label1_%1").arg(i));
    // The buddy makes a click or access key aimed at the label put the focus in its box.
    label->setBuddy(box);
    form->addRow(label, box);
    Text1[static_cast<std::size_t>(i)] = box;
  }
  auto* fl = new QVBoxLayout(frame);
  fl->addWidget(explanation);
  fl->addSpacing(6);
  fl->addLayout(form);

  cmdDone = new QPushButton("&Done", this);
  cmdDone->setObjectName("cmdDone");
  cmdRegister = new QPushButton("Print &Registration Fax", this);
  cmdRegister->setObjectName("cmdRegister");
  connect(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
  connect(cmdRegister, &QPushButton::clicked, this, &frmUserData::cmdRegister_Click);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdRegister);
  buttons->addWidget(cmdDone);

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(16, 12, 16, 12);
  root->addWidget(frame);
  root->addStretch(1);
  root->addLayout(buttons);
  // The user information goes to an 8-bit file: keep out what it cannot hold.
  GuardCp1252Boxes(this);
  resize(648, 460);
}

void frmUserData::FormActivate() {
  KWindow::FormActivate();
  // The base runs first so the placement is restored, and selectAll comes after the loop because
  // setText would clear a selection made earlier.
  Text1[0]->setFocus(Qt::OtherFocusReason);
  for (int i = 0; i < kUserInfoFields; ++i) {
    // A box never cuts a longer field read from the file.
    QLineEdit* box = Text1[static_cast<std::size_t>(i)];
    const QString text = QString::fromStdString(stored_[static_cast<std::size_t>(i)]);
    // The limit is never below kUserInfoBoxLength, but a longer stored field raises it: a
    // 55-character field with a smaller default gets a limit of 55, so the box shows the field
    // whole.
    box->setMaxLength(std::max(kUserInfoBoxLength, static_cast<int>(text.size())));
    box->setText(text);
  }
  Text1[0]->selectAll();
}

void frmUserData::FormCloseRequest() { ReturnToMainWindow(this); }

UserInfoFields frmUserData::BoxTexts() const {
  UserInfoFields texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = Text1[i]->text().toStdString();
  return texts;
}

bool frmUserData::cmdDone_Click() {
  // stored_ takes the boxes before the write, so it holds the edits even when the write fails.
  stored_ = BoxTexts();
  const UserInfoWriteResult written = WriteUserInfo(stored_);
  if (!written) {
    platform::ShowMessage(written.message);
    return false;
  }
  // Saved in the user's data folder: said once, where it is now.
  if (!written.moved.empty()) platform::ShowMessage(written.moved);
  FormCloseRequest();
  return true;
}

void frmUserData::cmdRegister_Click() {
  const UserInfoFields sender = BoxTexts();
  PrintDocument(kRegisterCommand, *this,
                [&sender](const platform::PrintContext& context) { return PrintRegistrationRequest(sender, context); });
  // Done runs whatever the print gave; if the file cannot be written, its message shows and the
  // window stays open.
  cmdDone_Click();
}

}  // namespace shell
