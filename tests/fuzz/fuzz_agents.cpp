// The agent file of the pricing window: any bytes give a list of at most 100
// agents after the blank choice, and the list written back as a file of
// quoted 14-value records reads again to the same codes and names.
#include "fuzz_support.h"
#include "reports/agent_data.h"

namespace {
bool Quotable(const std::string& s) {
  for (char c : s)
    if (c == '"' || c == '\r' || c == '\n') return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Text(data, size);
  const reports::AgentData first = reports::ParseAgentFile(text, "AGENTS.DTA");
  FUZZ_CHECK(first.AgentCount >= 0 && first.AgentCount <= reports::kMaxAgentRows - 1);
  FUZZ_CHECK(static_cast<int>(first.AgentTable.size()) == first.AgentCount + 1);
  FUZZ_CHECK(first.AgentTable[0].Code == " " && first.AgentTable[0].Name == "  ");
  (void)reports::AgentRowForEG(first, text.substr(0, 40));

  // Read texts are trimmed and unquoted, so they quote back unchanged
  // unless they hold a quote or a line end.
  std::string back = "\"CODE\",\"\",\"AGENT\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
  for (int r = 1; r <= first.AgentCount; ++r) {
    const reports::AgentRow& row = first.AgentTable[static_cast<std::size_t>(r)];
    if (!Quotable(row.Code) || !Quotable(row.Name)) return 0;
    back += "\"" + row.Code + "\",\"x\",\"" + row.Name + "\"";
    for (int v = 4; v <= reports::kAgentValues; ++v) back += ",\"\"";
    back += "\r\n";
  }
  const reports::AgentData again = reports::ParseAgentFile(back, "AGENTS.OUT");
  FUZZ_CHECK(again.Problem.empty());
  FUZZ_CHECK(again.AgentCount == first.AgentCount);
  for (int r = 1; r <= first.AgentCount; ++r) {
    FUZZ_CHECK(again.AgentTable[static_cast<std::size_t>(r)].Code == first.AgentTable[static_cast<std::size_t>(r)].Code);
    FUZZ_CHECK(again.AgentTable[static_cast<std::size_t>(r)].Name == first.AgentTable[static_cast<std::size_t>(r)].Name);
  }
  return 0;
}
