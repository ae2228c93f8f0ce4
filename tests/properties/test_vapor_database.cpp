// The built-in vapor data base: the PSAT.DTA layout, the shipped data base
// against the boiling points and heats of vaporization its sources list, and
// the Antoine vapor pressures of data-base and user-defined vapors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "../common/udv_fixture.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/run_reporter.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"

namespace fs = std::filesystem;
using namespace properties;
using platform::Int16;

namespace {

// A look-up as a caller makes it: the pressure into p (a vapor not in use
// gives none), the range flag into flag, and the message through the
// message sink (once per command when the command's reporter is given).
void Shown(const properties::VaporPressure& vp, float& p, platform::Int16& flag,
           platform::RunReporter* command = nullptr) {
  if (vp.Computed()) p = vp.P;
  flag = vp.RangeFlag;
  if (vp.Note == properties::VaporNote::kNone) return;
  if (command)
    command->ShowOnce(vp.Message());
  else
    platform::ShowMessage(vp.Message());
}

const char* const kPsatMessage =
    "An error has occurred reading the vapor pressure data file (PSAT.DTA).  Check to make sure "
    "this file is in the 'pgmfiles' directory of the Kestrova program.  If not, try re-installing "
    "Kestrova.  If the problem persists, contact Oxbrin Corporation.";

struct Vapor {
  float id = 1;
  std::string formula = "C3H6O";
  std::string name = "ACETONE";
  float data[7] = {58.08f, 7.1327f, 1219.97f, 230.653f, -20.0f, 80.0f, 215.4f};
};

// A data base file with the given count and records (the count may
// announce more records than follow).
std::string PsatBytes(Int16 count, const std::vector<Vapor>& vapors) {
  platform::LeWriter out;
  out.I16(count);
  for (const Vapor& v : vapors) {
    out.F32(v.id);
    out.Bytes(v.formula, 15);
    out.Bytes(v.name, 50);
    for (float x : v.data) out.F32(x);
  }
  return out.Data();
}

class TempDir {
 public:
  TempDir() {
    path_ = fs::temp_directory_path() /
            ("kestrova_vapor_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  fs::path File(const std::string& name, const std::string& bytes) const {
    const fs::path p = path_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

float ToF(double c) { return static_cast<float>(c * 1.8 + 32.0); }

std::vector<std::vector<std::string>> ReadTsv(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::stringstream ss(line);
    std::string f;
    while (std::getline(ss, f, '\t')) fields.push_back(f);
    rows.push_back(fields);
  }
  return rows;
}

// Loads the shipped data base once for the tests that read it.
bool LoadShipped() {
  platform::RecordingSink sink;
  platform::ScopedSink scoped(&sink);
  return ReadPSAT(platform::FindNoCase(KESTROVA_PGMFILES_DIR, "PSAT.DTA"), platform::Sink());
}

// ---------------------------------------------------------------------------
// PSAT.DTA layout

// The loaded vapors are read-only to everything but their readers (and the
// editor's StoreUDVRow and DeleteUDVRow).
template <typename T>
constexpr bool kReadOnly = std::is_const_v<std::remove_reference_t<T>>;
static_assert(kReadOnly<decltype(PsatCount)> && kReadOnly<decltype(PsatID)> &&
              kReadOnly<decltype(PsatFormula)> && kReadOnly<decltype(PsatName)> &&
              kReadOnly<decltype(PsatData)>);
static_assert(kReadOnly<decltype(UDVCount)> && kReadOnly<decltype(UDVData)> && kReadOnly<decltype(UDVName)>);

TEST(PsatFile, ReadsCountsZeroOneAndTwoThousand) {
  TempDir dir;
  platform::RecordingSink sink;
  platform::ScopedSink scoped(&sink);

  ASSERT_TRUE(ReadPSAT(dir.File("zero.dta", PsatBytes(0, {})), platform::Sink()));
  EXPECT_EQ(PsatCount, 0);

  Vapor v;
  ASSERT_TRUE(ReadPSAT(dir.File("one.dta", PsatBytes(1, {v})), platform::Sink()));
  EXPECT_EQ(PsatCount, 1);
  EXPECT_EQ(PsatID(1), 1.0f);
  EXPECT_EQ(PsatFormula(1), "C3H6O          ");
  EXPECT_EQ(PsatName(1), "ACETONE" + std::string(43, ' '));
  for (int c = 0; c <= 6; ++c) EXPECT_EQ(PsatData(1, c), v.data[c]) << "column " << c;

  std::vector<Vapor> many(2000);
  for (int i = 0; i < 2000; ++i) {
    many[i].id = static_cast<float>(i + 1);
    many[i].data[0] = static_cast<float>(i + 1) * 0.5f;
  }
  ASSERT_TRUE(ReadPSAT(dir.File("full.dta", PsatBytes(2000, many)), platform::Sink()));
  EXPECT_EQ(PsatCount, 2000);
  EXPECT_EQ(PsatID(2000), 2000.0f);
  EXPECT_EQ(PsatData(2000, 0), 1000.0f);
  EXPECT_TRUE(sink.messages.empty());
}

TEST(PsatFile, RefusesBadFilesWholeWithTheFileMessage) {
  TempDir dir;
  platform::RecordingSink sink;
  platform::ScopedSink scoped(&sink);
  Vapor good;
  good.name = "GOOD VAPOR";
  ASSERT_TRUE(ReadPSAT(dir.File("good.dta", PsatBytes(1, {good})), platform::Sink()));

  std::vector<Vapor> too_many(2001);
  const std::string full = PsatBytes(2, {good, good});
  const struct {
    const char* what;
    fs::path file;
  } cases[] = {
      {"2001 records", dir.File("2001.dta", PsatBytes(2001, too_many))},
      {"last record cut short", dir.File("short.dta", full.substr(0, full.size() - 1))},
      {"fewer records than the count", dir.File("fewer.dta", PsatBytes(3, {good, good}))},
      {"no count", dir.File("empty.dta", std::string(1, '\x01'))},
      {"missing file", dir.Path() / "missing.dta"},
  };
  for (const auto& c : cases) {
    sink.messages.clear();
    EXPECT_FALSE(ReadPSAT(c.file, platform::Sink())) << c.what;
    ASSERT_EQ(sink.messages.size(), 1u) << c.what;
    EXPECT_EQ(sink.messages[0].text, kPsatMessage);
    EXPECT_EQ(sink.messages[0].buttons, platform::Buttons::OK);
    // Nothing half-read is used: the data base read before stays.
    EXPECT_EQ(PsatCount, 1) << c.what;
    EXPECT_EQ(platform::Trim(PsatName(1)), "GOOD VAPOR") << c.what;
  }
}

TEST(PsatFile, NegativeCountGivesAnEmptyDataBase) {
  TempDir dir;
  platform::RecordingSink sink;
  platform::ScopedSink scoped(&sink);
  ASSERT_TRUE(ReadPSAT(dir.File("neg.dta", PsatBytes(-5, {})), platform::Sink()));
  EXPECT_EQ(PsatCount, 0);
  EXPECT_TRUE(sink.messages.empty());
}

// ---------------------------------------------------------------------------
// The shipped data base

TEST(ShippedPsat, IdsAreRowNumbersAndRecordsAreSound) {
  ASSERT_TRUE(LoadShipped());
  ASSERT_GT(PsatCount, 1000);
  ASSERT_LE(PsatCount, kPsatMax);
  for (int k = 1; k <= PsatCount; ++k) {
    SCOPED_TRACE(PsatName(k));
    // The input check takes an ID as the row number.
    EXPECT_EQ(PsatID(k), static_cast<float>(k));
    EXPECT_EQ(PsatFormula(k).size(), 15u);
    EXPECT_EQ(PsatName(k).size(), 50u);
    EXPECT_NE(platform::Trim(PsatName(k)), "WATER");
    EXPECT_GT(PsatData(k, kPsatMW), 1.0f);
    EXPECT_GT(PsatData(k, kPsatB), 0.0f);
    EXPECT_LE(PsatData(k, kPsatTmin), PsatData(k, kPsatTmax));  // some sets hold one point
    EXPECT_GT(PsatData(k, kPsatHcond), 0.0f);
  }
}

// Records by ID from the generator's listing, with the source of the Antoine
// constants and the listed normal boiling point.
struct ListedRecord {
  Int16 id = 0;
  std::string cas, source;
  double tb_listed = NAN;  // deg C, NAN where the sources list none
};

std::vector<ListedRecord> ReadListing() {
  std::vector<ListedRecord> out;
  for (const auto& row : ReadTsv(fs::path(KESTROVA_PSAT_DATAGEN_DIR) / "psat_listing.tsv")) {
    if (row.size() < 13 || row[0] == "ID") continue;
    ListedRecord r;
    r.id = static_cast<Int16>(std::stoi(row[0]));
    r.cas = row[1];
    r.source = row[11];
    if (row.size() > 13 && !row[13].empty()) r.tb_listed = std::stod(row[13]);
    out.push_back(r);
  }
  return out;
}

// Every vapor whose listed normal boiling point lies inside its valid range
// boils there: its equation gives 760 mmHg within 1.5 K of it. Constants
// fitted to a reference equation follow the reference, which is checked by
// MatchesTheReferenceEquations instead.
TEST(ShippedPsat, ReproducesEveryListedNormalBoilingPointInsideItsRange) {
  ASSERT_TRUE(LoadShipped());
  int checked = 0;
  for (const ListedRecord& r : ReadListing()) {
    if (std::isnan(r.tb_listed) || r.source.rfind("fit:", 0) == 0) continue;
    ASSERT_LE(r.id, PsatCount);
    if (r.tb_listed < PsatData(r.id, kPsatTmin) || r.tb_listed > PsatData(r.id, kPsatTmax)) continue;
    const double a = PsatData(r.id, kPsatA), b = PsatData(r.id, kPsatB), c = PsatData(r.id, kPsatC);
    const double nbp = b / (a - std::log10(760.0)) - c;
    EXPECT_NEAR(nbp, r.tb_listed, 1.5) << r.cas << " " << PsatName(r.id) << " (" << r.source << ")";
    ++checked;
  }
  EXPECT_GT(checked, 300);
}

// The shipped vapor pressures against the wide-range reference equations
// (Wagner, DIPPR-101) the generator worked from: the common vacuum-process
// solvents from 20 to 80 deg C within 2 %, and every vapor with a reference
// valid at 40 deg C within 5 % there.
TEST(ShippedPsat, MatchesTheReferenceEquations) {
  ASSERT_TRUE(LoadShipped());
  std::ifstream in(fs::path(KESTROVA_TEST_DIR) / "psat_reference.csv");
  ASSERT_TRUE(in) << "psat_reference.csv";
  std::string line;
  std::getline(in, line);  // header
  std::map<int, std::vector<double>> solvent_temps;  // ID -> temperatures checked at 2 %
  int rows = 0;
  platform::RecordingSink sink;
  platform::ScopedSink scoped(&sink);
  while (std::getline(in, line)) {
    int id = 0;
    double t = 0, p_ref = 0, tol = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "%d,%lf,%lf,%lf", &id, &t, &p_ref, &tol), 4) << line;
    ASSERT_LE(id, PsatCount);
    float p = 0;
    Int16 flag = -1;
    Shown(AntoineVP(static_cast<Int16>(id), ToF(t)), p, flag);
    EXPECT_NEAR(p / p_ref, 1.0, tol) << PsatName(id) << " at " << t << " C";
    if (tol <= 0.02) solvent_temps[id].push_back(t);
    ++rows;
  }
  EXPECT_GT(rows, 300);
  EXPECT_TRUE(sink.messages.empty());

