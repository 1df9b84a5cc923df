// The per-age quantities that the discounted sums add up and that the tax
// sweeps take as the households' bases: one formula for each, so that a sum
// and a base of the same quantity are the same numbers.
#pragma once

#include <cstdint>

namespace morva {

// x^P by repeated multiplication: x itself or x * x.
template <int32_t P>
inline float age_power(float x) {
  static_assert(P == 1 || P == 2, "the sums take powers 1 and 2");
  if constexpr (P == 1) {
    return x;
  } else {
    return x * x;
  }
}

// Labour at leisure leis in efficiency units of age 1, to the power P: the
// wage factor wage / w1 and the hours htime - leis, each raised, multiplied.
template <int32_t P>
inline float efficiency_labour(float wage, float w1, float htime, float leis) {
  return age_power<P>(wage / w1) * age_power<P>(htime - leis);
}

// Labour income at leisure leis, to the power P: the wage and the hours,
// each raised, multiplied.
template <int32_t P>
inline float labour_income(float wage, float htime, float leis) {
  return age_power<P>(wage) * age_power<P>(htime - leis);
}

// Capital income of assets at the before-tax return mpk.
inline float capital_income(float asset, float mpk) {
  return asset * mpk;
}

// Capital income plus labour income, to the power P.
template <int32_t P>
inline float total_income(float asset, float mpk, float wage, float htime, float leis) {
  return age_power<P>(capital_income(asset, mpk) + labour_income<1>(wage, htime, leis));
}

}  // namespace morva
