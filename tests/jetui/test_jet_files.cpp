// Design files: the file image, reading both layouts, refusing bad files
// without touching the case, and the File commands with their save question.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../common/bad_number_lines.h"
#include "jet_record_print.h"
#include "jetui/jet_document.h"
#include "jetui/jet_files.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/program_paths.h"

namespace jetui {
namespace {

namespace fs = std::filesystem;
using platform::Answer;
using platform::RecordingSink;

// Fixture files live under the folder the build names in KESTROVA_TEST_DIR, in its fixtures
// subfolder, so these tests read them in place and never copy them.
fs::path Fixture(const std::string& name) { return fs::path(KESTROVA_TEST_DIR) / "fixtures" / name; }

// Returns the whole file as one string, or an empty string when ReadBytes yields nothing, so a
// missing file and an empty one look alike; callers that need the bytes assert they are not empty.
std::string FileBytes(const fs::path& p) {
  const auto bytes = platform::ReadBytes(p);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The case that fixtures/known_case_201.jet holds.
JetInputRecord KnownCase() {
  // Fields not set here keep the record's defaults, and the fixture must hold exactly those
  // defaults too, because the image test compares every byte.
  JetInputRecord r;
  r.txtHeadingInput(0) = "EJ-101";
  r.txtHeadingInput(1) = "Vacuum system for the deodoriser, K\u00fchler loop";
  r.txtHeadingInput(2) = "ABC";
  // Each row pairs a main input box with its metric twin, for example row 0 puts "50" beside
  // "6.6667"; row 4 leaves both boxes empty.
  const char* main[8][2] = {{"50", "6.6667"},      {"100", "37.7778"}, {"800", "106.6667"},
                            {"150", "10.3421"},    {"", ""},           {"85", "29.4444"},
                            {"110", "43.3333"},    {"0.002", "0.000410"}};
  for (int i = 0; i <= 7; ++i) {
    r.txtInput(i) = main[i][0];
    r.txtInputA(i) = main[i][1];
  }
  r.OptionCondenserType = 0;
  r.OptionStages = 0;
  r.chkboxPreCondenser = 0;
  r.chkboxLRVP = 1;
  r.txtCpph(0) = "100";
  r.txtCpphA(0) = "45.3597";
  r.txtCID(1) = "1";
  r.txtCpph(1) = "25";
  r.txtCpphA(1) = "11.3399";
  r.txtNCpph(0) = "10";
  r.txtNCpphA(0) = "4.5360";
  r.txtNCMW(0) = "29";
  r.OptionUnits = 0;
  r.OptionCycles = 0;
  r.txtDesign(0) = "50";
  r.txtDesignA(0) = "3.4474";
  r.txtDesign(1) = "300";
  r.txtDesignA(1) = "148.8889";
  r.cmboTubeMaterial = 1;
  r.cmboTubeSheetMaterial = 0;
  r.cmboProcessSideMaterial = 2;
  r.cmboWaterSideMaterial = 0;
  r.cmboSuctionChamberMaterial = 1;
  r.cmboSteamNozzleMaterial = 0;
  r.cmboSteamChestMaterial = 0;
  r.cmboNozzlePlateMaterial = 0;
  r.cmboLRVPMaterial = 2;
  r.cmboJetCode = 2;
  r.cmboCNDCode = 3;
  r.cmboInletHead = 1;
  r.cmboReturnHead = 0;
  r.OptionOptimize = 1;
  return r;
}

// A case unlike the known one in every field, for "the previous case".
JetInputRecord OtherCase() {
  // Reads start from this case, so a field the reader fails to replace, or a refused file that
  // changed something, shows up wherever this case differs from the one expected.
  JetInputRecord r;
  r.txtHeadingInput(0) = "previous";
  r.txtInput(0) = "20";
  r.txtInputA(0) = "2.6667";
  r.OptionCondenserType = 1;
  r.OptionStages = 1;
  r.OptionOptimize = 1;
  r.cmboInletHead = 1;
  r.cmboReturnHead = 1;
  r.txtInput(6) = "120";
  r.txtInputA(6) = "48.8889";
  return r;
}

// gtest builds a new fixture for each test, so doc_, the sink, the dialog queue and the recorded
// requests all start empty in every test.
class JetFiles : public ::testing::Test {
 protected:
  // Each test gets its own folder, named after the test and emptied first so that files left by an
  // earlier run cannot pass a check; SetProgramFolders roots the program's folders there, which is
  // why the open dialog is pointed at dir/usrfiles.
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("kestrova_jetfiles_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    platform::SetProgramFolders(dir, "");
  }
  void TearDown() override {
    std::error_code ec;
    // FailedSaveAsKeepsTheOldNameAndFile makes locked.JET read-only, so its permissions are
    // restored before removal; the error_code overloads keep teardown from throwing when the file
    // or folder is absent.
    fs::permissions(dir / "locked.JET", fs::perms::owner_all, ec);
    fs::remove_all(dir, ec);
  }

  // A file dialog that answers from a queue and records what it was asked.
  JetFileDialog Dialog() {
    // Every call is recorded, even when it ends up answering cancel; answers are taken from the
    // front of the queue, and an empty queue yields nullopt, which the File commands treat as a
    // cancelled dialog.
    return [this](const JetFileDialogRequest& req) -> std::optional<fs::path> {
      requests.push_back(req);
      if (dialog_answers.empty()) return std::nullopt;
      auto a = dialog_answers.front();
      dialog_answers.erase(dialog_answers.begin());
      return a;
    };
  }

  // The per-test folder made in SetUp and removed in TearDown.
  fs::path dir;
  // The sink the file routines are given (none reaches the program's).
  RecordingSink sink;
  // Every request the dialog was given, in order, so tests can count dialogs and check their
  // title, folder, filter and flags.
  std::vector<JetFileDialogRequest> requests;
  // Answers the dialog gives, front first; tests fill this before each command that opens a
  // dialog.
  std::vector<std::optional<fs::path>> dialog_answers;

  // The document the File commands act on: its case, file name, title, window caption and changed
  // mark.
  JetDocument doc_;
};

TEST_F(JetFiles, KnownCaseImageMatchesByteForByte) {
  const std::string expected = FileBytes(Fixture("known_case_201.jet"));
  ASSERT_FALSE(expected.empty());
  // Any change in number formatting, line order or line endings breaks this byte-for-byte
  // comparison with the fixture.
  EXPECT_EQ(JetFileImage(KnownCase()), expected);

  // Reading it back gives the same case; so does the file an editor saved
  // with a UTF-8 byte-order mark, and one with lines after its 121, which
  // are not read.
  const struct {
    // Shown by SCOPED_TRACE, so a failure names the variant of the file that caused it.
    const char* what;
    std::string bytes;
  } files[] = {
      {"as written", expected},
      {"with a byte-order mark", "\xEF\xBB\xBF" + expected},
      {"with a line of text after", expected + "EXTRA\r\n"},
      {"with a number line and blank lines after", expected + " 0 \r\n\r\n  \r\n"},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.what);
    JetInputRecord read = OtherCase();
    // nullopt from ParseJetFile means the bytes were accepted; the record must then equal
    // KnownCase, with every OtherCase value replaced.
    ASSERT_EQ(ParseJetFile(f.bytes, read), std::nullopt);
    EXPECT_EQ(read, KnownCase());
  }
}

TEST_F(JetFiles, NumberLinesAndTextLines) {
  JetInputRecord r;
  // A heading holding line breaks must still take a single line of the file; each break, whether
  // CRLF, LF or CR, becomes one space, giving "two lines and more".
  r.txtHeadingInput(1) = "two\r\nlines\nand\rmore";
  r.OptionUnits = -1;  // no button selected
  r.cmboJetCode = -1;  // no item selected
  // The current layout is always 121 lines; below, lines[k] is line k+1 of the file.
  const std::vector<std::string> lines = platform::SplitLines(JetFileImage(r));
  ASSERT_EQ(lines.size(), 121u);
  // A number line has a place for the sign and a trailing space, so zero is written " 0 " and
  // minus one "-1 ".
  EXPECT_EQ(lines[0], " 2.01 ");
  EXPECT_EQ(lines[2], "two lines and more");
  // With no units button selected, both units option lines come out as zero.
  EXPECT_EQ(lines[94], " 0 ");
  EXPECT_EQ(lines[95], " 0 ");
  EXPECT_EQ(lines[106], " 1 ");   // tube material, second item
  EXPECT_EQ(lines[115], "-1 ");   // ejector code: none
  EXPECT_EQ(lines[119], "-1 ");   // minimise utility costs
  EXPECT_EQ(lines[120], " 0 ");
}

TEST_F(JetFiles, EveryFieldSurvivesWriteThenRead) {
  // Both units settings are run, because on reading, the column that the units option does not
  // choose can be recomputed.
  for (Int16 units : {Int16{0}, Int16{1}}) {
    JetInputRecord r;
    int n = 0;
    // Each call yields a new value, "1.5", "2.5" and so on, so a field read back into the wrong
    // box is caught.
    auto text = [&n] { return std::to_string(++n) + ".5"; };
    for (int i = 0; i <= 2; ++i) r.txtHeadingInput(i) = "heading " + text();
    for (int i = 0; i <= 7; ++i) r.txtInput(i) = r.txtInputA(i) = text();
    for (int i = 0; i <= 2; ++i) r.txtCost(i) = text();
    for (int k = 0; k <= 9; ++k) {
      // Component 0 is set to WATER because the reader puts water on that line whatever the file
      // holds.
      r.txtCID(k) = k == 0 ? "WATER" : std::to_string(k);
      r.txtCpph(k) = r.txtCpphA(k) = r.txtNCpph(k) = r.txtNCpphA(k) = r.txtNCMW(k) = text();
    }
    for (int i = 0; i <= 3; ++i) r.txtDesign(i) = r.txtDesignA(i) = text();
    r.OptionUnits = units;
    r.OptionCondenserType = 3;
    r.OptionStages = 4;
    r.OptionCycles = 1;
    r.OptionOptimize = 1;
    r.chkboxPreCondenser = 1;
    r.chkboxLRVP = 1;
    Int16 pos = 0;
    // List positions count up across the lists, each wrapped by its own item count so it stays in
    // range; a position outside the list is refused with error 380.
    for (const JetListInfo& l : JetFileLists())
      r.*l.position = static_cast<Int16>(pos++ % static_cast<Int16>(l.items.size()));
    // The column the units option does not choose is recomputed on reading
    // where it is not in step with the chosen one.
    RecomputeTwinsAfterRead(r, TwinsAfterRead::KeepPairsInStep);

    // A named document is written and read through the document overloads, which also clear the
    // changed mark.
    const fs::path p = dir / "all_fields.JET";
    doc_.JetInput = r;
    doc_.JetFileName = p.string();
    // The mark is set before each call so the checks after it show that the call itself cleared
    // it.
    doc_.JetFileChanged = 1;
    ASSERT_TRUE(WriteJetFile(doc_, sink));
    EXPECT_EQ(doc_.JetFileChanged, 0);
    // The case is overwritten before reading, so equality with r proves the read replaced every
    // field.
    doc_.JetInput = OtherCase();
    doc_.JetFileChanged = 1;
    ASSERT_TRUE(ReadJetFile(doc_, sink));
    EXPECT_EQ(doc_.JetFileChanged, 0);
    EXPECT_EQ(doc_.JetInput, r) << "units " << units;
    // A successful write and read send no message to the sink.
    EXPECT_TRUE(sink.messages.empty());
  }
}

TEST_F(JetFiles, OptionLinesApplyInOrder) {
  std::vector<std::string> lines = platform::SplitLines(JetFileImage(KnownCase()));
  // Condenser type: two selected lines, the later one wins.
  lines[23] = "-1 ";
  lines[25] = " 1 ";
  // Stages: every line 0 selects none, so the first option (automatic)
  // stands, as in a new case.
  for (int l = 27; l <= 31; ++l) lines[static_cast<std::size_t>(l)] = " 0 ";
  // Check box and list positions are rounded, halves to even; the version
  // may carry a trailing zero; line 35 is water whatever it holds.
  lines[0] = "2.010";
  // The value 0.5 rounds to even, giving 0, so the pump check box ends up off; 2.5 on the tube
  // material line rounds to 2.
  lines[33] = " 0.5 ";
  lines[106] = " 2.5 ";
  lines[34] = "Steam";
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  JetInputRecord r = OtherCase();
  ASSERT_EQ(ParseJetFile(bytes, r), std::nullopt);
  EXPECT_EQ(r.OptionCondenserType, 2);
  EXPECT_EQ(r.OptionStages, 0);
  EXPECT_EQ(r.chkboxLRVP, 0);
  EXPECT_EQ(r.cmboTubeMaterial, 2);
  EXPECT_EQ(r.txtCID(0), "WATER");
}

TEST_F(JetFiles, NoCondenserTypeSelectsTheFirstOne) {
  std::vector<std::string> lines = platform::SplitLines(JetFileImage(KnownCase()));
  for (int l = 23; l <= 26; ++l) lines[static_cast<std::size_t>(l)] = " 0 ";
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  JetInputRecord r = OtherCase();
  // The case starts at type 2, so the reset to 0 is visible.
  r.OptionCondenserType = 2;
  ASSERT_EQ(ParseJetFile(bytes, r), std::nullopt);
  EXPECT_EQ(r.OptionCondenserType, 0);
}

TEST_F(JetFiles, OlderLayoutReads) {
  JetInputRecord r = OtherCase();
  // The path overload reads straight into a record and reports any error through the sink.
  ASSERT_TRUE(ReadJetFile(Fixture("old_layout.jet"), r, sink));
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(r.txtHeadingInput(1), "From an earlier version");
  EXPECT_EQ(r.txtInput(0), "40");
  EXPECT_EQ(r.txtInput(5), "80");
  EXPECT_EQ(r.txtInput(7), "0.003");
  EXPECT_EQ(r.txtInputA(7), "0.000614");
  // OtherCase filled box 6 with "120", but it comes back empty, so reading this older file
  // replaces it too.
  EXPECT_EQ(r.txtInput(6), "");
  EXPECT_EQ(r.txtInputA(6), "");
  EXPECT_EQ(r.txtCost(1), "0.04");
  // The stored buttons are all off: the first type stands, as in a new case.
  EXPECT_EQ(r.OptionCondenserType, 0);
  EXPECT_EQ(r.OptionStages, 2);
  EXPECT_EQ(r.txtCpph(0), "50");
  EXPECT_EQ(r.txtNCpph(1), "3");
  EXPECT_EQ(r.txtNCMW(1), "32");
  EXPECT_EQ(r.txtNCpphA(1), "1.3608");
  EXPECT_EQ(r.OptionUnits, 0);
  EXPECT_EQ(r.OptionCycles, 0);
  EXPECT_EQ(r.txtDesign(1), "250");
  EXPECT_EQ(r.cmboTubeMaterial, 3);
  EXPECT_EQ(r.cmboTubeSheetMaterial, 4);
  EXPECT_EQ(r.cmboCNDCode, 2);
  // Both heads come back as 0 although OtherCase set them to 1.
  EXPECT_EQ(r.cmboInletHead, 0);
  EXPECT_EQ(r.cmboReturnHead, 0);
  EXPECT_EQ(r.OptionOptimize, 0);
}

// The older layout keeps its rule: the other column is recomputed from the
// column of the chosen units even where the two are in step (40 mmHgA typed,
// saved with metric units chosen, comes back as the twin of 5.3333).
TEST_F(JetFiles, OlderLayoutRecomputesEveryPairFromTheChosenUnits) {
  std::vector<std::string> lines = platform::SplitLines(FileBytes(Fixture("old_layout.jet")));
  // The older layout has 113 lines.
  ASSERT_EQ(lines.size(), 113u);
  lines[90] = " 0 ";
  lines[91] = "-1 ";  // metric units
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  JetInputRecord r;
  ASSERT_EQ(ParseJetFile(bytes, r), std::nullopt);
  EXPECT_EQ(r.OptionUnits, 1);
  // The metric box keeps the 5.3333 that was read, and the standard box becomes 39.9998, its
  // recomputed twin, in place of the 40 that was typed.
  EXPECT_EQ(r.txtInputA(0), "5.3333");
  EXPECT_EQ(r.txtInput(0), "39.9998");
  EXPECT_EQ(r.txtInput(5), "80.0001");
}

TEST_F(JetFiles, MetricCaseRecomputesTheStandardColumn) {
  JetInputRecord r;
  ASSERT_TRUE(ReadJetFile(Fixture("metric_case.jet"), r, sink));
  EXPECT_EQ(r.OptionUnits, 1);
  // The standard column is rebuilt from the metric one with four decimals, for example "75.0000";
  // boxes 4 and 6 stay empty.
  const char* standard[8] = {"75.0000", "104.0000", "840.0000", "145.0380",
                             "",        "86.0000",  "",         "0.001953"};
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(r.txtInput(i), standard[i]) << i;
  // Box 4 keeps the metric value read from the file, even though its standard twin is empty.
  EXPECT_EQ(r.txtInputA(4), "-5");
  EXPECT_EQ(r.txtCID(0), "WATER");
  EXPECT_EQ(r.txtCpph(0), "22.0460");
  EXPECT_EQ(r.txtCpph(1), "123") << "an empty kg/h box leaves the lb/h box as read";
  EXPECT_EQ(r.txtNCpph(0), "22.0460");
  EXPECT_EQ(r.txtDesign(0), "") << "an empty pair is in step: nothing beside nothing";
  EXPECT_EQ(r.txtDesign(1), "");
  EXPECT_EQ(r.txtDesign(2), "0.0000") << "9 psig beside an empty metric box is recomputed";
  EXPECT_EQ(r.txtDesign(3), "");
  EXPECT_EQ(r.OptionCondenserType, 2);
  EXPECT_EQ(r.OptionStages, 2);
  EXPECT_EQ(r.chkboxPreCondenser, 1);
  EXPECT_EQ(r.OptionCycles, 1);
  EXPECT_EQ(r.cmboTubeMaterial, 12);
  EXPECT_EQ(r.cmboTubeSheetMaterial, 13);
  EXPECT_EQ(r.OptionOptimize, 0);

  // Saving and opening it again changes nothing the design reads.
  const fs::path p = dir / "again.JET";
  // The path overload writes without needing a document.
  ASSERT_TRUE(WriteJetFile(p, r, sink));
  JetInputRecord again;
  ASSERT_TRUE(ReadJetFile(p, again, sink));
  // Writing the recomputed case and reading it back must give the same record, so the
  // recomputation does not drift further on each save.
  EXPECT_EQ(again, r);
}

TEST_F(JetFiles, BadFilesLeaveThePreviousCase) {
  const std::string known = FileBytes(Fixture("known_case_201.jet"));
  std::vector<std::string> lines = platform::SplitLines(known);
  // Lines are joined with CRLF, the ending the written image uses.
  auto join = [](const std::vector<std::string>& ls) {
    std::string s;
    for (const auto& l : ls) s += l + "\r\n";
    return s;
  };
  // Takes a line number counted from 1, as in the file, and replaces that line of the known file.
  auto with_line = [&](int line, const std::string& text) {
    std::vector<std::string> ls = lines;
    ls[static_cast<std::size_t>(line - 1)] = text;
    return join(ls);
  };
  const std::vector<std::string> old_lines = platform::SplitLines(FileBytes(Fixture("old_layout.jet")));
  std::vector<std::string> old_short = old_lines;
  // One line fewer (112) and, below, one line more (114): neither is refused as a short file, but
  // as not a design file.
  old_short.pop_back();
  // The older layout names itself by its count of lines alone.
  std::vector<std::string> old_longer = old_lines;
  old_longer.push_back(" 0 ");

  struct Case {
    std::string name;
    std::string bytes;  // empty: the fixture file of that name
    std::string error;
  };
  // Any number line that does not parse, including an empty one, gives 13; a check box other than
  // 0 or 1 gives 380; a list position of -2 gives 380 while -1 (no item) is accepted; a version
  // other than 2.01 gives 321.
  const std::vector<Case> cases = {
      {"short_file.jet", "", "62 Input past end of file"},
      {"bad_list_position.jet", "", "380 Invalid property value"},
      {"bad_number.JET", with_line(26, "x"), "13 Type mismatch"},
      {"empty_number.JET", with_line(120, ""), "13 Type mismatch"},
      {"bad_check_box.JET", with_line(33, " 2 "), "380 Invalid property value"},
      {"negative_list.JET", with_line(119, "-2 "), "380 Invalid property value"},
      {"not_a_number.JET", with_line(1, "Design"), "321 not a design file"},
      {"other_version.JET", with_line(1, " 2.1 "), "321 not a design file"},
      {"old_short.JET", join(old_short), "321 not a design file"},
      {"old_longer.JET", join(old_longer), "321 not a design file"},
      {"empty.JET", "\r\n", "62 Input past end of file"},
      {"missing.JET", "", "53 File not found"},
      {"folder.JET", "", "75 Path/File access error (a folder, not a file)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases without bytes use the fixture file of that name; the missing and folder cases are
    // redirected into the empty test folder, where they cannot exist as files.
    fs::path p = Fixture(c.name);
    if (!c.bytes.empty()) {
      p = dir / c.name;
      ASSERT_TRUE(platform::WriteFileAtomic(p, c.bytes));
    } else if (c.name == "missing.JET") {
      p = dir / c.name;
    } else if (c.name == "folder.JET") {
      p = dir / c.name;
      // The path names a folder, which must be refused with error 75, not read.
      fs::create_directory(p);
    }
    sink.messages.clear();
    JetInputRecord r = OtherCase();
    EXPECT_FALSE(ReadJetFile(p, r, sink));
    // A refused file leaves the record exactly as it was; no field is half-read.
    EXPECT_EQ(r, OtherCase());
    // The document's form keeps its case and its changed mark too.
    doc_.JetInput = OtherCase();
    doc_.JetFileName = p.string();
    doc_.JetFileChanged = 1;
    sink.messages.clear();
    // The document overload must keep the case and the changed mark, and send exactly one message.
    EXPECT_FALSE(ReadJetFile(doc_, sink));
    EXPECT_EQ(doc_.JetInput, OtherCase());
    EXPECT_EQ(doc_.JetFileChanged, 1);
    ASSERT_EQ(sink.messages.size(), 1u);
    // Messages take the form "ReadFile Routine Error: ", then the code and its text, then two
    // spaces and the full path.
    EXPECT_EQ(sink.messages[0].text, "ReadFile Routine Error: " + c.error + "  " + p.string());
    EXPECT_EQ(sink.messages[0].buttons, platform::Buttons::OK);
    EXPECT_EQ(sink.messages[0].caption, platform::kAppTitle);
  }
}

// The bad values of a number line on every kind of line, in both layouts:
// the pump's check box (line 34) or the units (line 96) no longer change
// without a word.
TEST_F(JetFiles, NumbersBeyondSinglePrecisionAreRefusedOnEveryKindOfLine) {
  using Text = std::function<std::string(const JetInputRecord&)>;
  const struct {
    const char* file;
    int line;
    const char* kind;
    // When present, it reads back the box that a text line fills; empty for number lines.
    Text text;  // a text line's box, else none
  } lines[] = {
      {"known_case_201.jet", 1, "version", {}},
      {"known_case_201.jet", 2, "heading", [](const JetInputRecord& r) { return r.txtHeadingInput(0); }},
      {"known_case_201.jet", 5, "main input", [](const JetInputRecord& r) { return r.txtInput(0); }},
      {"known_case_201.jet", 24, "condenser type option", {}},
      {"known_case_201.jet", 32, "stages option", {}},
      {"known_case_201.jet", 33, "precondenser check box", {}},
      {"known_case_201.jet", 34, "pump check box", {}},
      {"known_case_201.jet", 96, "units option", {}},
      {"known_case_201.jet", 107, "tube material list", {}},
      {"known_case_201.jet", 119, "return head list", {}},
      {"known_case_201.jet", 121, "optimisation option", {}},
      {"old_layout.jet", 1, "older version", {}},
      {"old_layout.jet", 23, "older condenser type option", {}},
      {"old_layout.jet", 30, "older pump check box", {}},
      {"old_layout.jet", 113, "older last list", {}},
  };
  // Each listed line, current or older layout, is checked against the shared helper's bad values.
  for (const auto& l : lines) {
    SCOPED_TRACE(std::string(l.kind) + " line " + std::to_string(l.line));
    const std::vector<std::string> file_lines = platform::SplitLines(FileBytes(Fixture(l.file)));
    test_support::CheckBadValuesOnLine<JetInputRecord>(
        [&](const std::string& value) {
          std::string bytes;
          for (std::size_t i = 0; i < file_lines.size(); ++i)
            bytes += (static_cast<int>(i) + 1 == l.line ? value : file_lines[i]) + "\r\n";
          const fs::path p = dir / "line.JET";
          EXPECT_TRUE(platform::WriteFileAtomic(p, bytes));
          sink.messages.clear();
          JetInputRecord r = OtherCase();
          const bool ok = ReadJetFile(p, r, sink);
          // On failure the first message is returned with the record; .at(0) makes a failure that
          // sent no message fail the test instead of reading past the end.
          return std::make_pair(ok ? std::string() : sink.messages.at(0).text, r);
        },
        l.text);
  }
}

TEST_F(JetFiles, OpenAdoptsAGoodFileAndKeepsEverythingOnABadOne) {
  // A good file: the case, its name, title and caption.
  dialog_answers = {Fixture("known_case_201.jet")};
  doc_.JetFileChanged = 1;
  // The changed mark makes Open ask the save question first; answering No lets it go on without
  // saving anything.
  sink.answers = {Answer::No};
  ASSERT_TRUE(JetFileOpen(doc_, JetWindow::Input, Dialog(), sink));
  EXPECT_EQ(doc_.JetInput, KnownCase());
  EXPECT_EQ(doc_.JetFileName, Fixture("known_case_201.jet").string());
  EXPECT_EQ(doc_.JetFileTitle, "known_case_201.jet");
  EXPECT_EQ(doc_.JetWindowCaption,
            "Kestrova-System Design           Current File:known_case_201.jet");
  EXPECT_EQ(doc_.JetFileChanged, 0);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_FALSE(requests[0].save);
  EXPECT_EQ(requests[0].title, "Get Existing Design");
  // The open dialog starts in the usrfiles folder under the program folder that SetUp set.
  EXPECT_EQ(requests[0].folder, dir / "usrfiles");
  EXPECT_EQ(requests[0].filter, "JET Files (*.JET)|*.JET");
  EXPECT_EQ(requests[0].default_extension, "JET");
  EXPECT_EQ(requests[0].flags, 4100);

  // A bad file: the message, and the previous case, name and caption.
  sink.messages.clear();
  dialog_answers = {Fixture("short_file.jet")};
  // The bad file is refused from the Results window as well, with the earlier case, title and
  // caption kept.
  EXPECT_FALSE(JetFileOpen(doc_, JetWindow::Results, Dialog(), sink));
  EXPECT_EQ(doc_.JetInput, KnownCase());
  EXPECT_EQ(doc_.JetFileTitle, "known_case_201.jet");
  EXPECT_EQ(doc_.JetWindowCaption,
            "Kestrova-System Design           Current File:known_case_201.jet");
  ASSERT_EQ(sink.messages.size(), 1u);
  // rfind with position 0 returns 0 only when the message starts with this prefix.
  EXPECT_EQ(sink.messages[0].text.rfind("ReadFile Routine Error: 62 ", 0), 0u);

  // A cancelled dialog: a beep and nothing else.
  sink.messages.clear();
  // The answer queue is now empty, so the dialog cancels; the changed mark is 0, so no save
  // question comes first either.
  EXPECT_FALSE(JetFileOpen(doc_, JetWindow::Input, Dialog(), sink));
  EXPECT_EQ(sink.beeps, 1);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(doc_.JetFileTitle, "known_case_201.jet");
}

TEST_F(JetFiles, SaveQuestion) {
  // Unchanged: no question.
  EXPECT_TRUE(CheckToStoreJetFile(doc_, JetWindow::Input, Dialog(), sink));
  EXPECT_TRUE(sink.messages.empty());

  // Changed with a file name: the question names the file.
  doc_.JetInput = KnownCase();
  doc_.JetFileName = (dir / "case.JET").string();
  doc_.JetFileTitle = "case.JET";
  struct Case {
    Answer answer;
    bool go_on;
    bool written;
  };
  const Case cases[] = {{Answer::Yes, true, true}, {Answer::No, true, false},
                        {Answer::Cancel, false, false}};
  for (const Case& c : cases) {
    // The file is removed on each pass, so exists() reports only what this answer wrote.
    fs::remove(dir / "case.JET");
    sink.messages.clear();
    sink.answers = {c.answer};
    doc_.JetFileChanged = 1;
    // Yes writes the named file and goes on, No goes on without writing, and Cancel stops the
    // command.
    EXPECT_EQ(CheckToStoreJetFile(doc_, JetWindow::Results, Dialog(), sink), c.go_on);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text,
              "The file \"case.JET\" has been changed!\r\n\r\nDo you want to save changes?");
    EXPECT_EQ(sink.messages[0].caption, "Jet");
    EXPECT_EQ(sink.messages[0].buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(fs::exists(dir / "case.JET"), c.written);
    EXPECT_EQ(doc_.JetFileChanged, c.written ? 0 : 1);
  }
  // With a file name the question never opens a dialog, whatever the answer.
  EXPECT_TRUE(requests.empty());

  // Without a file name: the window's own question, then Save As.
  doc_.JetFileName.clear();
  doc_.JetFileTitle.clear();
  for (JetWindow w : {JetWindow::Input, JetWindow::Results}) {
    sink.messages.clear();
    sink.answers = {Answer::Yes};
    doc_.JetFileChanged = 1;
    // Yes leads to Save As; with an empty answer queue the dialog cancels, which beeps once and
    // stops the command with the mark still set.
    EXPECT_FALSE(CheckToStoreJetFile(doc_, w, Dialog(), sink)) << "a cancelled Save As stops the command";
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, w == JetWindow::Input ? "Save file?" : "Save changes?");
    EXPECT_EQ(sink.messages[0].caption, platform::kAppTitle);
    EXPECT_EQ(doc_.JetFileChanged, 1);
  }
  // One beep for each window's cancelled Save As.
  EXPECT_EQ(sink.beeps, 2);

  sink.answers = {Answer::Yes};
  // The answer has no extension; the saved file and the title get .JET added.
  dialog_answers = {dir / "named"};
  EXPECT_TRUE(CheckToStoreJetFile(doc_, JetWindow::Input, Dialog(), sink));
  EXPECT_TRUE(fs::exists(dir / "named.JET"));
  EXPECT_EQ(doc_.JetFileTitle, "named.JET");
  EXPECT_EQ(doc_.JetFileChanged, 0);
}

TEST_F(JetFiles, NewStopsOnCancelAndOtherwiseResets) {
  doc_.JetInput = KnownCase();
  doc_.JetFileName = (dir / "case.JET").string();
  doc_.JetFileTitle = "case.JET";
  doc_.JetWindowCaption = FileCaption("case.JET");
  doc_.JetFileChanged = 1;

  // Cancel to the save question stops New and leaves the case, the title and the mark as they
  // were.
  sink.answers = {Answer::Cancel};
  EXPECT_FALSE(JetFileNew(doc_, JetWindow::Input, Dialog(), sink));
  EXPECT_EQ(doc_.JetInput, KnownCase());
  EXPECT_EQ(doc_.JetFileTitle, "case.JET");
  EXPECT_EQ(doc_.JetFileChanged, 1);

  sink.answers = {Answer::No};
  EXPECT_TRUE(JetFileNew(doc_, JetWindow::Input, Dialog(), sink));
  JetInputRecord fresh;
  // After New the record equals a default one, except OptionOptimize, which has the value the case
  // held before.
  fresh.OptionOptimize = KnownCase().OptionOptimize;
  EXPECT_EQ(doc_.JetInput, fresh);
  EXPECT_EQ(doc_.JetFileName, "");
  EXPECT_EQ(doc_.JetFileTitle, "");
  EXPECT_EQ(doc_.JetWindowCaption, "Kestrova-System Design ");
  EXPECT_EQ(doc_.JetFileChanged, 0);
  // Answering No wrote nothing, so case.JET was never made.
  EXPECT_FALSE(fs::exists(dir / "case.JET"));

  // After New, Save asks for a name: the file opened before is not touched.
  doc_.JetInput.txtInput(0) = "33";
  dialog_answers = {dir / "new.jet"};
  // After New there is no file name, so Save goes through the Save File As dialog.
  ASSERT_TRUE(JetFileSave(doc_, JetWindow::Input, Dialog(), sink));
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].save);
  EXPECT_EQ(requests[0].title, "Save File As");
  EXPECT_EQ(requests[0].flags, 6);
  EXPECT_EQ(doc_.JetFileTitle, "new.jet");
  EXPECT_EQ(doc_.JetWindowCaption, "Kestrova-System Design           Current File:new.jet");
  EXPECT_FALSE(fs::exists(dir / "case.JET"));

