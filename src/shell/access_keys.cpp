/*
 * Stops Alt chords that no access key took. One application-wide event filter tests each key press
 * with IsStrayAltChord, and it swallows the stray ones with a beep.
 */
#include "shell/access_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

namespace shell {

namespace {

class AccessKeyGuard : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !IsStrayAltChord(static_cast<QKeyEvent*>(e), watched))
      return false;
    QApplication::beep();
    return true;
  }
};

}  // namespace

bool IsStrayAltChord(const QKeyEvent* event, const QObject* receiver) {
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (!(mods & Qt::AltModifier) || (mods & Qt::ControlModifier)) return false;
  const QString text = event->text();
  if (text.isEmpty() || !text.at(0).isPrint()) return false;
  if (const auto* w = qobject_cast<const QWidget*>(receiver)) {
    if (qobject_cast<const QMenuBar*>(w) || w->window()->windowType() == Qt::Popup) return false;
  }
  return true;
}

void InstallAccessKeyGuard() {
  // The static pointer turns later calls into no-ops. The guard is a child of the application
  // object, which deletes it. Before an application exists nothing is installed, so a later call
  // can still install the guard.
  static AccessKeyGuard* guard = nullptr;
  if (guard || !qApp) return;
  guard = new AccessKeyGuard(qApp);
  qApp->installEventFilter(guard);
}

}  // namespace shell
