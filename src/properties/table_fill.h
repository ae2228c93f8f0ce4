#pragma once
// Copies a built-in table, written row by row as C arrays, into its 1-based
// shared table.
#include <cstddef>

#include "platform/array1.h"

namespace properties {

template <typename T, int R, int C, std::size_t SR, std::size_t SC>
void FillTable(platform::Mat1<T, R, C>& table, const T (&rows)[SR][SC]) {
  static_assert(SR == static_cast<std::size_t>(R) && SC == static_cast<std::size_t>(C),
                "table shape differs from its data");
  for (int i = 1; i <= R; ++i) {
    for (int j = 1; j <= C; ++j) table(i, j) = rows[i - 1][j - 1];
  }
}

}  // namespace properties
