// Fixed-size tables of the model state with 1-based (age, term, tax) and
// 0-based (year) indexing. Indexes are checked when MORVA_CHECKED is defined
// (debug and test builds); in release builds the accessors are plain loads.
#pragma once

#include <cstdint>

#include "runtime/fatal.h"

namespace morva {

#ifdef MORVA_CHECKED
#define MORVA_IDX(cond, name, i, j)                \
  do {                                             \
    if (!(cond)) ::morva::index_fault(name, i, j); \
  } while (0)
#else
#define MORVA_IDX(cond, name, i, j) \
  do {                              \
  } while (0)
#endif

// A series indexed Lo..Hi.
template <class T, int32_t Lo, int32_t Hi>
struct Series {
  T v[Hi - Lo + 1];
  // Where element i lies in v.
  static int32_t index(int32_t i) {
    MORVA_IDX(i >= Lo && i <= Hi, "series", i, 0);
    return i - Lo;
  }
  T& operator()(int32_t i) { return v[index(i)]; }
  const T& operator()(int32_t i) const { return v[index(i)]; }
};

template <int32_t Lo, int32_t Hi>
using RealSeries = Series<float, Lo, Hi>;
template <int32_t Lo, int32_t Hi>
using IntSeries = Series<int32_t, Lo, Hi>;

// One year's column of an age-by-year table: ages 1..Rows, contiguous.
template <int32_t Rows>
struct Column {
  float* p;
  float& operator()(int32_t a) const {
    MORVA_IDX(a >= 1 && a <= Rows, "column", a, 0);
    return p[a - 1];
  }
};

// Rows 1..R by years 0..150, stored year by year: element (a, t) lies at
// (a - 1) + R * t, so the rows of one year form one contiguous column.
template <int32_t R>
struct AgeYear {
  static constexpr int32_t kRows = R;
  float v[R * 151];
  // Where element (a, t) lies in v.
  static int32_t index(int32_t a, int32_t t) {
    MORVA_IDX(a >= 1 && a <= R && t >= 0 && t <= 150, "age-by-year table", a, t);
    return (a - 1) + R * t;
  }
  float& operator()(int32_t a, int32_t t) { return v[index(a, t)]; }
  const float& operator()(int32_t a, int32_t t) const { return v[index(a, t)]; }
  // The column of year t, handed to routines that walk one year's ages.
  Column<R> col(int32_t t) {
    MORVA_IDX(t >= 0 && t <= 150, "age-by-year table", 1, t);
    return Column<R>{&v[R * t]};
  }
};

// Years 0..150 by tax 1..4, stored tax by tax: the 151 years of one tax are
// contiguous.
struct YearTax {
  float v[151 * 4];
  float& operator()(int32_t t, int32_t j) {
    MORVA_IDX(t >= 0 && t <= 150 && j >= 1 && j <= 4, "year-by-tax table", t, j);
    return v[t + 151 * (j - 1)];
  }
  const float& operator()(int32_t t, int32_t j) const {
    MORVA_IDX(t >= 0 && t <= 150 && j >= 1 && j <= 4, "year-by-tax table", t, j);
    return v[t + 151 * (j - 1)];
  }
};

}  // namespace morva
