#include "shell/user_info.h"

#include <cstdint>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "shell/program_paths.h"

namespace shell {

platform::Vec1<std::string, kUserInfoFields> UserInfo;

namespace {

// The error numbers and descriptions of the old file routines, which the
// messages report after their text.
constexpr int kErrPastEnd = 62;
constexpr int kErrAccess = 75;

std::string ErrorText(int number, const std::string& description) {
  return platform::GeneralText(number) + description;
}

}  // namespace

UserInfoRead ReadUserInfo(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return UserInfoRead::kMissing;

  std::optional<std::vector<std::uint8_t>> bytes;
  if (std::filesystem::is_regular_file(file, ec)) bytes = platform::ReadBytes(file);
  if (!bytes) {
    platform::ShowMessage("Error reading user data! " +
                          ErrorText(kErrAccess, "Path/File access error"));
    return UserInfoRead::kFailed;
  }
  const std::vector<std::string> lines =
      platform::SplitLines(std::string(bytes->begin(), bytes->end()));
  for (int i = 1; i <= kUserInfoFields; ++i) {
    if (static_cast<std::size_t>(i) > lines.size()) {
      platform::ShowMessage("Error reading user data! " +
                            ErrorText(kErrPastEnd, "Input past end of file"));
      return UserInfoRead::kFailed;
    }
    UserInfo(i) = platform::Cp1252ToUtf8(lines[static_cast<std::size_t>(i - 1)]);
  }
  return UserInfoRead::kRead;
}

UserInfoRead ReadUserInfo() { return ReadUserInfo(ReadableFile(kUserInfoFileName)); }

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
  std::string why;
  if (!platform::WriteFileAtomic(file, UserInfoFileText(fields), &why)) {
    platform::ShowMessage("Error with user data! " + ErrorText(kErrAccess, "Path/File access error"));
    return false;
  }
  return true;
}

bool WriteUserInfo() { return WriteUserInfo(WritableFile(kUserInfoFileName)); }

}  // namespace shell
