// The cells along one household's diagonal of the age-by-year tables that
// GETPV1, GETX1, GETCTR and SHAD2 read, in contiguous arrays by age, with the
// factors formed from them, so that the routines work on plain arrays.
//
// A solver opens a household's solve before GETPV1 and closes it after
// SHAD2: the cells are gathered once when it opens, and every routine of the
// same household takes them. Between the two nothing writes these cells (the
// solve writes consumption, leisure, wealth, the bequest and, last, the
// shadow wages, whose old values are the ones gathered). A routine called
// outside an open solve, or for another household, gathers its own.
#pragma once

#include <cstdint>

#include "core/model_state.h"

namespace morva {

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

// out[k] = tab(k, year of age k) for the ages k = d.a0..to.
template <int32_t R>
inline void gather(const AgeYear<R>& tab, const Diagonal& d, int32_t to, float* out) {
  const int32_t last = d.last < to ? d.last : to;
  if (d.last >= d.a0) {
    const float* p = &tab(d.a0, d.y0);
    for (int32_t k = d.a0; k <= last; ++k) out[k] = p[(k - d.a0) * (R + 1)];
  }
  if (last < to) {
    const float* q = &tab(1, d.column);
    for (int32_t k = last + 1; k <= to; ++k) out[k] = q[k - 1];
  }
}

// tab(k, year of age k) = in[k] for the ages k = from..to (from >= d.a0).
template <int32_t R>
inline void scatter(AgeYear<R>& tab, const Diagonal& d, int32_t from, int32_t to, const float* in) {
  const int32_t last = d.last < to ? d.last : to;
  if (from <= last) {
    float* p = &tab(d.a0, d.y0);
    for (int32_t k = from; k <= last; ++k) p[(k - d.a0) * (R + 1)] = in[k];
  }
  const int32_t first = from > last + 1 ? from : last + 1;
  if (first <= to) {
    float* q = &tab(1, d.column);
    for (int32_t k = first; k <= to; ++k) q[k - 1] = in[k];
  }
}

// A household's cells, by age k = a0..55 (to 56 where noted), each in the
// year of its age.
struct HouseholdCells {
  int32_t a0, y0;  // the household; a0 = 0: none
  Diagonal diag;
  float fcm[57], fca[57];
  float wage[57];
  float shadw[57];  // the shadow wages before SHAD2's update
  float sw[57];     // effective wage WAGE + SHADW
  float mnet[57];   // marginal net-of-tax wage share FYM + FWM - 1
  float net[57];    // average net-of-tax wage share FYA + FWA - 1
  float sstax[57], reprat[57];
  // to age 56: the marginal and the average net interest factor of age k
  float rm[57], ra[57];
  // to age 56: the products of rm and of ra over the ages a0+1..k
  float dm[57], da[57];
  // the leisure of the latest solve, until GETCTR stores that of the plan
  // with its consumption (then `path` is set)
  bool path;
  float cons[57], leis[57];
};

// Stores the plan's consumption and leisure (c.cons, c.leis) and the wealth
// asset[k] of the ages k = a0..55 along the household's diagonal.
void scatter_path(const HouseholdCells& c, const float* asset);

// Fills c with the cells of the household (a0, y0).
void gather_cells(HouseholdCells& c, int32_t a0, int32_t y0);

// The cells of the household (a0, y0): those of the open solve if it is this
// household's, else gathered into `own`.
HouseholdCells& cells_for(int32_t a0, int32_t y0, HouseholdCells& own);

// Opens and closes the solve of the household (a0, y0) (see above).
void open_household(int32_t a0, int32_t y0);
void close_household();

}  // namespace morva
