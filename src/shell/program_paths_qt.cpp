/*
 * Hands the executable's folder and the platform's writable data folder to the platform layer,
 * then asks for the user files folder.
 */
#include "shell/program_paths_qt.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <filesystem>

#include "platform/program_paths.h"

namespace shell {

void InitProgramFolders() {
  const QString program = QCoreApplication::applicationDirPath();
  const QString user_data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  platform::SetProgramFolders(std::filesystem::path(program.toStdString()),
                              std::filesystem::path(user_data.toStdString()));
  // Called for its effect; the path it returns is not used.
  platform::UserFilesFolder();
}

}  // namespace shell
