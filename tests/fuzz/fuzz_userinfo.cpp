// The user information (USERINFO.DTA): a file that reads is text, and is
// written and read again to the same eight fields and the same bytes.
#include "fuzz_support.h"
#include "shell/user_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = fuzz::ScratchFile("USERINFO.DTA", fuzz::Text(data, size));
  const shell::UserInfoReadResult read = shell::ReadUserInfo(path);
  // A failed read says why; a read that succeeds says nothing.
  FUZZ_CHECK((read.status == shell::UserInfoRead::kRead) == read.message.empty());
  if (read.status != shell::UserInfoRead::kRead) return 0;

  const shell::UserInfoFields first = read.fields;
  // A file that reads is text: no field holds a control character but tab.
  for (const std::string& f : first)
    for (const char c : f) FUZZ_CHECK((static_cast<unsigned char>(c) >= 0x20 || c == '\t') && c != 0x7F);
  const std::string text = shell::UserInfoFileText(first);
  const fuzz::fs::path written = fuzz::ScratchFolder() / "USERINFO.OUT";
  FUZZ_CHECK(shell::WriteUserInfo(written, first).written);
  const auto bytes = platform::ReadBytes(written);
  FUZZ_CHECK(bytes && std::string(bytes->begin(), bytes->end()) == text);

  const shell::UserInfoReadResult again = shell::ReadUserInfo(written);
  FUZZ_CHECK(again.status == shell::UserInfoRead::kRead);
  FUZZ_CHECK(again.fields == first);
  FUZZ_CHECK(shell::UserInfoFileText(again.fields) == text);
  return 0;
}
