// Every writer of the user's files on the failures a user meets: a file
// that is write-protected, a writable file in a write-protected folder and a
// disk that is full. Each refuses or fails with a message that names the
// failure's own number and description (the folder as the cause where it is
// one), and the old file keeps its bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "../common/full_disk.h"
#include "../common/scratch_folder.h"
#include "calculators/dp_file.h"
#include "calculators/gofigure_file.h"
#include "jetui/jet_files.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/page_device.h"
#include "platform/program_paths.h"
#include "properties/udv_database.h"
#include "reports/quotation_request.h"
#include "shell/user_info.h"
#include "thermocompressor/tc_files.h"
#include "thermocompressor/tc_print.h"
#include "tools/udv_editor.h"

namespace {

namespace fs = std::filesystem;

struct Writer {
  const char* file;
  // Writes `path` and returns whether it succeeded; `said` gets what the
  // user is told (the messages shown, or the text the window shows).
  std::function<bool(const fs::path& path, std::string& said)> write;
};

// What the messages shown while `run` ran said, one after the other.
std::string Shown(const std::function<void()>& run) {
  platform::RecordingSink sink;
  platform::ScopedSink scope(&sink);
  run();
  std::string said;
  for (const auto& m : sink.messages) said += m.text + "\n";
  return said;
}

// The same for a writer that is given the sink it reports to.
std::string Shown(const std::function<void(platform::MessageSink&)>& run) {
  platform::RecordingSink sink;
  run(sink);
  std::string said;
  for (const auto& m : sink.messages) said += m.text + "\n";
  return said;
}

const std::vector<Writer>& Writers() {
  static const std::vector<Writer> writers = {
      {"CASE.JET",
       [](const fs::path& p, std::string& said) {
         bool ok = false;
         said = Shown([&](platform::MessageSink& sink) { ok = jetui::WriteJetFile(p, jetui::JetInputRecord(), sink); });
         return ok;
       }},
      {"CASE.QTC",
       [](const fs::path& p, std::string& said) {
         bool ok = false;
         said = Shown([&](platform::MessageSink& sink) { ok = thermocompressor::WriteTCFile(p, thermocompressor::TCInputRecord(), sink); });
         return ok;
       }},
      {"CASE.GFR",
       [](const fs::path& p, std::string& said) {
         return calculators::WriteGoFigureFile(p, calculators::GoFigureRecord(), &said);
       }},
      {"CASE.QDP",
       [](const fs::path& p, std::string& said) {
         return calculators::WriteDpFile(p, calculators::DpCase(), &said);
       }},
      {"UDV.DTA",
       [](const fs::path& p, std::string& said) {
         bool ok = false;
         said = Shown([&] { ok = properties::WriteUDV(p, platform::Sink()); });
         return ok;
       }},
      {"USERINFO.DTA",
       [](const fs::path& p, std::string& said) {
         const shell::UserInfoWriteResult w = shell::WriteUserInfo(p, {});
         said = w.message.empty() ? "" : w.message + "\n";
         return w.written;
       }},
      // The request printouts name a copy they could not write in their
      // outcome.
      {"CASE.TXT",
       [](const fs::path& p, std::string& said) {
         platform::RecordingDevice device;
         const platform::PrintoutOutcome out = reports::PrintQuotationRequestPage(&device, reports::QuotationCase(), p);
         said = out.failure;
         return !out.Failed();
       }},
      {"CASE.QTC.TXT",
       [](const fs::path& p, std::string& said) {
         platform::RecordingDevice device;
         const platform::PrintoutOutcome out =
             thermocompressor::PrintTCQuotationRequestPage(&device, thermocompressor::TCPrintCase(), p);
         said = out.failure;
         return !out.Failed();
       }},
  };
  return writers;
}

std::string Bytes(const fs::path& p) {
  const auto b = platform::ReadBytes(p);
  return b ? std::string(b->begin(), b->end()) : std::string("<unreadable>");
}

std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  return names;
}

struct Failure {
  const char* what;
  const char* cause;  // the number and description the message must name
  int mode;           // the old file's permissions
  bool full_disk;
  int folder_mode = 0755;  // the permissions of the file's folder
};