  // The solvents are in the data base and checked across 20..80 deg C; two
  // published figures at 20 deg C as an outside check of the references.
  const struct {
    const char* name;
    double p20;  // mmHg at 20 deg C, 0 where not checked here
  } solvents[] = {
      {"TETRAHYDROFURAN", 0}, {"N,N-DIMETHYLFORMAMIDE", 0}, {"DIMETHYL SULFOXIDE", 0.42},
      {"1,4-DIOXANE", 29.0},  {"GLYCEROL", 0},
  };
  for (const auto& s : solvents) {
    int found = 0;
    for (int k = 1; k <= PsatCount; ++k) {
      if (platform::Trim(PsatName(k)) == s.name) found = k;
    }
    ASSERT_NE(found, 0) << s.name;
    EXPECT_EQ(solvent_temps[found], (std::vector<double>{20, 30, 40, 50, 60, 70, 80})) << s.name;
    for (double t : {20.0, 50.0, 80.0}) {
      float p = 0;
      Int16 flag = -1;
      Shown(AntoineVP(static_cast<Int16>(found), ToF(t)), p, flag);
      EXPECT_EQ(flag, 0) << s.name << " valid at " << t << " C";
      if (t == 20.0 && s.p20 > 0) {
        EXPECT_NEAR(p / s.p20, 1.0, 0.03) << s.name;
      }
    }
  }
}

// An ID never moves: every assigned ID is still the same vapor, and the data
// base still holds every vapor of its first edition.
TEST(ShippedPsat, EveryAssignedIdKeepsItsName) {
  ASSERT_TRUE(LoadShipped());
  constexpr int kFirstEditionCount = 1321;
  EXPECT_GE(PsatCount, kFirstEditionCount);
  int checked = 0;
  for (const auto& row : ReadTsv(fs::path(KESTROVA_PSAT_DATAGEN_DIR) / "assigned_ids.tsv")) {
    if (row.size() < 3 || row[0].empty() || row[0][0] == '#' || row[0] == "ID") continue;
    const int id = std::stoi(row[0]);
    ASSERT_LE(id, PsatCount) << row[2];
    EXPECT_EQ(PsatID(id), static_cast<float>(id));
    EXPECT_EQ(platform::Trim(PsatName(id)), row[2]) << "ID " << id;
    ++checked;
  }
  EXPECT_EQ(checked, PsatCount);
}

// Heats of vaporization at the normal boiling point (kJ/mol, CRC Handbook of
// Chemistry and Physics) of common solvents.
TEST(ShippedPsat, HeatOfCondensationOfCommonSolvents) {
  ASSERT_TRUE(LoadShipped());
  const struct {
    const char* name;
    double kj_per_mol;
    double mw;
  } solvents[] = {
      {"ACETONE", 29.10, 58.08},
      {"METHANOL", 35.21, 32.04},
      {"TOLUENE", 33.18, 92.14},
      {"HEXANE", 28.85, 86.18},
  };
  for (const auto& s : solvents) {
    int found = 0;
    for (int k = 1; k <= PsatCount; ++k) {
      if (platform::Trim(PsatName(k)) == s.name) found = k;
    }
    ASSERT_NE(found, 0) << s.name;
    const double btu_per_lb = s.kj_per_mol * 1000.0 / s.mw / 2.326;
    EXPECT_NEAR(PsatData(found, kPsatHcond) / btu_per_lb, 1.0, 0.03) << s.name;
    EXPECT_NEAR(PsatData(found, kPsatMW), s.mw, 0.05) << s.name;
  }
}

// ---------------------------------------------------------------------------
// AntoineVP on data-base vapors

class AntoineVPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Vapor v;  // acetone, valid -20..80 deg C
    platform::RecordingSink quiet;
    platform::ScopedSink scoped(&quiet);
    ASSERT_TRUE(ReadPSAT(dir_.File("one.dta", PsatBytes(1, {v})), platform::Sink()));
  }
  TempDir dir_;
  platform::RecordingSink sink_;
  platform::ScopedSink scoped_{&sink_};
};

