/*
 * Loads the pricing window's sales-agent list in two reads: AgentPath.dta gives the agent file's
 * path, and ParseAgentFile splits that file into records of kAgentValues texts, skipping the
 * heading and keeping each record's first and third values as code and name. Every failure ends
 * the read early and is reported in Problem rather than thrown, keeping the rows already read.
 * AgentRowForEG then searches those rows to map an EG number to an agent.
 */
#include "reports/agent_data.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/seq_reader.h"

namespace reports {

namespace fs = std::filesystem;

namespace {

// A path as the installation wrote it (either slash), found without regard
// to the case of its last part.
fs::path ResolveNoCase(std::string text, const fs::path& program_folder) {
  std::replace(text.begin(), text.end(), '\\', '/');
  fs::path p(text);
  // Only a relative path is joined to the program folder; only the last part is then matched
  // without regard to case, while the directories are used as written.
  if (p.is_relative()) p = program_folder / p;
  const fs::path dir = p.parent_path();
  return platform::FindNoCase(dir.empty() ? fs::path(".") : dir, p.filename().string());
}

}  // namespace

AgentData ParseAgentFile(const std::string& bytes, const std::string& file_name) {
  AgentData data;
  platform::SequentialReader reader(bytes);
  int records = 0;
  while (!reader.AtEnd()) {
    std::vector<std::string> values;
    values.reserve(kAgentValues);
    for (int v = 0; v < kAgentValues; ++v) {
      std::optional<std::string> value = reader.ReadText();
      if (!value) break;
      values.push_back(std::move(*value));
    }
    // Only a record cut short by the end of the text lands here; its partial values are dropped.
    if (static_cast<int>(values.size()) < kAgentValues) {
      data.Problem = file_name + ": the last record has " + std::to_string(values.size()) + " of its " +
                     std::to_string(kAgentValues) + " values and was left out.";
      break;
    }
    // Checked before the row is added: records counts the heading, so 101 records are the heading
    // plus 100 agents, and a 102nd record stops the read.
    if (records == kMaxAgentRows) {
      data.Problem = file_name + ": more than " + std::to_string(kMaxAgentRows) +
                     " records; the agents after row " + std::to_string(kMaxAgentRows - 1) +
                     " were left out.";
      break;
    }
    // The first record is the heading: row 0 stays the blank choice.
    if (records > 0) data.AgentTable.push_back(AgentRow{values[0], values[2]});
    ++records;
  }
  // The table holds at most 101 rows, so the count is at most 100 (0 for an empty file) and fits
  // Int16.
  data.AgentCount = static_cast<Int16>(data.AgentTable.size() - 1);
  return data;
}

AgentData ReadAgentData(const fs::path& program_folder) {
  AgentData data;
  const fs::path path_file = platform::FindNoCase(program_folder, "AgentPath.dta");
  const auto path_bytes = platform::ReadBytes(path_file);
  if (!path_bytes) {
    data.Problem = path_file.string() + ": the file could not be read.";
    return data;
  }
  platform::SequentialReader path_reader(std::string(path_bytes->begin(), path_bytes->end()));
  const std::optional<std::string> agent_path = path_reader.ReadText();
  if (!agent_path || agent_path->empty()) {
    data.Problem = path_file.string() + ": the file names no agent file.";
    return data;
  }
  const fs::path agent_file = ResolveNoCase(*agent_path, program_folder);
  const auto bytes = platform::ReadBytes(agent_file);
  if (!bytes) {
    data.Problem = agent_file.string() + ": the file could not be read.";
    return data;
  }
  return ParseAgentFile(std::string(bytes->begin(), bytes->end()), agent_file.string());
}

std::string AgentProblemMessage(const AgentData& data) {
  return "The list of sales agents is not complete.\r\n" + data.Problem;
}

int AgentRowForEG(const AgentData& data, const std::string& eg) {
  const std::string text = platform::Trim(platform::Upper(eg));
  int row = 0;
  for (int r = 1; r <= data.AgentCount && r < static_cast<int>(data.AgentTable.size()); ++r) {
    const std::string code = platform::Trim(data.AgentTable[static_cast<std::size_t>(r)].Code);
    // There is no break, so a later match replaces an earlier one: codes "A" in row 1 and "AB" in
    // row 2 both occur in "XAB7", and row 2 is returned.
    if (!code.empty() && text.find(code) != std::string::npos) row = r;
  }
  return row;
}

}  // namespace reports
