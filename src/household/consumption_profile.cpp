#include "household/consumption_profile.h"

#include <bit>
#include <cmath>

#include "household/powers.h"
#include "model/model_state.h"
#include "model/popn_power.h"
#include "runtime/fatal.h"

namespace morva {

namespace {

constexpr const char* kWhere = "GETX1";

// DELTA1^n for n = 0..54, each a factor more than the one before, formed
// again only when DELTA1 changes (compared bit for bit): a memo of its
// argument alone, which never needs clearing.
struct DeltaPowers {
  bool filled;
  uint32_t key;
  float p[kLastAge];
};
DeltaPowers delta_powers;

const float* delta1_powers(float delta1) {
  DeltaPowers& d = delta_powers;
  const uint32_t key = std::bit_cast<uint32_t>(delta1);
  if (d.filled && d.key == key) return d.p;
  float q = 1.0f;
  for (int32_t n = 0; n < kLastAge; ++n) {
    d.p[n] = q;
    q = q * delta1;
  }
  d.key = key;
  d.filled = true;
  return d.p;
}

}  // namespace

void plan_leisure(HouseholdSolve& h) {
  const float alpha = ALPHA;
  for (int32_t k = h.a0; k <= kLastAge; ++k) h.x[k] = h.sw[k] * h.mnet[k] / alpha / h.fcm[k];
  powers2(h.x, -RHOM1, h.leisure_price, -RHOV, h.leisure_ratio, h.a0, kLastAge);
}

BequestFactors bequest_factors(float fcm, float v, const char* where) {
  const float gam = 1.0f / GAMMA;
  return BequestFactors{rpow(ALT, gam, where), rpow(popn1_power<20>(), 1.0f - gam, where),
                        rpow(fcm / v, GAMNEG, where)};
}

// The powers of all ages are independent of each other given the ages'
// bases, so each kind is taken for all ages in a loop of its own (the calls
// overlap), and every other per-age value in a loop over the ages of its own;
// only the sum runs over the ages in order. Every value is formed by the same
// operations in the same order as age by age. A base that is not positive
// stops the run at the first power the age-by-age walk would take of it.
float GETX1(HouseholdSolve& h) {
  const int32_t a0 = h.a0;
  const float alpha = ALPHA;
  const float* dpow = delta1_powers(DELTA1);  // by k - a0: DELTA1^(k - a0)
  float base[kAgeSlots];
  float v[kAgeSlots];  // leisure price index to VEXP
  float ratio[kAgeSlots];
  float term[kAgeSlots];

  // each kind of base, and whether it is positive (a NaN is not)
  plan_leisure(h);
  int32_t bad = 0;
  for (int32_t k = a0; k <= kLastAge; ++k) {
    base[k] = 1.0f + alpha * h.leisure_price[k];
    bad |= !(h.x[k] > 0.0f) | !(base[k] > 0.0f);
  }
  powers(base, VEXP, v, a0, kLastAge);

  // Euler equation relative to the first planned age
  const float v1 = v[a0];
  const float fc1 = h.fcm[a0];
  for (int32_t k = a0; k <= kLastAge; ++k) {
    ratio[k] = v1 / v[k] * h.fcm[k] / fc1 * dpow[k - a0] / h.dm[k];
    bad |= !(ratio[k] > 0.0f);
  }
  if (bad) {
    for (int32_t k = a0; k <= kLastAge; ++k) {
      if (!(h.x[k] > 0.0f)) bad_power_base(kWhere, h.x[k]);
      if (!(base[k] > 0.0f)) bad_power_base(kWhere, base[k]);
      if (!(ratio[k] > 0.0f)) bad_power_base(kWhere, ratio[k]);
    }
  }
  powers(ratio, GAMNEG, h.crat, a0, kLastAge);

  // consumption at its average tax factor plus leisure at the net wage
  for (int32_t k = a0; k <= kLastAge; ++k) {
    term[k] = h.crat[k] * (h.fca[k] + h.leisure_ratio[k] * h.sw[k] * h.net[k]) / h.da[k];
  }
  float s = 0.0f;
#pragma GCC unroll 4
  for (int32_t k = a0; k <= kLastAge; ++k) s = s + term[k];
  for (int32_t k = a0; k <= kLastAge; ++k) CRAT(k) = h.crat[k];

  // The bequest, discounted like the consumption of age 55 (da holds one
  // factor more); no bequest motive, no term.
  if (ALT != 0.0f) {
    const BequestFactors b = bequest_factors(h.fcm[kLastAge], v[kLastAge], kWhere);
    s = s +
        b.taste * h.crat[kLastAge] * b.growth / b.price / h.da[kLastAge + 1] * h.ra[kLastAge + 1];
  }
  finite_or_stop(s, kWhere, "spending per unit of consumption is not a finite number");
  if (s == 0.0f) fatal_stop(kWhere, "spending per unit of consumption is zero");
  return 1.0f / s;
}

float GETX1(int32_t a0, int32_t y0) {
  HouseholdSolve h;
  gather_solve(h, a0, y0);
  return GETX1(h);
}

}  // namespace morva
