/*
 * Builds the viewer's widgets and turns button clicks, picture clicks, resizes and key presses
 * into view commands on the panel's own drawing, target and redraw state. OpenDrawing has to come
 * first: it sets open_ and makes the picture box's surface the drawing device, and every handler
 * returns at once while open_ is false. A handler either calls ViewCommand with a command number
 * or fills the DrawingInput mailbox and calls HandleDrawingInput; either way it then asks the
 * picture box to repaint. CloseViewer stops the redraw, drops the device and emits Closed.
 */
#include "drawing/drawing_panel.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "drawing/picture_box.h"
#include "drawing/render.h"
#include "drawing/view.h"

namespace drawing {

DrawingPanel::DrawingPanel(QWidget* parent, LegendPlace legends) : QWidget(parent) {
  Picture1 = new DrawingPictureBox(this);
  Picture1->setObjectName("Picture1");

  // Only the last four buttons have captions; the first four get arrow icons from kArrows in the
  // order up, left, down, right.
  static const char* const kCaptions[8] = {"", "", "", "", "Zoom In", "Zoom Out", "Normal View", "End"};
  static const QStyle::StandardPixmap kArrows[4] = {QStyle::SP_ArrowUp, QStyle::SP_ArrowLeft,
                                                    QStyle::SP_ArrowDown, QStyle::SP_ArrowRight};
  for (int i = 0; i < 8; ++i) {
    auto* b = new QPushButton(QString::fromLatin1(kCaptions[i]), this);
    b->setObjectName(QString("cmdDwgCtrl_%1").arg(i));
    // Because the buttons never take focus, keyboard focus stays on the window's other controls.
    b->setFocusPolicy(Qt::NoFocus);
    if (i < 4) {
      b->setIcon(style()->standardIcon(kArrows[i]));
      b->setFixedSize(32, 28);
    }
    // Each button's index is captured by value, so one handler serves all eight.
    connect(b, &QPushButton::clicked, this, [this, i] { cmdDwgCtrl_Click(i); });
    cmdDwgCtrl[static_cast<std::size_t>(i)] = b;
  }

  // With kByWindow the legends belong to the panel's parent for that window to place; otherwise
  // they are the panel's child and go into the side column below.
  const bool apart = legends == LegendPlace::kByWindow;
  legends_ = new QWidget(apart ? parent : this);
  legends_->setObjectName("DrawingLegends");
  lblLegendButtons = new QLabel(
      "Zoom In\nZoom Out\nPan Up\nPan Down\nPan Left\nPan Right\nNormal View\nEnd", legends_);
  lblLegendKeys = new QLabel(
      "The following Keys can also be\nused to view the drawings:\n\"INSERT\"\n\"DELETE\"\n\"UP ARROW\"\n"
      "\"DOWN ARROW\"\n\"LEFT ARROW\"\n\"RIGHT ARROW\"\n\"HOME\"\n\"ESC\"",
      legends_);
  QBoxLayout* legend_layout = apart ? static_cast<QBoxLayout*>(new QHBoxLayout(legends_))
                                    : static_cast<QBoxLayout*>(new QVBoxLayout(legends_));
  legend_layout->setContentsMargins(0, 0, 0, 0);
  for (QLabel* l : {lblLegendButtons, lblLegendKeys}) {
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setMargin(2);
    legend_layout->addWidget(l, 0, Qt::AlignTop);
  }
  if (apart) legend_layout->addStretch(1);

  // The four arrow buttons form a cross in a 3 x 3 grid: up (0,1), left (1,0), down (2,1), right
  // (1,2).
  auto* cross = new QGridLayout;
  cross->addWidget(cmdDwgCtrl[0], 0, 1);
  cross->addWidget(cmdDwgCtrl[1], 1, 0);
  cross->addWidget(cmdDwgCtrl[2], 2, 1);
  cross->addWidget(cmdDwgCtrl[3], 1, 2);
  auto* side = new QVBoxLayout;
  side->addLayout(cross);
  for (int i = 4; i < 8; ++i) side->addWidget(cmdDwgCtrl[static_cast<std::size_t>(i)]);
  if (!apart) side->addWidget(legends_);
  side->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Stretch 1 gives the picture every pixel of width that the side column does not need.
  layout->addWidget(Picture1, 1);
  layout->addLayout(side);

  connect(Picture1, &DrawingPictureBox::MouseDown, this,
          [this](int button, double x, double y) { Picture1_MouseDown(button, x, y); });
  connect(Picture1, &DrawingPictureBox::Resized, this, [this] {
    // The last requested window is fitted to the new size and drawn again.
    if (open_) {
      ViewCommand(drawing_, target_, redraw_, 7);
      AfterView();
    }
  });
  // Input handlers run between the entities of a redraw.
  redraw_.SetEventPump([] { QCoreApplication::processEvents(); });
  // The filter is installed on the whole application, so eventFilter sees key presses meant for
  // any widget; the destructor removes it.
  qApp->installEventFilter(this);
}

DrawingPanel::~DrawingPanel() {
  if (qApp) qApp->removeEventFilter(this);
  // The redraw is stopped before the target loses its device.
  redraw_.Stop();
  target_.DrawingDevice = nullptr;
}

void DrawingPanel::OpenDrawing() {
  open_ = true;
  target_.DrawingDevice = &Picture1->Surface();
  drawing_.DrawingInput.AbortFlag = 0;
  NormalView(drawing_, target_, redraw_, 0);
  AfterView();
}

void DrawingPanel::CloseViewer() {
  if (!open_) return;
  open_ = false;
  redraw_.Stop();
  target_.DrawingDevice = nullptr;
  emit Closed();
}

void DrawingPanel::AfterView() { Picture1->update(); }

void DrawingPanel::cmdDwgCtrl_Click(int Index) {
  // Out-of-range indices are ignored like clicks on a closed viewer.
  if (!open_ || Index < 0 || Index > 7) return;
  if (Index == 7) {
    CloseViewer();
    return;
  }
  // Button index to view command: pan up sends 2, left 1, down 0, right 3, Zoom In 4, Zoom Out 5,
  // Normal View 6; index 7 (End) never reaches this table.
  static constexpr int kCommand[7] = {2, 1, 0, 3, 4, 5, 6};
  ViewCommand(drawing_, target_, redraw_, kCommand[Index]);
  AfterView();
}

bool DrawingPanel::KeyDown(int KeyCode) {
  if (!open_) return false;
  if (KeyCode == kKeyEsc) {
    // Both mailbox fields are cleared so that no input is left pending when the viewer closes.
    drawing_.DrawingInput.AbortFlag = 0;
    drawing_.DrawingInput.InputCode = 0;
    CloseViewer();
    return true;
  }
  // Only Page Up through Down Arrow, Insert and Delete are viewer keys; any other key returns
  // false and goes on to the window.
  const bool view_key = (KeyCode >= kKeyPageUp && KeyCode <= kKeyDown) || KeyCode == kKeyInsert ||
                        KeyCode == kKeyDelete;
  if (!view_key) return false;
  // The flag goes to -1 together with the code before HandleDrawingInput reads the mailbox.
  drawing_.DrawingInput.AbortFlag = -1;
  drawing_.DrawingInput.InputCode = static_cast<Int16>(KeyCode);
  HandleDrawingInput(drawing_, target_, redraw_);
  AfterView();
  return true;
}

void DrawingPanel::Picture1_MouseDown(int Button, double X, double Y) {
  if (!open_) return;
  drawing_.DrawingInput.AbortFlag = -1;
  drawing_.DrawingInput.InputCode = kMouseInput;
  drawing_.DrawingInput.MouseButton = static_cast<Int16>(Button);
  drawing_.DrawingInput.MouseX = static_cast<float>(X);
  drawing_.DrawingInput.MouseY = static_cast<float>(Y);
  HandleDrawingInput(drawing_, target_, redraw_);
  AfterView();
}

int DrawingPanel::KeyCodeOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Escape: return kKeyEsc;
    case Qt::Key_PageUp: return kKeyPageUp;
    case Qt::Key_PageDown: return kKeyPageDown;
    case Qt::Key_End: return kKeyEnd;
    case Qt::Key_Home: return kKeyHome;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Insert: return kKeyInsert;
    case Qt::Key_Delete: return kKeyDelete;
    // 0 marks a key the viewer does not take; eventFilter then lets the event pass.
    default: return 0;
  }
}

bool DrawingPanel::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses count, and only while the viewer is open and shown.
  if (event->type() != QEvent::KeyPress || !open_ || !isVisible()) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  // Keys bound for widgets in other windows pass through, so each panel answers only its own
  // window.
  if (!w || w->window() != window()) return false;
  const int code = KeyCodeOf(static_cast<QKeyEvent*>(event)->key());
  // Returning true consumes the press, so the focused control never sees a key the viewer took.
  return code != 0 && KeyDown(code);
}

}  // namespace drawing
