/*
 * Reads and writes the user-information file as Windows-1252 text lines ended by CR LF, one line
 * per field. A read first calls RemoveLeftoverSaves. It then returns the old fields for a missing
 * file, refuses bytes that are not text, and converts each line to UTF-8 until the fields are full
 * or the lines run out. A write turns each field into one line and hands the whole text to
 * WriteFileAtomic. The overloads without a path take the file from ReadableFile and WritableFile.
 */
#include "shell/user_info.h"

#include <cstdint>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/file_errors.h"
#include "platform/files.h"
#include "platform/program_paths.h"

namespace shell {

namespace {

// Whether the bytes cannot be the file's lines of Windows-1252 text: a
// control character other than tab, CR and LF (binary data; the NUL bytes of
// UTF-16 among them) or a UTF-16 byte-order mark.
bool NotText(const std::vector<std::uint8_t>& bytes) {
  // A byte-order mark needs two bytes, either FF FE or FE FF.
  if (bytes.size() >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF)))
    return true;
  // DEL (0x7F) counts as a control character too.
  for (const std::uint8_t b : bytes)
    if ((b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F) return true;
  return false;
}

}  // namespace

UserInfoReadResult ReadUserInfo(const std::filesystem::path& file, const UserInfoFields& old) {
  platform::RemoveLeftoverSaves(file);
  // Starting from kMissing with `old` lets a missing file return the old fields unchanged.
  UserInfoReadResult result{UserInfoRead::kMissing, old, {}};
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return result;

  result.status = UserInfoRead::kFailed;
  std::optional<std::vector<std::uint8_t>> bytes;
  // A directory or other non-regular file leaves `bytes` empty and is reported like a failed read.
  if (std::filesystem::is_regular_file(file, ec)) bytes = platform::ReadBytes(file);
  if (!bytes) {
    result.message = "Error reading user data! " + platform::ErrorNumberText(platform::kErrAccess);
    return result;
  }
  if (NotText(*bytes)) {
    // Nothing of a damaged file is taken: the user information starts empty.
    result.fields = {};
    result.message = kUserInfoDamagedMessage;
    return result;
  }
  const std::vector<std::string> lines =
      platform::SplitLines(std::string(bytes->begin(), bytes->end()));
  // With eight fields and a five-line file, fields 0 to 4 take new values and i = 5 fails past the
  // end, so fields 5 to 7 keep `old`. Lines after the eighth are ignored.
  for (std::size_t i = 0; i < result.fields.size(); ++i) {
    if (i >= lines.size()) {
      result.message = "Error reading user data! " + platform::ErrorNumberText(platform::kErrPastEnd);
      return result;
    }
    result.fields[i] = platform::Cp1252ToUtf8(lines[i]);
  }
  result.status = UserInfoRead::kRead;
  return result;
}

UserInfoReadResult ReadUserInfo(const UserInfoFields& old) {
  return ReadUserInfo(platform::ReadableFile(kUserInfoFileName), old);
}

std::string UserInfoFileText(const UserInfoFields& fields) {
  std::string text;
  // `field` is a copy, so blanking its line breaks leaves the caller's fields untouched.
  for (std::string field : fields) {
    for (char& c : field)
      if (c == '\r' || c == '\n') c = ' ';
    text += platform::Utf8ToCp1252(field);
    text += "\r\n";
  }
  return text;
}

std::string UserInfoWriteFailure(const std::filesystem::path& file, const platform::FileErrorCode& cause) {
  return "Error with user data! " + platform::ErrorNumberText(cause) + "\r\nThe user information could not be saved as\r\n" +
         file.string();
}

UserInfoWriteResult WriteUserInfo(const std::filesystem::path& file, const UserInfoFields& fields) {
  if (const platform::FileWriteResult written = platform::WriteFileAtomic(file, UserInfoFileText(fields));
      !written)
    return {false, UserInfoWriteFailure(file, written.cause), {}};
  return {true, {}, {}};
}

UserInfoWriteResult WriteUserInfo(const UserInfoFields& fields) {
  const std::filesystem::path read_from = platform::ReadableFile(kUserInfoFileName);
  const std::filesystem::path target = platform::WritableFile(kUserInfoFileName);
  UserInfoWriteResult result = WriteUserInfo(target, fields);
  // Only a successful write fills `moved`, from both paths.
  if (result) result.moved = platform::SavedElsewhereMessage("the user information was", "it", read_from, target);
  return result;
}

}  // namespace shell
