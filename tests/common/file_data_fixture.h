#pragma once
// Test data installed the way the program installs its file data: the test
// writes a small data file of its own and the program's reader loads it. The
// loaded file data is read-only to everything but its reader, so this is how
// a test puts a data base, catalogue or font of its own in place.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fixture {

// Writes `bytes` to the file `name` in a scratch folder of this process and
// test, runs `read(path)` on it and removes the folder again; returns what
// `read` returned.
template <typename Read>
bool ReadFromScratch(const std::string& name, const std::string& bytes, Read read) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("kestrova_fixture_" + std::to_string(::getpid()));
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path file = folder / name;
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  const bool ok = read(file);
  fs::remove_all(folder, ec);
  return ok;
}

}  // namespace fixture
