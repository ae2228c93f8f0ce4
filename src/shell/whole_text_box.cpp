#include "shell/whole_text_box.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <limits>
#include <vector>

#include "shell/window_switching.h"

namespace shell {

WholeTextBox::WholeTextBox(QWidget* parent, int least, int usual)
    : QLineEdit(parent), least_(least), usual_(usual) {
  connect(this, &QLineEdit::textChanged, this, [this] {
    whole_ = -1;
    updateGeometry();
    if (!on_screen_) return;
    FitWholeTextBoxes(window());
    // A text wider than the box shows from its start (its sign and leading
    // figures), unless the user is typing it.
    if (Capped() && !hasFocus()) setCursorPosition(0);
  });
}

void WholeTextBox::KeepWindowOnScreen() { on_screen_ = true; }

int WholeTextBox::Whole() const {
  if (whole_ < 0) whole_ = WholeTextWidth();
  return whole_;
}

int WholeTextBox::Wanted() const { return cap_ > 0 ? std::min(Whole(), cap_) : Whole(); }

bool WholeTextBox::Capped() const { return cap_ > 0 && cap_ < Whole(); }

QSize WholeTextBox::minimumSizeHint() const {
  QSize size = QLineEdit::minimumSizeHint();
  size.setWidth(std::max({size.width(), least_, Wanted()}));
  return size;
}

QSize WholeTextBox::sizeHint() const {
  QSize size = QLineEdit::sizeHint();
  if (usual_ > 0) size.setWidth(usual_);
  size.setWidth(std::max(size.width(), Wanted()));
  return size;
}

void WholeTextBox::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    whole_ = -1;
    updateGeometry();
  }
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

void FitWholeTextBoxes(QWidget* window) {
  // The room the window has left on its screen (RoomToGrow), from the
  // geometry it has now; a window not shown yet has no bound. A box may grow
  // by that much beyond its present width, and the boxes share it. Boxes
  // that stand one above another (their spans across the window overlap)
  // widen the window by the most one of them grows; boxes side by side by
  // the sum.
  constexpr int kNoLimit = std::numeric_limits<int>::max();
  int spare = window->isVisible() ? RoomToGrow(window) : kNoLimit;
  struct Column {
    int left, right;  // the span across the window
    int grown;        // the most a box of it grows
  };
  std::vector<Column> columns;
  for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
    auto* box = dynamic_cast<WholeTextBox*>(edit);
    if (!box || !box->isVisibleTo(window)) continue;
    const int growth = std::max(0, box->Whole() - box->width());
    const int left = box->mapTo(window, QPoint(0, 0)).x();
    const int right = left + box->width();
    auto column = std::find_if(columns.begin(), columns.end(),
                               [&](const Column& c) { return left < c.right && c.left < right; });
    if (column == columns.end()) column = columns.insert(columns.end(), Column{left, right, 0});
    // What the column has grown already is room this box may take too.
    const int room = spare == kNoLimit ? kNoLimit : column->grown + spare;
    const int taken = std::min(growth, room);
    if (taken > column->grown) {
      if (spare != kNoLimit) spare -= taken - column->grown;
      column->grown = taken;
    }
    const int cap = box->on_screen_ && taken < growth ? box->width() + taken : 0;
    if (cap != box->cap_) {
      box->cap_ = cap;
      box->updateGeometry();
    }
  }
}

}  // namespace shell
