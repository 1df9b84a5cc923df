#include "household/lifetime_resources.h"

#include "household/household_key.h"
#include "model/model_state.h"
#include "model/popn_power.h"
#include "runtime/fatal.h"
#include "runtime/text_record.h"

namespace morva {

namespace {

constexpr const char* kWhere = "GETPV1";

// Starting wealth, valued at the end of the first planned age.
float starting_wealth(int32_t a0, int32_t y0) {
  if (a0 > 1) return (1.0f + (FKA(a0, 1) + FYA(a0, 1) - 1.0f) * RATE(1)) * ASSET0(a0) + TROLD(a0);
  if (y0 >= 1) return TRNEW(y0);
  return 0.0f;
}

}  // namespace

// The discounted terms of all ages are formed in loops of their own; only
// their sum runs over the ages in order, adding each age's terms as the age
// by age walk does. A stop is due where a term cannot be valued: the ages are
// then walked in order to the first one.
float GETPV1(const HouseholdSolve& h) {
  const int32_t a0 = h.a0;
  const float htime = HTIME;
  const float ben = BEN(benefit_index(a0, h.y0));
  // time endowment at the effective wage, net of average taxes
  float endowment[kAgeSlots];
  // payroll tax on labour earnings at the leisure of the latest solve
  float payroll[kAgeSlots];
  float benefit[kAgeSlots];  // used from age 46
  // whether the net interest factor of an age a0+1..55 is zero
  int32_t zero = 0;
  for (int32_t k = a0; k <= kLastAge; ++k) {
    endowment[k] = htime * h.sw[k] * h.net[k] / h.da[k];
    payroll[k] = (htime - h.leis[k]) * h.sstax[k] * h.wage[k] / h.da[k];
    benefit[k] = ben * h.reprat[k] / h.da[k];
    zero |= h.da[k] == 0.0f;
  }
  const float cohort_ratio = popn1_power<20>();
  const bool orphan = a0 <= 35 && cohort_ratio == 0.0f;
  if (zero || orphan) {
    // at each age the inheritance first, then the factor of the next age
    for (int32_t k = a0; k <= kLastAge; ++k) {
      if (k == 35 && orphan) fatal_stop(kWhere, "inheritance divided by a zero cohort ratio");
      if (k < kLastAge && h.da[k + 1] == 0.0f) fatal_stop(kWhere, "net interest factor of zero");
    }
  }

  float pv = starting_wealth(a0, h.y0);
  auto working = [&](int32_t from, int32_t to) {
#pragma GCC unroll 4
    for (int32_t k = from; k <= to; ++k) {
      pv = pv + endowment[k];
      pv = pv - payroll[k];
    }
  };
  if (a0 <= 35) {
    working(a0, 35);
    pv = pv + BEQ(year_of_age(a0, h.y0, 35)) / h.da[35] / cohort_ratio;
    working(36, 45);
  } else {
    working(a0, 45);
  }
#pragma GCC unroll 4
  for (int32_t k = a0 > 46 ? a0 : 46; k <= kLastAge; ++k) {
    pv = pv + endowment[k];
    pv = pv + benefit[k];
    pv = pv - payroll[k];
  }
  finite_or_stop(pv, kWhere, "present value of resources is not a finite number");
  if (pv < 0.0f) write_free(Channel::Stdout, {pv});
  return pv;
}

float GETPV1(int32_t a0, int32_t y0) {
  HouseholdSolve h;
  gather_solve(h, a0, y0);
  return GETPV1(h);
}

}  // namespace morva
