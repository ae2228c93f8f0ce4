/*
 * Creates a unique temporary folder with mkdtemp, removes it and its contents on destruction, and
 * writes or reads whole files as raw bytes.
 */
#include "test_files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <stdlib.h>

namespace shelltest {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kestrova-shell-XXXXXX").string();
  // mkdtemp rewrites the trailing XXXXXX of the buffer in place, so pattern ends up holding the
  // made folder's name.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace shelltest