  // Save with a name writes that file.
  doc_.JetInput.txtInput(0) = "44";
  doc_.JetFileChanged = 1;
  // Now that the document is named, Save writes that file directly; the request count stays at
  // one.
  ASSERT_TRUE(JetFileSave(doc_, JetWindow::Results, Dialog(), sink));
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_EQ(doc_.JetFileChanged, 0);
  JetInputRecord back;
  ASSERT_TRUE(ReadJetFile(dir / "new.jet", back, sink));
  EXPECT_EQ(back.txtInput(0), "44");
}

TEST_F(JetFiles, FailedSaveAsKeepsTheOldNameAndFile) {
  doc_.JetInput = KnownCase();
  doc_.JetFileName = (dir / "case.JET").string();
  doc_.JetFileTitle = "case.JET";
  doc_.JetWindowCaption = FileCaption("case.JET");
  doc_.JetFileChanged = 1;

  // A folder that does not exist.
  const fs::path nowhere = dir / "no_such_folder" / "x.JET";
  dialog_answers = {nowhere};
  EXPECT_FALSE(JetFileSaveAs(doc_, JetWindow::Input, Dialog(), sink));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text,
            "WriteFile Routine Error: 76 Path not found  " + nowhere.string());
  EXPECT_EQ(doc_.JetFileTitle, "case.JET");
  EXPECT_EQ(doc_.JetWindowCaption, FileCaption("case.JET"));
  EXPECT_EQ(doc_.JetFileChanged, 1);

  // A write-protected file keeps its contents.
  const fs::path locked = dir / "locked.JET";
  ASSERT_TRUE(platform::WriteFileAtomic(locked, "old contents"));
  // The file is made read-only for everyone; TearDown restores its permissions so it can be
  // removed.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  sink.messages.clear();
  dialog_answers = {locked};
  EXPECT_FALSE(JetFileSaveAs(doc_, JetWindow::Results, Dialog(), sink));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "WriteFile Routine Error: 70 Permission denied  " + locked.string());
  // The failed write leaves the read-only file's old bytes intact.
  EXPECT_EQ(FileBytes(locked), "old contents");
  EXPECT_EQ(doc_.JetFileTitle, "case.JET");

  // A failed write behind the save question stops the command that asked.
  sink.messages.clear();
  sink.answers = {Answer::Yes};
  // With the read-only file as the current name, Yes to New's question tries to write it; the
  // write fails, so New returns false and keeps the case.
  doc_.JetFileName = locked.string();
  doc_.JetFileTitle = "locked.JET";
  EXPECT_FALSE(JetFileNew(doc_, JetWindow::Input, Dialog(), sink));
  EXPECT_EQ(doc_.JetInput, KnownCase());
}

}  // namespace
}  // namespace jetui
