#include "core/disco.h"

#include <bit>
#include <cstdint>

#include "core/fatal.h"
#include "core/int_power.h"
#include "core/model_state.h"
#include "core/ordered_sum.h"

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

constexpr const char* kWhere = "DISCO";

// x^P as ipow forms it: x itself, x * x, or the repeated product.
template <int32_t P>
inline float pw(float x, int32_t p) {
  if constexpr (P == 1) {
    return x;
  } else if constexpr (P == 2) {
    return x * x;
  } else {
    return ipow(x, p);
  }
}

// The per-age quantities F * Q of the modes, to the power p (P when it is 1
// or 2, any p when P is 0).
template <int32_t P>
inline float plain_term(int32_t p, const float* x, int32_t a) {
  return pw<P>(x[a - 1], p);
}

// labour in efficiency units of age 1
template <int32_t P>
inline float efficiency_labour_term(int32_t p, int32_t t, float w1, const float* x, int32_t a) {
  const float f = pw<P>(WAGE(a, t) / w1, p);
  return f * pw<P>(HTIME - x[a - 1], p);
}

// labour earnings
template <int32_t P>
inline float earnings_term(int32_t p, int32_t t, const float* x, int32_t a) {
  const float f = pw<P>(WAGE(a, t), p);
  return f * pw<P>(HTIME - x[a - 1], p);
}

// capital income at the before-tax return plus labour earnings
template <int32_t P>
inline float income_term(int32_t p, int32_t t, int32_t a) {
  return pw<P>(ASSET(a, t) * MPK(t) + (HTIME - LEIS(a, t)) * WAGE(a, t), p);
}

// past labour of the household aged n in year t, along its own years
inline float past_labour_term(int32_t n, int32_t t, float w1, int32_t a) {
  int32_t y = t - n + a;
  if (y < 0) y = 0;
  const float f = WAGE(a, t) / w1;
  return f * (HTIME - LEIS(a, y));
}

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

template <int32_t P>
float mode_sum(int32_t p, int32_t n, int32_t mode, float r, int32_t t, const float* x, float w1) {
  switch (mode) {
    case 1:  // plain: X(a)^p
      return weighted_sum(n, r, [&](int32_t a) { return plain_term<P>(p, x, a); });
    case 2:
      return weighted_sum(n, r,
                          [&](int32_t a) { return efficiency_labour_term<P>(p, t, w1, x, a); });
    case 3:
      return weighted_sum(n, r, [&](int32_t a) { return earnings_term<P>(p, t, x, a); });
    case 4:
      return weighted_sum(n, r, [&](int32_t a) { return income_term<P>(p, t, a); });
    case 5:
      return weighted_sum(n, r, [&](int32_t a) { return past_labour_term(n, t, w1, a); });
    default:
      fatal_stop(kWhere, "mode outside 1..5");
  }
}

// Mode 5 for n <= 55, the benefit base of every cohort: the leisure of each
// age gathered from its own year first, so that the terms are formed in one
// vectorised loop before the ordered sum.
float past_labour_sum(int32_t n, float r, int32_t t, float w1) {
  const float* w = cohort_weights(r);
  const float* wage = &WAGE(1, t);
  constexpr int32_t rows = decltype(M.PROFILES.LEIS)::kRows;
  const float* leis = &LEIS(1, 0);  // (a, y) at (a - 1) + rows * y
  const float htime = HTIME;
  // ages 1..first-1 fall before year 0 and take year 0; from age first on
  // the household is a year older in each year
  const int32_t first = n - t + 1 > 1 ? n - t + 1 : 1;
  float past[55];
  for (int32_t a = 1; a < first; ++a) past[a - 1] = leis[a - 1];
  const float* diag = leis + (first - 1) + rows * (t - n + first);
  for (int32_t i = 0; i <= n - first; ++i) past[first - 1 + i] = diag[(rows + 1) * i];
  float term[55];
  for (int32_t i = 0; i < n; ++i) term[i] = wage[i] / w1 * (htime - past[i]) * w[i];
  for (int32_t i = n; i < 55; ++i) term[i] = kNoTerm;
  return add_in_order<55>(0.0f, term);
}

