// The liquid ring pump catalogue: VPX.DTA read whole or refused whole, the
// built-in tables, and the correction, capacity and connection look-ups.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "../common/vpx_fixture.h"
#include "design/lrvp_catalog.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/program_paths.h"

namespace {

namespace fs = std::filesystem;
using namespace design;
using platform::Int16;

// Looks VPX.DTA up in the program-files folder with the name matched regardless of case, so the
// shipped file is found whatever case it has on disk.
fs::path ShippedFile() { return platform::FindNoCase(KESTROVA_PGMFILES_DIR, "VPX.DTA"); }

// An unreadable or absent file gives an empty string rather than an error, and the callers then
// assert a size of 40050 bytes, so a missing file fails there instead of in a byte comparison.
std::string ShippedBytes() {
  const auto bytes = platform::ReadBytes(ShippedFile());
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// A folder of its own for each test, removed afterwards.
class TempFolder {
 public:
  // The folder name carries the current test's name and the process id, so different tests and
  // concurrent test processes never share a folder. The remove_all before creating it clears
  // anything an earlier aborted run left behind.
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() /
            ("kestrova_lrvp_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }
  // Binary mode writes the bytes unchanged, and an empty string still creates an empty file; that
  // is what separates the "empty" case from the "missing" case.
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }

 private:
  fs::path path_;
};

class LRVPCatalogTest : public ::testing::Test {
 protected:
  platform::RecordingSink sink_;
  platform::ScopedSink scope_{&sink_};
};

// ---------------------------------------------------------------------------
// VPX.DTA

// The listing the generator writes beside the data file, read independently
// of the program's decoder.
struct ListedPump {
  std::string name;
  float rpm, motor, bhp1, alt_hp;
  int series, corr_set, type, size_code;
  float seal[3];
  float lowest, cap_lowest, cap_760;
};

// Skips the header and any row with fewer than 17 tab-separated cells, and reads the used cells by
// index; cells 0, 2, 11 and 15 are never read. A malformed number makes stof or stoi throw, which
// fails the calling test.
std::vector<ListedPump> ReadListing() {
  std::ifstream in(std::string(KESTROVA_TEST_DIR) + "/../../datagen/vpx/vpx_listing.tsv");
  std::vector<ListedPump> pumps;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream ss(line);
    for (std::string cell; std::getline(ss, cell, '\t');) f.push_back(cell);
    if (f.size() < 17) continue;
    ListedPump p{};
    p.name = f[1];
    p.rpm = std::stof(f[3]);
    p.motor = std::stof(f[4]);
    p.bhp1 = std::stof(f[5]);
    p.alt_hp = std::stof(f[6]);
    p.series = std::stoi(f[7]);
    p.corr_set = std::stoi(f[8]);
    p.type = std::stoi(f[9]);
    p.size_code = std::stoi(f[10]);
    std::stringstream seal(f[12]);
    std::string s;
    // Reads at most three '/'-separated seal flows. If a row has fewer, the rest stay 0 from the
    // value-initialised ListedPump.
    for (int i = 0; i < 3 && std::getline(seal, s, '/'); ++i) p.seal[i] = std::stof(s);
    p.lowest = std::stof(f[13]);
    p.cap_lowest = std::stof(f[14]);
    p.cap_760 = std::stof(f[16]);
    pumps.push_back(p);
  }
  return pumps;
}

// The loaded catalogue is read-only to everything but ReadVPX.
template <typename T>
constexpr bool kReadOnly = std::is_const_v<std::remove_reference_t<T>>;
// The check runs at compile time on each accessor's declared type with any reference removed. Any
// of these names becoming writable stops the build, so tests change the catalogue only through a
// copied LRVPCatalogData and fixture::LoadVPX.
static_assert(kReadOnly<decltype(LRVPCatalog)> && kReadOnly<decltype(LRVPName)> &&
              kReadOnly<decltype(LRVPSpeed)> && kReadOnly<decltype(LRVPMotorHP)> &&
              kReadOnly<decltype(LRVPSpare)> && kReadOnly<decltype(LRVPSizeCode)> &&
              kReadOnly<decltype(LRVPCycles)> && kReadOnly<decltype(LRVPSeries)> &&
              kReadOnly<decltype(LRVPCorrSet)> && kReadOnly<decltype(LRVPType)> &&
              kReadOnly<decltype(LRVPSealFlow)> && kReadOnly<decltype(LRVPAltHP)> &&
              kReadOnly<decltype(LRVPCurve)>);

// The image is 89 records of 450 bytes, which is 40050. EncodeVPX must rebuild it byte for byte
// from the decoded catalogue. Each pump k is then compared with listing row k-1, and curve point
// 25 must always be 760 mmHgA.
TEST_F(LRVPCatalogTest, ShippedFileDecodesFieldByFieldAndRoundTrips) {
  ASSERT_TRUE(ReadVPX(KESTROVA_PGMFILES_DIR, sink_));
  EXPECT_TRUE(sink_.messages.empty());

  const std::string bytes = ShippedBytes();
  ASSERT_EQ(bytes.size(), 40050u);
  EXPECT_EQ(EncodeVPX(LRVPCatalog), bytes);

  const auto listing = ReadListing();
  ASSERT_EQ(listing.size(), 89u);
  for (int k = 1; k <= kLRVPPumps; ++k) {
    SCOPED_TRACE("pump " + std::to_string(k));
    const ListedPump& p = listing[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(LRVPName(k).size(), 12u);
    EXPECT_EQ(platform::Trim(LRVPName(k)), p.name);
    EXPECT_EQ(LRVPSpeed(k), p.rpm);
    EXPECT_EQ(LRVPMotorHP(k), p.motor);
    EXPECT_EQ(LRVPSpare(k), 0);
    EXPECT_EQ(LRVPSizeCode(k), p.size_code);
    // Pumps 1 to 51 carry cycles 0 and pumps 52 to 89 carry 1.
    EXPECT_EQ(LRVPCycles(k), k <= 51 ? 0.0f : 1.0f);
    EXPECT_EQ(LRVPSeries(k), p.series);
    EXPECT_EQ(LRVPCorrSet(k), p.corr_set);
    EXPECT_EQ(LRVPType(k), p.type);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(LRVPSealFlow(k, s), p.seal[s - 1]);
    EXPECT_EQ(LRVPAltHP(k), p.alt_hp);
    EXPECT_EQ(LRVPCurve(1, 1, k), p.lowest);
    EXPECT_EQ(LRVPCurve(1, 2, k), p.cap_lowest);
    EXPECT_EQ(LRVPCurve(1, 4, k), p.bhp1);
    EXPECT_EQ(LRVPCurve(25, 1, k), 760.0f);
    EXPECT_EQ(LRVPCurve(25, 2, k), p.cap_760);
  }
}

// These are the shape rules the capacity look-up depends on. Curve pressures must rise strictly
// over all kLRVPCurvePoints points, every capacity must be positive and the first pressure must
// lie between 10 and 60 mmHgA. Size codes must stay within 1 to 36, and the motor power must be at
// least the alternative power, which must be at least the first curve power.
TEST_F(LRVPCatalogTest, ShippedCurvesSuitTheLookUps) {
  ASSERT_TRUE(ReadVPX(KESTROVA_PGMFILES_DIR, sink_));
  for (int k = 1; k <= kLRVPPumps; ++k) {
    SCOPED_TRACE("pump " + std::to_string(k));
    for (int p = 2; p <= kLRVPCurvePoints; ++p) EXPECT_GT(LRVPCurve(p, 1, k), LRVPCurve(p - 1, 1, k));
    for (int p = 1; p <= kLRVPCurvePoints; ++p) EXPECT_GT(LRVPCurve(p, 2, k), 0.0f);
    EXPECT_GE(LRVPCurve(1, 1, k), 10.0f);
    EXPECT_LE(LRVPCurve(1, 1, k), 60.0f);
    EXPECT_GE(LRVPSizeCode(k), 1);
    EXPECT_LE(LRVPSizeCode(k), 36);
    EXPECT_GT(LRVPSealFlow(k, 1), 0.0f);
    EXPECT_GE(LRVPMotorHP(k), LRVPAltHP(k));
    EXPECT_GE(LRVPAltHP(k), LRVPCurve(1, 4, k));
  }
}

// Points the program folder at the parent of the pgmfiles folder and empties the catalogue, so
// only the one-argument ReadVPX can refill it. The saved folders are restored before the catalogue
// is compared with the shipped bytes.
TEST_F(LRVPCatalogTest, ProgramFolderFormReadsThePgmfilesFolder) {
  const fs::path old_program = platform::ProgramFolder();
  const fs::path old_user = platform::UserDataFolder();
  platform::SetProgramFolders(fs::path(KESTROVA_PGMFILES_DIR).parent_path(), {});
  ASSERT_TRUE(fixture::LoadVPX(LRVPCatalogData{}));
  EXPECT_TRUE(ReadVPX(sink_));
  platform::SetProgramFolders(old_program, old_user);
  EXPECT_EQ(EncodeVPX(LRVPCatalog), ShippedBytes());
}

// A 32-bit float field of a VPX.DTA image set to the given bits.
std::string WithFloatBits(std::string image, std::size_t offset, std::uint32_t bits) {
  // Stores the pattern low byte first into the four bytes at the offset. The image is taken by
  // value, so the caller's shipped copy stays intact.
  for (int b = 0; b < 4; ++b) image[offset + static_cast<std::size_t>(b)] = static_cast<char>(bits >> (8 * b));
  return image;
}

// Byte offset of a field of record k.
constexpr std::size_t At(int k, std::size_t field) { return 450u * static_cast<std::size_t>(k - 1) + field; }

// Before each read the catalogue is loaded with a marker speed of 1234 for pump 1. After the
// refused read, the whole encoding must still equal that earlier catalogue, which proves nothing
// was partly overwritten or reset. Each case must give exactly one OK message.
TEST_F(LRVPCatalogTest, FileNotMatchingItsLayoutIsRefusedWhole) {
  const std::string shipped = ShippedBytes();
  ASSERT_EQ(shipped.size(), 40050u);
  ASSERT_TRUE(ReadVPX(KESTROVA_PGMFILES_DIR, sink_));

  // These are the IEEE 754 single-precision bit patterns of a quiet NaN, plus infinity and minus
  // infinity.
  constexpr std::uint32_t kNaN = 0x7fc00000u, kInf = 0x7f800000u, kMinusInf = 0xff800000u;
  struct Case {
    const char* what;
    bool present;
    std::string bytes;
  };
  // Each case breaks the layout differently. The 88-record image is 39600 bytes and the other is
  // 40049 bytes. The float faults land at positions from At(k, field) = 450 x (k - 1) + field; for
  // example, pump 89's field 46 sits at byte 39646.
  const Case cases[] = {
      {"missing", false, ""},
      {"empty", true, ""},
      {"88 records", true, shipped.substr(0, 88 * 450)},
      {"one byte short", true, shipped.substr(0, 40049)},
      // Figures that are not numbers, anywhere a float is stored.
      {"speed of pump 1 NaN", true, WithFloatBits(shipped, At(1, 12), kNaN)},
      {"seal flow of pump 17 infinite", true, WithFloatBits(shipped, At(17, 34), kInf)},
      {"second power of pump 89 minus infinity", true, WithFloatBits(shipped, At(89, 46), kMinusInf)},
      {"unused curve value of pump 40 NaN", true, WithFloatBits(shipped, At(40, 50 + 16 * 24 + 8), kNaN)},
  };
  // Each case gets a new folder, so it sees only its own file or none.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    // Other pump data in the catalogue before the failed read.
    LRVPCatalogData before = LRVPCatalog;
    before.LRVPSpeed(1) = 1234;
    ASSERT_TRUE(fixture::LoadVPX(before));
    if (c.present) folder.Write("VPX.DTA", c.bytes);
    sink_.messages.clear();

    EXPECT_FALSE(ReadVPX(folder.path(), sink_));
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, kVPXReadErrorMessage);
    EXPECT_EQ(sink_.messages[0].buttons, platform::Buttons::OK);
    EXPECT_EQ(EncodeVPX(LRVPCatalog), EncodeVPX(before)) << "a half-read catalogue was adopted";
  }
}