TEST_F(AntoineVPTest, PressureAndRangeFlag) {
  const struct {
    float temp_f;
    Int16 flag;
  } cases[] = {
      {ToF(-20.0), 0},   // lowest valid temperature is inside
      {ToF(80.0), 0},    // highest too
      {ToF(56.0), 0},
      {ToF(-20.01), 1},  // 0.01 deg C outside: flagged, pressure still given
      {ToF(80.01), 1},
  };
  for (const auto& c : cases) {
    float p = -1;
    Int16 flag = -1;
    Shown(AntoineVP(1, c.temp_f), p, flag);
    const double tc = (c.temp_f - 32.0) * 5.0 / 9.0;
    EXPECT_NEAR(p, std::pow(10.0, 7.1327 - 1219.97 / (230.653 + tc)), 1e-5 * p) << c.temp_f;
    EXPECT_EQ(flag, c.flag) << c.temp_f;
  }
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(AntoineVPTest, BelowTheEquationsPoleThePressureIsZero) {
  float p = -1;
  Int16 flag = -1;
  Shown(AntoineVP(1, ToF(-250.0)), p, flag);  // C + t < 0
  EXPECT_EQ(p, 0.0f);
  EXPECT_EQ(flag, 1);
}

TEST_F(AntoineVPTest, IndexNotInUseShowsAMessageAndLeavesThePressure) {
  float p = 123.0f;
  Int16 flag = -1;
  Shown(AntoineVP(2, 100.0f), p, flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(p, 123.0f);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "Error in Antoine (vapor pressure) calculations!  0");

  // Index 0 is a user-defined vapor, and row 0 does not exist.
  sink_.messages.clear();
  Shown(AntoineVP(0, 100.0f), p, flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(p, 123.0f);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "Error in Antoine with User Defined Vapors!  0");
}

TEST_F(AntoineVPTest, MessageShownOncePerCommand) {
  platform::RunReporter command(sink_);
  float p = 0;
  Int16 flag = 0;
  for (int i = 0; i < 5; ++i) Shown(AntoineVP(7, 100.0f), p, flag, &command);
  EXPECT_EQ(sink_.messages.size(), 1u);
}

// ---------------------------------------------------------------------------
// AntoineUDV

class AntoineUDVTest : public ::testing::Test {
 protected:
  // Stores a vapor in row `row` through the three points of
  // log10 P = a - b / (c + t).
  static void StoreFromEquation(int row, double a, double b, double c, double t1, double t2,
                                double t3) {
    const double t[3] = {t1, t2, t3};
    for (int i = 0; i < 3; ++i) {
      fixture::SetUDVValue(row, 1 + 2 * i, static_cast<float>(t[i]));
      fixture::SetUDVValue(row, 2 + 2 * i, static_cast<float>(std::pow(10.0, a - b / (c + t[i]))));
    }
  }
  static void StorePoints(int row, float t1, float p1, float t2, float p2, float t3, float p3) {
    fixture::SetUDVValue(row, 1, t1);
    fixture::SetUDVValue(row, 2, p1);
    fixture::SetUDVValue(row, 3, t2);
    fixture::SetUDVValue(row, 4, p2);
    fixture::SetUDVValue(row, 5, t3);
    fixture::SetUDVValue(row, 6, p3);
  }
  void SetUp() override { fixture::SetUDVCount(4); }
  void TearDown() override { fixture::SetUDVCount(0); }
  platform::RecordingSink sink_;
  platform::ScopedSink scoped_{&sink_};
};

TEST_F(AntoineUDVTest, FitThroughThreePointsOfAKnownEquation) {
  // Water's Antoine constants, points at 20, 60 and 100 deg C.
  const double a = 8.07131, b = 1730.63, c = 233.426;
  StoreFromEquation(1, a, b, c, 20.0, 60.0, 100.0);
  const struct {
    double tc;
    Int16 flag;
  } cases[] = {{20.0, 0}, {100.0, 0}, {45.0, 0}, {85.0, 0}, {10.0, 1}, {120.0, 1}};
  for (const auto& k : cases) {
    float p = 0;
    Int16 flag = -1;
    Shown(AntoineVP(-1, ToF(k.tc)), p, flag);  // through the negative ID
    const double expected = std::pow(10.0, a - b / (c + (ToF(k.tc) - 32.0) * 5.0 / 9.0));
    EXPECT_NEAR(p / expected, 1.0, 2e-4) << k.tc;
    EXPECT_EQ(flag, k.flag) << k.tc;
  }
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(AntoineUDVTest, PointsOnAStraightLineUseThatLine) {
  // log10 P = t / 10: 10, 100 and 1000 mmHg at 10, 20 and 30 deg C.
  StorePoints(2, 10.0f, 10.0f, 20.0f, 100.0f, 30.0f, 1000.0f);
  const struct {
    double tc;
    double p;
    Int16 flag;
  } cases[] = {{15.0, 31.6227766, 0}, {10.0, 10.0, 0}, {30.0, 1000.0, 0}, {40.0, 10000.0, 1},
               {5.0, 3.16227766, 1}};
  for (const auto& k : cases) {
    float p = 0;
    Int16 flag = -1;
    Shown(AntoineUDV(2, ToF(k.tc)), p, flag);
    EXPECT_NEAR(p / k.p, 1.0, 1e-5) << k.tc;
    EXPECT_EQ(flag, k.flag) << k.tc;
  }
  EXPECT_TRUE(sink_.messages.empty());
}

// Every vapor the editor accepts gives its own three points back, where
// 32-bit constants would lose them: points nearly on a straight line of
// log10 P (A, B and C grow large and the equation takes their small
// difference) and a pole just below T1. The first row was accepted and read
// 3.1 % high at all three points when the constants were kept in 32 bits.
TEST_F(AntoineUDVTest, AnAcceptedVaporGivesItsThreePointsBack) {
  struct Points {
    float t[3], p[3];
  };
  std::vector<Points> sets = {{{-131.35f, 11.02f, 284.07f}, {0.272309f, 2.05749f, 99.485f}}};
  // Seeded rising sets of two kinds, from the generator's own numbers (the
  // same on every library): three independent points, and three points of
  // an Antoine equation whose pole lies from 0.001 to 10^8 degrees below T1.
  std::mt19937 random(20240611);
  const auto uniform = [&random](double low, double high) { return low + (high - low) * (random() / 4294967296.0); };
  for (int i = 0; i < 2000; ++i) {
    Points s{};
    for (float& t : s.t) t = static_cast<float>(uniform(-200.0, 400.0));
    std::sort(std::begin(s.t), std::end(s.t));
    if (i % 2 == 0) {
      for (float& p : s.p) p = static_cast<float>(std::pow(10.0, uniform(-4.0, 4.0)));
    } else {
      const double c = std::pow(10.0, uniform(-3.0, 8.0)) - s.t[0];
      const double b = std::pow(10.0, uniform(-3.0, -1.0)) * (c + s.t[1]) * (c + s.t[1]);
      const double a = uniform(-1.0, 2.0) + b / (c + s.t[1]);
      for (int k = 0; k < 3; ++k) s.p[k] = static_cast<float>(std::pow(10.0, a - b / (c + s.t[k])));
    }
    std::sort(std::begin(s.p), std::end(s.p));
    sets.push_back(s);
  }
  int accepted = 0;
  for (const Points& s : sets) {
    const UDVRowValues v{-1, s.t[0], s.p[0], s.t[1], s.p[1], s.t[2], s.p[2], 50, 0};
    if (UDVVaporFault(v, "RANDOM") != UDVFault::kNone) continue;
    ++accepted;
    const UDVCurve curve = FitUDV(s.t[0], s.p[0], s.t[1], s.p[1], s.t[2], s.p[2]);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(static_cast<double>(curve.Pressure(s.t[k])) / s.p[k], 1.0, kUDVPointTolerance)
          << "T " << s.t[0] << " " << s.t[1] << " " << s.t[2] << " P " << s.p[0] << " " << s.p[1] << " "
          << s.p[2] << " point " << k + 1;
    }
  }
  EXPECT_GT(accepted, 1000);
  // The first set as the chart, the design and the printouts ask for it: in
  // deg F, through the vapor's ID.
  StorePoints(1, -131.35f, 0.272309f, 11.02f, 2.05749f, 284.07f, 99.485f);
  for (const auto& [t, p] : {std::pair{-131.35, 0.272309}, {11.02, 2.05749}, {284.07, 99.485}}) {
    const VaporPressure vp = AntoineVP(-1, ToF(t));
    EXPECT_EQ(vp.Note, VaporNote::kNone);
    EXPECT_EQ(vp.RangeFlag, 0);
    EXPECT_NEAR(vp.P / p, 1.0, 1e-5) << t;
  }
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(AntoineUDVTest, PointsWithoutARisingFitGiveFlag2OncePerCommand) {
  // Falling pressure (B < 0 with C + t > 0).
  StoreFromEquation(1, 5.0, -100.0, 100.0, 20.0, 50.0, 80.0);
  // Rising pressure, but only on the far side of the pole (C + t < 0).
  StoreFromEquation(2, 0.0, 100.0, -100.0, 20.0, 50.0, 80.0);
  // Pressures falling along a straight line.
  StorePoints(3, 10.0f, 1000.0f, 20.0f, 100.0f, 30.0f, 10.0f);
  platform::RunReporter command(sink_);
  for (Int16 row : {1, 2, 3}) {
    for (int call = 0; call < 3; ++call) {
      float p = 0;
      Int16 flag = -1;
      Shown(AntoineUDV(row, ToF(50.0)), p, flag, &command);
      EXPECT_EQ(flag, 2) << row;
      EXPECT_EQ(p, UDVData(row, kUDVP3)) << row;
    }
  }
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "The ratio of p2/p3 and p1/p2 cannot be the same!");
}

TEST_F(AntoineUDVTest, RowNotInUse) {
  float p = 5.0f;
  Int16 flag = -1;
  Shown(AntoineUDV(5, 100.0f), p, flag);  // UDVCount is 4
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(p, 5.0f);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "Error in Antoine with User Defined Vapors!  0");
}

