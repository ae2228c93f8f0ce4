// .QTC files: the bytes written, the round trip, and the files refused whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../common/bad_number_lines.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "thermocompressor/tc_document.h"
#include "thermocompressor/tc_files.h"
#include "thermocompressor/tc_input.h"

namespace tc = thermocompressor;
namespace fs = std::filesystem;

namespace {

class TCFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("tc_files_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // A metric case with commas and quotes in the headings and empty boxes.
  static tc::TCInputRecord MetricCase() {
    tc::TCInputRecord rec;
    rec.txtHeadingInput(0) = "TC-7, \"north\" unit";
    rec.txtHeadingInput(1) = "Vapour, recompression; 'A' train";
    rec.txtHeadingInput(2) = "";
    rec.OptionUnits = 1;
    const char* metric[6] = {"0.5", "0", "1.2", "10", "", "2500"};
    for (int i = 0; i <= 5; ++i) {
      rec.txtInputA(i) = metric[i];
      tc::MoveVariables(rec, i);
    }
    rec.cmboSuctionChamberMaterial = 2;
    rec.cmboSteamNozzleMaterial = 1;
    rec.cmboNozzlePlateMaterial = 2;
    rec.cmboJetCode = 1;
    return rec;
  }

  void Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(platform::WriteFileAtomic(dir / name, bytes));
  }

  fs::path dir;
  // The sink the file routines are given (none reaches the program's).
  platform::RecordingSink sink;
};

std::vector<std::string> FileLines(const std::string& bytes) { return platform::SplitLines(bytes); }

TEST_F(TCFiles, WritesTwentyThreeLinesWithCrLf) {
  const std::string bytes = tc::TCFileImage(MetricCase());
  const std::string expected =
      " 2.01 \r\n"
      "TC-7, \"north\" unit\r\n"
      "Vapour, recompression; 'A' train\r\n"
      "\r\n"
      "7.2519\r\n0.5\r\n"
      "\r\n0\r\n"
      "17.4046\r\n1.2\r\n"
      "145.0380\r\n10\r\n"
      "\r\n\r\n"
      "5511.5000\r\n2500\r\n"
      " 0 \r\n-1 \r\n"
      " 2 \r\n 1 \r\n 0 \r\n 2 \r\n 1 \r\n";
  EXPECT_EQ(bytes, expected);
}

TEST_F(TCFiles, RoundTripKeepsEveryControl) {
  const tc::TCInputRecord rec = MetricCase();
  ASSERT_TRUE(tc::WriteTCFile(dir / "CASE.QTC", rec, sink));
  tc::TCInputRecord back;
  ASSERT_TRUE(tc::ReadTCFile(dir / "case.qtc", back, sink));
  EXPECT_EQ(back, rec);
  EXPECT_TRUE(sink.messages.empty());
}

// Files that differ from the written one only where the reader looks past
// it read as the same case.
TEST_F(TCFiles, VariantsOfTheFileReadTheSame) {
  const std::string written = tc::TCFileImage(MetricCase());
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"another version number", "1.00" + written.substr(6)},
      {"a UTF-8 byte-order mark before it", "\xEF\xBB\xBF" + written},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("VARIANT.QTC", c.bytes);
    tc::TCInputRecord back;
    ASSERT_TRUE(tc::ReadTCFile(dir / "VARIANT.QTC", back, sink));
    EXPECT_EQ(back, MetricCase());
  }
  EXPECT_TRUE(sink.messages.empty());
}

