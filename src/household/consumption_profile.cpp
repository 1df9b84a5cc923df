#include "household/consumption_profile.h"

#include <bit>
#include <cmath>

#include "core/fatal.h"
#include "core/model_state.h"
#include "core/popn_power.h"
#include "household/household_cells.h"
#include "household/household_key.h"
#include "household/plan_scratch.h"
#include "household/powers.h"
#include "household/wage_profile.h"

namespace morva {

PlanScratch plan_scratch;

namespace {

PrivateBlock reg(&plan_scratch, sizeof plan_scratch);

constexpr const char* kWhere = "GETX1";

// Bequest per unit of first-age consumption, discounted like the consumption
// of age 55 (da holds one factor more). Keeps its factors for GETCTR.
float bequest_term(float fcm, float v, float da, float r_after) {
  const float gam = 1.0f / GAMMA;
  plan_scratch.taste = rpow(ALT, gam, kWhere);
  plan_scratch.growth = rpow(popn1_power<20>(), 1.0f - gam, kWhere);
  plan_scratch.price = rpow(fcm / v, GAMNEG, kWhere);
  return plan_scratch.taste * CRAT(55) * plan_scratch.growth / plan_scratch.price / da * r_after;
}

// DELTA1^n for n = 0..54, each a factor more than the one before, formed
// again only when DELTA1 changes (compared bit for bit).
struct DeltaPowers {
  bool filled;
  uint32_t key;
  float p[55];
};
DeltaPowers delta_powers;
PrivateBlock delta_reg(&delta_powers, sizeof delta_powers);

const float* delta1_powers(float delta1) {
  DeltaPowers& d = delta_powers;
  const uint32_t key = std::bit_cast<uint32_t>(delta1);
  if (d.filled && d.key == key) return d.p;
  float q = 1.0f;
  for (int32_t n = 0; n < 55; ++n) {
    d.p[n] = q;
    q = q * delta1;
  }
  d.key = key;
  d.filled = true;
  return d.p;
}

float spending_share(float s) {
  finite_or_stop(s, kWhere, "spending per unit of consumption is not a finite number");
  if (s == 0.0f) fatal_stop(kWhere, "spending per unit of consumption is zero");
  return 1.0f / s;
}

// The plan age by age, each power checked where it is taken: the same values
// as the pipelined plan below, used when one of its powers has a base that
// is not positive, to stop at that power as the age-by-age plan does.
float checked_plan(int32_t a0, int32_t y0) {
  const float neg_rhom1 = -RHOM1;
  const float neg_rhov = -RHOV;

  float s = 0.0f;
  float dm = 1.0f;
  float da = 1.0f;
  float dpow = 1.0f;
  float fc1 = 0.0f;
  float v1 = 0.0f;
  float v = 0.0f;
  float fcm = 0.0f;
  float r_after = 1.0f;

  for (int32_t k = a0; k <= 55; ++k) {
    const int32_t t = year_of_age(a0, y0, k);
    const int32_t tn = next_age_year(a0, y0, k);
    fcm = FCM(k, t);
    if (k == a0) fc1 = fcm;
    const float sw = SUMWAG(t, k);
    const float x = sw * (FYM(k, t) + FWM(k, t) - 1.0f) / ALPHA / fcm;
    v = rpow(1.0f + ALPHA * rpow(x, neg_rhom1, kWhere), VEXP, kWhere);
    if (k == a0) v1 = v;
    CRAT(k) = rpow(v1 / v * fcm / fc1 * dpow / dm, GAMNEG, kWhere);
    s = s + CRAT(k) *
                (FCA(k, t) + rpow(x, neg_rhov, kWhere) * sw * (FYA(k, t) + FWA(k, t) - 1.0f)) / da;
    dm = dm * (1.0f + (FKM(k + 1, tn) + FYM(k + 1, tn) - 1.0f) * RATE(tn));
    r_after = 1.0f + (FKA(k + 1, tn) + FYA(k + 1, tn) - 1.0f) * RATE(tn);
    da = da * r_after;
    dpow = dpow * DELTA1;
  }
  if (ALT != 0.0f) s = s + bequest_term(fcm, v, da, r_after);
  return spending_share(s);
}

}  // namespace

// The powers of all ages are independent of each other given the ages'
// bases, so each kind is taken for all ages in a loop of its own (the calls
// overlap), and every other per-age value in a loop over the ages of its own;
// only the sum runs over the ages in order. Every value is formed by the same
// operations in the same order as age by age.
float GETX1(int32_t a0, int32_t y0) {
  const float alpha = ALPHA;
  PlanScratch& p = plan_scratch;
  p.a0 = 0;

  HouseholdCells own;
  const HouseholdCells& c = cells_for(a0, y0, own);
  const float* dpow = delta1_powers(DELTA1);  // by k - a0: DELTA1^(k - a0)
  float x[56];                                // net effective wage per price, over ALPHA
  float v[56];                                // leisure price index to VEXP
  float base[56];
  float ratio[56];
  float crat[56];
  float term[56];

  // net effective wage over the price of consumption, over ALPHA; and
  // whether every base is positive (one that is not a number fails too)
  int32_t bad = 0;
  for (int32_t k = a0; k <= 55; ++k) {
    x[k] = c.sw[k] * c.mnet[k] / alpha / c.fcm[k];
    bad |= !(x[k] > 0.0f);
  }
  powers2(x, -RHOM1, v, -RHOV, p.leisure_ratio, a0, 55);
  for (int32_t k = a0; k <= 55; ++k) {
    base[k] = 1.0f + alpha * v[k];
    bad |= !(base[k] > 0.0f);
  }
  powers(base, VEXP, v, a0, 55);

  // Euler equation relative to the first planned age
  const float v1 = v[a0];
  const float fc1 = c.fcm[a0];
  for (int32_t k = a0; k <= 55; ++k) {
    ratio[k] = v1 / v[k] * c.fcm[k] / fc1 * dpow[k - a0] / c.dm[k];
    bad |= !(ratio[k] > 0.0f);
  }
  powers(ratio, GAMNEG, crat, a0, 55);
  if (bad) return checked_plan(a0, y0);

  // consumption at its average tax factor plus leisure at the net wage
  for (int32_t k = a0; k <= 55; ++k) {
    term[k] = crat[k] * (c.fca[k] + p.leisure_ratio[k] * c.sw[k] * c.net[k]) / c.da[k];
  }
  float s = 0.0f;
#pragma GCC unroll 4
  for (int32_t k = a0; k <= 55; ++k) s = s + term[k];
  for (int32_t k = a0; k <= 55; ++k) CRAT(k) = crat[k];

  // No bequest motive, no term.
  if (ALT != 0.0f) s = s + bequest_term(c.fcm[55], v[55], c.da[56], c.ra[56]);
  const float share = spending_share(s);
  p.a0 = a0;
  p.y0 = y0;
  return share;
}

}  // namespace morva
