#pragma once
// The error numbers and descriptions of the old platform's file routines, which
// the read and write messages of the data and user files report after their
// text. Kept in one place so that every reader and writer says the same thing.
#include <cerrno>
#include <string>
#include <string_view>

namespace platform {

struct FileErrorCode {
  int number;
  std::string_view description;
};

inline constexpr FileErrorCode kErrOverflow{6, "Overflow"};
inline constexpr FileErrorCode kErrSubscript{9, "Subscript out of range"};
inline constexpr FileErrorCode kErrTypeMismatch{13, "Type mismatch"};
inline constexpr FileErrorCode kErrFileNotFound{53, "File not found"};
inline constexpr FileErrorCode kErrDeviceIO{57, "Device I/O error"};
inline constexpr FileErrorCode kErrDiskFull{61, "Disk full"};
inline constexpr FileErrorCode kErrPastEnd{62, "Input past end of file"};
inline constexpr FileErrorCode kErrPermission{70, "Permission denied"};
// A file that may be written in a folder that may not: the folder is the
// cause (the message names the file, whose folder it is).
inline constexpr FileErrorCode kErrFolderProtected{70, "Permission denied (the folder is write-protected)"};
inline constexpr FileErrorCode kErrAccess{75, "Path/File access error"};
inline constexpr FileErrorCode kErrPathNotFound{76, "Path not found"};
// What the old platform reported for a printer that could not be used.
inline constexpr FileErrorCode kErrPrinter{482, "Printer error"};

// An error as every message writes it after its text (a failed save or
// read, a printout that was not made): the number, one blank and the
// description ("61 Disk full", "482 Printer error"). The text before it
// ends in its own blank.
inline std::string ErrorNumberText(const FileErrorCode& e) {
  return std::to_string(e.number) + " " + std::string(e.description);
}

// The error a failed write reports for the system's error number `err`:
// no room left (a full disk, a used-up quota, a file grown past the largest
// size allowed) is Disk full; a file or folder that may not be written,
// Permission denied; a folder that does not exist, Path not found; a failing
// device, Device I/O error; anything else, Path/File access error.
constexpr FileErrorCode FileErrorOfSystemError(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kErrDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return kErrPermission;
    case ENOENT:
    case ENOTDIR:
      return kErrPathNotFound;
    case EIO:
      return kErrDeviceIO;
    default:
      return kErrAccess;
  }
}

}  // namespace platform
