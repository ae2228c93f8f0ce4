#include "design/barometric.h"

#include "design/design_model.h"
#include "properties/program_constants.h"
#include "platform/common_routines.h"

namespace design {

using properties::BaroDimTable;
using properties::BaroOutletVelTable;
using properties::BaroOutletVelTable18;
using properties::BaroVaporCapTable;
using properties::BaroWaterCapTable;
using properties::VaporNozzleVelTable;

namespace {

constexpr int kDimRows = 39;
constexpr float kCastIronMaterial = 20;  // row of "CAST IRON" in TubeMaterial

// The first row of BaroDimTable whose column `col` is at least `value`;
// 0 when none is.
int FirstDimRowReaching(int col, float value) {
  for (int row = 1; row <= kDimRows; ++row) {
    if (BaroDimTable(row, col) >= value) return row;
  }
  return 0;
}

}  // namespace

float BaroSizeByWater(const float& Flow) {
  for (int row = 1; row <= BaroWaterCapTable.kRows; ++row) {
    if (BaroWaterCapTable(row, 2) >= Flow) return BaroWaterCapTable(row, 1);
  }
  return 0;
}

float BaroSizeByVapor(const float& P, const float& Load) {
  for (int row = 1; row <= BaroVaporCapTable.kRows; ++row) {
    const float capacity =
        platform::F32(platform::LinInterp(BaroVaporCapTable(row, 2), BaroVaporCapTable(row, 3),
                                       BaroVaporCapTable(row, 4), BaroVaporCapTable(row, 5), P));
    if (capacity >= Load) return BaroVaporCapTable(row, 1);
  }
  return 0;
}

float BaroSizeByInlet(const float& Inlet) {
  const int row = FirstDimRowReaching(2, Inlet);
  return row > 0 ? BaroDimTable(row, 1) : 0.0f;
}

float BaroOutletVelocity(const float& P, const Int16& Which) {
  int xcol = 2;
  float V = 0;
  if (Which == 1) {
    platform::TableInterp(BaroOutletVelTable18, BaroOutletVelTable18.kRows, 2, P, xcol, 1, V,
                       0);
  } else {
    platform::TableInterp(BaroOutletVelTable, BaroOutletVelTable.kRows, 2, P, xcol, 1, V, 0);
  }
  return V;
}

float VaporNozzleVelocity(const float& P) {
  const float vacuum = platform::F32(29.92 - static_cast<double>(P) / 25.4);
  int xcol = 1;
  float v = 0;
  platform::TableInterp(VaporNozzleVelTable, VaporNozzleVelTable.kRows, 2, vacuum, xcol, 2, v,
                     0);
  return v;
}

BaroConnections BarometricDimensions(DesignModel& model, platform::RunReporter& messages,
                                     const float& Size, const Int16& Slot,
                                     const BaroConnections& Given) {
  for (int c = kCondBaroA; c <= kCondResColumns; ++c) model.CondRes(Slot, c) = 0;

  // The table's smallest size has two rows, so a size below it could not be
  // extrapolated; such a size is built as the smallest one.
  float size = Size;
  if (size < BaroDimTable(1, 1)) size = BaroDimTable(1, 1);

  int first = 0, last = 0;
  for (int row = 1; row <= kDimRows; ++row) {
    if (BaroDimTable(row, 1) == size) {
      if (first == 0) first = row;
      last = row;
    }
  }
  const bool inTable = first > 0;

  if (model.CondDesignParams(kParamDCMaterial) == kCastIronMaterial &&
      (!inTable || BaroDimTable(first, 12) == 0)) {
    messages.Show(" BAROMETRIC SIZE NOT AVAILABLE IN CAST IRON!");
    return Given;
  }

  if (inTable) {
    // The later of the first rows whose vapour inlet and vapour outlet fit.
    auto firstFit = [&](int col, float want) {
      for (int row = first; row <= last; ++row) {
        if (BaroDimTable(row, col) >= want) return row;
      }
      return last;
    };
    const int rv = firstFit(2, Given.InletV);
    const int ro = firstFit(3, Given.OutletV);
    const int r = rv > ro ? rv : ro;
    model.CondRes(Slot, kCondBaroA) = BaroDimTable(r, 5);
    model.CondRes(Slot, kCondBaroB) = BaroDimTable(r, 6);
    model.CondRes(Slot, kCondBaroC) = BaroDimTable(r, 7);
    model.CondRes(Slot, kCondBaroD) = BaroDimTable(r, 8);
    model.CondRes(Slot, kCondBaroE) = BaroDimTable(r, 7) + BaroDimTable(r, 8);
    model.CondRes(Slot, kCondBaroF) = BaroDimTable(r, 4);
    model.CondRes(Slot, kCondBaroG) = BaroDimTable(r, 9);
    return {BaroDimTable(r, 2), BaroDimTable(r, 3), BaroDimTable(r, 10), BaroDimTable(r, 11)};
  }

  // Between or above the table's sizes: every column interpolated on the
  // size and rounded to a quarter inch.
  platform::Vec1<float, 11> v;
  for (int j = 2; j <= 11; ++j) {
    int xcol = 1;
    float value = 0;
    platform::TableInterp(BaroDimTable, kDimRows, 12, size, xcol, j, value, 0);
    platform::RoundToStep(value, 0.25);
    v(j) = value;
  }
  model.CondRes(Slot, kCondBaroA) = v(5);
  model.CondRes(Slot, kCondBaroB) = v(6);
  model.CondRes(Slot, kCondBaroC) = v(7);
  model.CondRes(Slot, kCondBaroD) = v(8);
  model.CondRes(Slot, kCondBaroE) = v(7) + v(8);
  model.CondRes(Slot, kCondBaroF) = v(4);
  model.CondRes(Slot, kCondBaroG) = v(9);

  // Connections of the next larger table size; above the table the
  // extrapolated ones.
  int next = 0;
  for (int row = 1; row <= kDimRows; ++row) {
    if (BaroDimTable(row, 1) > size) {
      next = row;
      break;
    }
  }
  if (next > 0) {
    return {BaroDimTable(next, 2), BaroDimTable(next, 3), BaroDimTable(next, 10),
            BaroDimTable(next, 11)};
  }
  return {v(2), v(3), v(10), v(11)};
}

}  // namespace design
