#pragma once
// Where the focus is, shown in every window. The styles mark the focus of a
// button, an option, a list or a tab only in a window whose focus the
// keyboard has moved (never in one just opened, before a key is pressed),
// and that of a read-only text box or a grid not at all: a keyboard user
// then cannot tell where the keys go.
class QWidget;

namespace shell {

// Prepares `window` each time it is opened (shown anew): the focus is
// shown from the start, as after a move by the keyboard, and every scrolled
// control that Tab stops at (a read-only text box, a grid, a help text)
// shows a frame in the highlight colour while it has the focus. A control
// prepared before is left as it is.
void PrepareFocusMarks(QWidget* window);

// Whether `w` carries the frame that shows its focus.
bool HasFocusFrame(const QWidget* w);

}  // namespace shell
