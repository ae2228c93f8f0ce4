#pragma once
// The focus rules of the calculator windows' number boxes: a box turns
// light green with its whole text selected when it gets the focus; when it
// loses it, a text that fails the box's test takes the focus back at once
// (no message, still green), any other text turns the box white.
#include <functional>

#include <QString>

#include "calculators/box_number.h"

class QLineEdit;

namespace calculators {

using BoxTest = std::function<bool(const QString&)>;

// Gives the box these rules with its test. `got_focus` (optional) runs after
// the box was highlighted.
void InstallBoxCheck(QLineEdit* box, BoxTest valid, std::function<void()> got_focus = {});

// A box that may stay empty: an empty (blank) text passes, any other text
// must be a number with "." as the decimal point and no comma.
bool NumberOrEmpty(const QString& text);
// A box whose text must be a finite number within `range` (see BoxNumber);
// an empty text passes when `may_be_empty`.
BoxTest NumberWithin(BoxRange range, bool may_be_empty);

}  // namespace calculators