float checked(float s) {
  return finite_or_stop(s, kWhere, "the discounted sum is not a finite number");
}

void check_rate(float r) {
  if (1.0f + r == 0.0f) fatal_stop(kWhere, "discount factor 1 + rate is zero");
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
  check_rate(r);
  if ((mode == 2 || mode == 5) && w1 == 0.0f) fatal_stop(kWhere, "wage of age 1 is zero");
  if (mode < 1 || mode > 5) fatal_stop(kWhere, "mode outside 1..5");

  float s = 0.0f;
  if (mode == 5 && n <= 55) {
    s = past_labour_sum(n, r, t, w1);
  } else if (p == 1) {
    s = mode_sum<1>(p, n, mode, r, t, x, w1);
  } else if (p == 2) {
    s = mode_sum<2>(p, n, mode, r, t, x, w1);
  } else {
    s = mode_sum<0>(p, n, mode, r, t, x, w1);
  }
  return checked(s);
}

void plain_sums(int32_t n, float r, const float* x, const float* y, float& sx, float& sy) {
  if (n <= 0) {
    sx = sy = 0.0f;
    return;
  }
  check_rate(r);
  if (n > 55) {
    sx = DISCO(1, n, 1, r, 0, x);
    sy = DISCO(1, n, 1, r, 0, y);
    return;
  }
  const float* w = cohort_weights(r);
  float tx[55];
  float ty[55];
  for (int32_t i = 0; i < n; ++i) {
    tx[i] = x[i] * w[i];
    ty[i] = y[i] * w[i];
  }
  for (int32_t i = n; i < 55; ++i) tx[i] = ty[i] = kNoTerm;
  sx = checked(add_in_order<55>(0.0f, tx));
  sy = checked(add_in_order<55>(0.0f, ty));
}

LabourSums labour_sums(int32_t t) {
  const float w1 = WAGE(1, t);
  check_rate(POPN);
  if (w1 == 0.0f) fatal_stop(kWhere, "wage of age 1 is zero");
  const float* w = cohort_weights(POPN);
  const float* wage = &WAGE(1, t);
  const float* leis = &LEIS(1, t);
  const float* asset = &ASSET(1, t);
  const float htime = HTIME;
  float tl[55];
  float ta[55];
  for (int32_t i = 0; i < 55; ++i) {
    tl[i] = wage[i] / w1 * (htime - leis[i]) * w[i];
    ta[i] = asset[i] * w[i];
  }
  LabourSums s;
  s.labour45 = add_in_order<45>(0.0f, tl);
  const float labour = add_in_order<10>(s.labour45, tl + 45);
  const float assets = add_in_order<55>(0.0f, ta);
  s.labour = checked(labour);
  checked(s.labour45);
  s.assets = checked(assets);
  return s;
}

TaxBaseSquares tax_base_squares(int32_t t) {
  check_rate(POPN);
  const float* w = cohort_weights(POPN);
  const float* cons = &CONS(1, t);
  const float* wage = &WAGE(1, t);
  const float* leis = &LEIS(1, t);
  const float* asset = &ASSET(1, t);
  const float htime = HTIME;
  const float mpk = MPK(t);
  float tc[55];
  float te[55];
  float tk[55];
  float ty[55];
  for (int32_t i = 0; i < 55; ++i) {
    const float h = htime - leis[i];
    const float income = asset[i] * mpk + h * wage[i];
    tc[i] = cons[i] * cons[i] * w[i];
    te[i] = wage[i] * wage[i] * (h * h) * w[i];
    tk[i] = asset[i] * asset[i] * w[i];
    ty[i] = income * income * w[i];
  }
  float sums[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  add_in_order4<55>(sums, tc, te, tk, ty);
  TaxBaseSquares s;
  s.consumption = checked(sums[0]);
  s.earnings = checked(sums[1]);
  s.assets = checked(sums[2]);
  s.income = checked(sums[3]);
  return s;
}

}  // namespace morva
