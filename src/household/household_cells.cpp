#include "household/household_cells.h"

#include "core/model_state.h"

namespace morva {

namespace {

// The cells of the open solve.
HouseholdCells household;
PrivateBlock reg(&household, sizeof household);

// Tax factors and interest rates of the ages, kept only while the cells are
// formed from them.
struct Factors {
  float fym[57], fwm[57], fya[57], fwa[57], fkm[57], fka[57], rate[57];
};

// The cells of the ages from..to, all tables in one loop. Age `from` lies at
// (from, t); each later age lies S cells further in the tables of 56 rows and
// SW in those of 55 rows: one row and one year along the diagonal, one row
// down a column. The tables are indexed from the one start cell (found
// through the checked accessor), so that all share one index.
template <int32_t S, int32_t SW>
inline void gather_run(HouseholdCells& c, Factors& f, int32_t from, int32_t to, int32_t t) {
  if (from > to) return;
  const int32_t i0 = static_cast<int32_t>(&FCM(from, t) - FCM.v);
  const int32_t j0 = static_cast<int32_t>(&WAGE(from, t) - WAGE.v);
#pragma GCC unroll 4
  for (int32_t k = from; k <= to; ++k) {
    const int32_t i = i0 + (k - from) * S;
    const int32_t j = j0 + (k - from) * SW;
    c.fcm[k] = FCM.v[i];
    c.fca[k] = FCA.v[i];
    f.fym[k] = FYM.v[i];
    f.fwm[k] = FWM.v[i];
    f.fya[k] = FYA.v[i];
    f.fwa[k] = FWA.v[i];
    f.fkm[k] = FKM.v[i];
    f.fka[k] = FKA.v[i];
    c.leis[k] = LEIS.v[i];
    c.wage[k] = WAGE.v[j];
    c.shadw[k] = SHADW.v[j];
  }
}

// The year series of the ages from..to: along the diagonal (step 1) they
// run with the years, down a column (step 0) they stay at year t.
template <int32_t SR>
inline void gather_years(HouseholdCells& c, Factors& f, int32_t from, int32_t to, int32_t t) {
  if (from > to) return;
  const float* const rate = &RATE(t);
  const float* const sstax = &SSTAX(t);
  const float* const reprat = &REPRAT(t);
  for (int32_t k = from; k <= to; ++k) {
    f.rate[k] = rate[(k - from) * SR];
    c.sstax[k] = sstax[(k - from) * SR];
    c.reprat[k] = reprat[(k - from) * SR];
  }
}

}  // namespace

Diagonal diagonal_of(int32_t a0, int32_t y0) {
  if (y0 == 0) return Diagonal{a0, y0, a0 - 1, 0};
  return Diagonal{a0, y0, a0 + 150 - y0, 150};
}

void gather_cells(HouseholdCells& c, int32_t a0, int32_t y0) {
  c.a0 = a0;
  c.y0 = y0;
  c.path = false;
  const Diagonal d = diagonal_of(a0, y0);
  c.diag = d;
  Factors f;

  // the ages on the diagonal, then those in the column of year 150 (of year
  // 0 in the initial steady state)
  const int32_t last = d.last < 55 ? d.last : 55;
  const int32_t from = last + 1 > a0 ? last + 1 : a0;
  gather_run<57, 56>(c, f, a0, last, y0);
  gather_run<1, 1>(c, f, from, 55, d.column);
  gather_years<1>(c, f, a0, last, y0);
  gather_years<0>(c, f, from, 55, d.column);
  // the tax factors of age 56, for the interest factors after age 55
  const int32_t t56 = d.last >= 56 ? y0 + 56 - a0 : d.column;
  f.fym[56] = FYM(56, t56);
  f.fya[56] = FYA(56, t56);
  f.fkm[56] = FKM(56, t56);
  f.fka[56] = FKA(56, t56);
  f.rate[56] = RATE(t56);

  for (int32_t k = a0; k <= 55; ++k) {
    c.sw[k] = c.wage[k] + c.shadw[k];
    c.mnet[k] = f.fym[k] + f.fwm[k] - 1.0f;
    c.net[k] = f.fya[k] + f.fwa[k] - 1.0f;
    c.rm[k] = 1.0f + (f.fkm[k] + f.fym[k] - 1.0f) * f.rate[k];
    c.ra[k] = 1.0f + (f.fka[k] + f.fya[k] - 1.0f) * f.rate[k];
  }
  c.rm[56] = 1.0f + (f.fkm[56] + f.fym[56] - 1.0f) * f.rate[56];
  c.ra[56] = 1.0f + (f.fka[56] + f.fya[56] - 1.0f) * f.rate[56];
  float dm = 1.0f;
  float da = 1.0f;
  c.dm[a0] = dm;
  c.da[a0] = da;
#pragma GCC unroll 4
  for (int32_t k = a0 + 1; k <= 56; ++k) {
    dm = dm * c.rm[k];
    da = da * c.ra[k];
    c.dm[k] = dm;
    c.da[k] = da;
  }
}

void scatter_path(const HouseholdCells& c, const float* asset) {
  const Diagonal& d = c.diag;
  const int32_t a0 = c.a0;
  const int32_t last = d.last < 55 ? d.last : 55;
  if (last >= a0) {
    float* const cons = &CONS(a0, d.y0);
    float* const leis = &LEIS(a0, d.y0);
    float* const wealth = &ASSET(a0, d.y0);
#pragma GCC unroll 4
    for (int32_t k = a0; k <= last; ++k) {
      const int32_t i = (k - a0) * 57;
      cons[(k - a0) * 56] = c.cons[k];
      leis[i] = c.leis[k];
      wealth[i] = asset[k];
    }
  }
  const int32_t from = last + 1 > a0 ? last + 1 : a0;
  if (from > 55) return;
  float* const cons = &CONS(1, d.column);
  float* const leis = &LEIS(1, d.column);
  float* const wealth = &ASSET(1, d.column);
  for (int32_t k = from; k <= 55; ++k) {
    cons[k - 1] = c.cons[k];
    leis[k - 1] = c.leis[k];
    wealth[k - 1] = asset[k];
  }
}

HouseholdCells& cells_for(int32_t a0, int32_t y0, HouseholdCells& own) {
  if (household.a0 != 0 && household.a0 == a0 && household.y0 == y0) return household;
  gather_cells(own, a0, y0);
  return own;
}

void open_household(int32_t a0, int32_t y0) {
  gather_cells(household, a0, y0);
}

void close_household() {
  household.a0 = 0;
}

}  // namespace morva
