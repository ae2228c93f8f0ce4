// The sequential reader of the configuration and table files, and the price
// loader on fixture installations written into a temporary program folder.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "jetui/results_display.h"
#include "platform/message_sink.h"
#include "platform/seq_reader.h"
#include "reports/price_data.h"

namespace reports {
namespace {

TEST(SequentialReader, ReadsValuesAsTheOldFilesWroteThem) {
  platform::SequentialReader in("  12, \"a, quoted\" ,plain text  \r\n3.5 4\r\n\r\n-1E+2,\"last\"\n");
  // The reader takes the old sequential format: comma or blank separators, quoted text that may
  // hold commas, CR LF or bare LF line ends, and blank lines.
  EXPECT_EQ(in.ReadNumber(), 12.0);
  EXPECT_EQ(in.ReadText(), "a, quoted");
  // Unquoted text runs to the line end with its surrounding blanks trimmed.
  EXPECT_EQ(in.ReadText(), "plain text");
  EXPECT_EQ(in.ReadNumber(), 3.5);  // a number ends at a blank
  EXPECT_EQ(in.ReadNumber(), 4.0);
  EXPECT_EQ(in.ReadNumber(), -100.0);  // the empty line is passed over
  EXPECT_FALSE(in.AtEnd());
  EXPECT_EQ(in.ReadText(), "last");
  EXPECT_TRUE(in.AtEnd());
  // Past the end, both reads return an empty optional rather than a default value.
  EXPECT_FALSE(in.ReadNumber().has_value());  // past the end
  EXPECT_FALSE(in.ReadText().has_value());
}

TEST(SequentialReader, RefusesWhatIsNotANumber) {
  // Each text must be refused: letters, digits followed by a letter, a value beyond the double
  // range, an empty field before a comma, and a quoted number.
  for (const char* text : {"abc", "1.5x", "1e999", ",2", "\"7\""}) {
    platform::SequentialReader in(text);
    EXPECT_FALSE(in.ReadNumber().has_value()) << text;
  }
}

// A good installation: level 2, folder "prices/", and small price files.
struct Installation {
  // The configuration line holds the level, then the price folder in quotes with its trailing
  // separator.
  std::string config = "2,\"prices/\"\r\n";
  // Each multiplier line holds the value, then the quoted name it is looked up by.
  std::string multiple =
      "0.6,\"DLR\"\r\n1,\"AMFCI\"\r\n2,\"AMFSTEEL\"\r\n3,\"AMF304\"\r\n4,\"AMF316\"\r\n"
      "5,\"AMFCASTSTL\"\r\n6,\"AMFCAST316\"\r\n50,\"BLABOR\"\r\n";
  std::string tube;
  // Only two tables get sections, so every other table stays zero.
  std::string jetprc = "\"DATA PCTSTLCF\"\r\n" + Rows(26, 2, 1) + "\"DATA XSTLCHAN\"\r\n" + Rows(19, 7, 1);
  std::string folder = "prices";

  // TUBE.PRC holds 140 leading zeros, then the prices 1 to 240, five to a line: 380 numbers, the
  // least the loader takes.
  Installation() {
    std::ostringstream t;
    for (int i = 0; i < 140; ++i) t << "0\r\n";
    for (int i = 1; i <= 240; ++i) t << i << (i % 5 == 0 ? "\r\n" : ",");
    tube = t.str();
  }
  // rows x cols numbers, row r holding r*scale in every column.
  static std::string Rows(int rows, int cols, int scale) {
    // Rows(2, 3, 1) gives "1,1,1\r\n2,2,2\r\n". Rows(…, 3) holds 3 and 6 in rows 1 and 2.
    std::ostringstream s;
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= cols; ++c) s << r * scale << (c == cols ? "\r\n" : ",");
    }
    return s.str();
  }
};

