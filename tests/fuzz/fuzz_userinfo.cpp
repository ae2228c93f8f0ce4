// The user information (USERINFO.DTA): a file that reads is text, and is
// written and read again to the same eight fields and the same bytes.
#include <array>

#include "fuzz_support.h"
#include "shell/user_info.h"

namespace {
std::array<std::string, shell::kUserInfoFields> Fields() {
  std::array<std::string, shell::kUserInfoFields> f;
  for (int i = 1; i <= shell::kUserInfoFields; ++i) f[static_cast<std::size_t>(i - 1)] = shell::UserInfo(i);
  return f;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  shell::UserInfo = {};
  const auto path = fuzz::ScratchFile("USERINFO.DTA", fuzz::Text(data, size));
  if (shell::ReadUserInfo(path) != shell::UserInfoRead::kRead) return 0;

  const auto first = Fields();
  // A file that reads is text: no field holds a control character but tab.
  for (const std::string& f : first)
    for (const char c : f) FUZZ_CHECK((static_cast<unsigned char>(c) >= 0x20 || c == '\t') && c != 0x7F);
  const std::string text = shell::UserInfoFileText(first);
  const fuzz::fs::path written = fuzz::ScratchFolder() / "USERINFO.OUT";
  FUZZ_CHECK(shell::WriteUserInfo(written));
  const auto bytes = platform::ReadBytes(written);
  FUZZ_CHECK(bytes && std::string(bytes->begin(), bytes->end()) == text);

  shell::UserInfo = {};
  FUZZ_CHECK(shell::ReadUserInfo(written) == shell::UserInfoRead::kRead);
  FUZZ_CHECK(Fields() == first);
  FUZZ_CHECK(shell::UserInfoFileText(Fields()) == text);
  return 0;
}
