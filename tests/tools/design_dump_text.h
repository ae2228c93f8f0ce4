#pragma once
// The whole output of a design run as the developer tool design_dump prints
// it: the diagnostic grid in its dump layout, then every message the run
// raised. Shared by the tool and by the test that holds the reference cases'
// outputs checked in beside them.
#include <filesystem>
#include <string>

#include "jetui/design_command.h"
#include "jetui/jet_document.h"
#include "platform/message_sink.h"

namespace design_dump {

// How a dump ended, as the tool's exit status.
enum DumpStatus : int {
  kDumpCompleted = 0,  // the design completed
  kDumpFailed = 1,     // the data files, the case file or the input check failed
  kDumpStopped = 2,    // the design run stopped
};

struct DumpResult {
  DumpStatus status = kDumpFailed;
  std::string text;  // the grid (when the run started) and the messages, CR LF lines
};

// The whole output of a case the Design System command has run on `doc`,
// with the messages `sink` recorded: the grid (what the model holds at a
// stop, for a run that stopped), the messages and the model's figures.
std::string DesignText(const jetui::JetDocument& doc, const jetui::DesignCaseOutcome& outcome,
                       const platform::RecordingSink& sink);

// Loads the program data from Pgmfiles with the user-defined vapors of Udv
// (none when empty), reads the case Jet, checks it and runs the design.
DumpResult DumpCase(const std::filesystem::path& Jet, const std::filesystem::path& Pgmfiles,
                    const std::filesystem::path& Udv);

// The user-defined vapors a case is run with when none are named: a UDV.DTA
// beside the case, else the one of Pgmfiles.
std::filesystem::path DefaultUdv(const std::filesystem::path& Jet,
                                 const std::filesystem::path& Pgmfiles);

}  // namespace design_dump
