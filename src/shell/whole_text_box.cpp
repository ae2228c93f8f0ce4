#include "shell/whole_text_box.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace shell {

WholeTextBox::WholeTextBox(QWidget* parent, int least, int usual)
    : QLineEdit(parent), least_(least), usual_(usual) {
  connect(this, &QLineEdit::textChanged, this, [this] { updateGeometry(); });
}

QSize WholeTextBox::minimumSizeHint() const {
  QSize size = QLineEdit::minimumSizeHint();
  size.setWidth(std::max({size.width(), least_, WholeTextWidth()}));
  return size;
}

QSize WholeTextBox::sizeHint() const {
  QSize size = QLineEdit::sizeHint();
  if (usual_ > 0) size.setWidth(usual_);
  size.setWidth(std::max(size.width(), WholeTextWidth()));
  return size;
}

int WholeTextBox::WholeTextWidth() const {
  // The text, the place the line edit keeps for its cursor (and a pixel for
  // the rounding of the text's width), its inner margins on both sides and
  // its frame.
  ensurePolished();
  constexpr int kInnerMargin = 2;  // the line edit's own, each side
  const QMargins margins = textMargins() + contentsMargins();
  const int width = fontMetrics().horizontalAdvance(text()) + 2 + 2 * kInnerMargin + margins.left() + margins.right();
  QStyleOptionFrame option;
  initStyleOption(&option);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, fontMetrics().height()), this).width();
}

}  // namespace shell
