#pragma once
// A scratch folder of this test process's own. ctest runs every test as its
// own process, many side by side, so a file name fixed in a shared temporary
// folder is written by several tests at once; names in this folder are not.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fixture {

class ScratchFolder {
 public:
  // The folder, made on first use and removed with everything in it when
  // the process ends.
  static const std::filesystem::path& Path() {
    static const ScratchFolder folder;
    return folder.path_;
  }

 private:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrova_scratch-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path path_;
};

// `name` inside this process's scratch folder.
inline std::filesystem::path ScratchPath(const std::string& name) { return ScratchFolder::Path() / name; }

}  // namespace fixture
