#pragma once
// The file dialog of the windows' File commands: the title, the folder it
// starts in, the filter as "Description (*.EXT)|*.EXT" and the default
// extension. The filter shows its description and matches names in any
// capitals ("case1.jet" as well as "CASE1.JET"), which is why it is Qt's own
// dialog rather than the platform's. The busy pointer of a running command is
// lifted while the dialog waits for the user.
#include <filesystem>
#include <optional>
#include <string>

class QWidget;

namespace shell {

std::optional<std::filesystem::path> RunFileDialog(QWidget* owner, const std::string& title,
                                                   const std::filesystem::path& folder, const std::string& filter,
                                                   const std::string& default_extension, bool save);

}  // namespace shell
