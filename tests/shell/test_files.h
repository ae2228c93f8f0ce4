#pragma once
// Temporary folders and whole-file reads and writes for the shell tests.
#include <filesystem>
#include <string>

namespace shelltest {

// A fresh empty folder under the system's temporary folder, removed at
// destruction.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes bytes to a file (creating its folder).
void WriteFile(const std::filesystem::path& file, const std::string& bytes);
// Reads a whole file ("" when missing).
std::string ReadFile(const std::filesystem::path& file);

}  // namespace shelltest