class PriceLoader : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kestrova_prices-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // The recording sink catches any message the loader emits, so the tests can check that a load,
    // good or failed, stays silent.
    platform::SetMessageSink(&sink_);
  }
  void TearDown() override {
    // The sink is detached before the folder goes, so no later test writes into this fixture's
    // sink.
    platform::SetMessageSink(nullptr);
    fs::remove_all(dir_);
    // A folder without an installation: the loader leaves empty tables.
    LoadPriceData(dir_ / "none");
  }
  static void Put(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  // with_config false leaves out the configuration file alone, which is the no-configuration case.
  void Install(const Installation& in, bool with_config = true) {
    if (with_config) Put(dir_ / "RARorore.DTA", in.config);
    Put(dir_ / in.folder / "MULTIPLE.PRC", in.multiple);
    Put(dir_ / in.folder / "TUBE.PRC", in.tube);
    Put(dir_ / in.folder / "JETPRC.PRC", in.jetprc);
  }

  fs::path dir_;
  platform::RecordingSink sink_;
};

TEST_F(PriceLoader, GoodInstallationLoadsEveryTable) {
  Installation in;
  Install(in);
  const PriceLoadResult r = LoadPriceData(dir_);
  ASSERT_TRUE(r.loaded) << r.failure;
  EXPECT_EQ(r.level, 2);
  EXPECT_EQ(PriceTables().PriceFolder, "prices/");
  EXPECT_FLOAT_EQ(PriceTables().DLR, 0.6f);
  EXPECT_FLOAT_EQ(PriceTables().AMFCAST316, 6.0f);
  EXPECT_FLOAT_EQ(PriceTables().BLABOR, 50.0f);
  // The 240 tube prices run gauge fastest, then material, then OD index.
  EXPECT_FLOAT_EQ(PriceTables().TubePriceTable(1, 1, 1), 1.0f);
  // Price 1 is the 141st number, so the 140 leading numbers do not land in this table. The first
  // index steps by 5, the second by 1 and the third by 30: (6, 5, 8) = 7 × 30 + 5 × 5 + 5 = 240.
  EXPECT_FLOAT_EQ(PriceTables().TubePriceTable(1, 5, 1), 5.0f);
  EXPECT_FLOAT_EQ(PriceTables().TubePriceTable(2, 1, 1), 6.0f);
  EXPECT_FLOAT_EQ(PriceTables().TubePriceTable(1, 1, 2), 31.0f);
  EXPECT_FLOAT_EQ(PriceTables().TubePriceTable(6, 5, 8), 240.0f);
  EXPECT_FLOAT_EQ(PriceTables().Table(PCTSTLCF)(26, 2), 26.0f);
  EXPECT_FLOAT_EQ(PriceTables().Table(XSTLCHAN)(19, 7), 19.0f);
  EXPECT_FLOAT_EQ(PriceTables().Table(CSTC)(1, 1), 0.0f);  // a table without a section stays zero
  // A good load must emit no messages.
  EXPECT_TRUE(sink_.messages.empty());
}

// One case: what the installation changes, and the level and load state.
struct LoaderCase {
  const char* name;
  void (*change)(Installation&);
  // Whether the configuration file is written at all.
  bool config;
  bool loaded;
  // The level expected back; every failed load reports 0.
  int level;
  // For a failed load: what its failure, for the developer, says (the file
  // at fault and what is wrong with it).
  const char* failure = "";
};

