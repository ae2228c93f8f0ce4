#pragma once
// Reading a checked-in output and telling where a fresh one parts from it:
// shared by the tests that compare the reference cases' whole-design outputs
// and printed pages byte for byte.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fixture {

// The file's bytes as they stand (empty when it cannot be read).
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first line where two texts part, with its number and both versions,
// for a failure message.
inline std::string FirstDifference(const std::string& want, const std::string& got) {
  std::istringstream a(want), b(got);
  std::string la, lb;
  for (int line = 1;; ++line) {
    const bool ma = static_cast<bool>(std::getline(a, la));
    const bool mb = static_cast<bool>(std::getline(b, lb));
    if (!ma && !mb) return "they differ in their last line's end only";
    if (la != lb || ma != mb)
      return "line " + std::to_string(line) + "\n  checked in: " + (ma ? la : "<end>") +
             "\n  now:        " + (mb ? lb : "<end>");
  }
}

}  // namespace fixture
