#include "shell/window_switching.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cmath>

#include "shell/kwindow.h"

namespace shell {

FormPositionRecord FormPosition;

namespace {

QScreen* ScreenOf(const QWidget* w) {
  QScreen* s = w ? w->screen() : nullptr;
  return s ? s : QGuiApplication::primaryScreen();
}

int StateOf(const QWidget* w) {
  if (w->isMinimized()) return 1;
  if (w->isMaximized() || w->isFullScreen()) return 2;
  return 0;
}

bool SavesPlacement(const QWidget* w) {
  const auto* k = qobject_cast<const KWindow*>(w);
  return k && k->placement() == KWindow::Placement::kShared;
}

bool AppliesPlacement(const QWidget* w) {
  const auto* k = qobject_cast<const KWindow*>(w);
  return k && k->placement() != KWindow::Placement::kNone;
}

}  // namespace

double TwipsPerPixelX(const QWidget* w) {
  QScreen* s = ScreenOf(w);
  const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
  return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

double TwipsPerPixelY(const QWidget* w) {
  QScreen* s = ScreenOf(w);
  const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
  return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

QRect FrameRect(const QWidget* w) { return w->frameGeometry(); }

void SetFrameRect(QWidget* w, const QRect& frame) {
  // Qt places a window by its client area; the frame's margins are those the
  // window has now (none before it was first shown).
  const QRect outer = w->frameGeometry();
  const QRect inner = w->geometry();
  const int left = inner.left() - outer.left();
  const int top = inner.top() - outer.top();
  const int extra_w = outer.width() - inner.width();
  const int extra_h = outer.height() - inner.height();
  w->setGeometry(frame.left() + left, frame.top() + top, frame.width() - extra_w,
                 frame.height() - extra_h);
}

void SaveFormPosition(const QWidget* frm) {
  const double tx = TwipsPerPixelX(frm);
  const double ty = TwipsPerPixelY(frm);
  const QRect r = FrameRect(frm);
  FormPosition.WindowState = static_cast<float>(StateOf(frm));
  FormPosition.Left = static_cast<float>(r.x() * tx);
  FormPosition.Top = static_cast<float>(r.y() * ty);
  FormPosition.Width = static_cast<float>(r.width() * tx);
  FormPosition.Height = static_cast<float>(r.height() * ty);
}

void SaveFormPositionOnResize(const QWidget* frm) { SaveFormPosition(frm); }

bool RestoreFormPosition(QWidget* frm) {
  // Resize events raised by the steps below save into FormPosition again,
  // so work from a copy.
  const FormPositionRecord saved = FormPosition;
  int state = static_cast<int>(std::lround(saved.WindowState));
  if (state == 1) state = 0;  // never open a window minimised

  if (StateOf(frm) != state) {
    frm->setWindowState(state == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
  }
  if (state == 2) return false;

  const double tx = TwipsPerPixelX(frm);
  const double ty = TwipsPerPixelY(frm);
  const QRect target(static_cast<int>(std::lround(saved.Left / tx)),
                     static_cast<int>(std::lround(saved.Top / ty)),
                     static_cast<int>(std::lround(saved.Width / tx)),
                     static_cast<int>(std::lround(saved.Height / ty)));
  if (target.width() <= 0 || target.height() <= 0) return false;
  if (FrameRect(frm) == target) return false;
  SetFrameRect(frm, target);
  return true;
}

void SwitchForm(QWidget* FromForm, QWidget* ToForm) {
  // The hand-over of the placement: what the source's deactivation and the
  // target's activation do, done here before the target is shown so that it
  // does not depend on the order in which the platform delivers them.
  if (FromForm && SavesPlacement(FromForm) && FromForm->isVisible()) SaveFormPosition(FromForm);
  if (ToForm && AppliesPlacement(ToForm) && !ToForm->isVisible()) RestoreFormPosition(ToForm);

  ToForm->setEnabled(true);
  ToForm->show();
  ToForm->raise();
  ToForm->activateWindow();
  if (FromForm && FromForm != ToForm) {
    FromForm->hide();
    FromForm->setEnabled(false);
  }
}

QColor PaletteColour(int index) {
  static const QColor kColours[16] = {
      QColor(0, 0, 0),       QColor(0, 0, 128),     QColor(0, 128, 0),   QColor(0, 128, 128),
      QColor(128, 0, 0),     QColor(128, 0, 128),   QColor(128, 128, 0), QColor(192, 192, 192),
      QColor(128, 128, 128), QColor(0, 0, 255),     QColor(0, 255, 0),   QColor(0, 255, 255),
      QColor(255, 0, 0),     QColor(255, 0, 255),   QColor(255, 255, 0), QColor(255, 255, 255)};
  return kColours[index & 15];
}

namespace {

void SetBackColour(QWidget* w, const QColor& c) {
  // Only the enabled look: a disabled box keeps the platform's disabled
  // colour, so it never looks like a box to type into.
  QPalette p = w->palette();
  p.setColor(QPalette::Active, QPalette::Base, c);
  p.setColor(QPalette::Inactive, QPalette::Base, c);
  p.setColor(QPalette::Disabled, QPalette::Base, QApplication::palette().color(QPalette::Disabled, QPalette::Base));
  w->setPalette(p);
}

void SelectAll(QWidget* w) { QMetaObject::invokeMethod(w, "selectAll", Qt::DirectConnection); }

class FocusColours : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* obj, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(obj);
    if (!w) return false;
    if (e->type() == QEvent::FocusIn) {
      HighlightText(w);
      // A mouse click places the cursor after the focus arrives; select
      // once more when it is done so the whole text stays selected.
      if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason) {
        QPointer<QWidget> guard(w);
        QTimer::singleShot(0, w, [guard] {
          if (guard && guard->hasFocus()) SelectAll(guard);
        });
      }
    } else if (e->type() == QEvent::FocusOut) {
      SetBackColour(w, PaletteColour(15));
    }
    return false;
  }
};

}  // namespace

void HighlightText(QWidget* ctl) {
  SetBackColour(ctl, PaletteColour(10));
  SelectAll(ctl);
}

void UseFocusColours(QWidget* box) {
  static FocusColours* filter = new FocusColours(qApp);
  SetBackColour(box, PaletteColour(15));
  box->installEventFilter(filter);
}

bool FocusNextField(bool next) {
  QWidget* current = QApplication::focusWidget();
  if (!current) return false;
  QWidget* window = current->window();
  QWidget* w = current;
  for (;;) {
    w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    if (!w || w == current) return false;
    const bool candidate = w != window && w->window() == window &&
                           (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
                           !w->focusProxy() && w->isVisibleTo(window) && w->isEnabled();
    if (candidate) {
      w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
}

void EnterToTab(int& KeyAscii) {
  if (KeyAscii != 13) return;
  FocusNextField(true);
  KeyAscii = 0;
}

void ArrowToTab(int KeyCode) {
  switch (KeyCode) {
    case 40:
      FocusNextField(true);
      break;
    case 38:
      FocusNextField(false);
      break;
    default:  // Page Up (33), Page Down (34) and the rest: nothing
      break;
  }
}

int OldKeyCode(int qt_key) {
  switch (qt_key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Down:
      return 40;
    default:
      return 0;
  }
}

bool ApplyKeyboardConventions(const QKeyEvent* event) {
  const Qt::KeyboardModifiers mods =
      event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
  if (mods != Qt::NoModifier) return false;
  const int code = OldKeyCode(event->key());
  QWidget* focus = QApplication::focusWidget();
  if (code == 13) {
    int key_ascii = 13;
    EnterToTab(key_ascii);
    return key_ascii == 0;
  }
  ArrowToTab(code);
  // On a list the arrows only move between fields: left to the list, they
  // would also change its selection on the way (one press turning 304SS
  // into 316SS). The selection changes by mouse, by typing, or with
  // Alt+Down, which opens the list.
  if (code == 38 || code == 40) {
    if (auto* list = qobject_cast<QComboBox*>(focus)) return !list->isEditable();
  }
  return false;
}

void SetBusyPointer(bool busy) {
  if (busy) {
    if (QApplication::overrideCursor())
      QApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    else
      QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  } else {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
}

}  // namespace shell
