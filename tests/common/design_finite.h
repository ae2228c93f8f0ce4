#pragma once
// Whether a completed design holds only finite figures: every stage, stage
// component, condenser, condenser component, pump and utility figure of the
// design model. Shared by the random design sweep and the fuzz harnesses
// that design after a read.
#include <cmath>
#include <string>

#include "design/design_columns.h"
#include "design/design_model.h"

namespace fixture {

namespace detail {

template <typename Array>
bool FirstNonFiniteIn(const Array& a, const char* name, int rows, int cols, std::string& where) {
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= cols; ++j)
      if (!std::isfinite(a(i, j))) {
        where = std::string(name) + "(" + std::to_string(i) + ", " + std::to_string(j) +
                ") = " + std::to_string(a(i, j));
        return true;
      }
  return false;
}

}  // namespace detail

// The first figure of the model that is not a finite number, named with its
// table and indexes ("StageRes(2, 46) = nan"); empty when there is none.
inline std::string FirstNonFiniteFigure(const design::DesignModel& m) {
  using namespace design;
  std::string where;
  if (detail::FirstNonFiniteIn(m.StageRes, "StageRes", kMaxStages, kStageResColumns, where) ||
      detail::FirstNonFiniteIn(m.StageComp, "StageComp", kMaxStages, kMaxComponents, where) ||
      detail::FirstNonFiniteIn(m.CondRes, "CondRes", 3, kCondResColumns, where) ||
      detail::FirstNonFiniteIn(m.LRVPRes, "LRVPRes", kLRVPResRows, kLRVPResColumns, where))
    return where;
  for (int s = 1; s <= 3; ++s)
    for (int k = 1; k <= 2; ++k)
      for (int i = 1; i <= kMaxComponents; ++i)
        if (!std::isfinite(m.CondComp(s, k, i)))
          return "CondComp(" + std::to_string(s) + ", " + std::to_string(k) + ", " + std::to_string(i) +
                 ") = " + std::to_string(m.CondComp(s, k, i));
  for (int r = 0; r <= 3; ++r)
    for (int c = 0; c <= 2; ++c)
      if (!std::isfinite(m.UtilSummary(r, c)))
        return "UtilSummary(" + std::to_string(r) + ", " + std::to_string(c) + ") = " +
               std::to_string(m.UtilSummary(r, c));
  return "";
}

}  // namespace fixture
