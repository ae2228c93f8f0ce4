#include "shell/kwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QShowEvent>

#include "shell/HelpWindow.h"
#include "shell/access_keys.h"
#include "shell/focus_marks.h"
#include "shell/option_groups.h"
#include "shell/window_switching.h"

namespace shell {

namespace {
QPointer<QWidget> g_home;
}  // namespace

void KWindow::SetHomeWindow(QWidget* home) { g_home = home; }
QWidget* KWindow::HomeWindow() { return g_home.data(); }

KWindow::KWindow(Placement placement, QWidget* parent) : QWidget(parent, Qt::Window), placement_(placement) {
  SetWindowPlacement(this, placement);
  // Alt with a letter that is no access key of the window types nothing.
  InstallAccessKeyGuard();
  // Key presses of the controls pass the window first.
  qApp->installEventFilter(this);
}

void KWindow::FormActivate() {
  if (placement_ != Placement::kNone) RestoreFormPosition(this);
}

void KWindow::FormDeactivate() {
  if (placement_ == Placement::kShared && isVisible()) SaveFormPosition(this);
}

void KWindow::FormCloseRequest() { ReturnToMainWindow(this); }

bool KWindow::PreviewKey(QKeyEvent* event) {
  return keyboard_conventions_ && ApplyKeyboardConventions(event, field_walk_);
}

bool KWindow::DeactivatedByModalBox() const {
  // A modal box (a message, a file dialog) takes the activation from the
  // window it opens over, which stays on the screen beneath it and gets the
  // activation back when the box closes: that is no leaving of the window.
  // A window that hid or disabled itself here would take the box with it
  // and leave the program with a box nobody can close.
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != this) return true;
  // The platform reports activation changes in its own time: the change to
  // a box can reach the program only after the box has closed again, when
  // no modal widget is left. While the deactivation is delivered, the
  // window that took the activation is already the active one; when that
  // is a modal box, the box caused it, however late it comes.
  const QWidget* taker = QApplication::activeWindow();
  return taker && taker != this && taker->isModal();
}

bool KWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowDeactivate && !DeactivatedByModalBox()) FormDeactivate();
  return QWidget::event(e);
}

void KWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  PrepareOptionGroups(this);
  // A window shown again by the system (restored from the task bar) is not
  // opened anew.
  if (!e->spontaneous()) {
    PrepareFocusMarks(this);
    FormActivate();
  }
}

void KWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The size a window has before it is first shown is not a placement.
  if (placement_ == Placement::kShared && isVisible()) SaveFormPositionOnResize(this, e->oldSize());
}

void KWindow::closeEvent(QCloseEvent* e) {
  e->ignore();
  FormCloseRequest();
}

bool KWindow::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  // A key press travels from the focused control up to its window; look at
  // it once, on its first delivery, and only for this window's controls.
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || w->window() != this) return false;
  QWidget* focus = QApplication::focusWidget();
  if (focus ? w != focus : w != this) return false;
  auto* key = static_cast<QKeyEvent*>(e);
  // Enter presses a focused button in every window, before the window's
  // own handling of Enter (the input windows move on to the next box).
  if (PressFocusedButton(key)) return true;
  // Left and Right choose in an option group, whatever the window does
  // with the arrows elsewhere.
  if (ApplyOptionKeys(key, field_walk_)) return true;
  return PreviewKey(key);
}

void ReturnToMainWindow(QWidget* window) {
  QWidget* home = KWindow::HomeWindow();
  if (home && home != window)
    SwitchForm(window, home);
  else
    window->hide();
}

void KWindow::SetIdentity(const char* name, const QString& caption, int help_topic) {
  setObjectName(name);
  setWindowTitle(caption);
  SetHelpTopic(this, help_topic);
}

}  // namespace shell
