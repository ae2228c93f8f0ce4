#pragma once
// Whether a control that has the focus shows it, read from what is drawn:
// the control looks otherwise with the focus than with the focus elsewhere.
#include <QApplication>
#include <QImage>
#include <QWidget>

namespace test_support {

// `w` must have the focus; it has it again afterwards. For buttons and
// options (a box would run its leave check).
inline bool FocusShown(QWidget* w) {
  if (QApplication::focusWidget() != w) return false;
  const QImage with = w->grab().toImage();
  w->clearFocus();
  const QImage without = w->grab().toImage();
  w->setFocus(Qt::OtherFocusReason);
  return with != without;
}

}  // namespace test_support