// The lowercase name is still found, and the 16 bytes after the 40050th are left unread, so the
// catalogue equals the shipped file.
TEST_F(LRVPCatalogTest, FileNameMatchesWithoutCaseAndTrailingBytesAreNotRead) {
  TempFolder folder;
  folder.Write("vpx.dta", ShippedBytes() + std::string(16, '\x7f'));
  ASSERT_TRUE(fixture::LoadVPX(LRVPCatalogData{}));
  EXPECT_TRUE(ReadVPX(folder.path(), sink_));
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_EQ(EncodeVPX(LRVPCatalog), ShippedBytes());
}

// ---------------------------------------------------------------------------
// Built-in tables

TEST_F(LRVPCatalogTest, PackageDimensionsFollowTheFrameGroups) {
  struct Dim {
    int pump;
    float a, c, w, slc;
  };
  // The first and last pump of neighbouring groups.
  const Dim dims[] = {{1, 52, 15.75f, 17, 0.5f},  {6, 52, 15.75f, 17, 0.5f},
                      {7, 56, 19, 17, 0.75f},     {26, 110, 36, 27.5f, 1.5f},
                      {27, 142, 49, 46, 1},       {47, 138, 50.5f, 34, 2.5f},
                      {48, 156, 66.5f, 46, 3},    {51, 156, 66.5f, 46, 3},
                      {52, 52, 15.75f, 17, 0.5f}, {68, 68.75f, 22, 20, 1},
                      {69, 90, 27.5f, 23, 1.25f}, {89, 138, 50.5f, 34, 2.5f}};
  // For the listed pumps, columns 1 to 4 of LRVPDim must give a, c, w and slc. Pump 52 repeats
  // pump 1's values.
  for (const Dim& d : dims) {
    SCOPED_TRACE("pump " + std::to_string(d.pump));
    EXPECT_EQ(LRVPDim(d.pump, 1), d.a);
    EXPECT_EQ(LRVPDim(d.pump, 2), d.c);
    EXPECT_EQ(LRVPDim(d.pump, 3), d.w);
    EXPECT_EQ(LRVPDim(d.pump, 4), d.slc);
  }
  // Rows 1 to 4 hold vacuums 0, 3, 6 and 9, which are the same figures the column test below uses
  // as discharge psig.
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(LRVPCorrAtVac(r, 1), 3.0f * (r - 1));
}

