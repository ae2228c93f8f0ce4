#include "shell/window_switching.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMargins>
#include <QMetaObject>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <cmath>
#include <utility>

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

namespace {

QMargins MarginsOf(const QRect& outer, const QRect& inner) {
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                  outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

std::optional<QMargins> PlatformFrameMargins(const QWidget* w) {
  // Until the window manager has put its frame around a window, the window
  // has none to measure: neither before it is shown nor for a while after.
  if (!w->isVisible() || !w->testAttribute(Qt::WA_WState_Created)) return std::nullopt;
  const QMargins own = MarginsOf(w->frameGeometry(), w->geometry());
  if (own.isNull()) return std::nullopt;
  return own;
}

FrameMarginsProbe g_probe;

// The frame of the last window seen on the screen with a frame: a window
// that has no frame of its own yet takes this one.
QMargins g_known_frame;

// The window's frame margins: its own once the platform has framed it,
// else those of the windows framed before it. A window first shown gets
// its frame only after it was placed; placing it by its client area would
// put the frame around the shared rectangle instead of on it.
QMargins FrameMargins(const QWidget* w) {
  if (w->windowFlags() & Qt::FramelessWindowHint) return {};
  const std::optional<QMargins> own = g_probe ? g_probe(w) : PlatformFrameMargins(w);
  if (own) {
    g_known_frame = *own;
    return *own;
  }
  return g_known_frame;
}

// The smallest frame the window can have.
QSize MinimumFrameSize(const QWidget* w) {
  const QMargins m = FrameMargins(w);
  const QSize inner = w->minimumSize().expandedTo(w->minimumSizeHint());
  return QSize(inner.width() + m.left() + m.right(), inner.height() + m.top() + m.bottom());
}

}  // namespace

void SetFrameMarginsProbe(FrameMarginsProbe probe) {
  g_probe = std::move(probe);
  g_known_frame = QMargins();
}

QRect FrameRect(const QWidget* w) {
  // A window not shown yet: where its frame will be, around its client area.
  return w->geometry() + FrameMargins(w);
}

void SetFrameRect(QWidget* w, const QRect& frame) {
  // Qt places a window by its client area: the frame's margins come off.
  w->setGeometry(frame - FrameMargins(w));
}

namespace {
constexpr const char* kHeldGeometryProperty = "kestrovaSharedGeometry";
}

void HoldSharedGeometry(QWidget* w, const QRect& before) {
  w->setProperty(kHeldGeometryProperty, before.isEmpty() ? QVariant() : QVariant(before));
}

QRect HeldSharedGeometry(const QWidget* w) {
  const QVariant v = w->property(kHeldGeometryProperty);
  return v.isValid() ? v.toRect() : QRect();
}

void SaveFormPosition(const QWidget* frm) {
  const double tx = TwipsPerPixelX(frm);
  const double ty = TwipsPerPixelY(frm);
  const QRect held = HeldSharedGeometry(frm);
  const QRect r = held.isEmpty() ? FrameRect(frm) : held + FrameMargins(frm);
  // A window that cannot be as small as the shared size keeps its own size
  // without passing it on: where it stands at its minimum in a direction
  // and the shared size is smaller, the shared size stays.
  // (The least size asks the window's layout, which costs a font load
  // before the first window is shown: only where the shared size is
  // smaller.)
  const bool smaller_w = FormPosition.Width > 0 && FormPosition.Width / tx < r.width();
  const bool smaller_h = FormPosition.Height > 0 && FormPosition.Height / ty < r.height();
  const QSize least = smaller_w || smaller_h ? MinimumFrameSize(frm) : QSize();
  const bool keep_width = smaller_w && r.width() <= least.width();
  const bool keep_height = smaller_h && r.height() <= least.height();
  FormPosition.WindowState = static_cast<float>(StateOf(frm));
  FormPosition.Left = static_cast<float>(r.x() * tx);
  FormPosition.Top = static_cast<float>(r.y() * ty);
  if (!keep_width) FormPosition.Width = static_cast<float>(r.width() * tx);
  if (!keep_height) FormPosition.Height = static_cast<float>(r.height() * ty);
}

void SaveFormPositionOnResize(const QWidget* frm) { SaveFormPosition(frm); }

bool RestoreFormPosition(QWidget* frm) {
  // Resize events raised by the steps below save into FormPosition again,
  // so work from a copy.
  const FormPositionRecord saved = FormPosition;
  // The window takes a shared geometry again: whatever size the program had
  // given it for itself is over.
  HoldSharedGeometry(frm, QRect());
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
  // A window that cannot be as small as the shared size takes the shared
  // position with the least size it can have.
  const QRect placed(target.topLeft(), target.size().expandedTo(MinimumFrameSize(frm)));
  if (FrameRect(frm) == placed) return false;
  SetFrameRect(frm, placed);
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
