#pragma once
// The keys of an option group (the option buttons of one frame or one
// button group, of which one is chosen): Left and Right choose the
// previous and next option, as a click on it does, and the focus goes with
// the choice, shown, whatever way the group's options are laid out (in a
// column, a row or beside boxes). Up and Down move between the window's
// fields, as on every other field; Tab reaches the chosen option of each
// group and Space chooses the option that has the focus.
#include <vector>

#include "shell/window_switching.h"

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace shell {

// The options of the group of `option` in their order (the order they were
// made in, or added to their button group), hidden and disabled ones
// included; empty when `option` is no option button.
std::vector<QAbstractButton*> OptionGroupOf(const QAbstractButton* option);

// Chooses the option after (before) `option` in its group, going round at
// the ends and passing over options that are hidden or disabled: the focus
// goes to it, shown, and it is clicked. Returns the option chosen, nullptr
// when the group has no other.
QAbstractButton* ChooseNextOption(QAbstractButton* option, bool next);

// The keys of an option group for a key press on the focused option
// (Left, Right, Up and Down, without modifiers); `walk` says which fields
// Up and Down move between. Returns whether the key was used.
bool ApplyOptionKeys(const QKeyEvent* event, FieldWalk walk = FieldWalk::kEveryField);

// Prepares the option groups of `window` (each time it is shown; a group
// prepared before is left as it is):
// - a group is one field for Tab and Shift+Tab, reached at its chosen
//   option, whichever way it was chosen (a click, the keys, a file read); a
//   group with none chosen is reached at each of its options;
// - options without a caption (a unit option beside its box) get room for
//   a focus mark round their button: the style would draw it inside the
//   button, where it hardly shows. Options with a caption show the focus on
//   their caption.
void PrepareOptionGroups(QWidget* window);

}  // namespace shell
