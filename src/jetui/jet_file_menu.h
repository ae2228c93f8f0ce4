#pragma once
// The File menu that the design windows (input and results) and the
// thermo-compressor input window carry, each item calling the window's
// command of the same name (Exit its mnuExit_Click).
#include "shell/document_window.h"

namespace jetui {

template <class Window>
void BuildJetFileMenu(Window* w) {
  shell::BuildFileMenu(w, [w] { w->mnuExit_Click(); });
}

}  // namespace jetui
