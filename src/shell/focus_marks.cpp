#include "shell/focus_marks.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace shell {

namespace {

constexpr const char* kFrameName = "kestrovaFocusFrame";

// The frame over a scrolled control while it has the focus: drawn on top of
// the control's own frame, and no obstacle to the mouse.
class FocusFrame : public QWidget {
 public:
  explicit FocusFrame(QWidget* control) : QWidget(control), control_(control) {
    setObjectName(kFrameName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    control->installEventFilter(this);
    Cover();
    setVisible(control->hasFocus());
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != control_) return false;
    switch (e->type()) {
      case QEvent::FocusIn:
        Cover();
        show();
        break;
      case QEvent::FocusOut:
        hide();
        break;
      case QEvent::Resize:
      case QEvent::LayoutRequest:
        Cover();
        break;
      default:
        break;
    }
    return false;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Along the edges, over the control's own frame, which nothing inside
    // the control covers.
    QPainter p(this);
    const QColor c = palette().color(QPalette::Active, QPalette::Highlight);
    const QRect r = rect();
    p.fillRect(QRect(r.left(), r.top(), r.width(), kWidth), c);
    p.fillRect(QRect(r.left(), r.bottom() - kWidth + 1, r.width(), kWidth), c);
    p.fillRect(QRect(r.left(), r.top(), kWidth, r.height()), c);
    p.fillRect(QRect(r.right() - kWidth + 1, r.top(), kWidth, r.height()), c);
  }

 private:
  // Over the whole control, on top of its viewport, header and scroll bars,
  // which its layout puts in place (and on top) as it changes.
  void Cover() {
    setGeometry(control_->rect());
    raise();
    QPointer<FocusFrame> self(this);
    QTimer::singleShot(0, this, [self] {
      if (self) self->raise();
    });
  }

  static constexpr int kWidth = 2;  // pixels
  QWidget* control_;
};

}  // namespace

bool HasFocusFrame(const QWidget* w) {
  return w->findChild<QWidget*>(kFrameName, Qt::FindDirectChildrenOnly) != nullptr;
}

void PrepareFocusMarks(QWidget* window) {
  // The platform says the keyboard moved the focus only for the Tab key
  // itself; a window opened shows its focus as it will after the first key.
  window->setAttribute(Qt::WA_KeyboardFocusChange);
  for (QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>()) {
    if (area->window() != window || (area->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || HasFocusFrame(area))
      continue;
    new FocusFrame(area);
  }
}

}  // namespace shell
