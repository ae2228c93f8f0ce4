#pragma once
// The component drawing viewer of the results window. The window knows the
// viewer only through this interface: the drawing folder supplies it at
// start-up (SetResultsDrawingViewerFactory), so that the window's folder
// needs nothing of the drawing engine. Without a factory the window shows
// no drawings (its pictures still highlight).
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>

#include "platform/numbers.h"

class QWidget;

namespace jetui {

class JetDocument;

class ResultsDrawingViewer {
 public:
  virtual ~ResultsDrawingViewer() = default;
  // The viewer's panel (owned by the parent it was made for) and the
  // picture box in it that the drawing is drawn into.
  virtual QWidget* Panel() = 0;
  virtual QWidget* Picture() = 0;
  // The legend boxes of the buttons and keys, for the window to place
  // beside its other controls and show while the viewer is.
  virtual QWidget* Legends() = 0;
  // Loads the drawing of a component: Kind (1 ejector stage, 2 condenser,
  // 3 barometric condenser, 4 liquid ring pump), its stage or slot Number,
  // Metric 1 for metric dimensions. False when its template could not be
  // read (its reader has said so).
  virtual bool PrepareComponent(const JetDocument& doc, platform::Int16 Kind, platform::Int16 Number,
                                platform::Int16 Metric) = 0;
  // Shows the loaded drawing whole; closes the viewer; whether it is open.
  virtual void OpenDrawing() = 0;
  virtual void CloseViewer() = 0;
  virtual bool ViewerOpen() const = 0;
  // The pan and zoom buttons 0 to 6 (nothing while closed).
  virtual void ButtonClick(int Index) = 0;
};

// Makes a viewer with its panel inside `parent`; `closed` is called
// whenever the viewer closes (End, Esc, a drawing loaded elsewhere).
using ResultsDrawingViewerFactory =
    std::function<std::unique_ptr<ResultsDrawingViewer>(QWidget* parent, std::function<void()> closed)>;

// The factory of every results window created from now on.
void SetResultsDrawingViewerFactory(ResultsDrawingViewerFactory factory);
const ResultsDrawingViewerFactory& InstalledResultsDrawingViewerFactory();

// The smallest picture a drawing is worth looking at in.
inline constexpr QSize kMinDrawingPicture{480, 360};

// Room for a drawing that has just been shown in `window`, whose geometry
// was `before` until then: when `picture` is smaller than `wanted`, the
// window grows by what is missing, as far as the screen's free area allows,
// and moves to stay on it. Returns `before` when the window no longer has
// that geometry (the panel's smallest size or this routine made it grow),
// else an empty rectangle; GiveBackDrawingRoom restores it when the drawing
// closes. The grown size is the window's own: while it lasts, the window
// holds `before` as its shared placement (shell::HoldSharedGeometry).
QRect MakeDrawingRoom(QWidget* window, const QRect& before, const QWidget* picture,
                      QSize wanted = kMinDrawingPicture);
// Restores the geometry MakeDrawingRoom returned (nothing when it is empty,
// nor when the window has taken the shared placement since) once the
// drawing's panel is hidden, and empties it.
void GiveBackDrawingRoom(QWidget* window, QRect& before);

}  // namespace jetui
