#include "household/household_cells.h"

#include "core/model_state.h"

namespace morva {

Diagonal diagonal_of(int32_t a0, int32_t y0) {
  if (y0 == 0) return Diagonal{a0, y0, a0 - 1, 0};
  return Diagonal{a0, y0, a0 + 150 - y0, 150};
}

AgeCells cells_of(Year& series, const Diagonal& d, int32_t from, int32_t to) {
  int32_t last, first;
  cells_detail::split(d, from, to, last, first);
  AgeCells c;
  if (from <= last) {
    c.diag = AgeRun{&series(d.y0 + from - d.a0), 1, from, last};
    (void)series(d.y0 + last - d.a0);
  }
  if (first <= to) c.col = AgeRun{&series(d.column), 0, first, to};
  return c;
}

void gather_solve(HouseholdSolve& h, int32_t a0, int32_t y0) {
  h.a0 = a0;
  h.y0 = y0;
  const Diagonal d = diagonal_of(a0, y0);
  h.diag = d;

  // tax factors and interest rates, to age 56 for the interest factors
  // after the last age, kept only while the cells are formed from them
  float fym[kAgeSlots], fwm[kAgeSlots], fya[kAgeSlots], fwa[kAgeSlots];
  float fkm[kAgeSlots], fka[kAgeSlots], rate[kAgeSlots];
  const int32_t next = kLastAge + 1;
  gather(cells_of(FCM, d, a0, kLastAge), h.fcm);
  gather(cells_of(FCA, d, a0, kLastAge), h.fca);
  gather(cells_of(FWM, d, a0, kLastAge), fwm);
  gather(cells_of(FWA, d, a0, kLastAge), fwa);
  gather(cells_of(FYM, d, a0, next), fym);
  gather(cells_of(FYA, d, a0, next), fya);
  gather(cells_of(FKM, d, a0, next), fkm);
  gather(cells_of(FKA, d, a0, next), fka);
  gather(cells_of(RATE, d, a0, next), rate);
  gather(cells_of(SSTAX, d, a0, kLastAge), h.sstax);
  gather(cells_of(REPRAT, d, a0, kLastAge), h.reprat);
  gather(cells_of(WAGE, d, a0, kLastAge), h.wage);
  gather(cells_of(SHADW, d, a0, kLastAge), h.shadw);
  gather(cells_of(CONS, d, a0, kLastAge), h.cons);
  gather(cells_of(LEIS, d, a0, kLastAge), h.leis);

  for (int32_t k = a0; k <= kLastAge; ++k) {
    h.sw[k] = h.wage[k] + h.shadw[k];
    h.mnet[k] = fym[k] + fwm[k] - 1.0f;
    h.net[k] = fya[k] + fwa[k] - 1.0f;
  }
  for (int32_t k = a0; k <= next; ++k) {
    h.rm[k] = 1.0f + (fkm[k] + fym[k] - 1.0f) * rate[k];
    h.ra[k] = 1.0f + (fka[k] + fya[k] - 1.0f) * rate[k];
  }
  float dm = 1.0f;
  float da = 1.0f;
  h.dm[a0] = dm;
  h.da[a0] = da;
#pragma GCC unroll 4
  for (int32_t k = a0 + 1; k <= next; ++k) {
    dm = dm * h.rm[k];
    da = da * h.ra[k];
    h.dm[k] = dm;
    h.da[k] = da;
  }
}

void store_path(const HouseholdSolve& h, const float* asset) {
  scatter(cells_of(CONS, h.diag, h.a0, kLastAge), h.cons);
  scatter(cells_of(LEIS, h.diag, h.a0, kLastAge), h.leis);
  scatter(cells_of(ASSET, h.diag, h.a0, kLastAge), asset);
}

void store_shadow_wages(const HouseholdSolve& h, int32_t from, const float* sw) {
  scatter(cells_of(SHADW, h.diag, from, kLastAge), sw);
}

}  // namespace morva
