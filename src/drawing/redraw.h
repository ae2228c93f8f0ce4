#pragma once
// The whole-drawing redraw: one pass over the model with every entity
// renderer (lines and arcs, texts, leaders and dimensions), and the redraw
// state of a window that shows a drawing.
#include <functional>
#include <memory>

#include "drawing/render.h"

namespace drawing {

// The redraw state of one window that shows a drawing: whether a redraw
// runs, whether another was asked for meanwhile, whether the running one is
// to stop, and what lets the window's input handlers run between entities.
// Each window keeps its own, so that two windows never stop or nest each
// other's redraws. The state outlives the object while a redraw that began
// on it unwinds, so a window may be destroyed from one of its handlers.
class Redraw {
 public:
  Redraw();
  ~Redraw();
  Redraw(const Redraw&) = delete;
  Redraw& operator=(const Redraw&) = delete;

  // What the redraw calls before each entity to let the window's input
  // handlers run (the drawing panel gives the event loop's processing).
  // Without one, none run during a redraw.
  void SetEventPump(std::function<void()> pump);
  // Whether a redraw is running.
  bool Running() const;
  // Passes over the model started and run to their end (for tests and the
  // benchmark).
  long PassesStarted() const;
  long PassesFinished() const;
  // Stops a running redraw at its next entity (closing a viewer, a change of
  // the device).
  void Stop();

  // The state itself (redraw.cpp), shared with a redraw while it runs.
  struct State;

 private:
  friend void RenderDrawing(Drawing& d, const RenderTarget& t, Redraw& r);
  std::shared_ptr<State> state_;
};

// Clears the device and draws the whole model: border, lines, arcs, texts,
// leaders, linear and angular dimensions. Stops when the abort flag is set,
// when the model or the device changes, when `r` is stopped or destroyed, or
// when a view operation asks for another redraw meanwhile; a redraw requested while one runs on
// `r` is never nested: it is done once, after the running one has returned.
void RenderDrawing(Drawing& d, const RenderTarget& t, Redraw& r);

}  // namespace drawing
