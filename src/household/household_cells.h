// One household's solve: its key, where its ages lie in the age-by-year
// tables, and the cells of those ages gathered into contiguous arrays by age,
// with the factors formed from them and the plan that the consumption profile
// leaves for the life-cycle path.
//
// A solver makes the solve, gathers it once and hands it to GETPV1, GETX1,
// GETCTR and SHAD2 in turn. Between the gather and SHAD2 nothing else writes
// the gathered cells; the solve itself writes consumption, leisure and wealth
// (GETCTR, into the tables and into its own arrays) and, last, the shadow
// wages (SHAD2).
#pragma once

#include <cstdint>

#include "model/model_state.h"

namespace morva {

// The last age of every plan.
inline constexpr int32_t kLastAge = 55;
// Room for the arrays by age: ages 1..56 at their own index.
inline constexpr int32_t kAgeSlots = kLastAge + 2;

// Where a household's ages lie in the age-by-year tables: the ages a0..last
// run along the diagonal from (a0, y0), one year per age; the later ages lie
// in the column of year `column` (150 once the years pass it; 0 at every age
// of the initial steady state, which then has no diagonal part).
struct Diagonal {
  int32_t a0, y0;
  int32_t last;  // last age on the diagonal
  int32_t column;
};

Diagonal diagonal_of(int32_t a0, int32_t y0);

// The year of age k of the household whose ages lie along d.
inline int32_t year_of(const Diagonal& d, int32_t k) {
  return k <= d.last ? d.y0 + k - d.a0 : d.column;
}

// Where the cells of the ages first..last of a household lie in every table
// of one shape `Table`: age k at v[i0 + (k - first) * stride]. Checked
// builds check each use against those ages; the end cells were checked
// against the table's shape when the index was made.
template <class Table>
struct AgeIndex {
  int32_t i0 = 0, stride = 0;
  int32_t first = 1, last = 0;  // no ages unless first <= last
  int32_t operator()(int32_t k) const {
    MORVA_IDX(k >= first && k <= last, "household's ages", k, stride);
    return i0 + (k - first) * stride;
  }
};

// A household's ages from..to in the tables of one shape: those along the
// diagonal, then those down the column.
template <class Table>
struct AgeCells {
  AgeIndex<Table> diag, col;
};

// The ages from..to (from >= a0) in the age-by-year tables of R rows: along
// the diagonal one age is one row and one year further, down a column one
// row, so the strides follow from the rows.
template <int32_t R>
AgeCells<AgeYear<R>> cells_of(const AgeYear<R>&, const Diagonal& d, int32_t from, int32_t to) {
  const int32_t last = d.last < to ? d.last : to;
  const int32_t first = from > last + 1 ? from : last + 1;
  using T = AgeYear<R>;
  AgeCells<T> c;
  if (from <= last) {
    c.diag = AgeIndex<T>{T::index(from, year_of(d, from)), R + 1, from, last};
    MORVA_IDX(c.diag(last) == T::index(last, year_of(d, last)), "household's ages", last, R);
  }
  if (first <= to) {
    c.col = AgeIndex<T>{T::index(first, d.column), 1, first, to};
    MORVA_IDX(c.col(to) == T::index(to, d.column), "household's ages", to, R);
  }
  return c;
}

// The same in the year series: along the diagonal one age is one year
// further, down the column every age reads the column's year.
inline AgeCells<Year> cells_of(const Year&, const Diagonal& d, int32_t from, int32_t to) {
  const int32_t last = d.last < to ? d.last : to;
  const int32_t first = from > last + 1 ? from : last + 1;
  AgeCells<Year> c;
  if (from <= last) {
    c.diag = AgeIndex<Year>{Year::index(year_of(d, from)), 1, from, last};
    MORVA_IDX(c.diag(last) == Year::index(year_of(d, last)), "household's ages", last, 0);
  }
  if (first <= to) c.col = AgeIndex<Year>{Year::index(d.column), 0, first, to};
  return c;
}

// The table's cell of age k; the index must be one of the table's shape.
template <class Table>
inline float& at(Table& tab, const AgeIndex<Table>& ix, int32_t k) {
  return tab.v[ix(k)];
}

// The table's cell of age k = in[k], for every age of the cells.
template <class Table>
inline void scatter(Table& tab, const AgeCells<Table>& c, const float* in) {
#pragma GCC unroll 4
  for (int32_t k = c.diag.first; k <= c.diag.last; ++k) at(tab, c.diag, k) = in[k];
  for (int32_t k = c.col.first; k <= c.col.last; ++k) at(tab, c.col, k) = in[k];
}

// A household's solve. The arrays hold age k = a0..55 (to 56 where noted) at
// index k, each the cell of the year of that age.
struct HouseholdSolve {
  int32_t a0, y0;
  Diagonal diag;
  float fcm[kAgeSlots], fca[kAgeSlots];
  float wage[kAgeSlots];
  float shadw[kAgeSlots];  // the shadow wages before SHAD2's update
  float sw[kAgeSlots];     // effective wage WAGE + SHADW
  float mnet[kAgeSlots];   // marginal net-of-tax wage share FYM + FWM - 1
  float net[kAgeSlots];    // average net-of-tax wage share FYA + FWA - 1
  float sstax[kAgeSlots], reprat[kAgeSlots];
  // to age 56: the marginal and the average net interest factor of age k
  float rm[kAgeSlots], ra[kAgeSlots];
  // to age 56: the products of rm and of ra over the ages a0+1..k
  float dm[kAgeSlots], da[kAgeSlots];
  // consumption and leisure as the tables hold them: gathered, then those
  // of the path once GETCTR has stored it
  float cons[kAgeSlots], leis[kAgeSlots];

  // The plan: the net effective wage over the price of consumption, over
  // ALPHA; it to -RHOM1 and to -RHOV (leisure per unit of consumption); the
  // consumption ratios.
  float x[kAgeSlots], leisure_price[kAgeSlots], leisure_ratio[kAgeSlots];
  float crat[kAgeSlots];
};

// Fills h with the key and the cells of the household (a0, y0). Reads its
// ages' CONS, LEIS, ASSET, WAGE, SHADW, RATE, SSTAX, REPRAT and tax factors;
// writes nothing.
void gather_solve(HouseholdSolve& h, int32_t a0, int32_t y0);

// Stores the path's consumption and leisure (h.cons, h.leis) and the wealth
// asset[k] of the ages k = a0..55 in the tables.
void store_path(const HouseholdSolve& h, const float* asset);

// Stores the shadow wages sw[k] of the ages k = from..55 in the table.
void store_shadow_wages(const HouseholdSolve& h, int32_t from, const float* sw);

}  // namespace morva
