#include "shell/program_paths_qt.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "platform/program_paths.h"

namespace shell {

void InitProgramFolders() {
  const QString program = QCoreApplication::applicationDirPath();
  const QString user_data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  SetProgramFolders(fs::path(program.toStdString()), fs::path(user_data.toStdString()));
  UserFilesFolder();
}

}  // namespace shell
