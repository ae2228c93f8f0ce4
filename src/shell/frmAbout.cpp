/*
 * Builds the About window once, in its constructor: the emblem and program name beside a version
 * row, the description, two read-only boxes with the installation's usage notice and support
 * contact, and an Exit button. Exit and the window's close box both go through cmdDone_Click, so
 * either one switches to the home window, or hides this one when there is none.
 */
#include "shell/frmAbout.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/HelpWindow.h"
#include "shell/decoration.h"
#include "shell/help_topics.h"
#include "shell/program_fonts.h"
#include "shell/settings.h"
#include "shell/window_switching.h"

namespace shell {

namespace {

// Click focus carries no Tab stop, so Tab passes over the box and PrepareFocusMarks gives it no
// highlight frame; the 80-pixel cap keeps a long notice scrolling inside the box instead of
// growing the window.
QPlainTextEdit* NoticeBox(const std::string& text, const QString& name, QWidget* parent) {
  auto* box = new QPlainTextEdit(QString::fromStdString(text), parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setMaximumHeight(80);
  box->setFocusPolicy(Qt::ClickFocus);
  return box;
}

}  // namespace

// The shared placement makes FormActivate restore the common position each time the window opens,
// and deactivation save it.
frmAbout::frmAbout() : KWindow(Placement::kShared) {
  SetIdentity("frmAbout", "Kestrova-About", kHelpAbout);

  auto* picture = new QLabel(this);
  picture->setObjectName("Picture1");
  picture->setPixmap(EjectorEmblem(200, 80));
  auto* name = new QLabel("Kestrova", this);
  name->setFont(ProgramFont("Arial", 20, true));

  lblDescription = new QLabel(
      "Comprehensive vacuum system design software and technical support information.", this);
  lblDescription->setObjectName("lblDescription");
  lblDescription->setWordWrap(true);

  auto* version_caption = new QLabel("Version:", this);
  lblVersion = new QLabel(kVersionText, this);
  lblVersion->setObjectName("lblVersion");

  // The texts are copied into the boxes when the window is built, so the boxes keep those texts
  // even if the settings change afterwards.
  txtNotice = NoticeBox(Settings().UsageNotice, "txtNotice", this);
  txtSupport = NoticeBox(Settings().SupportContact, "txtSupport", this);

  cmdDone = new QPushButton("E&xit", this);
  cmdDone->setObjectName("cmdDone");
  connect(cmdDone, &QPushButton::clicked, this, &frmAbout::cmdDone_Click);

  auto* top = new QHBoxLayout;
  top->addWidget(picture);
  top->addSpacing(12);
  auto* names = new QVBoxLayout;
  names->addWidget(name);
  auto* version = new QHBoxLayout;
  version->addWidget(version_caption);
  version->addWidget(lblVersion);
  version->addStretch(1);
  names->addLayout(version);
  top->addLayout(names, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdDone);

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(16, 16, 16, 12);
  root->addLayout(top);
  root->addSpacing(8);
  root->addWidget(lblDescription);
  root->addWidget(txtNotice);
  root->addWidget(txtSupport);
  root->addStretch(1);
  root->addLayout(buttons);
  // This size is set before the window is shown, so resizeEvent does not save it as a placement.
  resize(648, 460);
}

void frmAbout::cmdDone_Click() { ReturnToMainWindow(this); }

}  // namespace shell
