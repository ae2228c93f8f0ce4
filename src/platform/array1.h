#pragma once
// Fixed-size arrays indexed with the bounds the tables are numbered by
// (usually from 1), so that code reads "Table(i, j)" exactly as the tables are
// laid out and no "- 1" is scattered around. Indexes are checked in debug and
// sanitizer builds. The arrays work in constant expressions, so a table
// written out in full can be constexpr data (MakeVec1, MakeMat1); there a
// wrong index fails to compile.
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdlib>

#if !defined(NDEBUG) || defined(KESTROVA_BOUNDS_CHECK)
#define KESTROVA_CHECK_INDEX(cond)  \
  do {                              \
    if (!(cond)) std::abort();      \
  } while (0)
#else
#define KESTROVA_CHECK_INDEX(cond) ((void)0)
#endif

namespace platform {

// One-dimensional array with indexes Lo..Hi inclusive.
template <typename T, int Lo, int Hi>
class Array1 {
  static_assert(Hi >= Lo, "empty array");

 public:
  static constexpr int kLo = Lo;
  static constexpr int kHi = Hi;
  static constexpr int kSize = Hi - Lo + 1;

  constexpr T& operator()(int i) {
    KESTROVA_CHECK_INDEX(i >= Lo && i <= Hi);
    return data_[static_cast<std::size_t>(i - Lo)];
  }
  constexpr const T& operator()(int i) const {
    KESTROVA_CHECK_INDEX(i >= Lo && i <= Hi);
    return data_[static_cast<std::size_t>(i - Lo)];
  }
  constexpr void Fill(const T& v) { data_.fill(v); }
  constexpr void Clear() { data_.fill(T{}); }
  constexpr T* data() { return data_.data(); }
  constexpr const T* data() const { return data_.data(); }
  bool operator==(const Array1&) const = default;

 private:
  std::array<T, kSize> data_{};
};

// Two-dimensional array with indexes (Lo1..Hi1, Lo2..Hi2), stored row by row.
template <typename T, int Lo1, int Hi1, int Lo2, int Hi2>
class Array2 {
  static_assert(Hi1 >= Lo1 && Hi2 >= Lo2, "empty array");

 public:
  static constexpr int kLo1 = Lo1, kHi1 = Hi1, kLo2 = Lo2, kHi2 = Hi2;
  static constexpr int kRows = Hi1 - Lo1 + 1;
  static constexpr int kCols = Hi2 - Lo2 + 1;

  constexpr T& operator()(int i, int j) {
    KESTROVA_CHECK_INDEX(i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2);
    return data_[static_cast<std::size_t>((i - Lo1) * kCols + (j - Lo2))];
  }
  constexpr const T& operator()(int i, int j) const {
    KESTROVA_CHECK_INDEX(i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2);
    return data_[static_cast<std::size_t>((i - Lo1) * kCols + (j - Lo2))];
  }
  constexpr void Fill(const T& v) { data_.fill(v); }
  constexpr void Clear() { data_.fill(T{}); }
  bool operator==(const Array2&) const = default;

 private:
  std::array<T, static_cast<std::size_t>(kRows * kCols)> data_{};
};

// Shorthands for the common 1-based case.
template <typename T, int N>
using Vec1 = Array1<T, 1, N>;
template <typename T, int R, int C>
using Mat1 = Array2<T, 1, R, 1, C>;

// A 1-based table built from its values written out in full, for constexpr
// tables: MakeVec1<float>({0.04, 1, 5}) or MakeMat1<float>({{0, 1350}, {2.5,
// 1150}}). The shape comes from the values, so where the table's declared
// type is spelt out, a row too many or too few, or a row of another length,
// does not compile.
template <typename T, std::size_t N>
constexpr Vec1<T, static_cast<int>(N)> MakeVec1(const T (&values)[N]) {
  Vec1<T, static_cast<int>(N)> v;
  for (std::size_t i = 0; i < N; ++i) v(static_cast<int>(i) + 1) = values[i];
  return v;
}

template <typename T, std::size_t R, std::size_t C>
constexpr Mat1<T, static_cast<int>(R), static_cast<int>(C)> MakeMat1(const T (&rows)[R][C]) {
  Mat1<T, static_cast<int>(R), static_cast<int>(C)> m;
  for (std::size_t i = 0; i < R; ++i)
    for (std::size_t j = 0; j < C; ++j) m(static_cast<int>(i) + 1, static_cast<int>(j) + 1) = rows[i][j];
  return m;
}

}  // namespace platform
