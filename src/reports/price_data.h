#pragma once
// The price configuration of an installation and its price files, read once
// at start-up: the price level and price folder from RARorore.DTA in the
// program's folder, the material multipliers and labour rate from
// MULTIPLE.PRC, the tube prices from TUBE.PRC and the ejector and condenser
// price tables from JETPRC.PRC. Any failure leaves the level at 0 and the
// tables empty, silently for the user: pricing is simply not offered.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/array1.h"
#include "platform/numbers.h"

namespace reports {

using platform::Int16;
namespace fs = std::filesystem;

// One price table: rows x columns of 32-bit values, read as T(row, column)
// from 1, zero where the file gave nothing. Column 1 is the look-up key.
class PriceTable {
 public:
  PriceTable() = default;
  PriceTable(int rows, int cols) : rows_(rows), cols_(cols), v_(static_cast<std::size_t>(rows * cols), 0.0f) {}
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  float& operator()(int i, int j) {
    KESTROVA_CHECK_INDEX(i >= 1 && i <= rows_ && j >= 1 && j <= cols_);
    return v_[static_cast<std::size_t>((i - 1) * cols_ + (j - 1))];
  }
  float operator()(int i, int j) const {
    KESTROVA_CHECK_INDEX(i >= 1 && i <= rows_ && j >= 1 && j <= cols_);
    return v_[static_cast<std::size_t>((i - 1) * cols_ + (j - 1))];
  }
  // Column c at key x, interpolated along column 1 (extended beyond the
  // filled rows); the look-up status is not needed by the pricing.
  float At(int c, float x) const;

 private:
  int rows_ = 0;
  int cols_ = 0;
  std::vector<float> v_;
};

// The 36 tables of JETPRC.PRC, in the order the loader tests their headers.
enum PriceTableId : int {
  CSTC, CSTA, PCTSTLCF, EXTRANOZ, CASTJETS,
  XALLSTL, XSTL304, X304STL, X304SS, XSTL316, X316STL, X316SS,
  XSTLCHAN, X304CHAN, X316CHAN,
  CALLSTL, CSTL304, C304STL, C304SS, CSTL316, C316STL, C316SS,
  BALLSTL, BSTL304, B304STL, B304SS, BSTL316, B316STL, B316SS,
  RALLSTL, RSTL304, R304STL, R304SS, RSTL316, R316STL, R316SS,
  kPriceTableCount
};

struct PriceTableShape {
  const char* name;
  int rows;
  int cols;
};
// Name (without "DATA "), rows and columns of each table.
extern const std::array<PriceTableShape, kPriceTableCount> kPriceTableShapes;

// The price data of the run.
struct PriceData {
  // The folder of the price files, used as a plain prefix: the file names
  // are appended to it directly.
  std::string PriceFolder;
  // The material multipliers and the burdened labour rate ($/h).
  float DLR = 0, AMFCI = 0, AMFSTEEL = 0, AMF304 = 0, AMF316 = 0, AMFCASTSTL = 0, AMFCAST316 = 0, BLABOR = 0;
  // Tube price, $ per foot: (material index 1-6, gauge index 1-5, OD index 1-8).
  std::array<platform::Mat1<float, 5, 8>, 6> TubePrice{};
  float TubePriceTable(int material, int gauge, int od) const {
    return TubePrice[static_cast<std::size_t>(material - 1)](gauge, od);
  }
  std::array<PriceTable, kPriceTableCount> Tables;

  PriceData();
  const PriceTable& Table(PriceTableId id) const { return Tables[static_cast<std::size_t>(id)]; }
};

// The price data in force, read-only: empty (all zero) until LoadPriceData
// adopts a complete set. LoadPriceData is its only writer; a caller that
// prices with other tables passes them in.
const PriceData& PriceTables();

// The result of a load: the level adopted (0 after any failure) and, for
// the developer, why it failed. The level is the installation's price level:
// 0 none, 1 pricing, 2 pricing with the diagnostic grid and its dump; the
// start-up hands it to the main window, which hands it on to the results
// and pricing windows.
struct PriceLoadResult {
  Int16 level = 0;
  bool loaded = false;
  std::string failure;
};

// Reads RARorore.DTA from the program folder and the price files from the
// folder it names (a relative folder is taken from the program folder; file
// names are found without regard to case). Everything is read into staging
// tables; the level, folder and tables are adopted only when every file
// loaded, otherwise the level is 0 and the tables are empty.
PriceLoadResult LoadPriceData(const fs::path& program_folder);

// The same reads into `data` without adopting anything (tests, tools).
PriceLoadResult ReadPriceFiles(const fs::path& program_folder, PriceData& data);

// Reads the number of the first (number, name) pair of MULTIPLE.PRC whose
// name contains Key (exact, case-sensitive substring). An empty key gives
// ErrFlag 1 and reads nothing. A key found in no name, a bad number or a
// missing file: no value (ErrFlag 0).
struct Multiplier {
  Int16 ErrFlag = 0;
  std::optional<float> value;
};
Multiplier GetMultiplier(const fs::path& multiple_prc, const std::string& Key);

// The full path of a price file: the price folder as a prefix, the name
// matched without regard to case where the folder exists.
fs::path PriceFile(const std::string& price_folder, const fs::path& program_folder, const std::string& name);

}  // namespace reports