TEST(FileWriters, RefuseWriteProtectedFilesAndNameAFullDisk) {
  const Failure failures[] = {
      {"write-protected", "70 Permission denied", 0444, false},
      {"full disk", "61 Disk full", 0644, true},
      // A writable file in a write-protected folder: the folder is the cause.
      {"write-protected folder", "70 Permission denied \\(the folder is write-protected\\)", 0644, false, 0555},
  };
  for (const Failure& f : failures) {
    for (const Writer& w : Writers()) {
      SCOPED_TRACE(std::string(f.what) + ", " + w.file);
      const fs::path dir = fixture::ScratchPath(std::string(f.what) + "_" + w.file);
      fs::create_directories(dir);
      const fs::path file = dir / w.file;
      std::ofstream(file, std::ios::binary) << "the old bytes\r\n";
      fs::permissions(file, static_cast<fs::perms>(f.mode));
      fs::permissions(dir, static_cast<fs::perms>(f.folder_mode));

      std::string said;
      bool ok = true;
      if (f.full_disk) {
        fixture::FullDisk full;
        ok = w.write(file, said);
      } else {
        ok = w.write(file, said);
      }
      EXPECT_FALSE(ok);
      EXPECT_TRUE(std::regex_search(said, std::regex(f.cause))) << said;
      fs::permissions(dir, fs::perms::owner_all);
      EXPECT_EQ(Bytes(file), "the old bytes\r\n");
      EXPECT_EQ(Entries(dir), std::vector<std::string>{w.file});
      fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
  }
}

// The vapor editor keeps UDV.DTA in the program's data folder. With that
// folder write-protected, a save goes to the user's data folder and says so
// once, naming both files; from then on the vapors are read and saved there
// without a word, and the file in the program's folder stays as it was.
// Without a user's data folder the save is refused, naming the folder.
TEST(FileWriters, TheVaporFileMovesToTheUsersFolderOnceAndSaysWhere) {
  const fs::path dir = fixture::ScratchPath("vapor file moves");
  const fs::path pgm = dir / "program" / "pgmfiles";
  const fs::path user = dir / "user";
  fs::create_directories(pgm);
  properties::ClearUDV();
  properties::UDVRowValues v = {-1, 20, 44.5f, 50, 222, 78, 760, 46.07f, 1};
  ASSERT_TRUE(properties::StoreUDVRow(1, v, "SOLVENT A"));
  platform::RecordingSink sink;
  ASSERT_TRUE(properties::WriteUDV(pgm / "UDV.DTA", sink));
  const std::string shipped = Bytes(pgm / "UDV.DTA");
  fs::permissions(pgm, static_cast<fs::perms>(0555));
  platform::SetProgramFolders(dir / "program", user);

  properties::ClearUDV();
  ASSERT_TRUE(tools::LoadUDV(sink));
  ASSERT_EQ(properties::UDVCount, 1);
  for (int save = 1; save <= 2; ++save) {
    SCOPED_TRACE(save);
    v[properties::kUDVId] = static_cast<float>(properties::NewUDVID());
    ASSERT_TRUE(properties::StoreUDVRow(properties::UDVCount + 1, v, "ADDED"));
    sink.messages.clear();
    EXPECT_TRUE(tools::SaveUDV(sink));
    if (save == 1) {
      ASSERT_EQ(sink.messages.size(), 1u);
      EXPECT_EQ(sink.messages[0].text, "The folder\r\n" + pgm.string() +
                                           "\r\ncannot be written, so the user defined vapors were saved in\r\n" +
                                           (user / "UDV.DTA").string() +
                                           "\r\nThe program reads them from there from now on. The file\r\n" +
                                           (pgm / "UDV.DTA").string() + "\r\nis left as it was.");
    } else {
      EXPECT_TRUE(sink.messages.empty());
    }
    EXPECT_EQ(Bytes(user / "UDV.DTA"), properties::UDVFileText());
    EXPECT_EQ(Bytes(pgm / "UDV.DTA"), shipped);
  }
  // The next run reads the user's copy.
  properties::ClearUDV();
  sink.messages.clear();
  ASSERT_TRUE(tools::LoadUDV(sink));
  EXPECT_EQ(properties::UDVCount, 3);
  EXPECT_TRUE(sink.messages.empty());

  // No user's data folder: the save is refused, naming the folder.
  platform::SetProgramFolders(dir / "program", {});
  EXPECT_FALSE(tools::SaveUDV(sink));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(sink.messages[0].text.find("70 Permission denied (the folder is write-protected) (cannot save in " +
                                       pgm.string() + ")"),
            std::string::npos)
      << sink.messages[0].text;
  EXPECT_EQ(Bytes(pgm / "UDV.DTA"), shipped);

  fs::permissions(pgm, fs::perms::owner_all);
  platform::SetProgramFolders({}, {});
  properties::ClearUDV();
}

}  // namespace
