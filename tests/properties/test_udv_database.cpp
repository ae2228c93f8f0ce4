// The user-defined vapors and their file UDV.DTA.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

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
    UDVRowValues v{};
    // IDs that are not the rows' positions, the lowest of all among them.
    v[kUDVId] = static_cast<float>(r == 7 ? kUDVLowestID : -3 * r);
    for (int c = 1; c <= 8; ++c)
      v[static_cast<std::size_t>(c)] = static_cast<float>((rng() % 2 ? 1 : -1) * std::pow(10.0, mag(rng) / 3.0));
    fixture::PutUDVRow(r, v, UDVNameField("VAPOR, NO. " + std::to_string(r) + ", A,B"));
  }
  fixture::SetUDVValue(1, 1, 0.1f);
  fixture::SetUDVValue(1, 2, 16777217.0f);  // not a whole float: rounds to 16777216
  fixture::SetUDVValue(1, 3, 1.0e-30f);
  fixture::SetUDVValue(1, 4, 3.4e38f);
  const auto saved_data = UDVData;
  const auto saved_names = UDVName;
  ASSERT_TRUE(WriteUDV(file_, sink_));

  fixture::ClearUDV();
  // The random values are vapors the editor refuses: the read keeps them and
  // says so, but finds the file whole.
  EXPECT_FALSE(ReadUDV(file_, sink_));
  EXPECT_EQ(UDVCount, kUDVMax);
  for (int r = 1; r <= kUDVMax; ++r) {
    for (int c = 0; c <= 8; ++c) {
      EXPECT_EQ(std::memcmp(&UDVData(r, c), &saved_data(r, c), sizeof(float)), 0)
          << r << "," << c << ": " << UDVData(r, c) << " vs " << saved_data(r, c);
    }
    EXPECT_EQ(UDVName(r), saved_names(r));  // commas in names survive
  }
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text.rfind("The user defined vapor file " + file_.string() +
                                             " holds vapors that the vapor editor refuses.\r\n",
                                         0),
            0u)
      << sink_.messages[0].text;
  EXPECT_EQ(ReadRaw(), UDVFileText());
}

