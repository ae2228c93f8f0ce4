#pragma once
// The File menu that the case file windows carry (the design input and
// results windows, the thermo-compressor input window), each item calling
// the window's command of the same name (Exit its mnuExit_Click).
#include "shell/document_window.h"

namespace shell {

template <class Window>
void BuildCaseFileMenu(Window* w) {
  BuildFileMenu(w, [w] { w->mnuExit_Click(); });
}

}  // namespace shell
