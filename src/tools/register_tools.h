#pragma once
// Gives the main window's buttons the property tool windows.
namespace tools {

// Call once the main window exists.
void RegisterToolWindows();

}  // namespace tools
