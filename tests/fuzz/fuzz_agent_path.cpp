// AgentPath.dta, the file in the program's folder whose first value names
// the pricing window's agent file (from the program's folder when it is
// relative, either slash, the last part without regard to case). Whatever
// its bytes, ReadAgentData gives a list of at most 100 agents after the
// blank choice, and the same list each time: either the list of a file of
// the folder, read whole, or none with a problem that says why. A first
// value that names the folder's agent file in any letter case gives its
// agents; one that names nothing says so. Paths that leave the program's
// folder are not tried (they could name a device that never ends).
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/seq_reader.h"
#include "reports/agent_data.h"

namespace {

const std::string kHeading =
    "\"CODE\",\"REGION\",\"AGENT\",\"CONTACT\",\"STREET\",\"CITY\",\"STATE\",\"POSTAL CODE\",\"COUNTRY\","
    "\"TELEPHONE\",\"FAX\",\"E-MAIL\",\"TERRITORY\",\"NOTES\"\r\n";
const std::string kPricesAgents =
    kHeading +
    "\"NWP\",\"NE\",\"NORTHWIND PROCESS SALES\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
    "\"BLR\",\"NE\",\"BLUE RIDGE EQUIPMENT CO.\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
const std::string kBesideAgents =
    kHeading + "\"CSE\",\"SE\",\"COASTAL STEAM ENGINEERING\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";

// The program's folder: the agent file of the sample pricing as
// pgmfiles/prices/AGENTS.DTA, and a second one, agents.dta, beside
// AgentPath.dta.
const fuzz::fs::path& ProgramFolder() {
  static const fuzz::fs::path folder = [] {
    const fuzz::fs::path p = fuzz::ScratchFolder() / "program";
    fuzz::fs::create_directories(p / "pgmfiles" / "prices");
    fuzz::ScratchFile("program/pgmfiles/prices/AGENTS.DTA", kPricesAgents);
    fuzz::ScratchFile("program/agents.dta", kBesideAgents);
    return p;
  }();
  return folder;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool SameList(const reports::AgentData& a, const reports::AgentData& b) {
  if (a.AgentCount != b.AgentCount || a.AgentTable.size() != b.AgentTable.size()) return false;
  for (std::size_t r = 0; r < a.AgentTable.size(); ++r)
    if (a.AgentTable[r].Code != b.AgentTable[r].Code || a.AgentTable[r].Name != b.AgentTable[r].Name) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::fs::path& program = ProgramFolder();
  const std::string text = fuzz::Text(data, size);

  // The first value as the reader takes it, with either slash.
  platform::SequentialReader first_value(text);
  const std::optional<std::string> named = first_value.ReadText();
  std::string slashed = named.value_or("");
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  if (!slashed.empty() && (slashed[0] == '/' || slashed.find("..") != std::string::npos)) return 0;

  const fuzz::fs::path path_file = fuzz::ScratchFile("program/AgentPath.dta", text);
  const reports::AgentData list = reports::ReadAgentData(program);
  FUZZ_CHECK(list.AgentCount >= 0 && list.AgentCount <= reports::kMaxAgentRows - 1);
  FUZZ_CHECK(static_cast<int>(list.AgentTable.size()) == list.AgentCount + 1);
  FUZZ_CHECK(list.AgentTable[0].Code == " " && list.AgentTable[0].Name == "  ");
  const reports::AgentData again = reports::ReadAgentData(program);
  FUZZ_CHECK(SameList(list, again) && again.Problem == list.Problem);

  if (slashed.empty()) {
    // No agent file named: no agents, and the problem names AgentPath.dta.
    FUZZ_CHECK(list.AgentCount == 0);
    FUZZ_CHECK(list.Problem == path_file.string() + ": the file names no agent file.");
    return 0;
  }
  // The folder's agent files by their own names in any letter case.
  const reports::AgentData prices = reports::ParseAgentFile(kPricesAgents, "AGENTS.DTA");
  const reports::AgentData beside = reports::ParseAgentFile(kBesideAgents, "agents.dta");
  std::string plain = slashed;
  while (plain.rfind("./", 0) == 0) plain.erase(0, 2);
  const std::size_t cut = plain.rfind('/');
  const std::string folder = cut == std::string::npos ? "" : plain.substr(0, cut);
  const std::string name = Lower(cut == std::string::npos ? plain : plain.substr(cut + 1));
  if (name == "agents.dta" && (folder == "pgmfiles/prices" || folder.empty())) {
    FUZZ_CHECK(list.Problem.empty());
    FUZZ_CHECK(SameList(list, folder.empty() ? beside : prices));
    return 0;
  }
  // Any other name: a list read whole is the list of a file of the folder
  // (AgentPath.dta itself among them); otherwise the problem says why.
  if (list.Problem.empty()) {
    FUZZ_CHECK(SameList(list, prices) || SameList(list, beside) ||
               SameList(list, reports::ParseAgentFile(text, "AgentPath.dta")));
  }
  return 0;
}
