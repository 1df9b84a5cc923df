#include "household/household_cells.h"

#include "core/model_state.h"

namespace morva {

namespace {

// The cells of the open solve.
HouseholdCells household;
PrivateBlock reg(&household, sizeof household);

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
  gather(FCM, d, 55, c.fcm);
  gather(FCA, d, 55, c.fca);
  gather(WAGE, d, 55, c.wage);
  gather(SHADW, d, 55, c.shadw);
  gather(SSTAX, d, 55, c.sstax);
  gather(REPRAT, d, 55, c.reprat);
  float fym[57], fwm[57], fya[57], fwa[57], fkm[57], fka[57], rate[57];
  gather(FYM, d, 56, fym);
  gather(FWM, d, 55, fwm);
  gather(FYA, d, 56, fya);
  gather(FWA, d, 55, fwa);
  gather(FKM, d, 56, fkm);
  gather(FKA, d, 56, fka);
  gather(RATE, d, 56, rate);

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
