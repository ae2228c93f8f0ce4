#include "platform/program_paths.h"

#include <system_error>

#include <unistd.h>

#include "platform/files.h"

namespace platform {

namespace {

struct Folders {
  fs::path program;
  fs::path user_data;
};

Folders& State() {
  static Folders folders;
  return folders;
}

}  // namespace

void SetProgramFolders(const fs::path& program_folder, const fs::path& user_data_folder) {
  State().program = program_folder;
  State().user_data = user_data_folder;
}

fs::path ProgramFolder() {
  if (State().program.empty()) {
    std::error_code ec;
    return fs::current_path(ec);
  }
  return State().program;
}

fs::path UserDataFolder() { return State().user_data; }

fs::path PgmFilesFolder() { return platform::FindNoCase(ProgramFolder(), "pgmfiles"); }

fs::path PgmFile(const std::string& name) { return platform::FindNoCase(PgmFilesFolder(), name); }

bool FolderIsWritable(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  // By the rule every save keeps: a folder without write permission is
  // refused, even to a user the system would let write it.
  return static_cast<bool>(CheckFileWritable(folder / (".kestrova-probe-" + std::to_string(::getpid()))));
}

fs::path UserFilesFolder() {
  std::error_code ec;
  const fs::path own = platform::FindNoCase(ProgramFolder(), "usrfiles");
  if (fs::is_directory(own, ec)) return own;
  fs::create_directories(own, ec);
  if (!ec && fs::is_directory(own, ec)) return own;

  if (UserDataFolder().empty()) return {};
  const fs::path spare = platform::FindNoCase(UserDataFolder(), "usrfiles");
  fs::create_directories(spare, ec);
  if (fs::is_directory(spare, ec)) return spare;
  return {};
}

fs::path ReadableFile(const std::string& name) {
  std::error_code ec;
  if (!UserDataFolder().empty()) {
    const fs::path copy = platform::FindNoCase(UserDataFolder(), name);
    if (fs::is_regular_file(copy, ec)) return copy;
  }
  return PgmFile(name);
}

fs::path WritableFile(const std::string& name) {
  std::error_code ec;
  const fs::path& spare_dir = UserDataFolder();
  if (!spare_dir.empty()) {
    const fs::path copy = platform::FindNoCase(spare_dir, name);
    if (fs::is_regular_file(copy, ec)) return copy;
  }
  const fs::path pgm = PgmFilesFolder();
  if (spare_dir.empty() || FolderIsWritable(pgm)) return PgmFile(name);
  fs::create_directories(spare_dir, ec);
  return platform::FindNoCase(spare_dir, name);
}

std::string SavedElsewhereMessage(const std::string& saved, const std::string& it, const fs::path& read_from,
                                  const fs::path& written) {
  std::error_code ec;
  if (fs::weakly_canonical(written, ec) == fs::weakly_canonical(read_from, ec)) return {};
  std::string text = "The folder\r\n" + PgmFilesFolder().string() + "\r\ncannot be written, so " + saved +
                     " saved in\r\n" + written.string() + "\r\nThe program reads " + it + " from there from now on.";
  if (fs::exists(read_from, ec)) text += " The file\r\n" + read_from.string() + "\r\nis left as it was.";
  return text;
}

}  // namespace platform
