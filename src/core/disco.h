// Discounted sums over the ages of one year or along one cohort's years.
#pragma once

#include <array>
#include <cstdint>

#include "core/age_terms.h"
#include "model/model_state.h"
#include "model/ordered_sum.h"

namespace morva {

// Sum over ages 1..n of a per-age quantity raised to the power p, weighted by
// (1 + r)^(1 - a); x is the age-1 element of year t's column (modes 1-3).
// p is 1 or 2 and n at most 55: any other value stops the run. Reads WAGE
// (modes 2, 3 and 5), HTIME, and in mode 4 ASSET, LEIS and MPK of year t, in
// mode 5 LEIS along the cohort's years; writes nothing.
float DISCO(int32_t p, int32_t n, int32_t mode, float r, int32_t t, const float* x);

// The weights (1 + r)^(1 - a) of ages a = 1..55 as DISCO takes them: the
// reciprocal of the running product of 1 + r, a factor per age. Formed once
// for a rate and kept (the latest two rates, compared bit for bit); valid
// until the next call.
const float* cohort_weights(float r);

// The arguments of one DISCO call of mode Mode and power P.
template <int32_t Mode, int32_t P>
struct DiscoCall {
  static_assert(Mode >= 1 && Mode <= 5, "modes 1..5");
  static_assert(P == 1 || P == 2, "powers 1 and 2");
  static_assert(Mode != 5 || P == 1, "past labour takes no power");
  static constexpr int32_t kMode = Mode;
  int32_t n;
  int32_t t;
  const float* x;
};

namespace disco_detail {

// Stops the run for more than 55 ages.
void check_ages(int32_t n);

// The result of DISCO for n, mode, r and t from the sum of its weighted
// terms: 0 for n <= 0, else the sum, after the checks DISCO makes.
float checked(int32_t n, int32_t mode, float r, int32_t t, float sum);

// The weighted terms F * Q * w of ages 1..n of one call, in term[0..n-1];
// kNoTerm past n.
template <int32_t Mode, int32_t P>
inline void weighted_terms(const DiscoCall<Mode, P>& c, const float* w, float (&term)[55]) {
  const int32_t n = c.n;
  const int32_t t = c.t;
  const float* x = c.x;
  const float htime = HTIME;
  if constexpr (Mode == 1) {
    for (int32_t a = 1; a <= n; ++a) term[a - 1] = age_power<P>(x[a - 1]) * w[a - 1];
  } else if constexpr (Mode == 2) {
    const float w1 = WAGE(1, t);
    for (int32_t a = 1; a <= n; ++a) {
      term[a - 1] = efficiency_labour<P>(WAGE(a, t), w1, htime, x[a - 1]) * w[a - 1];
    }
  } else if constexpr (Mode == 3) {
    for (int32_t a = 1; a <= n; ++a) {
      term[a - 1] = labour_income<P>(WAGE(a, t), htime, x[a - 1]) * w[a - 1];
    }
  } else if constexpr (Mode == 4) {
    const float mpk = MPK(t);
    for (int32_t a = 1; a <= n; ++a) {
      term[a - 1] = total_income<P>(ASSET(a, t), mpk, WAGE(a, t), htime, LEIS(a, t)) * w[a - 1];
    }
  } else {
    // The household aged n in year t was aged a in year t - n + a: the ages
    // before `first` fall before year 0 and take year 0; from `first` on the
    // leisure lies along the household's diagonal.
    const float w1 = WAGE(1, t);
    const int32_t first = n - t + 1 > 1 ? n - t + 1 : 1;
    for (int32_t a = 1; a < first && a <= n; ++a) {
      term[a - 1] = efficiency_labour<1>(WAGE(a, t), w1, htime, LEIS(a, 0)) * w[a - 1];
    }
    for (int32_t a = first; a <= n; ++a) {
      term[a - 1] = efficiency_labour<1>(WAGE(a, t), w1, htime, LEIS(a, t - n + a)) * w[a - 1];
    }
  }
  for (int32_t a = n < 0 ? 1 : n + 1; a <= 55; ++a) term[a - 1] = kNoTerm;
}

}  // namespace disco_detail

// The results of several DISCO calls at the same rate r, their sums added
// side by side so that their additions overlap. Each sum adds its ages in
// order, as its own call would, and the calls are checked in their order.
template <class... Call>
std::array<float, sizeof...(Call)> disco_sums(float r, const Call&... call) {
  constexpr int32_t K = sizeof...(Call);
  (disco_detail::check_ages(call.n), ...);
  const float* w = cohort_weights(r);
  float term[K][55];
  int32_t k = 0;
  ((disco_detail::weighted_terms(call, w, term[k]), ++k), ...);
  float sum[K] = {};
  add_in_order(sum, term);
  std::array<float, K> s;
  k = 0;
  ((s[k] = disco_detail::checked(call.n, Call::kMode, r, call.t, sum[k]), ++k), ...);
  return s;
}

}  // namespace morva