// The failure strings are looked for as substrings, so "TUBE.PRC: " only checks which file was
// blamed. The cases show that multiplier names match anywhere in the quoted name and in any order.
// A multiplier beyond the float range counts as missing. Level 0 still loads.
const LoaderCase kLoaderCases[] = {
    {"no configuration", [](Installation&) {}, false, false, 0, "no configuration "},
    {"folder without its separator", [](Installation& in) { in.config = "2,\"prices\"\r\n"; }, true, false, 0,
     "pricesMULTIPLE.PRC: no multiplier DLR"},
    {"configuration without its folder", [](Installation& in) { in.config = "2\r\n"; }, true, false, 0,
     "RARorore.DTA: no price folder"},
    {"keys in any order with longer names",
     [](Installation& in) {
       in.multiple = "50,\"the BLABOR rate\"\r\n6,\"AMFCAST316\"\r\n5,\"xAMFCASTSTLx\"\r\n4,\"AMF316\"\r\n"
                     "3,\"AMF304\"\r\n2,\"AMFSTEEL\"\r\n1,\"AMFCI\"\r\n0.6,\"DLR\"\r\n";
     },
     true, true, 2},
    {"a key in no name", [](Installation& in) { in.multiple = "1,\"AMFCI\"\r\n"; }, true, false, 0,
     "MULTIPLE.PRC: no multiplier DLR"},
    {"comment lines between sections",
     [](Installation& in) { in.jetprc = "\"price list, rev 3\"\r\nsome title\r\n" + in.jetprc + "\"end\"\r\n"; },
     true, true, 2},
    {"a short section",
     [](Installation& in) { in.jetprc = "\"DATA PCTSTLCF\"\r\n" + Installation::Rows(25, 2, 1) + "\"DATA XSTLCHAN\"\r\n" + Installation::Rows(19, 7, 1); },
     true, false, 0, "JETPRC.PRC: section DATA PCTSTLCF is short or holds a value that is not a number"},
    {"a short last section", [](Installation& in) { in.jetprc = "\"DATA XSTLCHAN\"\r\n1,2,3\r\n"; }, true, false, 0,
     "JETPRC.PRC: section DATA XSTLCHAN is short"},
    {"TUBE.PRC with 379 numbers",
     [](Installation& in) { in.tube = in.tube.substr(0, in.tube.rfind(',')) + "\r\n"; },
     true, false, 0, "TUBE.PRC: fewer than 380 numbers"},
    {"a letter among the tube prices", [](Installation& in) { in.tube.replace(in.tube.find("17"), 2, "x7"); },
     true, false, 0, "TUBE.PRC: "},
    {"a tube price beyond a 32-bit number", [](Installation& in) { in.tube.replace(in.tube.find("17"), 2, "1e39"); },
     true, false, 0, "TUBE.PRC: "},
    {"a multiplier beyond a 32-bit number",
     [](Installation& in) { in.multiple.replace(in.multiple.find("50,"), 2, "4e38"); }, true, false, 0,
     "MULTIPLE.PRC: no multiplier BLABOR"},
    {"level 0 with good files", [](Installation& in) { in.config = "0,\"prices/\"\r\n"; }, true, true, 0},
    {"level 3", [](Installation& in) { in.config = "3,\"prices/\"\r\n"; }, true, true, 3},
    {"file names in other capitals",
     [](Installation& in) { in.folder = "Prices"; in.config = "1,\"Prices/\"\r\n"; }, true, true, 1},
};

class PriceLoaderCases : public PriceLoader, public ::testing::WithParamInterface<LoaderCase> {};

TEST_P(PriceLoaderCases, LevelAndTablesAsTheFilesAllow) {
  const LoaderCase& c = GetParam();
  // A good load first: a failing load must not keep any of it.
  Installation good;
  Install(good);
  ASSERT_TRUE(LoadPriceData(dir_).loaded);
  // Removing and recreating the folder makes each case's files the only ones present, while the
  // tables still hold the good load.
  fs::remove_all(dir_);
  fs::create_directories(dir_);

  Installation in;
  c.change(in);
  Install(in, c.config);
  const PriceLoadResult r = LoadPriceData(dir_);
  EXPECT_EQ(r.loaded, c.loaded) << r.failure;
  EXPECT_EQ(r.level, c.level);
  // Every table and field the good load set must be back to zero or empty, which shows a failed
  // load clears the earlier data rather than keeping part of it.
  if (!c.loaded) {
    EXPECT_FALSE(r.failure.empty());
    EXPECT_NE(r.failure.find(c.failure), std::string::npos) << r.failure;
    EXPECT_EQ(PriceTables().BLABOR, 0.0f);
    EXPECT_EQ(PriceTables().TubePriceTable(1, 1, 1), 0.0f);
    EXPECT_EQ(PriceTables().Table(XSTLCHAN)(1, 1), 0.0f);
    EXPECT_EQ(PriceTables().PriceFolder, "");
  }
  EXPECT_TRUE(sink_.messages.empty()) << "the price data load is silent";
}

