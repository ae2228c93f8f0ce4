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
#include "../common/recorded_prints.h"
#include "../common/scratch_folder.h"
#include "calculators/dp_file.h"
#include "calculators/gofigure_file.h"
#include "jetui/jet_document.h"
#include "jetui/jet_files.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/page_device.h"
#include "platform/program_paths.h"
#include "properties/udv_database.h"
#include "reports/report_print.h"
#include "shell/user_info.h"
#include "thermocompressor/tc_document.h"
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
      // outcome; the copy goes beside the case's file.
      {"CASE.TXT",
       [](const fs::path& p, std::string& said) {
         test_support::RecordedPrints prints;
         jetui::JetDocument doc;
         doc.JetFileName = (p.parent_path() / "CASE.JET").string();
         const platform::PrintoutOutcome out = reports::PrintQuotationRequest(doc, prints.Context());
         said = out.failure;
         return !out.Failed();
       }},
      {"CASE.QTC.TXT",
       [](const fs::path& p, std::string& said) {
         test_support::RecordedPrints prints;
         thermocompressor::TCDocument doc;
         doc.TCData.TCFileName = (p.parent_path() / "CASE.QTC").string();
         const platform::PrintoutOutcome out = thermocompressor::PrintTCQuotationRequest(doc, prints.Context());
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
      // And where: the file's path, or its folder where the folder refused.
      EXPECT_NE(said.find(f.folder_mode == 0755 ? file.string() : dir.string()), std::string::npos) << said;
      fs::permissions(dir, fs::perms::owner_all);
      EXPECT_EQ(Bytes(file), "the old bytes\r\n");
      EXPECT_EQ(Entries(dir), std::vector<std::string>{w.file});
      fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
  }
}

// The files the program keeps in its data folder: the vapor editor's UDV.DTA
// and the user information's USERINFO.DTA. With that folder write-protected,
// a save goes to the user's data folder and says so once, naming both files;
// from then on the file is read and saved there without a word, and the file
// in the program's folder stays as it was. Without a user's data folder the
// save is refused, naming the folder.
TEST(FileWriters, AKeptFileMovesToTheUsersFolderOnceAndSaysWhere) {
  platform::RecordingSink sink;
  const auto said_by = [&sink] {
    std::string said;
    for (const auto& m : sink.messages) said += m.text;
    sink.messages.clear();
    return said;
  };
  properties::UDVRowValues v = {-1, 20, 44.5f, 50, 222, 78, 760, 46.07f, 1};
  shell::UserInfoFields held;
  struct KeptFile {
    const char* name;
    const char* saved;  // what the message says was saved, and how it names it
    const char* it;
    std::function<void(const fs::path&)> ship;      // writes the file as shipped
    std::function<bool(std::string& said)> load;    // reads it where the program keeps it
    std::function<bool(std::string& said)> change_and_save;
    std::function<std::string()> held_text;         // what the program holds, as the file holds it
    std::string refused;                            // what a refused save names
    bool names_folder;                              // with "(cannot save in <folder>)"
  };
  const KeptFile files[] = {
      {"UDV.DTA", "the user defined vapors were", "them",
       [&](const fs::path& file) {
         properties::ClearUDV();
         ASSERT_TRUE(properties::StoreUDVRow(1, v, "SOLVENT A"));
         ASSERT_TRUE(properties::WriteUDV(file, sink));
       },
       [&](std::string& said) {
         properties::ClearUDV();
         const bool read = tools::LoadUDV(sink);
         said = said_by();
         return read;
       },
       [&](std::string& said) {
         v[properties::kUDVId] = static_cast<float>(properties::NewUDVID());
         EXPECT_TRUE(properties::StoreUDVRow(properties::UDVCount + 1, v, "ADDED"));
         const bool saved = tools::SaveUDV(sink);
         said = said_by();
         return saved;
       },
       [] { return properties::UDVFileText(); }, "70 Permission denied (the folder is write-protected)", true},
      {"USERINFO.DTA", "the user information was", "it",
       [&](const fs::path& file) {
         held = {"Acme", "1 Road", "", "Town", "555-1", "555-2", "a@b.test", "Pat"};
         ASSERT_TRUE(shell::WriteUserInfo(file, held).written);
       },
       [&](std::string& said) {
         const shell::UserInfoReadResult read = shell::ReadUserInfo(shell::UserInfoFields{});
         held = read.fields;
         said = read.message;
         return read.status == shell::UserInfoRead::kRead;
       },
       [&](std::string& said) {
         held[7] += " and one more";
         const shell::UserInfoWriteResult written = shell::WriteUserInfo(held);
         said = written ? written.moved : written.message;
         return written.written;
       },
       [&] { return shell::UserInfoFileText(held); }, "Error with user data! 70 Permission denied (the folder is write-protected)", false},
  };
  for (const KeptFile& f : files) {
    SCOPED_TRACE(f.name);
    const fs::path dir = fixture::ScratchPath(std::string("kept file moves ") + f.name);
    const fs::path pgm = dir / "program" / "pgmfiles";
    const fs::path user = dir / "user";
    fs::create_directories(pgm);
    f.ship(pgm / f.name);
    const std::string shipped = Bytes(pgm / f.name);
    fs::permissions(pgm, static_cast<fs::perms>(0555));
    platform::SetProgramFolders(dir / "program", user);

    std::string said;
    ASSERT_TRUE(f.load(said));
    EXPECT_EQ(f.held_text(), shipped);
    EXPECT_EQ(said, "");
    for (int save = 1; save <= 2; ++save) {
      SCOPED_TRACE(save);
      EXPECT_TRUE(f.change_and_save(said));
      if (save == 1) {
        EXPECT_EQ(said, "The folder\r\n" + pgm.string() + "\r\ncannot be written, so " + f.saved + " saved in\r\n" +
                            (user / f.name).string() + "\r\nThe program reads " + f.it +
                            " from there from now on. The file\r\n" + (pgm / f.name).string() +
                            "\r\nis left as it was.");
      } else {
        EXPECT_EQ(said, "");
      }
      EXPECT_EQ(Bytes(user / f.name), f.held_text());
      EXPECT_EQ(Bytes(pgm / f.name), shipped);
    }
    // The next run reads the user's copy, without a word.
    const std::string kept = f.held_text();
    ASSERT_TRUE(f.load(said));
    EXPECT_EQ(f.held_text(), kept);
    EXPECT_NE(kept, shipped);
    EXPECT_EQ(said, "");

    // No user's data folder: the save is refused, naming the folder.
    platform::SetProgramFolders(dir / "program", {});
    EXPECT_FALSE(f.change_and_save(said));
    EXPECT_NE(said.find(f.refused + (f.names_folder ? " (cannot save in " + pgm.string() + ")" : "")), std::string::npos)
        << said;
    EXPECT_EQ(Bytes(pgm / f.name), shipped);

    fs::permissions(pgm, fs::perms::owner_all);
    platform::SetProgramFolders({}, {});
  }
  properties::ClearUDV();
}

}  // namespace
