/*
 * Opens a user's file: RemoveLeftoverSaves runs first, then the path's type is checked and either
 * its bytes are kept or a cause is set. The helpers strip a UTF-8 byte order mark before lines are
 * split.
 */
#include "platform/user_files.h"

#include <system_error>

#include "platform/files.h"

namespace platform {

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with(kUtf8ByteOrderMark)) bytes.remove_prefix(kUtf8ByteOrderMark.size());
  return bytes;
}

std::vector<std::string> UserFileLines(std::string_view bytes) {
  return SplitLines(std::string(WithoutByteOrderMark(bytes)));
}

UserFileRead ReadUserFile(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  UserFileRead out;
  // What killed saves of the file left beside it goes when it is opened.
  RemoveLeftoverSaves(path);
  std::error_code ec;
  // The error_code form does not throw; a status that cannot be read is neither not_found nor
  // directory, so it falls through to the read.
  const fs::file_type type = fs::status(path, ec).type();
  if (type == fs::file_type::not_found) {
    out.cause = kErrFileNotFound;
  } else if (type == fs::file_type::directory) {
    out.cause = kErrIsFolder;
    out.folder = true;
  } else if (auto bytes = ReadBytes(path)) {
    out.bytes.emplace(bytes->begin(), bytes->end());
  } else {
    out.cause = kErrAccess;
  }
  return out;
}

}  // namespace platform
