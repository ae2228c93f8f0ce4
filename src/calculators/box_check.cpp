#include "calculators/box_check.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QTimer>

#include "platform/numbers.h"
#include "platform/common_routines.h"
#include "shell/window_switching.h"

namespace calculators {

namespace {

class BoxCheckFilter : public QObject {
 public:
  BoxCheckFilter(QLineEdit* box, BoxTest valid, std::function<void()> got_focus)
      : QObject(box), box_(box), valid_(std::move(valid)), got_focus_(std::move(got_focus)) {}

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != box_) return false;
    if (e->type() == QEvent::FocusIn) {
      const auto reason = static_cast<QFocusEvent*>(e)->reason();
      if (reason == Qt::PopupFocusReason) return false;
      shell::HighlightText(box_);
      if (reason == Qt::MouseFocusReason) {
        // The click places the cursor after the focus arrives.
        QPointer<QLineEdit> guard(box_);
        QTimer::singleShot(0, box_, [guard] {
          if (guard && guard->hasFocus()) guard->selectAll();
        });
      }
      if (got_focus_) got_focus_();
    } else if (e->type() == QEvent::FocusOut) {
      const auto reason = static_cast<QFocusEvent*>(e)->reason();
      if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
      if (!box_->isVisible() || !box_->isEnabled() || valid_(box_->text())) {
        QPalette p = box_->palette();
        p.setColor(QPalette::Base, shell::PaletteColour(15));
        box_->setPalette(p);
      } else {
        QPointer<QLineEdit> guard(box_);
        QTimer::singleShot(0, box_, [guard] {
          if (guard && guard->isVisible() && guard->isEnabled()) guard->setFocus(Qt::OtherFocusReason);
        });
      }
    }
    return false;
  }

 private:
  QLineEdit* box_;
  BoxTest valid_;
  std::function<void()> got_focus_;
};

}  // namespace

void InstallBoxCheck(QLineEdit* box, BoxTest valid, std::function<void()> got_focus) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base, shell::PaletteColour(15));
  box->setPalette(p);
  box->installEventFilter(new BoxCheckFilter(box, std::move(valid), std::move(got_focus)));
}

bool NumberOrEmpty(const QString& text) {
  std::string s = text.toStdString();
  if (platform::Trim(s).empty()) return true;
  return platform::CheckNumeric(s).ErrFlag == 0;
}

BoxTest NumberWithin(BoxRange range, bool may_be_empty) {
  return [range, may_be_empty](const QString& text) {
    const std::string s = text.toStdString();
    if (may_be_empty && platform::Trim(s).empty()) return true;
    return BoxNumber(s, range).has_value();
  };
}

}  // namespace calculators
