#include "shell/user_info.h"

#include <cstdint>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/file_errors.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "platform/program_paths.h"

namespace shell {

platform::Vec1<std::string, kUserInfoFields> UserInfo;

namespace {

// The error number and description of the old file routines, which the
// messages report after their text.
std::string ErrorText(const platform::FileErrorCode& e) {
  return platform::GeneralText(e.number) + std::string(e.description);
}

// Whether the bytes cannot be the file's lines of Windows-1252 text: a
// control character other than tab, CR and LF (binary data; the NUL bytes of
// UTF-16 among them) or a UTF-16 byte-order mark.
bool NotText(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF)))
    return true;
  for (const std::uint8_t b : bytes)
    if ((b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F) return true;
  return false;
}

}  // namespace

UserInfoRead ReadUserInfo(const std::filesystem::path& file) {
  platform::RemoveLeftoverSaves(file);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return UserInfoRead::kMissing;

  std::optional<std::vector<std::uint8_t>> bytes;
  if (std::filesystem::is_regular_file(file, ec)) bytes = platform::ReadBytes(file);
  if (!bytes) {
    platform::ShowMessage("Error reading user data! " +
                          ErrorText(platform::kErrAccess));
    return UserInfoRead::kFailed;
  }
  if (NotText(*bytes)) {
    // Nothing of a damaged file is taken: the user information starts empty.
    for (int i = 1; i <= kUserInfoFields; ++i) UserInfo(i).clear();
    platform::ShowMessage(kUserInfoDamagedMessage);
    return UserInfoRead::kFailed;
  }
  const std::vector<std::string> lines =
      platform::SplitLines(std::string(bytes->begin(), bytes->end()));
  for (int i = 1; i <= kUserInfoFields; ++i) {
    if (static_cast<std::size_t>(i) > lines.size()) {
      platform::ShowMessage("Error reading user data! " +
                            ErrorText(platform::kErrPastEnd));
      return UserInfoRead::kFailed;
    }
    UserInfo(i) = platform::Cp1252ToUtf8(lines[static_cast<std::size_t>(i - 1)]);
  }
  return UserInfoRead::kRead;
}

UserInfoRead ReadUserInfo() { return ReadUserInfo(platform::ReadableFile(kUserInfoFileName)); }

std::string UserInfoFileText(const std::array<std::string, kUserInfoFields>& fields) {
  std::string text;
  for (std::string field : fields) {
    for (char& c : field)
      if (c == '\r' || c == '\n') c = ' ';
    text += platform::Utf8ToCp1252(field);
    text += "\r\n";
  }
  return text;
}

bool WriteUserInfo(const std::filesystem::path& file) {
  std::array<std::string, kUserInfoFields> fields;
  for (int i = 1; i <= kUserInfoFields; ++i) fields[static_cast<std::size_t>(i - 1)] = UserInfo(i);
  if (const platform::FileWriteResult written = platform::WriteFileAtomic(file, UserInfoFileText(fields));
      !written) {
    platform::ShowMessage("Error with user data! " + ErrorText(written.cause));
    return false;
  }
  return true;
}

bool WriteUserInfo() { return WriteUserInfo(platform::WritableFile(kUserInfoFileName)); }

}  // namespace shell