// The column of the file's units comes back as written and the other column
// follows it, as in the window; a row in step (one box exactly the twin of
// the other, typed into either column before the units were switched) keeps
// both texts, so that a reopened case designs what was typed.
TEST_F(TCFiles, TheColumnOfTheFilesUnitsLeadsTheOther) {
  struct Case {
    int row;
    const char* standard;
    const char* metric;
    int units;
    const char* standard_read;
    const char* metric_read;
  };
  const Case cases[] = {
      {0, "10", "0.6895", 1, "10", "0.6895"},         // typed 10 psia, switched: not 10.0004
      {0, "10", "0.6895", 0, "10", "0.6895"},
      {0, "10.0004", "0.6895", 1, "10.0004", "0.6895"},  // typed in bar
      {0, "999", "0.5", 1, "7.2519", "0.5"},          // a standard box that disagrees
      {0, "abc", "0.5", 1, "7.2519", "0.5"},          // or holds no number
      {0, "", "0.5", 1, "7.2519", "0.5"},             // an empty standard box is filled
      {0, "10", "", 1, "", ""},                       // an empty metric box empties it
      {0, "", "0.5", 0, "", ""},                      // and the reverse
      {1, "", "0", 1, "", "0"},                       // 0 deg C: no twin
      {1, "0", "", 1, "0", ""},                       // 0 deg F typed, switched
      {5, "5000", "2267.9600", 1, "4999.9446", "2267.9600"},
      {5, "100", "45.3592", 0, "100", "45.3597"},     // the pound as 2.2046 kg, as typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.standard) + " | " + c.metric + " units " + std::to_string(c.units));
    std::vector<std::string> lines = FileLines(tc::TCFileImage(MetricCase()));
    lines[static_cast<std::size_t>(4 + 2 * c.row)] = c.standard;
    lines[static_cast<std::size_t>(5 + 2 * c.row)] = c.metric;
    lines[16] = c.units == 0 ? "-1 " : " 0 ";
    lines[17] = c.units == 1 ? "-1 " : " 0 ";
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    tc::TCInputRecord rec;
    ASSERT_FALSE(tc::ParseTCFile(bytes, rec).has_value());
    EXPECT_EQ(rec.OptionUnits, c.units);
    EXPECT_EQ(rec.txtInput(c.row), c.standard_read);
    EXPECT_EQ(rec.txtInputA(c.row), c.metric_read);
  }
}

TEST_F(TCFiles, LineBreakInAHeadingIsWrittenAsABlank) {
  tc::TCInputRecord rec;
  rec.txtHeadingInput(1) = "two\r\nlines\nand\rmore";
  const std::vector<std::string> lines = FileLines(tc::TCFileImage(rec));
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[2], "two lines and more");
}

TEST_F(TCFiles, RefusedFilesLeaveTheRecordUntouched) {
  const std::string good = tc::TCFileImage(MetricCase());
  auto with_line = [&](int n, const std::string& text) {
    std::vector<std::string> lines = FileLines(good);
    lines[static_cast<std::size_t>(n - 1)] = text;
    std::string b;
    for (const auto& l : lines) b += l + "\r\n";
    return b;
  };
  std::string short_file;
  {
    std::vector<std::string> lines = FileLines(good);
    lines.pop_back();
    for (const auto& l : lines) short_file += l + "\r\n";
  }
  struct Case {
    const char* what;
    std::string bytes;
    std::string error;
    bool folder = false;  // a folder of the file's name in place of the file
  };
  const Case cases[] = {
      {"a folder", "", "75 Path/File access error (a folder, not a file)", true},
      {"22 lines", short_file, "62 Input past end of file"},
      {"empty file", "", "62 Input past end of file"},
      {"line 20 holds 7", with_line(20, " 7 "), "380 Invalid property value"},
      {"line 21 holds 1 (one item)", with_line(21, " 1 "), "380 Invalid property value"},
      {"line 19 holds -1", with_line(19, "-1 "), "380 Invalid property value"},
      {"text in line 17", with_line(17, "yes"), "13 Type mismatch"},
      {"text in line 1", with_line(1, "QTC"), "13 Type mismatch"},
      {"empty line 23", with_line(23, ""), "13 Type mismatch"},
  };
  tc::TCInputRecord before;
  before.txtHeadingInput(0) = "previous case";
  before.txtInput(0) = "12";
  before.cmboJetCode = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sink.messages.clear();
    fs::remove_all(dir / "BAD.QTC");
    if (c.folder) {
      fs::create_directory(dir / "BAD.QTC");
    } else {
      Write("BAD.QTC", c.bytes);
    }
    tc::TCInputRecord rec = before;
    EXPECT_FALSE(tc::ReadTCFile(dir / "BAD.QTC", rec, sink));
    EXPECT_EQ(rec, before);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text,
              "ReadTCFile Error: " + c.error + "  " + (dir / "BAD.QTC").string());
  }
  // A list position taken to the nearest integer is accepted.
  tc::TCInputRecord rec;
  EXPECT_FALSE(tc::ParseTCFile(with_line(23, " 1.6 "), rec).has_value());
  EXPECT_EQ(rec.cmboJetCode, 2);
}

