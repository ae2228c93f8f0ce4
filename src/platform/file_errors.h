#pragma once
// The error numbers and descriptions of the old file routines, which the
// read and write messages of the data and user files report after their
// text. Kept in one place so that every reader says the same thing.
#include <string_view>

namespace platform {

struct FileErrorCode {
  int number;
  std::string_view description;
};

inline constexpr FileErrorCode kErrSubscript{9, "Subscript out of range"};
inline constexpr FileErrorCode kErrTypeMismatch{13, "Type mismatch"};
inline constexpr FileErrorCode kErrFileNotFound{53, "File not found"};
inline constexpr FileErrorCode kErrPastEnd{62, "Input past end of file"};
inline constexpr FileErrorCode kErrAccess{75, "Path/File access error"};
inline constexpr FileErrorCode kErrOverflow{6, "Overflow"};

}  // namespace platform
