/*
 * Enforces the number boxes' focus rules through an event filter that InstallBoxCheck attaches to
 * its box as the box's child, so the filter lives and dies with the box. Focus-in highlights the
 * text; focus-out either restores the base colour or queues a return of the focus for a failing
 * text, followed by the explanation once the mouse is up. RefuseBoxText finds the same filter
 * among the box's children to apply a command's refusal, and the remembered explained text keeps
 * one text from being explained twice.
 */
#include "calculators/box_check.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <optional>

#include "platform/numbers.h"
#include "platform/common_routines.h"
#include "platform/message_sink.h"
#include "shell/window_switching.h"

namespace calculators {

namespace {

class BoxCheckFilter : public QObject {
 public:
  BoxCheckFilter(QLineEdit* box, BoxTest valid, std::function<void()> got_focus, BoxWhy why)
      : QObject(box), box_(box), valid_(std::move(valid)), got_focus_(std::move(got_focus)), why_(std::move(why)) {
    // A text typed afresh is explained afresh.
    connect(box, &QLineEdit::textChanged, this, [this] { said_.reset(); });
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    // Only the box's own events are handled, and every event is passed on (false), so the box
    // still receives it.
    if (watched != box_) return false;
    if (e->type() == QEvent::FocusIn) {
      const auto reason = static_cast<QFocusEvent*>(e)->reason();
      // A focus coming back from a popup is no fresh arrival: no highlight and no callback.
      if (reason == Qt::PopupFocusReason) return false;
      shell::HighlightText(box_);
      if (reason == Qt::MouseFocusReason) {
        // The click places the cursor after the focus arrives.
        QPointer<QLineEdit> guard(box_);
        // Queued to the event loop so it runs after the click; the guard skips it when the box is
        // gone or has lost the focus meanwhile.
        QTimer::singleShot(0, box_, [guard] {
          if (guard && guard->hasFocus()) guard->selectAll();
        });
      }
      if (got_focus_) got_focus_();
    } else if (e->type() == QEvent::FocusOut) {
      const auto reason = static_cast<QFocusEvent*>(e)->reason();
      // Focus lost to a popup or to another window does not count as leaving the box, so the text
      // is not judged then.
      if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
      // A hidden or disabled box is never held, whatever its text.
      if (!box_->isVisible() || !box_->isEnabled() || valid_(box_->text())) {
        QPalette p = box_->palette();
        p.setColor(QPalette::Base, shell::PaletteColour(15));
        box_->setPalette(p);
      } else {
        QPointer<BoxCheckFilter> guard(this);
        // Taking the focus back is queued rather than done inside the focus-out event; the guard
        // drops it when the filter was destroyed or the box was hidden or disabled in between.
        QTimer::singleShot(0, box_, [guard] {
          if (!guard || !guard->box_->isVisible() || !guard->box_->isEnabled()) return;
          guard->box_->setFocus(Qt::OtherFocusReason);
          guard->SayWhyWhenMouseIsUp();
        });
      }
    }
    return false;
  }

  // The refusal a command found: the focus to the box, and why.
  void Refuse(const std::string& message) {
    box_->setFocus(Qt::OtherFocusReason);
    // An empty message falls back to the box's own reason.
    if (message.empty()) {
      SayWhy();
    } else if (said_ != box_->text()) {
      said_ = box_->text();
      platform::ShowMessage(message);
    }
  }

 private:
  // A message box opened while a mouse button is down would take the
  // button's release from the control that was clicked: wait for it.
  void SayWhyWhenMouseIsUp() {
    // Polls every 20 ms until no mouse button is held.
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
      SayWhy();
      return;
    }
    QPointer<BoxCheckFilter> guard(this);
    QTimer::singleShot(20, this, [guard] {
      if (guard) guard->SayWhyWhenMouseIsUp();
    });
  }

  void SayWhy() {
    const QString text = box_->text();
    // Nothing is said without a reason, for a text that now passes, or for a text already
    // explained.
    if (!why_ || valid_(text) || said_ == text) return;
    const std::string message = why_(text);
    // An empty reason means a silent refusal, and said_ stays unset.
    if (message.empty()) return;
    said_ = text;
    platform::ShowMessage(message);
  }

  QLineEdit* box_;
  BoxTest valid_;
  std::function<void()> got_focus_;
  BoxWhy why_;
  // The text last explained, until the box's text changes.
  std::optional<QString> said_;
};

}  // namespace

void InstallBoxCheck(QLineEdit* box, BoxTest valid, std::function<void()> got_focus, BoxWhy why) {
  // The box starts in the base colour that a passing text leaves it in.
  QPalette p = box->palette();
  p.setColor(QPalette::Base, shell::PaletteColour(15));
  box->setPalette(p);
  box->installEventFilter(new BoxCheckFilter(box, std::move(valid), std::move(got_focus), std::move(why)));
}

void RefuseBoxText(QLineEdit* box, const std::string& message) {
  // A box without an installed check is left alone.
  for (QObject* child : box->children()) {
    if (auto* check = dynamic_cast<BoxCheckFilter*>(child)) {
      check->Refuse(message);
      return;
    }
  }
}

bool NumberOrEmpty(const QString& text) {
  std::string s = text.toStdString();
  // A text of blanks only passes like an empty one.
  if (platform::Trim(s).empty()) return true;
  return platform::CheckNumeric(s).ErrFlag == 0;
}

BoxTest NumberWithin(BoxRange range, bool may_be_empty) {
  // Without may_be_empty, an empty text reaches BoxNumber with no default and is refused.
  return [range, may_be_empty](const QString& text) {
    const std::string s = text.toStdString();
    if (may_be_empty && platform::Trim(s).empty()) return true;
    return BoxNumber(s, range).has_value();
  };
}

}  // namespace calculators
