#include "household/utility.h"

#include "household/household_key.h"
#include "household/powers.h"
#include "model/model_state.h"
#include "runtime/fatal.h"

namespace morva {

float UTUB(int32_t a, float c, float l) {
  constexpr const char* kWhere = "UTUB";
  if (!(c > 0.0f)) fatal_stop(kWhere, "consumption is not positive");
  if (!(l > 0.0f)) fatal_stop(kWhere, "leisure is not positive");
  const float e1 = RHO;
  const float e2 = (1.0f - GAMMA) / RHO;
  const float agg = rpow(c, e1, kWhere) + ALPHA * rpow(l, e1, kWhere);
  // (1 + delta)^(1 - a): the reciprocal of the power a - 1
  const float discount = 1.0f / ipow(DELTA1, a - 1);
  return finite_or_stop(rpow(agg, e2, kWhere) * discount / 25.0f, kWhere,
                        "period utility is not a finite number");
}

namespace {

// The utility of the ages a0..55 of the household (a0, y0), each in the year
// of that age, summed in rising age order.
float remaining_utility(int32_t a0, int32_t y0) {
  float u = 0.0f;
  for (int32_t k = a0; k <= 55; ++k) {
    const int32_t y = year_of_age(a0, y0, k);
    u = u + UTUB(k, CONS(k, y), LEIS(k, y));
  }
  return u;
}

}  // namespace

float GETU(int32_t t) {
  return remaining_utility(1, t);
}

float GETUB(int32_t y) {
  // UTIL(j): the utility of ages 1..j-1, a running sum in rising age order.
  UTIL(1) = 0.0f;
  float u = 0.0f;
  for (int32_t j = 2; j <= 56; ++j) {
    const int32_t a = j - 1;
    u = u + UTUB(a, CONS(a, y), LEIS(a, y));
    UTIL(j) = u;
  }
  return UTIL(56);
}

void GETOLD() {
  UOLD(1) = UTIL0;
  for (int32_t a = 1; a <= 55; ++a) {
    // The household aged a in year 1: its ages a..55 along the transition.
    UTIL(a + 55) = remaining_utility(a, 1);
    UOLD(57 - a) = UTIL(a) + UTIL(a + 55);
  }
}

}  // namespace morva
