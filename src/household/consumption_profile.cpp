#include "household/consumption_profile.h"

#include "core/fatal.h"
#include "core/model_state.h"
#include "household/household_key.h"
#include "household/powers.h"
#include "household/wage_profile.h"

namespace morva {

float GETX1(int32_t a0, int32_t y0) {
  constexpr const char* kWhere = "GETX1";
  const float neg_rhom1 = -RHOM1;
  const float neg_rhov = -RHOV;

  float s = 0.0f;     // spending per unit of first-age consumption
  float dm = 1.0f;    // marginal net interest factors of the ages a0+1..k
  float da = 1.0f;    // average net interest factors of the ages a0+1..k
  float dpow = 1.0f;  // DELTA1^(k - a0), one factor per age
  float fc1 = 0.0f;
  float v1 = 0.0f;
  float v = 0.0f;
  float fcm = 0.0f;
  float r_after = 1.0f;  // average net interest factor of the age after 55

  for (int32_t k = a0; k <= 55; ++k) {
    const int32_t t = year_of_age(a0, y0, k);
    const int32_t tn = next_age_year(a0, y0, k);
    fcm = FCM(k, t);
    if (k == a0) fc1 = fcm;
    const float sw = SUMWAG(t, k);
    // net effective wage over the price of consumption, over ALPHA
    const float x = sw * (FYM(k, t) + FWM(k, t) - 1.0f) / ALPHA / fcm;
    v = rpow(1.0f + ALPHA * rpow(x, neg_rhom1, kWhere), VEXP, kWhere);
    if (k == a0) v1 = v;
    // Euler equation relative to the first planned age
    CRAT(k) = rpow(v1 / v * fcm / fc1 * dpow / dm, GAMNEG, kWhere);
    // consumption at its average tax factor plus leisure at the net wage
    s = s + CRAT(k) *
                (FCA(k, t) + rpow(x, neg_rhov, kWhere) * sw * (FYA(k, t) + FWA(k, t) - 1.0f)) / da;
    dm = dm * (1.0f + (FKM(k + 1, tn) + FYM(k + 1, tn) - 1.0f) * RATE(tn));
    r_after = 1.0f + (FKA(k + 1, tn) + FYA(k + 1, tn) - 1.0f) * RATE(tn);
    da = da * r_after;
    dpow = dpow * DELTA1;
  }

  // Bequest per unit of first-age consumption, discounted like the
  // consumption of age 55 (DA holds one factor more). No bequest motive, no
  // term.
  if (ALT != 0.0f) {
    const float gam = 1.0f / GAMMA;
    const float b = rpow(ALT, gam, kWhere) * CRAT(55) * rpow(ipow(POPN1, 20), 1.0f - gam, kWhere) /
                    rpow(fcm / v, GAMNEG, kWhere) / da * r_after;
    s = s + b;
  }

  finite_or_stop(s, kWhere, "spending per unit of consumption is not a finite number");
  if (s == 0.0f) fatal_stop(kWhere, "spending per unit of consumption is zero");
  return 1.0f / s;
}

}  // namespace morva
