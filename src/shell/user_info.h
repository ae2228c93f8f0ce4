#pragma once
// The user information: company, address, phone, fax, e-mail and user name,
// kept in USERINFO.DTA (eight CR LF lines in Windows-1252), read at start-up,
// edited in the user-information window and printed as the sender of the
// quotation requests and of the registration request.
#include <array>
#include <filesystem>
#include <string>

#include "platform/array1.h"

namespace shell {

inline constexpr int kUserInfoFields = 8;
inline constexpr const char* kUserInfoFileName = "USERINFO.DTA";

// Fields 1..8: company name, address lines 1 to 3, phone number, fax number,
// e-mail, user name (UTF-8). All empty when the program starts.
extern platform::Vec1<std::string, kUserInfoFields> UserInfo;

// The message of a file that is not lines of text.
inline constexpr const char* kUserInfoDamagedMessage =
    "Error reading user data! The file USERINFO.DTA is damaged: it holds binary or UTF-16 data, not lines "
    "of text. The user information starts empty.";

enum class UserInfoRead {
  kRead,     // all eight fields read
  kMissing,  // no file: nothing read (the start-up opens the window)
  kFailed,   // a read error: its message was shown
};

// Reads the first eight lines of the file into fields 1 to 8. A file with
// fewer lines shows "Error reading user data! " with the error number and
// description; the fields read before the error keep their new values, the
// others their old ones. A file that is not text (control characters other
// than tab, CR and LF, or a UTF-16 byte-order mark) is refused whole with
// kUserInfoDamagedMessage and every field emptied.
UserInfoRead ReadUserInfo(const std::filesystem::path& file);
// The same with the program's USERINFO.DTA.
UserInfoRead ReadUserInfo();

// Writes fields 1 to 8 as eight lines, replacing the file only when the
// whole write succeeded. A failure (a write-protected file among them) shows
// "Error with user data! " with the failure's number and description and
// returns false; the old file stays.
bool WriteUserInfo(const std::filesystem::path& file);
// The same with the program's USERINFO.DTA.
bool WriteUserInfo();

// The file's bytes for the given fields: Windows-1252, CR LF after each
// line. A line break inside a field (which would shift every later field
// on the next read) is written as a blank.
std::string UserInfoFileText(const std::array<std::string, kUserInfoFields>& fields);

}  // namespace shell
