#include "core/disco.h"

#include <bit>
#include <cstdint>

#include "core/fatal.h"
#include "core/int_power.h"
#include "core/model_state.h"

namespace morva {

namespace {

// Weights of the latest two rates; a third replaces the older of the two.
struct Weights {
  bool filled;
  uint32_t rate;
  float w[55];
};
Weights cache[2];
int32_t older = 0;

// Adds F * Q * (1 + r)^(1 - a) for a = 1..n in age order; term(a) gives F * Q.
// The weight is the reciprocal of (1 + r)^(a - 1), whose running product is
// the same repeated multiplication a fresh power would do; ages past 55 have
// no kept weights and form theirs as they go.
template <class Term>
float weighted_sum(int32_t n, float r, Term term) {
  float s = 0.0f;
  if (n <= 55) {
    const float* w = cohort_weights(r);
    for (int32_t a = 1; a <= n; ++a) s = s + term(a) * w[a - 1];
    return s;
  }
  const float base = 1.0f + r;
  float grow = 1.0f;
  for (int32_t a = 1; a <= n; ++a) {
    if (a > 1) grow = grow * base;
    const float weight = 1.0f / grow;
    s = s + term(a) * weight;
  }
  return s;
}

}  // namespace

const float* cohort_weights(float r) {
  const uint32_t key = std::bit_cast<uint32_t>(r);
  for (Weights& c : cache) {
    if (c.filled && c.rate == key) return c.w;
  }
  Weights& c = cache[older];
  older = 1 - older;
  c.filled = true;
  c.rate = key;
  const float base = 1.0f + r;
  float grow = 1.0f;
  for (int32_t a = 1; a <= 55; ++a) {
    if (a > 1) grow = grow * base;
    c.w[a - 1] = 1.0f / grow;
  }
  return c.w;
}

float DISCO(int32_t p, int32_t n, int32_t mode, float r, int32_t t, const float* x) {
  const float w1 = WAGE(1, t);
  if (n <= 0) return 0.0f;
  if (1.0f + r == 0.0f) fatal_stop("DISCO", "discount factor 1 + rate is zero");
  if ((mode == 2 || mode == 5) && w1 == 0.0f) fatal_stop("DISCO", "wage of age 1 is zero");

  float s = 0.0f;
  switch (mode) {
    case 1:  // plain: X(a)^p
      s = weighted_sum(n, r, [&](int32_t a) { return ipow(x[a - 1], p); });
      break;
    case 2:  // labour in efficiency units of age 1
      s = weighted_sum(n, r, [&](int32_t a) {
        const float f = ipow(WAGE(a, t) / w1, p);
        return f * ipow(HTIME - x[a - 1], p);
      });
      break;
    case 3:  // labour earnings
      s = weighted_sum(n, r, [&](int32_t a) {
        const float f = ipow(WAGE(a, t), p);
        return f * ipow(HTIME - x[a - 1], p);
      });
      break;
    case 4:  // capital income at the before-tax return plus labour earnings
      s = weighted_sum(n, r, [&](int32_t a) {
        return ipow(ASSET(a, t) * MPK(t) + (HTIME - LEIS(a, t)) * WAGE(a, t), p);
      });
      break;
    case 5:  // past labour of the household aged n in year t, along its own years
      s = weighted_sum(n, r, [&](int32_t a) {
        int32_t y = t - n + a;
        if (y < 0) y = 0;
        const float f = WAGE(a, t) / w1;
        return f * (HTIME - LEIS(a, y));
      });
      break;
    default:
      fatal_stop("DISCO", "mode outside 1..5");
  }
  return finite_or_stop(s, "DISCO", "the discounted sum is not a finite number");
}

}  // namespace morva
