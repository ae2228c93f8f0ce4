#pragma once
// The sales agents of the pricing window: a file of the installation named
// by the first value of AgentPath.dta in the program's folder. The file is
// a sequential text file of records of 14 values (code, ..., name third,
// ...); its first record is a heading and never offered. Row 0 of the list
// is the blank choice, rows 1 to AgentCount the agents, at most 100.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/numbers.h"

namespace reports {

using platform::Int16;

inline constexpr int kAgentValues = 14;     // values in one record
inline constexpr int kMaxAgentRows = 101;   // rows 0 to 100

struct AgentRow {
  std::string Code;
  std::string Name;
};

struct AgentData {
  // Rows 0 to AgentCount; row 0 is the blank choice (code one blank, name
  // two blanks).
  std::vector<AgentRow> AgentTable{AgentRow{" ", "  "}};
  Int16 AgentCount = 0;
  // Why the list is not the whole file (a missing or unreadable file, a
  // short last record, more records than rows); empty when it is.
  std::string Problem;
};

// The agent list of the text of an agent file. `file_name` names the file in
// Problem. Complete records up to row 100 are kept; a short last record is
// dropped.
AgentData ParseAgentFile(const std::string& bytes, const std::string& file_name);

// Reads AgentPath.dta in `program_folder` and the agent file it names (a
// relative path is taken from the program folder; names are matched without
// regard to case). Never fails: what could not be read is said in Problem.
AgentData ReadAgentData(const std::filesystem::path& program_folder);

// The message the window shows for a Problem.
std::string AgentProblemMessage(const AgentData& data);

// The agent row an EG number chooses: the last of rows 1 to AgentCount whose
// trimmed, non-empty code occurs in the upper-cased, trimmed EG text (exact,
// case-sensitive comparison); 0 when none does.
int AgentRowForEG(const AgentData& data, const std::string& eg);

}  // namespace reports
