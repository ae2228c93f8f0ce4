#include "shell/vapor_search.h"

#include <QLabel>
#include <QPalette>
#include <QToolButton>
#include <algorithm>

#include "platform/common_routines.h"
#include "platform/message_sink.h"
#include "shell/cell_grid.h"
#include "shell/window_switching.h"

namespace shell {

VaporSearchControls MakeVaporSearchControls(QWidget* parent) {
  VaporSearchControls c;
  c.back = new QToolButton(parent);
  c.back->setObjectName("Image1");
  c.back->setArrowType(Qt::LeftArrow);
  c.back->setToolTip("Search backward");
  c.forward = new QToolButton(parent);
  c.forward->setObjectName("Image2");
  c.forward->setArrowType(Qt::RightArrow);
  c.forward->setToolTip("Search forward");
  for (QToolButton* b : {c.back, c.forward}) {
    b->setFixedSize(34, 24);
    b->setFocusPolicy(Qt::NoFocus);
  }
  c.message = new QLabel(parent);
  c.message->setObjectName("lblSrchMessage");
  c.message->setAlignment(Qt::AlignCenter);
  c.message->setMinimumHeight(c.message->fontMetrics().height() + 4);
  return c;
}

void SearchVaporGrid(CellGrid& grid, QToolButton& picture, QLabel& message, const QString& text,
                     const VaporSearchRange& range, bool forward, bool& running) {
  // The search under way owns the grid and the message until it ends.
  if (running) return;
  running = true;
  picture.setDown(true);
  message.clear();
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
    const QPalette saved = message.palette();
    const bool saved_fill = message.autoFillBackground();
    QPalette p = saved;
    p.setColor(QPalette::WindowText, PaletteColour(14));
    // Yellow reads on a dark ground only.
    p.setColor(QPalette::Window, PaletteColour(1));
    message.setPalette(p);
    message.setAutoFillBackground(true);
    message.setText(kSearchLimitMessage);
    platform::ProcessEvents();
    platform::Pause(1);
    message.clear();
    message.setPalette(saved);
    message.setAutoFillBackground(saved_fill);
  }
  picture.setDown(false);
  running = false;
}

}  // namespace shell
