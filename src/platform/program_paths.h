#pragma once
// Where the program finds its folders. The program's folder is the folder
// that holds pgmfiles/ (the program's data files) and usrfiles/ (the user's
// designs); it is the executable's folder. Files the program writes into
// pgmfiles/ (USERINFO.DTA, UDV.DTA) go to the user's data folder instead
// when the program's folder cannot be written, and from then on are read
// and written there. File names match without regard to case.
#include <filesystem>
#include <string>

namespace platform {

namespace fs = std::filesystem;

// Sets the program's folder and the user's data folder (the fallback for
// files that cannot be written beside the program; empty for none). The Qt
// shell calls InitProgramFolders(), which sets both from the running
// executable; tests set their own folders.
void SetProgramFolders(const fs::path& program_folder, const fs::path& user_data_folder);

// The program's folder (the current folder until one is set).
fs::path ProgramFolder();
// The user's data folder (empty when none is set).
fs::path UserDataFolder();

// The program's data folder: the entry "pgmfiles" of the program's folder.
fs::path PgmFilesFolder();
// A data file of pgmfiles/, its name matched without regard to case.
fs::path PgmFile(const std::string& name);

// The folder of the user's designs: the program's "usrfiles", created when
// missing; where that cannot be created, "usrfiles" in the user's data
// folder (also created). An empty path when neither can be had.
fs::path UserFilesFolder();

// Where to read a data file that the program also writes (USERINFO.DTA,
// UDV.DTA): the user's data folder's copy when there is one, otherwise the
// file in pgmfiles/.
fs::path ReadableFile(const std::string& name);

// Where to write such a file: the user's data folder when a copy is already
// there (so that reading and writing stay on one file) or when pgmfiles/
// cannot be written; otherwise pgmfiles/. The user's data folder is created
// when it is chosen.
fs::path WritableFile(const std::string& name);

// What a save of such a file tells the user when it went to `written`, not
// to `read_from`, the file it is read from (WritableFile chose the user's
// data folder since pgmfiles/ cannot be written): the folder that cannot be
// written, that `saved` ("the user information was") saved in `written`,
// that the program reads `it` ("it", "them") from there from now on, and,
// where `read_from` exists, that it is left as it was; each path on a line
// of its own. Empty when the two are one file: the next save says nothing.
std::string SavedElsewhereMessage(const std::string& saved, const std::string& it, const fs::path& read_from,
                                  const fs::path& written);

// Whether new files can be saved in `folder`, by the rule of the saves
// (CheckFileWritable): a folder without write permission cannot, whoever
// asks.
bool FolderIsWritable(const fs::path& folder);

}  // namespace platform
