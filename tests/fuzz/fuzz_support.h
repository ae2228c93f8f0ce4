#pragma once
// What the fuzz harnesses share: the checks that stop a run with a finding,
// a scratch folder for readers that take a path, and the few calls into the
// program's start-up and design engine (kept here so that the harnesses do
// not depend on how the engine is driven).
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../common/design_finite.h"
#include "design/design_driver.h"
#include "design/design_model.h"
#include "design/lrvp_catalog.h"
#include "design/program_data.h"
#include "jetui/design_command.h"
#include "jetui/jet_document.h"
#include "jetui/jet_files.h"
#include "jetui/jet_input.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "properties/design_curves.h"
#include "properties/program_constants.h"
#include "properties/steam_table.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"

namespace fuzz {

namespace fs = std::filesystem;

// A broken property: the message goes to the fuzzer's log and the run stops
// with a crash file, like a sanitizer finding.
[[noreturn]] inline void Fail(const char* file, int line, const char* what) {
  std::fprintf(stderr, "FUZZ PROPERTY BROKEN at %s:%d: %s\n", file, line, what);
  std::abort();
}
#define FUZZ_CHECK(cond)                                        \
  do {                                                          \
    if (!(cond)) ::fuzz::Fail(__FILE__, __LINE__, #cond);       \
  } while (0)

inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// A folder of this process for the files the readers are handed and the
// writers write, in memory where the system offers it (the writers sync
// every file); removed at exit.
inline const fs::path& ScratchFolder() {
  static const fs::path dir = [] {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "kestrova_fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    static const std::string kept = pattern;
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(kept, ec);
    });
    return fs::path(pattern);
  }();
  return dir;
}

// Writes the bytes to `name` in the scratch folder and returns its path.
inline fs::path ScratchFile(const std::string& name, const std::string& bytes) {
  const fs::path p = ScratchFolder() / name;
  std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(),
                                                             static_cast<std::streamsize>(bytes.size()));
  return p;
}

inline fs::path ShippedFile(const char* name) { return platform::FindNoCase(KESTROVA_PGMFILES_DIR, name); }

// The start-up's data loading from the shipped files: steam table, curve
// tables, vapor data base, program constants and pump catalogue; aborts when
// they cannot be read.
inline void LoadProgramData() {
  if (!design::LoadProgramData(KESTROVA_PGMFILES_DIR)) {
    std::fprintf(stderr, "the shipped data files in %s cannot be read\n", KESTROVA_PGMFILES_DIR);
    std::abort();
  }
}

// Reads a design file of tests/cases; aborts when it cannot.
inline jetui::JetInputRecord ReferenceCase(const char* name) {
  jetui::JetInputRecord rec;
  platform::RecordingSink quiet;
  if (!jetui::ReadJetFile(fs::path(KESTROVA_CASES_DIR) / name, rec, quiet)) {
    std::fprintf(stderr, "cannot read the reference case %s\n", name);
    std::abort();
  }
  return rec;
}

enum class DesignOutcome { Refused, Completed, Stopped };

// The Design System command on the case (its input check and, when it
// passes, the design run), in the harness's one design document. A design
// that completes must hold only finite figures: the first other one is a
// finding.
inline DesignOutcome CheckAndDesign(const jetui::JetInputRecord& rec) {
  static jetui::JetDocument doc;
  doc.JetInput = rec;
  platform::RecordingSink messages;
  const jetui::DesignCaseOutcome outcome = jetui::DesignCase(doc, messages);
  if (outcome.Refused) return DesignOutcome::Refused;
  if (!outcome.Completed()) return DesignOutcome::Stopped;
  const std::string figure = fixture::FirstNonFiniteFigure(doc.Design());
  if (!figure.empty()) Fail(__FILE__, __LINE__, ("a completed design holds " + figure).c_str());
  return DesignOutcome::Completed;
}

}  // namespace fuzz
