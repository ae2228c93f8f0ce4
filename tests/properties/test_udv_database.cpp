// The user-defined vapors and their file UDV.DTA.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "../common/scratch_folder.h"
#include "../common/udv_fixture.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "properties/udv_database.h"

namespace fs = std::filesystem;
using namespace properties;

namespace {

class UDVFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir_ = fixture::ScratchPath(test);
    fs::create_directories(dir_);
    file_ = dir_ / "UDV.DTA";
    fixture::ClearUDV();
  }
  void TearDown() override { fixture::SetUDVCount(0); }
  static void SetRow(int r, float t1, float p1, float t2, float p2, float t3, float p3, float mw,
                     float alcohol, const std::string& name) {
    const float v[9] = {static_cast<float>(-r), t1, p1, t2, p2, t3, p3, mw, alcohol};
    for (int c = 0; c <= 8; ++c) fixture::SetUDVValue(r, c, v[c]);
    fixture::SetUDVName(r, UDVNameField(name));
  }
  void WriteRaw(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
  std::string ReadRaw() {
    const auto bytes = platform::ReadBytes(file_);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  }

  fs::path dir_, file_;
  platform::RecordingSink sink_;
  platform::ScopedSink scoped_{&sink_};
};

TEST_F(UDVFileTest, WritesTheLayoutExactly) {
  ASSERT_TRUE(WriteUDV(file_, sink_));
  EXPECT_EQ(ReadRaw(), " 0 \r\n");

  fixture::SetUDVCount(1);
  SetRow(1, 20, 44.5f, 50, 222, 78, 760, 46.07f, 1, "SOLVENT A");
  ASSERT_TRUE(WriteUDV(file_, sink_));
  EXPECT_EQ(ReadRaw(),
            " 1 \r\n"
            "-1 , 20 , 44.5 , 50 , 222 , 78 , 760 , 46.07 , 1 ,SOLVENT A           \r\n");

  // A name of exactly 20 characters follows the ninth comma directly; a
  // negative temperature carries its sign in the sign position; a value below
  // 1 has no 0 before the point.
  SetRow(1, -12.5f, 0.25f, 50, 222, 78, 760, 46.07f, 0, "ABCDEFGHIJKLMNOPQRST");
  ASSERT_TRUE(WriteUDV(file_, sink_));
  EXPECT_EQ(ReadRaw(),
            " 1 \r\n"
            "-1 ,-12.5 , .25 , 50 , 222 , 78 , 760 , 46.07 , 0 ,ABCDEFGHIJKLMNOPQRST\r\n");
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(UDVFileTest, RoundTripRestoresEveryValueBitForBit) {
  std::mt19937 rng(20240611);
  std::uniform_real_distribution<double> mag(-30.0, 30.0);
  fixture::SetUDVCount(kUDVMax);
  for (int r = 1; r <= kUDVMax; ++r) {
    for (int c = 0; c <= 8; ++c) {
      const float v = static_cast<float>((rng() % 2 ? 1 : -1) * std::pow(10.0, mag(rng) / 3.0));
      fixture::SetUDVValue(r, c, v);
    }
    fixture::SetUDVName(r, UDVNameField("VAPOR, NO. " + std::to_string(r) + ", A,B"));
  }
  fixture::SetUDVValue(1, 1, 0.1f);
  fixture::SetUDVValue(1, 2, 16777217.0f);  // not a whole float: rounds to 16777216
  fixture::SetUDVValue(1, 3, 1.0e-30f);
  fixture::SetUDVValue(1, 4, 3.4e38f);
  const auto saved_data = UDVData;
  const auto saved_names = UDVName;
  ASSERT_TRUE(WriteUDV(file_, sink_));

  fixture::ClearUDV();
  ASSERT_TRUE(ReadUDV(file_, sink_));
  EXPECT_EQ(UDVCount, kUDVMax);
  for (int r = 1; r <= kUDVMax; ++r) {
    for (int c = 0; c <= 8; ++c) {
      EXPECT_EQ(std::memcmp(&UDVData(r, c), &saved_data(r, c), sizeof(float)), 0)
          << r << "," << c << ": " << UDVData(r, c) << " vs " << saved_data(r, c);
    }
    EXPECT_EQ(UDVName(r), saved_names(r));  // commas in names survive
  }
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(UDVFileTest, ReadingLeavesRowsAboveTheCountAndAcceptsOtherNumberForms) {
  SetRow(2, 1, 2, 3, 4, 5, 6, 7, 0, "OLD ROW TWO");
  // Blank lines after the rows (and the old end-of-file mark) are no vapors.
  WriteRaw("1\r\n-1,0.5 , 1E+01,+20,2.2D+02 , 78,760,46.07,1,SHORT\r\n\r\n  \r\n\x1a");
  ASSERT_TRUE(ReadUDV(file_, sink_));
  EXPECT_EQ(UDVCount, 1);
  EXPECT_EQ(UDVData(1, 1), 0.5f);
  EXPECT_EQ(UDVData(1, 2), 10.0f);
  EXPECT_EQ(UDVData(1, 3), 20.0f);
  EXPECT_EQ(UDVData(1, 4), 220.0f);
  EXPECT_EQ(UDVName(1), "SHORT               ");
  EXPECT_EQ(UDVName(2), UDVNameField("OLD ROW TWO"));
  EXPECT_EQ(UDVData(2, 6), 6.0f);
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(UDVFileTest, MissingFileChangesNothingSilently) {
  fixture::SetUDVCount(1);
  SetRow(1, 20, 44.5f, 50, 222, 78, 760, 46.07f, 1, "KEPT");
  EXPECT_FALSE(ReadUDV(dir_ / "none.dta", sink_));
  EXPECT_EQ(UDVCount, 1);
  EXPECT_EQ(UDVName(1), UDVNameField("KEPT"));
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(UDVFileTest, DamagedFilesKeepTheRowsReadAndSaySo) {
  const std::string row1 = "-1 , 20 , 44.5 , 50 , 222 , 78 , 760 , 46.07 , 1 ,FIRST\r\n";
  const std::string row2 = "-2 , 20 , 44.5 , 50 , 222 , 78 , 760 , 46.07 , 0 ,SECOND\r\n";
  std::string sixty = " 60 \r\n";
  for (int r = 1; r <= 60; ++r) sixty += row1;
  const struct {
    const char* what;
    std::string text;
    int count;
  } cases[] = {
      {"fewer rows than announced", " 3 \r\n" + row1 + row2, 2},
      {"a field that is not a number", " 2 \r\n" + row1 + "-2 , 20 , x , 50\r\n", 1},
      {"a row cut short", " 2 \r\n" + row1 + "-2 , 20 , 44.5\r\n", 1},
      {"more rows than there is room for", sixty, kUDVMax},
      {"rows after the counted ones", " 1 \r\n" + row1 + row2 + row2, 1},
      {"a count that is not a number", "many\r\n" + row1, 0},
      {"a negative count", "-2\r\n" + row1, 0},
      {"an empty file", "", 0},
  };
  for (const auto& c : cases) {
    fixture::SetUDVCount(7);
    sink_.messages.clear();
    WriteRaw(c.text);
    EXPECT_FALSE(ReadUDV(file_, sink_)) << c.what;
    EXPECT_EQ(UDVCount, c.count) << c.what;
    ASSERT_EQ(sink_.messages.size(), 1u) << c.what;
    EXPECT_NE(sink_.messages[0].text.find("UDV.DTA is damaged"), std::string::npos);
    EXPECT_NE(sink_.messages[0].text.find("kept whole as UDV.DTA.bak"), std::string::npos) << c.what;
    if (c.count > 0) {
      EXPECT_EQ(UDVName(1), UDVNameField("FIRST")) << c.what;
    }
  }
}

// Row 2 damaged, row 3 intact: the first save after the read keeps the file
// whole as UDV.DTA.bak (row 3 stays on disk), later saves leave that copy.
TEST_F(UDVFileTest, DamagedFileIsKeptWholeBeforeItsFirstRewrite) {
  const std::string original = " 3 \r\n-1 , 20 , 44.5 , 50 , 222 , 78 , 760 , 46.07 , 1 ,FIRST\r\n"
                               "-2 , 20 , ?? , 50 , 222 , 78 , 760 , 46.07 , 0 ,DAMAGED\r\n"
                               "-3 , 30 , 10 , 60 , 100 , 90 , 700 , 78.1 , 0 ,THIRD\r\n";
  const UDVRowValues added = {-2, 10, 5, 20, 50, 30, 500, 32, 1};
  const fs::path bak = dir_ / "UDV.DTA.bak";
  const struct {
    const char* edit;
    bool bak_protected;  // a write-protected copy of an earlier damage is in the way
  } cases[] = {{"store", false}, {"delete", false}, {"store", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + (c.bak_protected ? ", copy in the way" : ""));
    fs::remove(bak);
    if (c.bak_protected) {
      std::ofstream(bak, std::ios::binary) << "older copy";
      fs::permissions(bak, fs::perms::owner_read);
    }
    WriteRaw(original);
    sink_.messages.clear();
    EXPECT_FALSE(ReadUDV(file_, sink_));
    ASSERT_EQ(UDVCount, 1);
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_NE(sink_.messages[0].text.find("kept whole as UDV.DTA.bak"), std::string::npos)
        << sink_.messages[0].text;

    sink_.messages.clear();
    if (std::string(c.edit) == "store") {
      ASSERT_TRUE(StoreUDVRow(2, added, "ADDED"));
    } else {
      ASSERT_TRUE(DeleteUDVRow(1));
    }
    if (c.bak_protected) {
      // Nothing is written while the damaged file cannot be kept.
      EXPECT_FALSE(WriteUDV(file_, sink_));
      ASSERT_EQ(sink_.messages.size(), 1u);
      EXPECT_NE(sink_.messages[0].text.find("70 Permission denied"), std::string::npos) << sink_.messages[0].text;
      EXPECT_EQ(ReadRaw(), original);
      fs::permissions(bak, fs::perms::owner_read | fs::perms::owner_write);
      continue;
    }
    ASSERT_TRUE(WriteUDV(file_, sink_));
    EXPECT_TRUE(sink_.messages.empty());
    const auto kept = platform::ReadBytes(bak);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(std::string(kept->begin(), kept->end()), original);
    EXPECT_EQ(ReadRaw(), UDVFileText());

    // A later save replaces the file only.
    ASSERT_TRUE(StoreUDVRow(UDVCount + 1, added, "LATER"));
    ASSERT_TRUE(WriteUDV(file_, sink_));
    const auto still = platform::ReadBytes(bak);
    EXPECT_EQ(std::string(still->begin(), still->end()), original);
  }
}

TEST_F(UDVFileTest, FailedWriteIsReported) {
  fixture::SetUDVCount(1);
  SetRow(1, 20, 44.5f, 50, 222, 78, 760, 46.07f, 1, "SOLVENT A");
  EXPECT_FALSE(WriteUDV(dir_ / "no such folder" / "UDV.DTA", sink_));
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_NE(sink_.messages[0].text.find("could not be saved"), std::string::npos);
}

TEST(UDVNameField, CutsAndPadsToTwentyCharacters) {
  EXPECT_EQ(UDVNameField("ABC"), "ABC" + std::string(17, ' '));
  EXPECT_EQ(UDVNameField("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), "ABCDEFGHIJKLMNOPQRST");
  // Characters, not bytes: a name with an accented letter keeps 20 characters.
  EXPECT_EQ(UDVNameField("CAF\xC3\x89"), "CAF\xC3\x89" + std::string(16, ' '));
}

}  // namespace