// A save of UDV.DTA killed mid-way left its temporary file beside it (a
// process number above any the system hands out): it goes when the file is
// read at start-up.
TEST_F(UDVFileTest, ReadingRemovesWhatAKilledSaveLeftBehind) {
  ASSERT_TRUE(WriteUDV(file_, sink_));
  const fs::path leftover = dir_ / "UDV.DTA.tmp999999999";
  std::ofstream(leftover, std::ios::binary) << "partial";
  ASSERT_TRUE(ReadUDV(file_, sink_));
  EXPECT_FALSE(fs::exists(leftover));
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

// A count line that says fewer vapors than the whole rows after it: the
// count is the damage, every whole row is read with its ID (as the file a
// user met: 1 over -1, -2 PROPANOL BLEND and -3).
std::string CountTooSmallFixture() {
  const auto bytes = platform::ReadBytes(fs::path(KESTROVA_TEST_DIR) / ".." / "fuzz" / "corpus" / "udv" / "count_too_small");
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The IDs -1 to -n.
std::vector<int> FirstIDs(int n) {
  std::vector<int> ids;
  for (int r = 1; r <= n; ++r) ids.push_back(-r);
  return ids;
}

// The rows read, their IDs (-1 to -50 for the files of 60 copies of the
// first row, whose copies get the IDs of their positions), the ID a new
// vapor takes, and the message, line by line between the file's name and
// the copy's.
TEST_F(UDVFileTest, DamagedFilesKeepTheRowsReadAndSaySo) {
  const std::string row1 = "-1 , 20 , 44.5 , 50 , 222 , 78 , 760 , 46.07 , 1 ,FIRST\r\n";
  const std::string row2 = "-2 , 20 , 44.5 , 50 , 222 , 78 , 760 , 46.07 , 0 ,SECOND\r\n";
  const std::string row3 = "-3 , 30 , 10 , 60 , 100 , 90 , 700 , 78.1 , 0 ,THIRD\r\n";
  const std::string naphtha = "-4 , 30 , 10 , 60 , 100 , 90 , 700 , 78.1 , 0 ,LIGHT NAPHTHA\r\n";
  const std::string added_again = "-4 , 20 , 44.5 , 50 , 222 , 78 , 760 , 46.07 , 1 ,SOLVENT A\r\n";
  std::string sixty = " 60 \r\n";
  for (int r = 1; r <= 60; ++r) sixty += row1;
  std::string sixty_counted_one = " 1 \r\n";
  for (int r = 1; r <= 60; ++r) sixty_counted_one += row1;
  // The copies of the first row on lines 3 to 51 take -2 to -50.
  std::string copies_moved;
  for (int r = 2; r <= 6; ++r)
    copies_moved += "\r\nFIRST (line " + std::to_string(r + 1) + ") had the ID -1 of FIRST (line 2); it is now -" +
                    std::to_string(r) + ".";
  copies_moved += "\r\n44 more vapors got new IDs as well.";
  // What a save writes back after the vapors, and how long.
  const std::string saved_back =
      "\r\nThe line not read is saved back after the vapors as it stands, so that no new vapor takes its ID; it "
      "stays in the file, and this message comes at every start, until it is mended or removed in the file by hand.";
  const auto lines_saved_back = [](int n) {
    return "\r\nThe " + std::to_string(n) +
           " lines not read are saved back after the vapors as they stand, so that no new vapor takes their IDs; "
           "they stay in the file, and this message comes at every start, until they are mended or removed in the "
           "file by hand.";
  };
  const struct {
    const char* what;
    std::string text;
    std::vector<int> ids;
    int next;           // the ID a new vapor takes
    std::string says;   // the lines between the file's name and the copy's
  } cases[] = {
      // Rows the count announces beyond the end of the file are in no line
      // of it: no ID of theirs is kept.
      {"fewer rows than announced", " 3 \r\n" + row1 + row2, {-1, -2}, -3,
       "2 of the 3 vapors it announces could be read.\r\n"
       "The file ends after 2 rows; the other 1 it announces is not in it, so the next save counts only the "
       "vapors it writes."},
      {"a count of 60 over one row", " 60 \r\n" + row1, {-1}, -2,
       "1 of the 60 vapors it announces could be read.\r\n"
       "The file ends after 1 row; the other 59 it announces are not in it, so the next save counts only the "
       "vapors it writes."},
      {"a count over no rows", " 3 \r\n", {}, -1,
       "0 of the 3 vapors it announces could be read.\r\n"
       "The file holds no rows; the 3 it announces are not in it, so the next save counts only the vapors it "
       "writes."},
      {"a damaged row and rows announced beyond the end", " 4 \r\n" + row1 + "-2 , 20 , x , 50\r\n", {-1}, -3,
       "1 of the 4 vapors it announces could be read.\r\n"
       "The file ends after 2 rows; the other 2 it announces are not in it, so the next save counts only the "
       "vapors it writes.\r\n"
       "No vapor added later will take the ID -2 of a vapor not read." + saved_back},
      {"a field that is not a number", " 2 \r\n" + row1 + "-2 , 20 , x , 50\r\n", {-1}, -3,
       "1 of the 2 vapors it announces could be read.\r\n"
       "No vapor added later will take the ID -2 of a vapor not read." + saved_back},
      {"a row cut short", " 2 \r\n" + row1 + "-2 , 20 , 44.5\r\n", {-1}, -3,
       "1 of the 2 vapors it announces could be read.\r\n"
       "No vapor added later will take the ID -2 of a vapor not read." + saved_back},
      // The rows after a damaged one are read, and the damaged row's ID is
      // no new vapor's.
      {"a middle row cut short", " 3 \r\n" + row1 + "-2 , 20 , 14.9\r\n" + row3, {-1, -3}, -4,
       "2 of the 3 vapors it announces could be read.\r\n"
       "No vapor added later will take the ID -2 of a vapor not read." + saved_back},
      {"a middle row without its ID", " 3 \r\n" + row1 + "SECOND\r\n" + row3, {-1, -3}, -4,
       "2 of the 3 vapors it announces could be read.\r\n"
       "No vapor added later will take the ID -2 of a vapor not read." + saved_back},
      {"more rows than there is room for", sixty, FirstIDs(kUDVMax), -51,
       "50 of the 60 vapors it announces could be read (there is room for 50)." + copies_moved +
           lines_saved_back(10)},
      {"lines after the counted rows that are no rows", " 1 \r\n" + row1 + "SECOND\r\nTHIRD\r\n", {-1}, -4,
       "Its first line announces 1 vapor, but 2 more lines follow; they were not read.\r\n"
       "No vapor added later will take the IDs -2 to -3 of vapors not read." + lines_saved_back(2)},
      // Whole rows after a count that says too few are read: the count line
      // is the damage, not the rows.
      {"the fixture: a count of 1 over three rows", CountTooSmallFixture(), {-1, -2, -3}, -4,
       "Its first line announces 1 vapor, but it holds 3; all 3 were read."},
      {"a count of 0 over two rows, blank lines between", " 0 \r\n" + row1 + "\r\n  \r\n" + row2, {-1, -2}, -3,
       "Its first line announces 0 vapors, but it holds 2; all 2 were read."},
      {"rows after the count, a line that is no row between them", " 1 \r\n" + row1 + row2 + "THIRD\r\n" + row3,
       {-1, -2, -3}, -4,
       "Its first line announces 1 vapor, but it holds 3; all 3 were read. 1 line of it is no vapor and was "
       "not read." + saved_back},
      {"more rows after the count than there is room for", sixty_counted_one, FirstIDs(kUDVMax), -51,
       "Its first line announces 1 vapor, but it holds 60; 50 were read (there is room for 50)." + copies_moved +
           lines_saved_back(10)},
      {"a count that is not a number", "many\r\n" + row1 + row2, {-1, -2}, -3,
       "Its first line does not give the number of vapors; the 2 vapors were read."},
      {"a negative count", "-2\r\n" + row1, {-1}, -2,
       "Its first line does not give the number of vapors; the 1 vapor was read."},
      {"no count line at all", row1 + row2 + row3, {-1, -2, -3}, -4,
       "Its first line does not give the number of vapors; the 3 vapors were read."},
      {"an empty file", "", {}, -1, "Its first line does not give the number of vapors; no vapors were read."},
      // Two vapors with one ID (as an added vapor was once written): the
      // first keeps it, the second gets one of its own.
      {"an ID given twice", " 4 \r\n" + row1 + row2 + naphtha + added_again, {-1, -2, -4, -5}, -6,
       "All 4 vapors it announces were read.\r\n"
       "SOLVENT A (line 5) had the ID -4 of LIGHT NAPHTHA (line 4); it is now -5."},
      // IDs no vapor can have: the ID of the position where no line names
      // it (line 2's -1 is named by line 3), else one below them all.
      {"IDs that are none",
       " 3 \r\n0 , 20 , 44.5 , 50 , 222 , 78 , 760 , 46.07 , 1 ,FIRST\r\n-1" + row2.substr(2) +
           "2.5 , 30 , 10 , 60 , 100 , 90 , 700 , 78.1 , 0 ,\r\n",
       {-2, -1, -3}, -4,
       "All 3 vapors it announces were read.\r\n"
       "FIRST (line 2) had the ID 0, which no vapor can have; it is now -2.\r\n"
       "The vapor on line 4 had the ID 2.5, which no vapor can have; it is now -3.\r\n"
       "The vapor on line 4 (ID -3) has no name.\r\n"
       "A design that names such a vapor is refused until the vapor is corrected with Edit Vapor."},
      // IDs that are no number: each vapor is read, under an ID of its own,
      // and named with the ID it had.
      {"IDs that are empty, a text and nan",
       " 3 \r\n , 20 , 44.5 , 50 , 222 , 78 , 760 , 46.07 , 1 ,FIRST\r\nAB" + row2.substr(2) +
           "nan , 30 , 10 , 60 , 100 , 90 , 700 , 78.1 , 0 ,THIRD\r\n",
       {-1, -2, -3}, -4,
       "All 3 vapors it announces were read.\r\n"
       "FIRST (line 2) had no ID; it is now -1.\r\n"
       "SECOND (line 3) had the ID AB, which no vapor can have; it is now -2.\r\n"
       "THIRD (line 4) had the ID nan, which no vapor can have; it is now -3."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fixture::SetUDVCount(7);
    sink_.messages.clear();
    WriteRaw(c.text);
    EXPECT_FALSE(ReadUDV(file_, sink_));
    ASSERT_EQ(UDVCount, static_cast<int>(c.ids.size()));
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, "The user defined vapor file " + file_.string() + " is damaged.\r\n" + c.says +
                                          "\r\nBefore the vapors are next saved, the file will be kept whole as "
                                          "UDV.DTA.bak.");
    for (int r = 1; r <= UDVCount; ++r) {
      const int id = c.ids[static_cast<std::size_t>(r - 1)];
      EXPECT_EQ(UDVData(r, kUDVId), static_cast<float>(id)) << r;
      EXPECT_EQ(UDVRowOfID(id), r) << r;
    }
    EXPECT_EQ(NewUDVID(), c.next);
  }
}

// A file whose IDs are not the rows' positions (a vapor was deleted before
// the IDs were kept): each vapor is found by its ID, an ID no vapor has
// finds none, and a new vapor takes an ID below them all. The file is not
// damaged.
TEST_F(UDVFileTest, VaporsAreFoundByTheirIDsNotTheirRows) {
  WriteRaw(" 3 \r\n-1 , 20 , 44.5 , 50 , 222 , 78 , 760 , 46.07 , 1 ,FIRST\r\n"
           "-2 , 20 , 44.5 , 50 , 222 , 78 , 760 , 46.07 , 0 ,SECOND\r\n"
           "-4 , 30 , 10 , 60 , 100 , 90 , 700 , 78.1 , 0 ,LIGHT NAPHTHA\r\n");
  ASSERT_TRUE(ReadUDV(file_, sink_));
  EXPECT_TRUE(sink_.messages.empty());
  ASSERT_EQ(UDVCount, 3);
  EXPECT_EQ(UDVData(3, kUDVId), -4.0f);
  EXPECT_EQ(UDVRowOfID(-4), 3);
  EXPECT_EQ(UDVRowOfID(-4.0), 3);
  for (double none : {-3.0, 0.0, 1.0, 3.0, -4.5, -5.0, -32768.0}) EXPECT_EQ(UDVRowOfID(none), 0) << none;
  EXPECT_EQ(NewUDVID(), -5);

  // A stored vapor keeps an ID of its own: another's, or one no vapor can
  // have, is refused.
  UDVRowValues v = fixture::UDVRow(1);
  for (float id : {-4.0f, 0.0f, 3.0f, -2.5f, -32768.0f}) {
    v[kUDVId] = id;
    EXPECT_FALSE(StoreUDVRow(1, v, "FIRST")) << id;
    EXPECT_FALSE(StoreUDVRow(4, v, "NEW")) << id;
  }
  EXPECT_EQ(UDVCount, 3);
  v[kUDVId] = -5;
  ASSERT_TRUE(StoreUDVRow(4, v, "NEW"));
  EXPECT_EQ(NewUDVID(), -6);

  // A delete moves the rows after it up; each keeps its ID.
  ASSERT_TRUE(DeleteUDVRow(1));
  ASSERT_EQ(UDVCount, 3);
  EXPECT_EQ(UDVRowOfID(-1), 0);
  EXPECT_EQ(UDVRowOfID(-2), 1);
  EXPECT_EQ(UDVRowOfID(-4), 2);
  EXPECT_EQ(UDVName(2), UDVNameField("LIGHT NAPHTHA"));
  EXPECT_EQ(UDVRowOfID(-5), 3);
  ASSERT_TRUE(WriteUDV(file_, sink_));
  EXPECT_EQ(ReadRaw().substr(0, 8), " 3 \r\n-2 ");

  // The IDs of the file read stay out of use for the new vapors of this
  // run, also once no vapor has them (-1); an ID given and deleted in this
  // run is free again (-5). When the file holds the lowest ID there is, a
  // new vapor takes the first free one.
  ASSERT_TRUE(DeleteUDVRow(3));
  EXPECT_EQ(NewUDVID(), -5);
  WriteRaw(" 1 \r\n-32767 , 20 , 44.5 , 50 , 222 , 78 , 760 , 46.07 , 1 ,LOWEST\r\n");
  ASSERT_TRUE(ReadUDV(file_, sink_));
  EXPECT_EQ(NewUDVID(), -1);
}

TEST(UDVIDRanges, JoinsRunsOfNeighbours) {
  EXPECT_EQ(UDVIDRanges({}), "");
  EXPECT_EQ(UDVIDRanges({-1}), "-1");
  EXPECT_EQ(UDVIDRanges({-1, -2}), "-1 to -2");
  EXPECT_EQ(UDVIDRanges({-1, -2, -4}), "-1 to -2, -4");
  EXPECT_EQ(UDVIDRanges({-1, -3, -4, -5, -7, -6}), "-1, -3 to -5, -7, -6");
  EXPECT_EQ(UDVIDRanges({-1, -3, -5, -7}, 2), "-1, -3, ...");
}

// Each of the two damaged files of the table is read, a vapor added with an
// ID of its own (the fixture's three vapors give -4; the file whose middle
// row is damaged keeps that row's -2 out of use, so -4 too), written and read
// back whole; the file as it was is kept whole beside it. Each later damaged
// file is kept under the next free name: an earlier copy (write-protected or
// not) is never replaced.
TEST_F(UDVFileTest, EveryDamagedFileIsKeptWholeUnderANameOfItsOwn) {
  const std::string fixture = CountTooSmallFixture();
  ASSERT_FALSE(fixture.empty());
  const std::string row2_damaged = " 3 \r\n-1 , 20 , 44.5 , 50 , 222 , 78 , 760 , 46.07 , 1 ,FIRST\r\n"
                                   "-2 , 20 , ?? , 50 , 222 , 78 , 760 , 46.07 , 0 ,DAMAGED\r\n"
                                   "-3 , 30 , 10 , 60 , 100 , 90 , 700 , 78.1 , 0 ,THIRD\r\n";
  const UDVRowValues added = {0, 10, 5, 20, 50, 30, 500, 32, 1};
  const struct {
    std::string original;
    std::vector<std::pair<int, const char*>> read;  // ID and name of each vapor read
    const char* copy;
    const char* not_read;  // the line not read, written back after the vapors
  } saves[] = {
      {fixture, {{-1, "HEAVY AROMATIC CUT"}, {-2, "PROPANOL BLEND"}, {-3, "LIGHT NAPHTHA"}}, "UDV.DTA.bak", nullptr},
      {row2_damaged, {{-1, "FIRST"}, {-3, "THIRD"}}, "UDV.DTA.1.bak",
       "-2 , 20 , ?? , 50 , 222 , 78 , 760 , 46.07 , 0 ,DAMAGED\r\n"},
      {fixture, {{-1, "HEAVY AROMATIC CUT"}, {-2, "PROPANOL BLEND"}, {-3, "LIGHT NAPHTHA"}}, "UDV.DTA.2.bak", nullptr},
  };
  std::vector<std::pair<fs::path, std::string>> copies;
  for (const auto& s : saves) {
    SCOPED_TRACE(s.copy);
    WriteRaw(s.original);
    sink_.messages.clear();
    EXPECT_FALSE(ReadUDV(file_, sink_));
    ASSERT_EQ(UDVCount, static_cast<int>(s.read.size()));
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_NE(sink_.messages[0].text.find(std::string("kept whole as ") + s.copy + "."), std::string::npos)
        << sink_.messages[0].text;
    sink_.messages.clear();
    // The new vapor takes the row after those read, and an ID of its own.
    ASSERT_EQ(NewUDVID(), -4);
    UDVRowValues v = added;
    v[kUDVId] = -4.0f;
    ASSERT_TRUE(StoreUDVRow(UDVCount + 1, v, "ADDED"));
    ASSERT_TRUE(WriteUDV(file_, sink_));
    EXPECT_TRUE(sink_.messages.empty());
    EXPECT_EQ(ReadRaw(), UDVFileText());
    copies.emplace_back(dir_ / s.copy, s.original);
    // Every copy holds its damaged file, the earlier ones unchanged; the
    // first is write-protected from here on, and stays in no one's way.
    for (const auto& [path, text] : copies) {
      const auto kept = platform::ReadBytes(path);
      ASSERT_TRUE(kept.has_value()) << path;
      EXPECT_EQ(std::string(kept->begin(), kept->end()), text) << path;
    }
    fs::permissions(copies.front().first, fs::perms::owner_read);

    // What was written reads back: the vapors read, each under its ID, and
    // the added one; the line not read is still named, but the file is the
    // one this program wrote and no longer needs a copy.
    fixture::ClearUDV();
    if (s.not_read) {
      EXPECT_NE(ReadRaw().find(std::string("ADDED               \r\n") + s.not_read), std::string::npos) << ReadRaw();
      EXPECT_FALSE(ReadUDV(file_, sink_));
      ASSERT_EQ(sink_.messages.size(), 1u);
      EXPECT_EQ(sink_.messages[0].text.find(".bak"), std::string::npos) << sink_.messages[0].text;
      EXPECT_EQ(NewUDVID(), -5);
      sink_.messages.clear();
    } else {
      ASSERT_TRUE(ReadUDV(file_, sink_));
    }
    EXPECT_TRUE(sink_.messages.empty());
    ASSERT_EQ(UDVCount, static_cast<int>(s.read.size()) + 1);
    for (const auto& [id, name] : s.read) {
      ASSERT_NE(UDVRowOfID(id), 0) << id;
      EXPECT_EQ(UDVName(UDVRowOfID(id)), UDVNameField(name)) << id;
    }
    ASSERT_EQ(UDVRowOfID(-4), UDVCount);
    EXPECT_EQ(UDVName(UDVCount), UDVNameField("ADDED"));
    EXPECT_EQ(UDVData(UDVCount, kUDVMW), 32.0f);

    // A later save replaces the file only.
    v[kUDVId] = static_cast<float>(NewUDVID());
    ASSERT_TRUE(StoreUDVRow(UDVCount + 1, v, "LATER"));
    ASSERT_TRUE(WriteUDV(file_, sink_));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(copies.size() + 1));
  }
  fs::permissions(copies.front().first, fs::perms::owner_read | fs::perms::owner_write);
}

// A row the read cannot take is saved back after the vapors as it stands
// (one that names no ID led by the ID of its position), so its ID stays out
// of use through any number of reads and saves: a new vapor never takes it,
// and no vapor has it. The damaged file is kept whole once; the file this
// program wrote back is not copied again, though every read names what it
// could not read, and says that it stays until it is mended or removed.
TEST_F(UDVFileTest, ARowThatCannotBeReadIsSavedBackAndKeepsItsIDThroughEverySave) {
  const std::string row1 = "-1 , 20 , 44.5 , 50 , 222 , 78 , 760 , 46.07 , 1 ,FIRST\r\n";
  const std::string row2 = "-2 , 30 , 10 , 60 , 100 , 90 , 700 , 78.1 , 0 ,SECOND\r\n";
  const struct {
    const char* what;
    std::string text;
    std::vector<int> kept;  // IDs out of use, none a vapor's
    std::string written_back;
  } cases[] = {
      {"the last row cut short", " 3 \r\n" + row1 + row2 + "-3 , 20 , 30.5 , 60 , 12\r\n", {-3},
       "-3 , 20 , 30.5 , 60 , 12\r\n"},
      {"a middle line without an ID", " 3 \r\n" + row1 + "SECOND\r\n" + row2, {},
       "-2 ,,SECOND\r\n"},
      {"a damaged row and rows announced beyond the end", " 5 \r\n" + row1 + row2 + "-3 , 20 , 30.5\r\n", {-3},
       "-3 , 20 , 30.5\r\n"},
      // Led by its ID, a row without one would read as a vapor: the empty
      // field after the ID keeps it as it was.
      {"a row without its ID", " 2 \r\n" + row1 + "30 , 10 , 60 , 100 , 90 , 700 , 78.1 , 0 NO ID\r\n", {-2},
       "-2 ,,30 , 10 , 60 , 100 , 90 , 700 , 78.1 , 0 NO ID\r\n"},
  };
  const UDVRowValues added = {0, 10, 5, 20, 50, 30, 500, 32, 1};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
    fixture::ClearUDV();
    WriteRaw(c.text);
    std::vector<int> ids;  // the vapors' IDs, as they are given
    for (int save = 1; save <= 3; ++save) {
      SCOPED_TRACE(save);
      // A new run reads the file.
      fixture::ClearUDV();
      sink_.messages.clear();
      EXPECT_FALSE(ReadUDV(file_, sink_));
      ASSERT_EQ(sink_.messages.size(), 1u);
      EXPECT_NE(sink_.messages[0].text.find(" is damaged.\r\n"), std::string::npos);
      if (!c.kept.empty()) {
        EXPECT_NE(sink_.messages[0].text.find("will take the ID" + std::string(c.kept.size() > 1 ? "s " : " ") +
                                              UDVIDRanges(c.kept)),
                  std::string::npos)
            << sink_.messages[0].text;
      }
      EXPECT_NE(sink_.messages[0].text.find("until it is mended or removed in the file by hand."),
                std::string::npos);
      // Only the file as it was needs a copy; the rows it announced beyond
      // its end are not in the file saved.
      EXPECT_EQ(sink_.messages[0].text.find("kept whole as UDV.DTA.bak.") != std::string::npos, save == 1);
      if (save > 1) {
        EXPECT_EQ(sink_.messages[0].text.find("The file ends after"), std::string::npos);
      }
      for (int id : c.kept) EXPECT_EQ(UDVRowOfID(id), 0) << id;
      const int next = NewUDVID();
      for (int id : c.kept) EXPECT_NE(next, id);
      EXPECT_LT(next, -2);
      // An edit: a vapor added under the ID a new vapor takes, and saved.
      UDVRowValues v = added;
      v[kUDVId] = static_cast<float>(next);
      ASSERT_TRUE(StoreUDVRow(UDVCount + 1, v, "ADDED " + std::to_string(save)));
      ids.push_back(next);
      sink_.messages.clear();
      ASSERT_TRUE(WriteUDV(file_, sink_));
      EXPECT_TRUE(sink_.messages.empty());
      // The count names the vapors; what was not read follows them.
      const std::string text = ReadRaw();
      EXPECT_EQ(text.substr(0, 5), " " + std::to_string(UDVCount) + " \r\n");
      EXPECT_EQ(text.substr(text.size() - c.written_back.size()), c.written_back) << text;
      // The damaged file was kept once, as it was.
      EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
      const auto kept = platform::ReadBytes(dir_ / "UDV.DTA.bak");
      ASSERT_TRUE(kept.has_value());
      EXPECT_EQ(std::string(kept->begin(), kept->end()), c.text);
    }
    // Every vapor added took an ID of its own.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
  }
}

