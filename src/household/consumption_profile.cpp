#include "household/consumption_profile.h"

#include "core/fatal.h"
#include "core/model_state.h"
#include "core/popn_power.h"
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
// overlap); the running products over the ages are formed first, so that
// the divisions of all ages are independent too, and only the sum runs over
// the ages in order. Every value is formed by the same operations in the
// same order as age by age.
float GETX1(int32_t a0, int32_t y0) {
  const float neg_rhom1 = -RHOM1;
  const float neg_rhov = -RHOV;
  const float alpha = ALPHA;
  const float vexp = VEXP;
  const float gamneg = GAMNEG;
  const float delta1 = DELTA1;
  PlanScratch& p = plan_scratch;
  p.a0 = 0;

  float fcm[56];   // price of consumption
  float sw[56];    // effective wage
  float mnet[56];  // marginal net-of-tax wage share
  float net[56];   // average net-of-tax wage share
  float fca[56];   // average tax factor of consumption
  float mfac[56];  // marginal net interest factor of the age after
  float afac[56];  // average net interest factor of the age after
  float dm[56];    // marginal net interest factors of the ages a0+1..k
  float da[56];    // average net interest factors of the ages a0+1..k
  float dpow[56];  // DELTA1^(k - a0), one factor per age
  float v[56];     // leisure price index to VEXP
  float ratio[56];
  float crat[56];
  float term[56];

  for (int32_t k = a0; k <= 55; ++k) {
    const int32_t t = year_of_age(a0, y0, k);
    const int32_t tn = next_age_year(a0, y0, k);
    fcm[k] = FCM(k, t);
    sw[k] = SUMWAG(t, k);
    mnet[k] = FYM(k, t) + FWM(k, t) - 1.0f;
    net[k] = FYA(k, t) + FWA(k, t) - 1.0f;
    fca[k] = FCA(k, t);
    const float rn = RATE(tn);
    mfac[k] = 1.0f + (FKM(k + 1, tn) + FYM(k + 1, tn) - 1.0f) * rn;
    afac[k] = 1.0f + (FKA(k + 1, tn) + FYA(k + 1, tn) - 1.0f) * rn;
  }
  float dmk = 1.0f;
  float dak = 1.0f;
  float dpk = 1.0f;
  for (int32_t k = a0; k <= 55; ++k) {
    dm[k] = dmk;
    da[k] = dak;
    dpow[k] = dpk;
    dmk = dmk * mfac[k];
    dak = dak * afac[k];
    dpk = dpk * delta1;
  }

  // net effective wage over the price of consumption, over ALPHA
  for (int32_t k = a0; k <= 55; ++k) p.x[k] = sw[k] * mnet[k] / alpha / fcm[k];

  bool ok = true;
  for (int32_t k = a0; k <= 55; ++k) {
    const float x = p.x[k];
    ok = ok & (x > 0.0f);
    v[k] = std::pow(x, neg_rhom1);
    p.leisure_ratio[k] = std::pow(x, neg_rhov);
  }
  for (int32_t k = a0; k <= 55; ++k) {
    const float b = 1.0f + alpha * v[k];
    ok = ok & (b > 0.0f);
    v[k] = std::pow(b, vexp);
  }

  // Euler equation relative to the first planned age
  const float v1 = v[a0];
  const float fc1 = fcm[a0];
  for (int32_t k = a0; k <= 55; ++k) ratio[k] = v1 / v[k] * fcm[k] / fc1 * dpow[k] / dm[k];
  for (int32_t k = a0; k <= 55; ++k) {
    ok = ok & (ratio[k] > 0.0f);
    crat[k] = std::pow(ratio[k], gamneg);
  }
  if (!ok) return checked_plan(a0, y0);

  // consumption at its average tax factor plus leisure at the net wage
  for (int32_t k = a0; k <= 55; ++k) {
    term[k] = crat[k] * (fca[k] + p.leisure_ratio[k] * sw[k] * net[k]) / da[k];
  }
  float s = 0.0f;
  for (int32_t k = a0; k <= 55; ++k) {
    CRAT(k) = crat[k];
    s = s + term[k];
  }

  // No bequest motive, no term.
  if (ALT != 0.0f) s = s + bequest_term(fcm[55], v[55], dak, afac[55]);
  const float share = spending_share(s);
  p.a0 = a0;
  p.y0 = y0;
  return share;
}

}  // namespace morva
