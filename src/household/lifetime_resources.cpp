#include "household/lifetime_resources.h"

#include "core/fatal.h"
#include "core/model_state.h"
#include "core/popn_power.h"
#include "household/household_cells.h"
#include "household/household_key.h"
#include "household/wage_profile.h"
#include "reports/text_record.h"

namespace morva {

namespace {

constexpr const char* kWhere = "GETPV1";

// Starting wealth, valued at the end of the first planned age.
float starting_wealth(int32_t a0, int32_t y0) {
  if (a0 > 1) return (1.0f + (FKA(a0, 1) + FYA(a0, 1) - 1.0f) * RATE(1)) * ASSET0(a0) + TROLD(a0);
  if (y0 >= 1) return TRNEW(y0);
  return 0.0f;
}

float checked_result(float pv) {
  finite_or_stop(pv, kWhere, "present value of resources is not a finite number");
  if (pv < 0.0f) write_free(Channel::Stdout, {pv});
  return pv;
}

// The resources age by age, each stop checked where it arises: the same
// value as the array form below, used when one of its stops is due.
float checked_resources(int32_t a0, int32_t y0) {
  float pv = starting_wealth(a0, y0);
  float d = 1.0f;  // net interest factors of the ages a0+1..k
  const int32_t b = benefit_index(a0, y0);
  for (int32_t k = a0; k <= 55; ++k) {
    const int32_t t = year_of_age(a0, y0, k);
    const int32_t tn = next_age_year(a0, y0, k);
    // time endowment at the effective wage, net of average taxes
    pv = pv + HTIME * SUMWAG(t, k) * (FYA(k, t) + FWA(k, t) - 1.0f) / d;
    if (k >= 46) pv = pv + BEN(b) * REPRAT(t) / d;
    // payroll tax on labour earnings at the leisure of the latest solve
    pv = pv - (HTIME - LEIS(k, t)) * SSTAX(t) * WAGE(k, t) / d;
    if (k == 35) {
      const float cohort_ratio = popn1_power<20>();
      if (cohort_ratio == 0.0f) fatal_stop(kWhere, "inheritance divided by a zero cohort ratio");
      pv = pv + BEQ(t) / d / cohort_ratio;
    }
    d = d * (1.0f + (FKA(k + 1, tn) + FYA(k + 1, tn) - 1.0f) * RATE(tn));
    if (d == 0.0f && k < 55) fatal_stop(kWhere, "net interest factor of zero");
  }
  return checked_result(pv);
}

}  // namespace

// The discounted terms of all ages are formed in loops of their own; only
// their sum runs over the ages in order, adding each age's terms as the age
// by age form does.
float GETPV1(int32_t a0, int32_t y0) {
  HouseholdCells own;
  const HouseholdCells& c = cells_for(a0, y0, own);

  const float htime = HTIME;
  const float ben = BEN(benefit_index(a0, y0));
  // time endowment at the effective wage, net of average taxes
  float endowment[57];
  // payroll tax on labour earnings at the leisure of the latest solve
  float payroll[57];
  float benefit[57];  // used from age 46
  // whether an interest factor of the ages a0+1..55 is zero
  int32_t zero = 0;
  for (int32_t k = a0; k <= 55; ++k) {
    endowment[k] = htime * c.sw[k] * c.net[k] / c.da[k];
    payroll[k] = (htime - c.leis[k]) * c.sstax[k] * c.wage[k] / c.da[k];
    benefit[k] = ben * c.reprat[k] / c.da[k];
    zero |= c.da[k] == 0.0f;
  }
  const float cohort_ratio = popn1_power<20>();
  if (zero || (a0 <= 35 && cohort_ratio == 0.0f)) return checked_resources(a0, y0);

  float pv = starting_wealth(a0, y0);
  auto working = [&](int32_t from, int32_t to) {
#pragma GCC unroll 4
    for (int32_t k = from; k <= to; ++k) {
      pv = pv + endowment[k];
      pv = pv - payroll[k];
    }
  };
  if (a0 <= 35) {
    working(a0, 35);
    pv = pv + BEQ(year_of_age(a0, y0, 35)) / c.da[35] / cohort_ratio;
    working(36, 45);
  } else {
    working(a0, 45);
  }
#pragma GCC unroll 4
  for (int32_t k = a0 > 46 ? a0 : 46; k <= 55; ++k) {
    pv = pv + endowment[k];
    pv = pv + benefit[k];
    pv = pv - payroll[k];
  }
  return checked_result(pv);
}

}  // namespace morva
