#pragma once
// The program's folder of a render tool: "program" inside the output folder
// the tool was given, holding a copy of the shipped data files. Everything
// the program writes beside itself (usrfiles/ with its PDF files and text
// copies, UDV.DTA, USERINFO.DTA) then lands in the output folder, never in
// the source tree.
#include <filesystem>
#include <system_error>

#include "platform/program_paths.h"

namespace fixture {

inline std::filesystem::path UseProgramFolderIn(const std::filesystem::path& out) {
  namespace fs = std::filesystem;
  const fs::path program = fs::absolute(out) / "program";
  std::error_code ec;
  fs::create_directories(program, ec);
  fs::copy(KESTROVA_PGMFILES_DIR, program / "pgmfiles",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  platform::SetProgramFolders(program, {});
  return program;
}

}  // namespace fixture
