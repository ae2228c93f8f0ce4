#pragma once
// The drawing viewer's panel, for every window that shows a drawing with pan
// and zoom: the picture box, the eight buttons cmdDwgCtrl(0..7) (pan up,
// left, down, right as a cross; Zoom In, Zoom Out, Normal View, End), the
// two legend boxes, and the handlers that fill the input mailbox. Keys reach
// the panel before the focused control of its window.
//
// The legends stand under the buttons, or, in a window that is short of
// room, wherever the window puts them (LegendsByWindow): then the side
// column holds the buttons only and the picture keeps the rest.
//
// Each panel owns the drawing it shows, the target it draws on and its
// redraw state: two panels never draw, stop or close each other's drawings,
// and printouts draw on drawings of their own.
#include <QWidget>
#include <array>

#include "drawing/redraw.h"

class QLabel;
class QPushButton;

namespace drawing {

class DrawingPictureBox;

class DrawingPanel : public QWidget {
  Q_OBJECT

 public:
  enum class LegendPlace { kUnderButtons, kByWindow };
  explicit DrawingPanel(QWidget* parent = nullptr, LegendPlace legends = LegendPlace::kUnderButtons);
  ~DrawingPanel() override;

  // The panel's drawing: its window fills the model, then opens it.
  Drawing& ShownDrawing() { return drawing_; }
  const RenderTarget& Target() const { return target_; }
  Redraw& RedrawState() { return redraw_; }

  // Shows the drawing now in the model: the picture box becomes the drawing
  // device, the abort flag is cleared and the whole sheet is drawn.
  void OpenDrawing();
  // Closes the viewer (End): stops a running redraw, releases the device
  // and reports Closed.
  void CloseViewer();
  bool ViewerOpen() const { return open_; }

  // The button handler (0..7); does nothing while the viewer is closed.
  void cmdDwgCtrl_Click(int Index);
  // A key by the old platform's key code (27, 33..40, 45, 46); true when taken.
  bool KeyDown(int KeyCode);
  // A mouse button (1, 2, 4) on the picture at world (x, y).
  void Picture1_MouseDown(int Button, double X, double Y);

  // The old platform's key code of a Qt key, or 0.
  static int KeyCodeOf(int qtKey);

  DrawingPictureBox* Picture1 = nullptr;
  std::array<QPushButton*, 8> cmdDwgCtrl{};
  QLabel* lblLegendButtons = nullptr;
  QLabel* lblLegendKeys = nullptr;
  // The two legend boxes side by side (kByWindow: for the window to place
  // and show with the panel) or one above the other under the buttons.
  QWidget* Legends() const { return legends_; }

 signals:
  // The viewer was closed (End or Esc).
  void Closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AfterView();

  Drawing drawing_;
  RenderTarget target_;
  Redraw redraw_;
  QWidget* legends_ = nullptr;
  bool open_ = false;
};

}  // namespace drawing
