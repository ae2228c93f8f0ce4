#include "shell/vapor_search.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QToolButton>
#include <algorithm>

#include "platform/message_sink.h"
#include "shell/cell_grid.h"
#include "shell/window_switching.h"

namespace shell {

VaporSearchControls::VaporSearchControls(QWidget* parent, QLineEdit* box) : QObject(parent), box_(box) {
  back = new QToolButton(parent);
  back->setObjectName("Image1");
  back->setArrowType(Qt::LeftArrow);
  back->setToolTip("Search backward (Shift+Enter in the search string)");
  forward = new QToolButton(parent);
  forward->setObjectName("Image2");
  forward->setArrowType(Qt::RightArrow);
  forward->setToolTip("Search forward (Enter in the search string)");
  for (QToolButton* b : {back, forward}) {
    b->setFixedSize(34, 24);
    // Reached by Tab, pressed by Enter or the space bar, as every button.
    b->setFocusPolicy(Qt::StrongFocus);
  }
  message = new QLabel(parent);
  message->setObjectName("lblSrchMessage");
  message->setAlignment(Qt::AlignCenter);
  message->setMinimumHeight(message->fontMetrics().height() + 4);
  quiet_ = message->palette();

  // Enter in the box searches: the keyboard conventions leave it to the box.
  KeepEnter(box_);
  box_->installEventFilter(this);
  // A new search text has not been searched for yet.
  connect(box_, &QLineEdit::textChanged, this, [this] { ClearMessage(); });
}

void VaporSearchControls::ClearMessage() {
  message->clear();
  message->setPalette(quiet_);
  message->setAutoFillBackground(false);
}

bool VaporSearchControls::eventFilter(QObject* watched, QEvent* event) {
  if (watched != box_ || event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
  if (mods != Qt::NoModifier && mods != Qt::ShiftModifier) return false;
  // Held down, the key searches once.
  if (!key->isAutoRepeat()) (mods == Qt::ShiftModifier ? back : forward)->click();
  return true;
}

void SearchVaporGrid(CellGrid& grid, QToolButton& picture, VaporSearchControls& controls, const QString& text,
                     const VaporSearchRange& range, bool forward, bool& running) {
  // The search under way owns the grid and the message until it ends.
  if (running) return;
  running = true;
  picture.setDown(true);
  controls.ClearMessage();
  platform::ProcessEvents();

  const auto top_row = [&](int row) { return std::max(row - range.rows_above, 1); };
  const SearchResult found =
      SearchGrid(grid, grid.Row(), forward, text, range.last_row, range.last_col);
  if (found.match > 0) {
    grid.SetTopRow(top_row(found.match));
    grid.SetCurrentCell(found.match, grid.Col());
    grid.SetSelection(found.match, 0, found.match, 3);
  } else {
    if (found.last_examined > 0) {
      grid.SetTopRow(top_row(found.last_examined));
      grid.SetCurrentCell(found.last_examined, grid.Col());
    }
    // Said until the next search or a new search text, so that it is read
    // whenever the user looks up from the keys.
    QLabel& message = *controls.message;
    QPalette p = message.palette();
    p.setColor(QPalette::WindowText, PaletteColour(14));
    // Yellow reads on a dark ground only.
    p.setColor(QPalette::Window, PaletteColour(1));
    message.setPalette(p);
    message.setAutoFillBackground(true);
    message.setText(kSearchLimitMessage);
  }
  picture.setDown(false);
  running = false;
}

}  // namespace shell
