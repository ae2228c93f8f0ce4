#include "shell/window_switching.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMargins>
#include <QMetaObject>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVariant>
#include <QVariantList>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/palette.h"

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

// The window's property that holds its WindowPlacement.
constexpr const char* kPlacementProperty = "kestrovaPlacement";

}  // namespace

void SetWindowPlacement(QWidget* w, WindowPlacement placement) {
  w->setProperty(kPlacementProperty, static_cast<int>(placement));
}

WindowPlacement WindowPlacementOf(const QWidget* w) {
  const QVariant v = w->property(kPlacementProperty);
  return v.isValid() ? static_cast<WindowPlacement>(v.toInt()) : WindowPlacement::kNone;
}

namespace {

bool SavesPlacement(const QWidget* w) { return WindowPlacementOf(w) == WindowPlacement::kShared; }

bool AppliesPlacement(const QWidget* w) { return WindowPlacementOf(w) != WindowPlacement::kNone; }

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

namespace {

// What a window shares while it is not as the user left it. Where it takes
// a size only for its own least size (of whichever view it shows or has
// shown), or a position only to stand wholly on the screen, it stands for
// the shared value (twips) of that direction: a position while the window
// stays where the program put it (`placed`), a size until the user sizes
// the window in that direction.
// Kept as a dynamic property so that any participating window carries it.
struct Share {
  std::optional<QPoint> placed;
  std::optional<float> left, top, width, height;
};

constexpr const char* kShareProperty = "kestrovaShare";

QVariant Wrap(const std::optional<float>& v) { return v ? QVariant(*v) : QVariant(); }
std::optional<float> Unwrap(const QVariant& v) {
  return v.isValid() ? std::optional<float>(v.toFloat()) : std::nullopt;
}

Share ShareOf(const QWidget* w) {
  const QVariantList v = w->property(kShareProperty).toList();
  if (v.size() != 5) return {};
  return {v[0].isValid() ? std::optional<QPoint>(v[0].toPoint()) : std::nullopt,
          Unwrap(v[1]), Unwrap(v[2]), Unwrap(v[3]), Unwrap(v[4])};
}

void SetShare(QWidget* w, const Share& s) {
  w->setProperty(kShareProperty,
                 QVariantList{s.placed ? QVariant(*s.placed) : QVariant(), Wrap(s.left), Wrap(s.top),
                              Wrap(s.width), Wrap(s.height)});
}

// The window the shared placement is being applied to.
QPointer<QWidget> g_restoring;

// The free area of the screen a frame stands on.
QRect FreeArea(const QWidget* w, const QRect& frame) {
  const QScreen* s = QGuiApplication::screenAt(frame.center());
  if (!s) s = ScreenOf(w);
  return s ? s->availableGeometry() : QRect();
}

// A frame larger than `shared` (at its top left corner) in a direction
// stands wholly in the free area in that direction: it moves left or up as
// far as it must, and no further than the free area's left or top edge
// where it is wider or taller than that.
QRect KeptOnScreen(QRect frame, const QRect& shared, const QRect& free) {
  if (free.isEmpty()) return frame;
  if (frame.width() > shared.width()) {
    if (frame.right() > free.right()) frame.moveRight(free.right());
    if (frame.left() < free.left()) frame.moveLeft(free.left());
  }
  if (frame.height() > shared.height()) {
    if (frame.bottom() > free.bottom()) frame.moveBottom(free.bottom());
    if (frame.top() < free.top()) frame.moveTop(free.top());
  }
  return frame;
}

}  // namespace

void SaveFormPosition(const QWidget* frm) {
  const double tx = TwipsPerPixelX(frm);
  const double ty = TwipsPerPixelY(frm);
  const QRect held = HeldSharedGeometry(frm);
  const QRect r = held.isEmpty() ? FrameRect(frm) : held + FrameMargins(frm);
  // What the window has for itself is none of the shared placement: where
  // it has a size or a position of its own, it passes on the shared value
  // that it stands for.
  const Share share = ShareOf(frm);
  const bool own_x = share.left && share.placed && r.x() == share.placed->x();
  const bool own_y = share.top && share.placed && r.y() == share.placed->y();
  FormPosition.WindowState = static_cast<float>(StateOf(frm));
  FormPosition.Left = own_x ? *share.left : static_cast<float>(r.x() * tx);
  FormPosition.Top = own_y ? *share.top : static_cast<float>(r.y() * ty);
  FormPosition.Width = share.width ? *share.width : static_cast<float>(r.width() * tx);
  FormPosition.Height = share.height ? *share.height : static_cast<float>(r.height() * ty);
}

void SaveFormPositionOnResize(const QWidget* frm) { SaveFormPosition(frm); }

void SaveFormPositionOnResize(QWidget* frm, const QSize& old_size) {
  // A window that holds a geometry for a drawing's room shares the one it
  // had before: nothing that happens to it meanwhile is a placement. Nor is
  // the first size of a window being shown (it had none before), nor the
  // shared placement being applied: that has said what is the window's own.
  if (!old_size.isValid() || frm == g_restoring || !HeldSharedGeometry(frm).isEmpty()) {
    SaveFormPosition(frm);
    return;
  }
  // A window grows to exactly its least size only when a view of it needs
  // more room than it has (the user can never make it smaller than its
  // least size, so never grow it to that): that size is the window's own,
  // and the size before it (the shared one, or the user's) goes on being
  // shared. Any other change in a direction is the user's.
  const double tx = TwipsPerPixelX(frm);
  const double ty = TwipsPerPixelY(frm);
  const QSize now = frm->size();
  const QSize least = frm->minimumSize();
  const QRect frame = FrameRect(frm);
  const QRect before(frame.topLeft(), frame.size() - (now - old_size));
  Share share = ShareOf(frm);
  const bool grew_w = now.width() > old_size.width() && now.width() == least.width();
  const bool grew_h = now.height() > old_size.height() && now.height() == least.height();
  if (now.width() != old_size.width()) {
    if (!grew_w)
      share.width.reset();
    else if (!share.width)
      share.width = static_cast<float>(before.width() * tx);
  }
  if (now.height() != old_size.height()) {
    if (!grew_h)
      share.height.reset();
    else if (!share.height)
      share.height = static_cast<float>(before.height() * ty);
  }
  SetShare(frm, share);
  SaveFormPosition(frm);
  // Grown for a view where the program put it, the window stays wholly on
  // the screen, and where it has to move for that, the position is its own
  // too. (A window just shown may not know yet where the window manager
  // has put it, and one the user has moved is where the user wants it:
  // neither is moved. The next opening makes room for the grown size.)
  if (!(grew_w || grew_h) || StateOf(frm) != 0 || share.placed != frame.topLeft()) return;
  const QRect kept = KeptOnScreen(frame, before, FreeArea(frm, before));
  if (kept == frame) return;
  if (kept.x() != frame.x() && !share.left) share.left = static_cast<float>(frame.x() * tx);
  if (kept.y() != frame.y() && !share.top) share.top = static_cast<float>(frame.y() * ty);
  share.placed = kept.topLeft();
  SetShare(frm, share);
  SetFrameRect(frm, kept);
}

namespace {

// Applies `saved` (a copy: resize events raised by the steps below save
// into FormPosition again).
bool ApplyPlacement(QWidget* frm, const FormPositionRecord saved) {
  // The window takes a shared geometry again; a size it has for its own
  // views it keeps (it will need it again, and a window resized while
  // hidden, to grow again as soon as it is shown, confuses window
  // managers).
  HoldSharedGeometry(frm, QRect());
  const Share before = ShareOf(frm);
  const QSize kept(before.width ? FrameRect(frm).width() : 0, before.height ? FrameRect(frm).height() : 0);
  Share share;
  SetShare(frm, share);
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
  // A window that cannot be as small as the shared size takes the least
  // size it can have (or the size it kept for its views), wholly on the
  // screen: that size, and the position where it had to move for it, are
  // the window's own and stay out of the shared placement.
  const QSize size = target.size().expandedTo(MinimumFrameSize(frm)).expandedTo(kept);
  const QRect placed = KeptOnScreen(QRect(target.topLeft(), size), target, FreeArea(frm, target));
  share.placed = placed.topLeft();
  if (placed.x() != target.x()) share.left = saved.Left;
  if (placed.y() != target.y()) share.top = saved.Top;
  if (placed.width() != target.width()) share.width = saved.Width;
  if (placed.height() != target.height()) share.height = saved.Height;
  SetShare(frm, share);
  if (FrameRect(frm) == placed) return false;
  // The resize this raises saves what is shared and no more: it is neither
  // the user's nor a view's.
  const QPointer<QWidget> restoring = std::exchange(g_restoring, frm);
  SetFrameRect(frm, placed);
  g_restoring = restoring;
  return true;
}

}  // namespace

bool RestoreFormPosition(QWidget* frm) { return ApplyPlacement(frm, FormPosition); }

bool TakePlaceOf(QWidget* frm, const QWidget* caller) {
  const double tx = TwipsPerPixelX(caller);
  const double ty = TwipsPerPixelY(caller);
  const QRect r = FrameRect(caller);
  return ApplyPlacement(frm, FormPositionRecord{static_cast<float>(StateOf(caller)), static_cast<float>(r.x() * tx),
                                                static_cast<float>(r.y() * ty), static_cast<float>(r.width() * tx),
                                                static_cast<float>(r.height() * ty)});
}

int RoomToGrow(const QWidget* frm) {
  if (!frm->isVisible() || StateOf(frm) != 0) return 0;
  const QRect frame = FrameRect(frm);
  const QRect free = FreeArea(frm, frame);
  if (free.isEmpty()) return 0;
  const bool placed = ShareOf(frm).placed == frame.topLeft();
  return std::max(0, placed ? free.width() - frame.width() : free.right() - frame.right());
}

void GiveBackViewRoom(QWidget* frm) {
  if (!frm->isVisible() || StateOf(frm) != 0 || !HeldSharedGeometry(frm).isEmpty()) return;
  QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  if (frm->layout()) frm->layout()->activate();
  Share share = ShareOf(frm);
  if (!share.width && !share.height) return;
  const double tx = TwipsPerPixelX(frm);
  const double ty = TwipsPerPixelY(frm);
  const QRect frame = FrameRect(frm);
  const QSize least = MinimumFrameSize(frm);
  // The shared size in each direction the window has a size of its own in;
  // the window's least size where that is more; never larger than now.
  const QSize shared(share.width ? static_cast<int>(std::lround(*share.width / tx)) : frame.width(),
                     share.height ? static_cast<int>(std::lround(*share.height / ty)) : frame.height());
  const QSize size = shared.expandedTo(least).boundedTo(frame.size());
  if (size == frame.size()) return;
  // Where the program put the window, it goes back towards the shared
  // position it left only to stay on the screen, as far as the screen lets
  // the smaller window stand there.
  QPoint at = frame.topLeft();
  if (share.placed == frame.topLeft()) {
    const QPoint home(share.left ? static_cast<int>(std::lround(*share.left / tx)) : frame.x(),
                      share.top ? static_cast<int>(std::lround(*share.top / ty)) : frame.y());
    const QRect home_frame(home, shared);
    at = KeptOnScreen(QRect(home, size), home_frame, FreeArea(frm, home_frame)).topLeft();
    if (share.left && at.x() == home.x()) share.left.reset();
    if (share.top && at.y() == home.y()) share.top.reset();
    share.placed = at;
  }
  if (share.width && size.width() == shared.width()) share.width.reset();
  if (share.height && size.height() == shared.height()) share.height.reset();
  SetShare(frm, share);
  // The resize this raises saves what is shared and no more.
  const QPointer<QWidget> restoring = std::exchange(g_restoring, frm);
  SetFrameRect(frm, QRect(at, size));
  g_restoring = restoring;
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
  const platform::PaletteRgb& c = platform::kPalette[static_cast<std::size_t>(index & 15)];
  return QColor(c.r, c.g, c.b);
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

bool IsOptionButton(const QWidget* w) {
  const auto* b = qobject_cast<const QAbstractButton*>(w);
  if (!b || !b->isCheckable()) return false;
  if (const QButtonGroup* g = b->group()) return g->exclusive();
  return b->autoExclusive();
}

void GiveKeyboardFocus(QWidget* w, Qt::FocusReason reason) {
  // The styles draw the focus mark of a button or an option only in a
  // window whose focus the keyboard has moved; the platform says so only
  // for the Tab key itself.
  w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  w->setFocus(reason);
  w->update();
}

QWidget* NextField(QWidget* from, bool next, FieldWalk walk) {
  QWidget* window = from->window();
  QWidget* w = from;
  for (;;) {
    w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    if (!w || w == from) return nullptr;
    // An option group is one field: only its chosen option keeps the Tab
    // focus (the window kit sees to it as the choice is made).
    const bool candidate = w != window && w->window() == window &&
                           (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
                           !w->focusProxy() && w->isVisibleTo(window) && w->isEnabled() &&
                           !(walk == FieldWalk::kPassOverOptions && IsOptionButton(w));
    if (candidate) return w;
  }
}

bool FocusNextField(bool next, FieldWalk walk) {
  QWidget* current = QApplication::focusWidget();
  if (!current) return false;
  QWidget* field = NextField(current, next, walk);
  if (!field) return false;
  GiveKeyboardFocus(field, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

namespace {
constexpr const char* kKeepsEnterProperty = "kestrovaKeepsEnter";
}

void KeepEnter(QWidget* field) { field->setProperty(kKeepsEnterProperty, true); }

bool KeepsEnter(const QWidget* field) { return field && field->property(kKeepsEnterProperty).toBool(); }

void EnterToTab(int& KeyAscii, FieldWalk walk) {
  if (KeyAscii != 13) return;
  FocusNextField(true, walk);
  KeyAscii = 0;
}

void ArrowToTab(int KeyCode, FieldWalk walk) {
  switch (KeyCode) {
    case 40:
      FocusNextField(true, walk);
      break;
    case 38:
      FocusNextField(false, walk);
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

bool ApplyKeyboardConventions(const QKeyEvent* event, FieldWalk walk) {
  const Qt::KeyboardModifiers mods =
      event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
  if (mods != Qt::NoModifier) return false;
  const int code = OldKeyCode(event->key());
  QWidget* focus = QApplication::focusWidget();
  if (code == 13) {
    if (KeepsEnter(focus)) return false;
    int key_ascii = 13;
    EnterToTab(key_ascii, walk);
    return key_ascii == 0;
  }
  ArrowToTab(code, walk);
  // On a list the arrows only move between fields: left to the list, they
  // would also change its selection on the way (one press turning 304SS
  // into 316SS). The selection changes by mouse, by typing, or with
  // Alt+Down, which opens the list.
  if (code == 38 || code == 40) {
    if (auto* list = qobject_cast<QComboBox*>(focus)) return !list->isEditable();
    // A button (push, option or check) would move the focus once more with
    // the same arrow, or choose the next option on the way.
    if (qobject_cast<QAbstractButton*>(focus)) return true;
  }
  return false;
}

bool PressFocusedButton(const QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
  const Qt::KeyboardModifiers mods =
      event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
  if (mods != Qt::NoModifier) return false;
  QWidget* focus = QApplication::focusWidget();
  auto* button = qobject_cast<QAbstractButton*>(focus);
  if (!button || !(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button))) return false;
  if (qobject_cast<QDialog*>(button->window())) return false;
  if (!event->isAutoRepeat()) button->click();
  return true;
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