// A negative index is a vapor's ID, not its row: the vapor kept in row 3
// under -4 is -4's, and -3, which no vapor has, is not in use.
TEST_F(AntoineUDVTest, ANegativeIndexIsTheVaporWithThatID) {
  fixture::ClearUDV();
  fixture::SetUDVCount(3);  // -1, -2, -3
  StorePoints(3, 10.0f, 10.0f, 20.0f, 100.0f, 30.0f, 1000.0f);
  fixture::SetUDVValue(3, kUDVId, -4);
  ASSERT_EQ(UDVData(3, kUDVId), -4.0f);
  const VaporPressure by_id = AntoineVP(-4, ToF(15.0));
  EXPECT_EQ(by_id.Note, VaporNote::kNone);
  EXPECT_EQ(by_id.P, AntoineUDV(3, ToF(15.0)).P);
  EXPECT_NEAR(by_id.P, std::pow(10.0, 1.5), 1e-3);
  EXPECT_EQ(AntoineVP(-3, ToF(15.0)).Note, VaporNote::kUDVNotInUse);
  EXPECT_TRUE(sink_.messages.empty());
}

// The look-ups show nothing: the message comes back with the pressure, for
// the caller to show through its own sink.
TEST_F(AntoineUDVTest, LookupsHandTheirMessageBack) {
  StoreFromEquation(1, 5.0, -100.0, 100.0, 20.0, 50.0, 80.0);  // no rising fit
  const struct {
    VaporPressure vp;
    VaporNote note;
    const char* text;
  } cases[] = {
      {AntoineUDV(5, 100.0f), VaporNote::kUDVNotInUse, "Error in Antoine with User Defined Vapors!  0"},
      {AntoineVP(2001, 100.0f), VaporNote::kNotInUse, "Error in Antoine (vapor pressure) calculations!  0"},
      {AntoineUDV(1, ToF(50.0)), VaporNote::kNoFit, "The ratio of p2/p3 and p1/p2 cannot be the same!"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.vp.Note, c.note);
    EXPECT_EQ(c.vp.Message(), c.text);
  }
  EXPECT_TRUE(sink_.messages.empty());
}

}  // namespace
