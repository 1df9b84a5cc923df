// A household's lifetime resources, consumption profile and path worked out
// age by age, straight from the model state, with each value formed by the
// operations of the household's budget and first-order conditions in their
// order: single precision, integer powers by repeated multiplication, real
// powers by std::pow. The household routines must give these values to the
// bit. A `Slip` makes the reference commit one plausible fault on purpose,
// so that a test can show that its state would expose that fault.
#pragma once

#include <cmath>
#include <cstdint>

#include "model/model_state.h"

namespace morva::test::reference {

struct Slip {
  // the inheritance of age 35 added before that age's other terms
  bool inheritance_first = false;
  // the interest factor after age 55 read in the year of age 55 instead of
  // the year after it
  bool age56_in_year_of_55 = false;
  // the interest factor after age 55 read in the last column (150, or 0)
  bool age56_in_column = false;
};

inline int32_t year_at(int32_t a0, int32_t y0, int32_t k) {
  if (y0 == 0) return 0;
  const int32_t t = y0 + k - a0;
  return t > 150 ? 150 : t;
}

// The year of the age after 55, whose tax factors (row 56) and rate give the
// interest factor after the last age.
inline int32_t year_after_55(int32_t a0, int32_t y0, const Slip& slip) {
  if (slip.age56_in_year_of_55) return year_at(a0, y0, 55);
  if (slip.age56_in_column) return y0 == 0 ? 0 : 150;
  return year_at(a0, y0, 56);
}

inline int32_t benefit_at(int32_t a0, int32_t y0) {
  if (y0 == 0) return 0;
  const int32_t b = y0 - a0 + 55;
  return b > 159 ? 159 : b;
}

// POPN1^20, one factor at a time.
inline float cohort_ratio() {
  float p = POPN1;
  for (int32_t i = 1; i < 20; ++i) p = p * POPN1;
  return p;
}

inline float avg_factor(int32_t k, int32_t t) {
  return 1.0f + (FKA(k, t) + FYA(k, t) - 1.0f) * RATE(t);
}

inline float lifetime_resources(int32_t a0, int32_t y0, const Slip& slip = {}) {
  float pv = 0.0f;
  if (a0 > 1) {
    pv = (1.0f + (FKA(a0, 1) + FYA(a0, 1) - 1.0f) * RATE(1)) * ASSET0(a0) + TROLD(a0);
  } else if (y0 >= 1) {
    pv = TRNEW(y0);
  }
  float d = 1.0f;
  const int32_t b = benefit_at(a0, y0);
  for (int32_t k = a0; k <= 55; ++k) {
    const int32_t t = year_at(a0, y0, k);
    const int32_t tn = k == 55 ? year_after_55(a0, y0, slip) : year_at(a0, y0, k + 1);
    if (k == 35 && slip.inheritance_first) pv = pv + BEQ(t) / d / cohort_ratio();
    pv = pv + HTIME * (WAGE(k, t) + SHADW(k, t)) * (FYA(k, t) + FWA(k, t) - 1.0f) / d;
    if (k >= 46) pv = pv + BEN(b) * REPRAT(t) / d;
    pv = pv - (HTIME - LEIS(k, t)) * SSTAX(t) * WAGE(k, t) / d;
    if (k == 35 && !slip.inheritance_first) pv = pv + BEQ(t) / d / cohort_ratio();
    d = d * (1.0f + (FKA(k + 1, tn) + FYA(k + 1, tn) - 1.0f) * RATE(tn));
  }
  return pv;
}

// Net effective wage over the marginal price of consumption, over ALPHA.
inline float wage_price(int32_t k, int32_t t) {
  return (WAGE(k, t) + SHADW(k, t)) * (FYM(k, t) + FWM(k, t) - 1.0f) / ALPHA / FCM(k, t);
}

inline float leisure_price_index(float x) {
  return std::pow(1.0f + ALPHA * std::pow(x, -RHOM1), VEXP);
}

struct Profile {
  float crat[57];
  float bequest;  // the bequest term B per unit of first-age consumption
  float x1;
};

inline Profile consumption_profile(int32_t a0, int32_t y0, const Slip& slip = {}) {
  Profile p{};
  float s = 0.0f, dm = 1.0f, da = 1.0f, fc1 = 0.0f, v1 = 0.0f, v = 0.0f, r56 = 1.0f;
  for (int32_t k = a0; k <= 55; ++k) {
    const int32_t t = year_at(a0, y0, k);
    const int32_t tn = k == 55 ? year_after_55(a0, y0, slip) : year_at(a0, y0, k + 1);
    if (k == a0) fc1 = FCM(a0, t);
    const float x = wage_price(k, t);
    v = leisure_price_index(x);
    if (k == a0) v1 = v;
    float dpow = 1.0f;
    for (int32_t i = 0; i < k - a0; ++i) dpow = dpow * DELTA1;
    p.crat[k] = std::pow(v1 / v * FCM(k, t) / fc1 * dpow / dm, GAMNEG);
    s = s + p.crat[k] *
                (FCA(k, t) +
                 std::pow(x, -RHOV) * (WAGE(k, t) + SHADW(k, t)) * (FYA(k, t) + FWA(k, t) - 1.0f)) /
                da;
    dm = dm * (1.0f + (FKM(k + 1, tn) + FYM(k + 1, tn) - 1.0f) * RATE(tn));
    r56 = 1.0f + (FKA(k + 1, tn) + FYA(k + 1, tn) - 1.0f) * RATE(tn);
    da = da * r56;
  }
  const float g = 1.0f / GAMMA;
  const int32_t t55 = year_at(a0, y0, 55);
  p.bequest = std::pow(ALT, g) * p.crat[55] * std::pow(cohort_ratio(), 1.0f - g) /
              std::pow(FCM(55, t55) / v, GAMNEG) / da * r56;
  s = s + p.bequest;
  p.x1 = 1.0f / s;
  return p;
}

struct Path {
  float cons[57], leis[57], asset[57];
  float bequest;
};

// The path from first-age consumption c1 and the ratios crat.
inline Path life_cycle_path(int32_t a0, int32_t y0, float c1, const float* crat) {
  Path p{};
  if (a0 > 1) {
    p.asset[a0] = TROLD(a0) / avg_factor(a0, y0) + ASSET0(a0);
  } else if (y0 >= 1) {
    p.asset[1] = TRNEW(y0) / avg_factor(1, y0);
  } else {
    p.asset[1] = ASSET(1, 0);
  }
  const int32_t b = benefit_at(a0, y0);
  for (int32_t k = a0; k <= 55; ++k) {
    const int32_t t = year_at(a0, y0, k);
    p.cons[k] = crat[k] * c1;
    p.leis[k] = p.cons[k] * std::pow(wage_price(k, t), -RHOV);
    if (k == a0) continue;
    const int32_t q = k - 1;
    const int32_t tq = year_at(a0, y0, q);
    float a = avg_factor(q, tq) * p.asset[q] +
              (HTIME - p.leis[q]) * WAGE(q, tq) * (FYA(q, tq) + FWA(q, tq) - 1.0f - SSTAX(tq)) -
              p.cons[q] * FCA(q, tq);
    if (k >= 47) a = a + BEN(b) * REPRAT(tq);
    if (k == 36) a = a + BEQ(tq) / cohort_ratio();
    p.asset[k] = a;
  }
  const int32_t t55 = year_at(a0, y0, 55);
  const float g = 1.0f / GAMMA;
  const float v55 = leisure_price_index(wage_price(55, t55));
  p.bequest = ALT == 0.0f ? 0.0f
                          : std::pow(ALT, g) * p.cons[55] * std::pow(cohort_ratio(), 1.0f - g) /
                                std::pow(FCM(55, t55) / v55, GAMNEG);
  return p;
}

}  // namespace morva::test::reference
