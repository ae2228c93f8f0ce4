#pragma once
// The user information: company, address, phone, fax, e-mail and user name,
// kept in USERINFO.DTA (eight CR LF lines in Windows-1252), read at start-up,
// edited in the user-information window and printed as the sender of the
// quotation requests and of the registration request.
#include <filesystem>
#include <string>

#include "platform/file_errors.h"
#include "platform/printout.h"

namespace shell {

// The eight fields, first to last: company name, address lines 1 to 3, phone
// number, fax number, e-mail, user name (UTF-8). The type is the platform's,
// so that the print context below the shell carries it to every printout.
using platform::kUserInfoFields;
using platform::UserInfoFields;

inline constexpr const char* kUserInfoFileName = "USERINFO.DTA";

// The most characters a box of the user-information window takes (unless
// it already holds a longer field from the file): more than a company name,
// an address line, a phone number, an e-mail address or a name needs. The
// quotation requests print every field whole at this length, in as many
// lines of the sender block as it needs.
inline constexpr int kUserInfoBoxLength = 100;

// The message of a file that is not lines of text.
inline constexpr const char* kUserInfoDamagedMessage =
    "Error reading user data! The file USERINFO.DTA is damaged: it holds binary or UTF-16 data, not lines "
    "of text. The user information starts empty.";

enum class UserInfoRead {
  kRead,     // all eight fields read
  kMissing,  // no file: nothing read (the start-up opens the window)
  kFailed,   // a read error: the result's message says which
};

// What a read of the file gives: its status, the fields as they stand after
// it, and the message the start-up shows for a failed read.
struct UserInfoReadResult {
  UserInfoRead status = UserInfoRead::kMissing;
  UserInfoFields fields;
  std::string message;
};

// What a write of the file gives: whether it was written, and the message
// to show when it was not; or, for a file written somewhere else than it is
// read from, the message that says where it is now.
struct UserInfoWriteResult {
  bool written = false;
  std::string message;
  std::string moved;
  explicit operator bool() const { return written; }
};

// Reads the first eight lines of the file over the fields `old`. A file
// with fewer lines fails with "Error reading user data! " and the error
// number and description; the fields read before the error have their new
// values, the others their old ones. A file that is not text (control
// characters other than tab, CR and LF, or a UTF-16 byte-order mark) is
// refused whole with kUserInfoDamagedMessage and every field empty. A
// missing file gives `old` unchanged.
UserInfoReadResult ReadUserInfo(const std::filesystem::path& file, const UserInfoFields& old = {});
// The same with the program's USERINFO.DTA.
UserInfoReadResult ReadUserInfo(const UserInfoFields& old);

// The message of a save of `file` that failed for `cause`: "Error with user
// data! " with the failure's number and description, then, as every save
// names its file, "The user information could not be saved as" and the
// file's path on a line of its own (CR LF between the lines).
std::string UserInfoWriteFailure(const std::filesystem::path& file, const platform::FileErrorCode& cause);

// Writes the fields as eight lines, replacing the file only when the whole
// write succeeded. A failure (a write-protected file among them) gives
// UserInfoWriteFailure's message; the old file stays.
UserInfoWriteResult WriteUserInfo(const std::filesystem::path& file, const UserInfoFields& fields);
// The same with the program's USERINFO.DTA, where the program keeps it
// (platform::WritableFile). When that is no longer the file it is read from
// (the program's data folder cannot be written, so the file goes to the
// user's data folder), `moved` says where it is saved now, that it is read
// from there from now on, and that the file of the program's data folder is
// left as it was: once, since the next save finds the file where it is read.
UserInfoWriteResult WriteUserInfo(const UserInfoFields& fields);

// The file's bytes for the given fields: Windows-1252, CR LF after each
// line. A line break inside a field (which would shift every later field
// on the next read) is written as a blank.
std::string UserInfoFileText(const UserInfoFields& fields);

}  // namespace shell
