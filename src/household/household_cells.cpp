#include "household/household_cells.h"

#include "core/model_state.h"

namespace morva {

namespace {

// The cells of the open solve.
HouseholdCells household;
PrivateBlock reg(&household, sizeof household);

// out[k] = tab(k, column) for the ages k = from..to.
template <int32_t R>
inline void copy_column(const AgeYear<R>& tab, int32_t column, int32_t from, int32_t to,
                        float* out) {
  if (from > to) return;
  const float* q = &tab(1, column);
  for (int32_t k = from; k <= to; ++k) out[k] = q[k - 1];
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
  float fym[57], fwm[57], fya[57], fwa[57], fkm[57], fka[57], rate[57];

  // The ages on the diagonal, all tables in one loop: age k+1 lies one row
  // and one year further than age k.
  const int32_t last = d.last < 56 ? d.last : 56;
  const int32_t last55 = last < 55 ? last : 55;
  if (last >= a0) {
    const float* const p[8] = {&FCM(a0, y0), &FCA(a0, y0), &FYM(a0, y0), &FWM(a0, y0),
                               &FYA(a0, y0), &FWA(a0, y0), &FKM(a0, y0), &FKA(a0, y0)};
    const float* const wage = &WAGE(a0, y0);
    const float* const shadw = &SHADW(a0, y0);
    for (int32_t k = a0; k <= last55; ++k) {
      const int32_t i = (k - a0) * 57;
      const int32_t j = (k - a0) * 56;
      c.fcm[k] = p[0][i];
      c.fca[k] = p[1][i];
      fym[k] = p[2][i];
      fwm[k] = p[3][i];
      fya[k] = p[4][i];
      fwa[k] = p[5][i];
      fkm[k] = p[6][i];
      fka[k] = p[7][i];
      c.wage[k] = wage[j];
      c.shadw[k] = shadw[j];
    }
    if (last == 56) {
      const int32_t i = (56 - a0) * 57;
      fym[56] = p[2][i];
      fya[56] = p[4][i];
      fkm[56] = p[6][i];
      fka[56] = p[7][i];
    }
    const float* const r = &RATE(y0);
    const float* const ss = &SSTAX(y0);
    const float* const rr = &REPRAT(y0);
    for (int32_t k = a0; k <= last; ++k) rate[k] = r[k - a0];
    for (int32_t k = a0; k <= last55; ++k) {
      c.sstax[k] = ss[k - a0];
      c.reprat[k] = rr[k - a0];
    }
  }
  // The ages in the column of year 150 (of year 0 in the initial steady
  // state).
  const int32_t t = d.column;
  const int32_t from = last + 1 > a0 ? last + 1 : a0;
  copy_column(FCM, t, from, 55, c.fcm);
  copy_column(FCA, t, from, 55, c.fca);
  copy_column(FYM, t, from, 56, fym);
  copy_column(FWM, t, from, 55, fwm);
  copy_column(FYA, t, from, 56, fya);
  copy_column(FWA, t, from, 55, fwa);
  copy_column(FKM, t, from, 56, fkm);
  copy_column(FKA, t, from, 56, fka);
  copy_column(WAGE, t, from, 55, c.wage);
  copy_column(SHADW, t, from, 55, c.shadw);
  for (int32_t k = from; k <= 56; ++k) rate[k] = RATE(t);
  for (int32_t k = from; k <= 55; ++k) {
    c.sstax[k] = SSTAX(t);
    c.reprat[k] = REPRAT(t);
  }

  for (int32_t k = a0; k <= 55; ++k) {
    c.sw[k] = c.wage[k] + c.shadw[k];
    c.mnet[k] = fym[k] + fwm[k] - 1.0f;
    c.net[k] = fya[k] + fwa[k] - 1.0f;
  }
  for (int32_t k = a0; k <= 56; ++k) {
    c.rm[k] = 1.0f + (fkm[k] + fym[k] - 1.0f) * rate[k];
    c.ra[k] = 1.0f + (fka[k] + fya[k] - 1.0f) * rate[k];
  }
  float dm = 1.0f;
  float da = 1.0f;
  c.dm[a0] = dm;
  c.da[a0] = da;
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
