#include "household/household_cells.h"

#include "model/model_state.h"

namespace morva {

Diagonal diagonal_of(int32_t a0, int32_t y0) {
  if (y0 == 0) return Diagonal{a0, y0, a0 - 1, 0};
  return Diagonal{a0, y0, a0 + 150 - y0, 150};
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

  // All tables in one loop, each shape's tables at one index: the tax
  // factors' (also leisure's), the wages' (also consumption's), the years'.
  auto load = [&](const auto& i, const auto& j, const auto& y) {
#pragma GCC unroll 4
    for (int32_t k = i.first; k <= i.last; ++k) {
      h.fcm[k] = at(FCM, i, k);
      h.fca[k] = at(FCA, i, k);
      fym[k] = at(FYM, i, k);
      fwm[k] = at(FWM, i, k);
      fya[k] = at(FYA, i, k);
      fwa[k] = at(FWA, i, k);
      fkm[k] = at(FKM, i, k);
      fka[k] = at(FKA, i, k);
      h.leis[k] = at(LEIS, i, k);
      h.wage[k] = at(WAGE, j, k);
      h.shadw[k] = at(SHADW, j, k);
      h.cons[k] = at(CONS, j, k);
      rate[k] = at(RATE, y, k);
      h.sstax[k] = at(SSTAX, y, k);
      h.reprat[k] = at(REPRAT, y, k);
    }
  };
  const auto taxes = cells_of(FCM, d, a0, kLastAge);
  const auto flows = cells_of(WAGE, d, a0, kLastAge);
  const auto years = cells_of(RATE, d, a0, kLastAge);
  load(taxes.diag, flows.diag, years.diag);
  load(taxes.col, flows.col, years.col);
  // the factors of the age after the last
  const int32_t next = kLastAge + 1;
  const int32_t tn = year_of(d, next);
  fym[next] = FYM(next, tn);
  fya[next] = FYA(next, tn);
  fkm[next] = FKM(next, tn);
  fka[next] = FKA(next, tn);
  rate[next] = RATE(tn);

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
  // leisure and wealth at one index, consumption at another
  auto store = [&](const auto& i, const auto& j) {
#pragma GCC unroll 4
    for (int32_t k = i.first; k <= i.last; ++k) {
      at(CONS, j, k) = h.cons[k];
      at(LEIS, i, k) = h.leis[k];
      at(ASSET, i, k) = asset[k];
    }
  };
  const auto stocks = cells_of(LEIS, h.diag, h.a0, kLastAge);
  const auto flows = cells_of(CONS, h.diag, h.a0, kLastAge);
  store(stocks.diag, flows.diag);
  store(stocks.col, flows.col);
}

void store_shadow_wages(const HouseholdSolve& h, int32_t from, const float* sw) {
  scatter(SHADW, cells_of(SHADW, h.diag, from, kLastAge), sw);
}

}  // namespace morva