// ---------------------------------------------------------------------------
// Corrections for the discharge pressure

// Suction pressure (mmHgA) of a vacuum in inHg.
float SuctionAtVacuum(double vac) { return static_cast<float>((29.92 - vac) * 25.4); }

TEST_F(LRVPCatalogTest, CorrectionsAtTablePointsBetweenThemAndBeyond) {
  struct Case {
    const char* what;
    Int16 corr_set, series;
    float discharge;
    float suction;
    double cap, pow;
  };
  const Case cases[] = {
      {"set 1 at 0 psig", 1, 1, 0, SuctionAtVacuum(20), 1, 1},
      {"set 1 at a table point", 1, 1, 6, SuctionAtVacuum(20), 0.95, 1.22},
      {"set 1 at 3 psig, 4 inHg", 1, 1, 3, SuctionAtVacuum(4), 1, 1.25},
      {"set 1 cannot serve 9 psig at 27 inHg", 1, 1, 9, SuctionAtVacuum(27), 0.01, 0.01},
      {"set 1 halfway between discharge columns", 1, 1, 4.5f, SuctionAtVacuum(20), 0.965, 1.175},
      {"set 1 halfway between vacuum rows", 1, 1, 3, SuctionAtVacuum(21), 0.98, 1.115},
      {"set 1 above 9 psig extends the last segment", 1, 1, 12, SuctionAtVacuum(20), 0.81, 1.34},
      {"set 1 beyond 27 inHg extends the last rows", 1, 1, 3, SuctionAtVacuum(28), 0.94, 1.01},
      {"suction above 29.92 inHg absolute", 1, 1, 3, static_cast<float>((29.92 + 8) * 25.4), 1, 1.2},
      {"set 2 at a table point", 2, 1, 9, SuctionAtVacuum(22), 0.56, 1.28},
      {"set 2 at 6 psig, 16 inHg", 2, 1, 6, SuctionAtVacuum(16), 0.935, 1.24},
      {"set 2 cannot serve 9 psig at 24 inHg", 2, 1, 9, SuctionAtVacuum(24), 0, 0.01},
      // Every other pump: capacity by discharge pressure, power on a line
      // through 0.95 at 12.5 psia and 1.12 at 20 psia.
      {"series 2 at 0 psig", 1, 2, 0, 100, 1, 0.95 + 2.2 * 0.17 / 7.5},
      {"series 2 at 5.5 psig", 0, 2, 5.5f, 100, 0.995, 0.95 + 7.7 * 0.17 / 7.5},
      {"series 2 at 10 psig", 0, 2, 10, 100, 0.95, 0.95 + 12.2 * 0.17 / 7.5},
      {"series 1 with another set", 3, 1, 10, 100, 0.95, 0.95 + 12.2 * 0.17 / 7.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LRVPCorrection corr = GetLRVPCorrection(c.corr_set, c.series, c.discharge, c.suction);
    EXPECT_NEAR(corr.CapCorr, c.cap, 2e-5);
    EXPECT_NEAR(corr.PowCorr, c.pow, 2e-5);
  }
}

// At the four discharge pressures of the series-1 tables each look-up gives
// its own set's column at the vacuum, whatever was looked up before.
TEST_F(LRVPCatalogTest, CorrectionAtEachDischargeColumn) {
  const float set_power[2][4] = {{1, 1.13f, 1.22f, 1.28f}, {1, 1.05f, 1.15f, 1.28f}};
  // The second round repeats every look-up after the other set was used, so a result can't depend
  // on the set or column of the previous call.
  for (int round = 0; round < 2; ++round) {
    for (Int16 set : {Int16{1}, Int16{2}}) {
      for (int r = 1; r <= 4; ++r) {
        const float pow = GetLRVPCorrection(set, 1, 3.0f * (r - 1), SuctionAtVacuum(20)).PowCorr;
        EXPECT_NEAR(pow, set_power[set - 1][r - 1], 1e-6) << "set " << set << ", row " << r;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Capacity and connection look-ups

class LRVPLookUpTest : public LRVPCatalogTest {
 protected:
  void SetUp() override {
    LRVPCatalogTest::SetUp();
    // Builds a fresh catalogue in which only pump 7's curve and pumps 8 and 9's size codes are
    // set. Curve points 21 to 25 stay 0.
    auto c = std::make_unique<LRVPCatalogData>();
    // Pump 7: points at 30, 40, 50 ... mmHgA with capacities 100, 110, 120
    // ..., the last 5 points empty.
    for (int p = 1; p <= 20; ++p) {
      c->LRVPCurve(p, 1, 7) = 20.0f + 10.0f * p;
      c->LRVPCurve(p, 2, 7) = 90.0f + 10.0f * p;
    }
    c->LRVPCurve(1, 4, 7) = 12.5f;
    c->LRVPCurve(2, 4, 7) = 99;
    c->LRVPSealFlow(7, 1) = 4;
    c->LRVPSealFlow(7, 2) = 2;
    c->LRVPSealFlow(7, 3) = 0.5f;
    c->LRVPAltHP(7) = 15;
    c->LRVPSizeCode(7) = 12;
    c->LRVPSizeCode(8) = 37;
    c->LRVPSizeCode(9) = 0;
    ASSERT_TRUE(fixture::LoadVPX(*c));
  }
};

// Point p sits at 20 + 10p mmHgA with capacity 90 + 10p. That makes 45 mmHgA halfway between 110
// and 120, giving 115, and 100 mmHgA point 8, giving 170. 240 mmHgA lies past point 20 (220 mmHgA,
// 290), so the last segment is extended to 310. BHP comes from point 1 only (12.5), not point 2's
// 99. A selector outside 1 to 3 comes back as 1 with seal flow 4.
TEST_F(LRVPLookUpTest, CapacityAlongTheCurve) {
  struct Case {
    const char* what;
    float suction;
    Int16 selector_in, selector_out;
    float capacity, seal;
  };
  const Case cases[] = {
      {"at the lowest suction pressure", 30, 1, 1, 100, 4},
      {"between points", 45, 2, 2, 115, 2},
      {"beyond the last point with data", 240, 3, 3, 310, 0.5f},
      {"selector outside 1..3", 100, 0, 1, 170, 4},
      {"selector above 3", 100, 4, 1, 170, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LRVPCapacity r = GetLRVPCapacity(c.suction, 7, c.selector_in);
    EXPECT_FLOAT_EQ(r.Capacity, c.capacity);
    EXPECT_EQ(r.BHP, 12.5f);
    EXPECT_EQ(r.SealFlow, c.seal);
    EXPECT_EQ(r.Selector, c.selector_out);
    EXPECT_EQ(r.AltHP, 15.0f);
  }
}

// Suction below the first point and pumps outside 1 to 89 give all zeros, and they return selector
// 7 unchanged even though it is outside 1 to 3.
TEST_F(LRVPLookUpTest, BelowTheCurveOrOutsideTheCatalogueGivesZeros) {
  const struct {
    float suction;
    Int16 pump;
  } cases[] = {{29.99f, 7}, {100, 0}, {100, 90}};
  for (const auto& c : cases) {
    const LRVPCapacity r = GetLRVPCapacity(c.suction, c.pump, 7);
    EXPECT_EQ(r.Capacity, 0.0f);
    EXPECT_EQ(r.BHP, 0.0f);
    EXPECT_EQ(r.SealFlow, 0.0f);
    EXPECT_EQ(r.AltHP, 0.0f);
    EXPECT_EQ(r.Selector, 7) << "the selector is left alone";
  }
}

// Pumps 8 and 9 carry size codes 37 and 0, outside the 1 to 36 the shipped data uses, and pumps 0
// and 90 are outside the catalogue, so none of them gets a size.
TEST_F(LRVPLookUpTest, ConnectionSizeByCode) {
  EXPECT_EQ(GetLRVPConnSize(7), 8.0f);  // code 12
  // Catalogue numbers and size codes outside the tables give no size.
  for (Int16 pump : {Int16{0}, Int16{90}, Int16{8}, Int16{9}})
    EXPECT_FALSE(GetLRVPConnSize(pump).has_value()) << "pump " << pump;
}

}  // namespace
