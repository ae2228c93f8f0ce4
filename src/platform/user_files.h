#pragma once
// The user's text files (.JET, .QTC, .GFR, .QDP) as their readers take them:
// one rule for all of them.
//
// A UTF-8 byte-order mark at the start of a file (an editor may add one when
// the file is saved in it) is no part of the first line: every reader skips
// it. A file that cannot be read says why, a folder of the file's name
// among the causes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_errors.h"

namespace platform {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A folder where a file was to be read: the access error, saying so.
inline constexpr FileErrorCode kErrIsFolder{75, "Path/File access error (a folder, not a file)"};

// The bytes without a leading byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view bytes);
// The file's lines as SplitLines gives them, after the byte-order mark.
std::vector<std::string> UserFileLines(std::string_view bytes);

// A user file's bytes, or why they cannot be read: a name that does not
// exist is 53 File not found, a folder of that name kErrIsFolder, anything
// else (no permission, a failing device) 75 Path/File access error. The
// temporary files that killed saves of the file left beside it are removed
// first (RemoveLeftoverSaves).
struct UserFileRead {
  std::optional<std::string> bytes;
  FileErrorCode cause{0, ""};
  bool folder = false;  // the name is a folder (cause kErrIsFolder)
  explicit operator bool() const { return bytes.has_value(); }
};
UserFileRead ReadUserFile(const std::filesystem::path& path);

}  // namespace platform
