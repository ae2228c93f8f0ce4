#pragma once
// The focus rules of the calculator windows' number boxes: a box turns
// light green with its whole text selected when it gets the focus; when it
// loses it, a text that fails the box's test takes the focus back at once
// (still green), any other text turns the box white. A box refuses without
// a message, unless it is given a reason for the texts it refuses: it then
// says why once for each text refused.
#include <functional>
#include <string>

#include <QString>

#include "calculators/box_number.h"

class QLineEdit;

namespace calculators {

using BoxTest = std::function<bool(const QString&)>;
// Why a box refuses a text its test fails: the message, or empty for a
// refusal without a message.
using BoxWhy = std::function<std::string(const QString&)>;

// Gives the box these rules with its test. `got_focus` (optional) runs after
// the box was highlighted. With `why`, a refused text is explained in a
// message once, after the focus is back in the box (and once the mouse
// button of a click elsewhere is up, so that the click ends first); the box
// says it again only for a text typed afresh.
void InstallBoxCheck(QLineEdit* box, BoxTest valid, std::function<void()> got_focus = {}, BoxWhy why = {});

// The same refusal found by a command rather than on leaving the box: the
// box gets the focus and, unless it has said so already for this text, says
// why: `message` when one is given (the command's rule may be wider than
// the box's own test), else the box's own reason. For a box given
// InstallBoxCheck.
void RefuseBoxText(QLineEdit* box, const std::string& message = {});

// A box that may stay empty: an empty (blank) text passes, any other text
// must be a number with "." as the decimal point and no comma.
bool NumberOrEmpty(const QString& text);
// A box whose text must be a finite number within `range` (see BoxNumber);
// an empty text passes when `may_be_empty`.
BoxTest NumberWithin(BoxRange range, bool may_be_empty);

}  // namespace calculators
