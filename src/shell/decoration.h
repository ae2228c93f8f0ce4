#pragma once
// The pictures of the main and About windows: an outline of a steam jet
// ejector drawn in code.
#include <QPixmap>

namespace shell {

// `on_dark` draws it in light colours for a dark background.
QPixmap EjectorEmblem(int width, int height, bool on_dark = false);

}  // namespace shell