INSTANTIATE_TEST_SUITE_P(Installations, PriceLoaderCases, ::testing::ValuesIn(kLoaderCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // Test names allow only letters, digits and underscores, so "a key in
                           // no name" becomes "a_key_in_no_name".
                           for (char& ch : n) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST_F(PriceLoader, SectionsAndMultipliersReadAsTheFileOrders) {
  Installation in;
  // Two names hold "AMF304": the first wins. A header in other capitals is
  // text, and the numbers after it are skipped as text too. A section given
  // twice: the later values stand.
  in.multiple = "9,\"AMF304 special\"\r\n" + in.multiple;
  // "Data CSTC" does not match the upper-case header, so all 32 × 15 values are skipped and CSTC
  // stays zero. The second PCTSTLCF section, scaled by 3, overwrites the first, so row 2 reads 6.
  in.jetprc = "\"Data CSTC\"\r\n" + Installation::Rows(32, 15, 7) + in.jetprc + "\"DATA PCTSTLCF\"\r\n" +
              Installation::Rows(26, 2, 3);
  Install(in);
  ASSERT_TRUE(LoadPriceData(dir_).loaded);
  EXPECT_FLOAT_EQ(PriceTables().AMF304, 9.0f);
  EXPECT_FLOAT_EQ(PriceTables().Table(CSTC)(32, 15), 0.0f);
  EXPECT_FLOAT_EQ(PriceTables().Table(PCTSTLCF)(2, 2), 6.0f);
}

TEST_F(PriceLoader, GetMultiplierEmptyKeySetsTheFlag) {
  Installation in;
  Install(in);
  // An empty key gives no value and sets ErrFlag rather than returning the value of some line.
  const Multiplier empty = GetMultiplier(dir_ / "prices" / "MULTIPLE.PRC", "");
  EXPECT_FALSE(empty.value.has_value());
  EXPECT_EQ(empty.ErrFlag, 1);
  const Multiplier found = GetMultiplier(dir_ / "prices" / "MULTIPLE.PRC", "AMFSTEEL");
  EXPECT_EQ(found.value, 2.0f);
  EXPECT_EQ(found.ErrFlag, 0);
}

TEST(ShippedPrices, SampleFilesLoadAtLevelTwo) {
  std::string pattern = (fs::temp_directory_path() / "kestrova_sample-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  const std::string folder = (fs::path(KESTROVA_PGMFILES_DIR) / "prices").string() + "/";
  std::ofstream(dir / "RARorore.DTA", std::ios::binary) << "2,\"" << folder << "\"\r\n";
  PriceData data;
  // ReadPriceFiles fills the local data it is given; the loader's failure text is printed if the
  // load fails.
  const PriceLoadResult r = ReadPriceFiles(dir, data);
  fs::remove_all(dir);
  ASSERT_TRUE(r.loaded) << r.failure;
  EXPECT_EQ(r.level, 2);
  // Every table has its section, and every multiplier is set.
  for (int t = 0; t < kPriceTableCount; ++t) {
    // A table without a section stays zero, so a positive first cell shows its section was read
    // from the shipped files.
    EXPECT_GT(data.Tables[static_cast<std::size_t>(t)](1, 1), 0.0f) << kPriceTableShapes[static_cast<std::size_t>(t)].name;
  }
  for (float m : {data.DLR, data.AMFCI, data.AMFSTEEL, data.AMF304, data.AMF316, data.AMFCASTSTL, data.AMFCAST316,
                  data.BLABOR}) {
    EXPECT_GT(m, 0.0f);
  }
}

TEST(ShippedPrices, GeneratorCheckPasses) {
  // std::system returns 0 only when the generator's check exits with success. This needs python3
  // at that path.
  const std::string cmd = std::string("/usr/bin/python3 ") + KESTROVA_PRICES_DATAGEN_DIR + "/generate_prices.py --check";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
}

}  // namespace
}  // namespace reports