// A file whose first line counts rows it does not hold (a count of 3 over
// two rows, of 60 over one): what it holds is read and named as damaged
// once. The first save writes the vapors there are and their count, with no
// line for the rows that were never in the file, and keeps the file as it
// was; from then on the file reads without a word.
TEST_F(UDVFileTest, RowsTheCountAnnouncesBeyondTheEndAreNotKeptAndTheSavedFileReadsQuietly) {
  const std::string row1 = "-1 , 20 , 44.5 , 50 , 222 , 78 , 760 , 46.07 , 1 ,FIRST               \r\n";
  const std::string row2 = "-2 , 30 , 10 , 60 , 100 , 90 , 700 , 78.1 , 0 ,SECOND              \r\n";
  const std::string added = "-3 , 10 , 5 , 20 , 50 , 30 , 500 , 32 , 1 ,ADDED               \r\n";
  const struct {
    const char* what;
    std::string text;
    std::string saved;  // after a vapor is added
  } cases[] = {
      {"a count of 3 over two rows", " 3 \r\n" + row1 + row2, " 3 \r\n" + row1 + row2 + added},
      {"a count of 60 over one row", " 60 \r\n" + row1,
       " 2 \r\n" + row1 + "-2 , 10 , 5 , 20 , 50 , 30 , 500 , 32 , 1 ,ADDED               \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
    fixture::ClearUDV();
    WriteRaw(c.text);
    sink_.messages.clear();
    EXPECT_FALSE(ReadUDV(file_, sink_));
    ASSERT_EQ(sink_.messages.size(), 1u);
    UDVRowValues v = {0, 10, 5, 20, 50, 30, 500, 32, 1};
    v[kUDVId] = static_cast<float>(NewUDVID());
    ASSERT_TRUE(StoreUDVRow(UDVCount + 1, v, "ADDED"));
    ASSERT_TRUE(WriteUDV(file_, sink_));
    EXPECT_EQ(ReadRaw(), c.saved);
    const auto kept = platform::ReadBytes(dir_ / "UDV.DTA.bak");
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(std::string(kept->begin(), kept->end()), c.text);
    // The next start, and the save after it, find nothing to say.
    for (int start = 1; start <= 2; ++start) {
      fixture::ClearUDV();
      sink_.messages.clear();
      EXPECT_TRUE(ReadUDV(file_, sink_)) << start;
      EXPECT_TRUE(sink_.messages.empty()) << sink_.messages.front().text;
      ASSERT_TRUE(WriteUDV(file_, sink_));
      EXPECT_EQ(ReadRaw(), c.saved);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
  }
}

// A vapor whose row the editor would refuse (a hand-edited file) is read
// and kept, and the read names it with what it has; the file is not
// damaged, and a save writes it back as it is.
TEST_F(UDVFileTest, VaporsTheEditorRefusesAreReadAndNamed) {
  const std::string row1 = "-1 , 20 , 44.5 , 50 , 222 , 78 , 760 , 46.07 , 1 ,FIRST\r\n";
  const struct {
    const char* row;
    UDVFault fault;
    const char* has;
  } cases[] = {
      {"-2 , 20 , 44.5 , 50 , 222 , 78 , 760 , 0 , 0 ,NO WEIGHT", UDVFault::kNotPositive,
       "NO WEIGHT (line 3, ID -2) has a pressure or molecular weight that is not greater than 0."},
      {"-2 , 20 , 44.5 , 50 , -222 , 78 , 760 , 46 , 0 ,BELOW ZERO", UDVFault::kNotPositive,
       "BELOW ZERO (line 3, ID -2) has a pressure or molecular weight that is not greater than 0."},
      {"-2 , 50 , 44.5 , 50 , 222 , 50 , 760 , 46 , 0 ,ONE TEMPERATURE", UDVFault::kTemperatures,
       "ONE TEMPERATURE (line 3, ID -2) has temperatures that are equal or not in ascending order."},
      {"-2 , 20 , 44.5 , 50 , 222 , 78 , 222 , 46 , 0 ,TWO ALIKE", UDVFault::kEqualPressures,
       "TWO ALIKE (line 3, ID -2) has two equal pressures."},
      {"-2 , 20 , 44.5 , 50 , 222 , 78 , 760 , 46 , 0 ,", UDVFault::kNoName,
       "The vapor on line 3 (ID -2) has no name."},
      {"-2 , 10 , 10 , 20 , 5 , 30 , 1 , 46 , 0 ,FALLING", UDVFault::kNoCurve,
       "FALLING (line 3, ID -2) has three points that give no vapor pressure curve rising with temperature."},
      // Rising ever more steeply: only the far side of the equation's pole
      // (above 68.85 deg C) passes through these points.
      {"-2 , -40 , 1 , 0.01 , 5 , 20 , 30 , 46 , 0 ,STEEPENS", UDVFault::kSteepens,
       "STEEPENS (line 3, ID -2) has pressures that rise by a larger factor per degree from the middle to the "
       "highest temperature than from the lowest to the middle."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    for (const auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
    const std::string text = " 2 \r\n" + row1 + c.row + "\r\n";
    WriteRaw(text);
    sink_.messages.clear();
    EXPECT_FALSE(ReadUDV(file_, sink_));
    ASSERT_EQ(UDVCount, 2);
    EXPECT_EQ(UDVRowFault(1), UDVFault::kNone);
    EXPECT_EQ(UDVRowFault(2), c.fault);
    EXPECT_EQ(UDVRowOfID(-2), 2);
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, "The user defined vapor file " + file_.string() +
                                          " holds vapors that the vapor editor refuses.\r\n" + c.has +
                                          "\r\nA design that names such a vapor is refused until the vapor is "
                                          "corrected with Edit Vapor.");
    // Its message is the editor's own.
    EXPECT_NE(UDVFaultMessage(c.fault), nullptr);
    // Saved as it is, and named again by the next read; no copy is kept.
    ASSERT_TRUE(WriteUDV(file_, sink_));
    fixture::ClearUDV();
    sink_.messages.clear();
    EXPECT_FALSE(ReadUDV(file_, sink_));
    EXPECT_EQ(UDVRowFault(2), c.fault);
    EXPECT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  }
  EXPECT_EQ(UDVFaultMessage(UDVFault::kNone), nullptr);
}

// A damaged file that cannot be kept (it can no longer be read) stops the
// save: nothing is written, and the message says why.
TEST_F(UDVFileTest, ADamagedFileThatCannotBeKeptStopsTheSave) {
  WriteRaw(CountTooSmallFixture());
  EXPECT_FALSE(ReadUDV(file_, sink_));
  fs::remove(file_);
  fs::create_directory(file_);
  sink_.messages.clear();
  EXPECT_FALSE(WriteUDV(file_, sink_));
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text.rfind("The user defined vapors were not saved: the damaged file " + file_.string() +
                                             " could not be kept as UDV.DTA.bak.",
                                         0),
            0u)
      << sink_.messages[0].text;
  EXPECT_TRUE(fs::is_directory(file_));
  EXPECT_FALSE(fs::exists(dir_ / "UDV.DTA.bak"));
  fs::remove(file_);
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
