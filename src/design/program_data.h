#pragma once
// The program's data, loaded once in its one order: the steam table, the
// vapor data bases and the liquid ring pump catalogue. The start-up runs the
// steps one by one under its status texts, including the steps of the design
// curves, the constant tables and the pump tables, which are built into the
// program and have nothing left to read; tests, tools and benchmarks call
// LoadProgramData. Everything loaded here is read-only afterwards (the
// user-defined vapor editor alone writes its own data base back).
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/message_sink.h"

namespace design {

// Where the data files are.
struct ProgramDataFiles {
  // The folder of the shipped files MOLVBLG.DTA, PSAT.DTA and VPX.DTA.
  std::filesystem::path PgmFiles;
  // The user-defined vapor file UDV.DTA; empty or missing: none. Its reader
  // is silent on failure, so a missing or damaged file never stops a load.
  std::filesystem::path UserVapors;
  // The drawing engine's loader (sheet sizes, pens and the stroke font),
  // which lives above the design engine: the start-up gives it and runs it
  // after the constant tables. Empty: no drawing data.
  std::function<bool()> LoadDrawing;
  // Where a reader reports a required file it cannot read (the pump
  // catalogue's message); required.
  platform::MessageSink* Messages = nullptr;
};

// One step of the loading sequence.
struct ProgramDataStep {
  // Its status text, as the start-up shows it while the step runs.
  std::string Text;
  // Its name in the message of an unexpected failure.
  std::string Name;
  // Loads the step's data. False when a required file could not be read
  // (its reader has shown its message): the program cannot go on.
  std::function<bool()> Load;
};

// The steps in their order: steam table, design curves, vapor data bases,
// constant tables (with the pump catalogue), the drawing engine when
// LoadDrawing is given, liquid ring pump tables.
std::vector<ProgramDataStep> ProgramDataSteps(const ProgramDataFiles& Files);

// Runs every step in order, without the drawing engine; false at the first
// one that fails, whose reader's message is not shown (the caller reports
// the failure). UserVapors: the user-defined vapor file, empty for none.
bool LoadProgramData(const std::filesystem::path& PgmFiles,
                     const std::filesystem::path& UserVapors = {});

}  // namespace design
