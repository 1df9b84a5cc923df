/*
 * Turns the run-time power and mode of a discounted sum into one compile-time instance, and
 * supplies the weights and checks that disco_sums uses. The age count is checked before any term
 * is formed, because the term arrays hold 55; rate, wage and result are judged after the addition.
 * The weight cache is shared by all callers.
 */
#include "core/disco.h"

#include <bit>
#include <cstdint>

#include "model/model_state.h"
#include "runtime/fatal.h"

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

template <int32_t Mode, int32_t P>
float one_sum(int32_t n, float r, int32_t t, const float* x) {
  return disco_sums(r, DiscoCall<Mode, P>{n, t, x})[0];
}

template <int32_t P>
float sum_of_mode(int32_t n, int32_t mode, float r, int32_t t, const float* x) {
  switch (mode) {
    case 1:
      return one_sum<1, P>(n, r, t, x);
    case 2:
      return one_sum<2, P>(n, r, t, x);
    case 3:
      return one_sum<3, P>(n, r, t, x);
    case 4:
      return one_sum<4, P>(n, r, t, x);
    case 5:  // no power
      return one_sum<5, 1>(n, r, t, x);
    default:
      fatal_stop(kWhere, "mode outside 1..5");
  }
}

}  // namespace

const float* cohort_weights(float r) {
  const uint32_t key = std::bit_cast<uint32_t>(r);
  for (Weights& c : cache) {
    if (c.filled && c.rate == key) return c.w;
  }
  Weights& c = cache[older];
  // A hit leaves this index alone, so the slot filled first goes next even if it was just reused.
  older = 1 - older;
  c.filled = true;
  c.rate = key;
  const float base = 1.0f + r;
  float grow = 1.0f;
  for (int32_t a = 1; a <= 55; ++a) {
    // Age 1 skips the product and weighs exactly 1; at r = 0.25 the weights run 1, 0.8, 0.64.
    if (a > 1) grow = grow * base;
    c.w[a - 1] = 1.0f / grow;
  }
  return c.w;
}

namespace disco_detail {

void check_ages(int32_t n) {
  if (n > 55) fatal_stop(kWhere, "more than 55 ages");
}

float checked(int32_t n, int32_t mode, float r, int32_t t, float sum) {
  // Comes first, so an empty sum gives 0 even at a rate of -1.
  if (n <= 0) return 0.0f;
  if (1.0f + r == 0.0f) fatal_stop(kWhere, "discount factor 1 + rate is zero");
  if ((mode == 2 || mode == 5) && WAGE(1, t) == 0.0f) fatal_stop(kWhere, "wage of age 1 is zero");
  return finite_or_stop(sum, kWhere, "the discounted sum is not a finite number");
}

}  // namespace disco_detail

float DISCO(int32_t p, int32_t n, int32_t mode, float r, int32_t t, const float* x) {
  if (p == 1) return sum_of_mode<1>(n, mode, r, t, x);
  if (p == 2) return sum_of_mode<2>(n, mode, r, t, x);
  fatal_stop(kWhere, "power other than 1 or 2");
}

}  // namespace morva
