#pragma once
// The fonts of the windows. The windows ask for the Windows fonts by name
// ("Arial", "Courier New"); where those are not installed, the
// metric-compatible Liberation families stand in for them. Naming the
// installed family in the font itself spares Qt a fallback search through
// fontconfig for each style of a missing family, which is most of the
// font-matching cost of the first window shown.
#include <QFont>

namespace shell {

// Registers the installed stand-ins for the Windows font names the program
// uses that are missing, once, before the first window is built. A name
// that is installed, or whose stand-in is missing too, gets none.
void InstallFontSubstitutes();

// `family` as the windows ask for it, at `points` points: the family
// itself, or its stand-in where InstallFontSubstitutes gave it one.
QFont ProgramFont(const char* family, double points, bool bold = false, bool italic = false);

}  // namespace shell
