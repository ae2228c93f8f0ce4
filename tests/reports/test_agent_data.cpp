// The sales agent list of the pricing window: the file named by
// AgentPath.dta, its heading record, the limit of 100 agents, short records
// and missing files, and the agent chosen by an EG number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "reports/agent_data.h"

namespace reports {
namespace {

namespace fs = std::filesystem;

// Builds one quoted record ending in CR LF: the code first, the name as the third value, and "v"
// plus the position everywhere else. For example, Record("A1", "AGENT 1", 3) gives
// "A1","v2","AGENT 1". A values count below kAgentValues makes a short record.
std::string Record(const std::string& code, const std::string& name, int values = kAgentValues) {
  std::string r = "\"" + code + "\"";
  for (int v = 2; v <= values; ++v) r += ",\"" + (v == 3 ? name : "v" + std::to_string(v)) + "\"";
  return r + "\r\n";
}

// The heading record that opens every agent file; the tests expect row 0 to hold the blank choice
// in its place.
std::string Heading() { return Record("CODE", "AGENT"); }

// A file of a heading and n agents "A1".."An" named "AGENT 1".."AGENT n".
std::string Agents(int n) {
  std::string text = Heading();
  for (int i = 1; i <= n; ++i) text += Record("A" + std::to_string(i), "AGENT " + std::to_string(i));
  return text;
}

// Each test gets its own folder under the temp directory, named after the test and holding a
// prices subfolder. The folder is removed before and after the test, so files left by an earlier
// run cannot change the result.
class AgentFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("kestrova_agents_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "prices");
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  fs::path dir_;
};

// Row 0 takes code " " and name "  ", and the agents follow from row 1.
TEST(AgentFile, HeadingIsReplacedByTheBlankChoice) {
  const AgentData d = ParseAgentFile(Agents(2), "AGENTS.DTA");
  EXPECT_TRUE(d.Problem.empty());
  ASSERT_EQ(d.AgentCount, 2);
  EXPECT_EQ(d.AgentTable[0].Code, " ");
  EXPECT_EQ(d.AgentTable[0].Name, "  ");
  EXPECT_EQ(d.AgentTable[1].Code, "A1");
  EXPECT_EQ(d.AgentTable[2].Name, "AGENT 2");
}

// The table always has count + 1 rows because of the blank row 0. A problem, when there is one,
// names the file given to the parser. With Agents(101) the heading plus 101 agents exceed the
// limit, so only 100 are kept.
TEST(AgentFile, LimitsAndShortRecords) {
  struct {
    const char* name;
    std::string text;
    int count;
    bool problem;
  } cases[] = {
      {"one record: only the blank choice", Heading(), 0, false},
      {"101 records fill rows 0 to 100", Agents(100), 100, false},
      {"102 records: the last is left out", Agents(101), 100, true},
      {"a short last record is dropped", Agents(3) + Record("X", "SHORT", 9), 3, true},
      {"an empty file", "", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AgentData d = ParseAgentFile(c.text, "AGENTS.DTA");
    EXPECT_EQ(d.AgentCount, c.count);
    EXPECT_EQ(static_cast<int>(d.AgentTable.size()), c.count + 1);
    EXPECT_EQ(!d.Problem.empty(), c.problem) << d.Problem;
    if (c.problem) {
      EXPECT_NE(d.Problem.find("AGENTS.DTA"), std::string::npos);
    }
  }
}

// A relative path in AgentPath.dta is read from the program folder given to ReadAgentData.
TEST_F(AgentFolder, RelativePathIsTakenFromTheProgramFolder) {
  Put(dir_ / "AgentPath.dta", "\"prices/agents.dta\"\r\n");
  Put(dir_ / "prices" / "AGENTS.DTA", Agents(4));
  const AgentData d = ReadAgentData(dir_);
  EXPECT_TRUE(d.Problem.empty()) << d.Problem;
  EXPECT_EQ(d.AgentCount, 4);
}

// The steps run in turn on the same folder, each rewriting AgentPath.dta. A missing AgentPath.dta,
// a path to a missing file, or an empty AgentPath.dta each leave zero agents and a problem. A
// problem names the file that could not be read.
TEST_F(AgentFolder, AbsolutePathAndMissingFiles) {
  const AgentData none = ReadAgentData(dir_);
  EXPECT_EQ(none.AgentCount, 0);
  EXPECT_NE(none.Problem.find("AgentPath.dta"), std::string::npos) << none.Problem;

  Put(dir_ / "AgentPath.dta", "\"" + (dir_ / "nowhere.dta").string() + "\"\r\n");
  const AgentData missing = ReadAgentData(dir_);
  EXPECT_EQ(missing.AgentCount, 0);
  EXPECT_NE(missing.Problem.find("nowhere.dta"), std::string::npos) << missing.Problem;

  Put(dir_ / "AgentPath.dta", "");
  EXPECT_FALSE(ReadAgentData(dir_).Problem.empty());

  Put(dir_ / "abs.dta", Agents(1));
  Put(dir_ / "AgentPath.dta", "\"" + (dir_ / "abs.dta").string() + "\"\r\n");
  EXPECT_EQ(ReadAgentData(dir_).AgentCount, 1);
}

// Rows are 1 NW, 2 GL, 3 blanks, 4 lc, 5 GLT. "GLT-55" contains both GL and GLT, and the later
// row, 5, is chosen.
TEST(AgentByEG, MatchingRules) {
  std::string text = Heading();
  text += Record("NW", "NORTHWEST");
  text += Record("GL", "GREAT LAKES");
  text += Record("   ", "BLANK CODE");
  text += Record("lc", "LOWER CASE");
  text += Record("GLT", "GREAT LAKES THERMAL");
  const AgentData d = ParseAgentFile(text, "AGENTS.DTA");
  struct {
    const char* eg;
    int row;
  } cases[] = {
      {"nw-1234", 1},      // typed in lower case, found in capitals
      {" 77-NW ", 1},      // trimmed
      {"GLT-55", 5},       // GL and GLT both occur: the later row wins
      {"GL-55", 2},
      {"LC-9", 0},         // a code in lower case is never found
      {"lc-9", 0},
      {"   ", 0},          // a code of blanks never matches
      {"XY-00", 0},        // no code: the blank choice
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(AgentRowForEG(d, c.eg), c.row) << "'" << c.eg << "'";
}

// Reads the agent list shipped in the program files. If that file is absent, the text is empty and
// the count of 20 fails.
TEST(AgentFile, TheShippedSampleList) {
  std::ifstream in(fs::path(KESTROVA_PGMFILES_DIR) / "prices" / "AGENTS.DTA", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const AgentData d = ParseAgentFile(text, "AGENTS.DTA");
  EXPECT_TRUE(d.Problem.empty()) << d.Problem;
  EXPECT_EQ(d.AgentCount, 20);
  // Every listed agent must have a code that is not blank once trimmed.
  for (int r = 1; r <= d.AgentCount; ++r) EXPECT_FALSE(platform::Trim(d.AgentTable[static_cast<std::size_t>(r)].Code).empty());
}

}  // namespace
}  // namespace reports
