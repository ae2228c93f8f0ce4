#pragma once
// The program's folder the window rules run in: a temporary folder with the
// shipped pgmfiles (a link) and a usrfiles folder, the steam table and the
// drawing font loaded, as the start-up loads them for the windows.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "drawing/stroke_font.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/program_paths.h"
#include "properties/steam_table.h"

namespace program_rules {

// Makes `folder` the program's folder; ASSERT-style failures stop the test.
inline void UseProgramFolder(const QTemporaryDir& folder) {
  namespace fs = std::filesystem;
  ASSERT_TRUE(folder.isValid());
  const fs::path root = folder.path().toStdString();
  fs::create_directory_symlink(KESTROVA_PGMFILES_DIR, root / "pgmfiles");
  fs::create_directory(root / "usrfiles");
  platform::SetProgramFolders(root, {});
  if (properties::SteamRowCount == 0) {
    ASSERT_TRUE(properties::ReadSteamData(platform::FindNoCase(KESTROVA_PGMFILES_DIR, "MOLVBLG.DTA"), platform::Sink()));
  }
  drawing::InitDrawing(root / "pgmfiles" / "DRAWTEXT.DTA", platform::Sink());
}

}  // namespace program_rules