// The bad values of a number line on every kind of line: a steel suction
// chamber (line 19) or the HEI code (line 23) no longer change without a
// word.
TEST_F(TCFiles, NumbersBeyondSinglePrecisionAreRefusedOnEveryKindOfLine) {
  using Text = std::function<std::string(const tc::TCInputRecord&)>;
  const struct {
    int line;
    const char* kind;
    Text text;  // a text line's box, else none
  } lines[] = {
      {1, "version", {}},
      {2, "heading", [](const tc::TCInputRecord& r) { return r.txtHeadingInput(0); }},
      {6, "metric suction pressure", [](const tc::TCInputRecord& r) { return r.txtInputA(0); }},
      {17, "standard units option", {}},
      {18, "metric units option", {}},
      {19, "suction chamber list", {}},
      {23, "construction code list", {}},
  };
  const std::vector<std::string> file_lines = FileLines(tc::TCFileImage(MetricCase()));
  for (const auto& l : lines) {
    SCOPED_TRACE(std::string(l.kind) + " line " + std::to_string(l.line));
    test_support::CheckBadValuesOnLine<tc::TCInputRecord>(
        [&](const std::string& value) {
          std::string bytes;
          for (std::size_t i = 0; i < file_lines.size(); ++i)
            bytes += (static_cast<int>(i) + 1 == l.line ? value : file_lines[i]) + "\r\n";
          Write("LINE.QTC", bytes);
          sink.messages.clear();
          tc::TCInputRecord r;
          r.txtHeadingInput(0) = "previous case";
          const bool ok = tc::ReadTCFile(dir / "LINE.QTC", r, sink);
          return std::make_pair(ok ? std::string() : sink.messages.at(0).text, r);
        },
        l.text);
  }
}

TEST_F(TCFiles, DocumentCommandsUseTheFileNameAndClearTheChangedFlag) {
  tc::TCDocument doc;
  doc.TCInput = MetricCase();
  doc.TCData.TCFileName = (dir / "W.QTC").string();
  doc.TCData.TCChanged = 1;
  ASSERT_TRUE(tc::WriteTCFile(doc, sink));
  EXPECT_EQ(doc.TCData.TCChanged, 0);
  doc.TCInput = tc::TCInputRecord{};
  doc.TCData.TCChanged = 1;
  ASSERT_TRUE(tc::ReadTCFile(doc, sink));
  EXPECT_EQ(doc.TCData.TCChanged, 0);
  EXPECT_EQ(doc.TCInput, MetricCase());

  // A missing file and a failed write keep the flag and the case.
  doc.TCData.TCChanged = 1;
  doc.TCData.TCFileName = (dir / "MISSING.QTC").string();
  EXPECT_FALSE(tc::ReadTCFile(doc, sink));
  EXPECT_EQ(doc.TCData.TCChanged, 1);
  EXPECT_EQ(doc.TCInput, MetricCase());
  EXPECT_EQ(sink.messages.back().text,
            "ReadTCFile Error: 53 File not found  " + doc.TCData.TCFileName);
  doc.TCData.TCFileName = (dir / "no_such_folder" / "X.QTC").string();
  EXPECT_FALSE(tc::WriteTCFile(doc, sink));
  EXPECT_EQ(doc.TCData.TCChanged, 1);
  EXPECT_EQ(sink.messages.back().text,
            "WriteTCFile Error: 76 Path not found  " + doc.TCData.TCFileName);
}

TEST(TCCaptions, FileAndNewCaptions) {
  EXPECT_EQ(tc::TCFileCaption("A.QTC"),
            "Kestrova-Thermo Compressor Design       Current File:A.QTC");
  EXPECT_EQ(tc::kTCNewCaption, "Kestrova-Thermo Compressor Design ");
}

}  // namespace
