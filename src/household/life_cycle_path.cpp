#include "household/life_cycle_path.h"

#include "core/fatal.h"
#include "core/model_state.h"
#include "core/popn_power.h"
#include "household/household_cells.h"
#include "household/household_key.h"
#include "household/plan_scratch.h"
#include "household/powers.h"
#include "household/wage_profile.h"

namespace morva {

namespace {

constexpr const char* kWhere = "GETCTR";

// Average net interest factor of age a in year t.
inline float interest_factor(int32_t a, int32_t t) {
  return 1.0f + (FKA(a, t) + FYA(a, t) - 1.0f) * RATE(t);
}

// Starting wealth: one age of net interest turns it into the starting wealth
// of the lifetime resources. The initial steady state starts from the stored
// 0.
void store_starting_wealth(int32_t a0, int32_t y0) {
  if (a0 > 1) {
    const float r0 = interest_factor(a0, y0);
    if (r0 == 0.0f) fatal_stop(kWhere, "net interest factor of zero");
    ASSET(a0, y0) = TROLD(a0) / r0 + ASSET0(a0);
  } else if (y0 >= 1) {
    const float r0 = interest_factor(1, y0);
    if (r0 == 0.0f) fatal_stop(kWhere, "net interest factor of zero");
    ASSET(1, y0) = TRNEW(y0) / r0;
  }
}

void check_finite(int32_t a0, int32_t y0) {
  const int32_t t55 = year_of_age(a0, y0, 55);
  finite_or_stop(ASSET(55, t55), kWhere, "wealth is not a finite number");
  finite_or_stop(LEIS(55, t55), kWhere, "leisure is not a finite number");
  finite_or_stop(BEQ(t55), kWhere, "bequest is not a finite number");
}

// The path age by age, forming the leisure ratios and the bequest's factors
// anew with each power checked where it is taken; used when GETX1 has not
// just planned this household.
void checked_path(int32_t a0, int32_t y0) {
  store_starting_wealth(a0, y0);
  const int32_t b = benefit_index(a0, y0);
  const float c1 = CONS(a0, y0);
  const float neg_rhov = -RHOV;
  float x = 0.0f;
  // the wealth of the age before, as last stored (held here so that the
  // recursion does not wait on its own store)
  float before = ASSET(a0, year_of_age(a0, y0, a0));

  for (int32_t k = a0; k <= 55; ++k) {
    const int32_t t = year_of_age(a0, y0, k);
    CONS(k, t) = CRAT(k) * c1;
    // leisure at the ratio to consumption of its first-order condition
    x = SUMWAG(t, k) * (FYM(k, t) + FWM(k, t) - 1.0f) / ALPHA / FCM(k, t);
    LEIS(k, t) = CONS(k, t) * rpow(x, neg_rhov, kWhere);
    if (k > a0) {
      // wealth at the start of age k from the age before
      const int32_t p = k - 1;
      const int32_t tp = prev_age_year(a0, y0, k);
      float a = interest_factor(p, tp) * before +
                (HTIME - LEIS(p, tp)) * WAGE(p, tp) * (FYA(p, tp) + FWA(p, tp) - 1.0f - SSTAX(tp)) -
                CONS(p, tp) * FCA(p, tp);
      if (k >= 47) a = a + BEN(b) * REPRAT(tp);
      if (k == 36) {
        const float cohort_ratio = popn1_power<20>();
        if (cohort_ratio == 0.0f) fatal_stop(kWhere, "inheritance divided by a zero cohort ratio");
        a = a + BEQ(tp) / cohort_ratio;
      }
      ASSET(k, t) = a;
      before = a;
    }
  }

  // Bequest left at 55, from the consumption and leisure price of age 55.
  const int32_t t55 = year_of_age(a0, y0, 55);
  if (ALT != 0.0f) {
    const float gam = 1.0f / GAMMA;
    const float v55 = rpow(1.0f + ALPHA * rpow(x, -RHOM1, kWhere), VEXP, kWhere);
    BEQ(t55) = rpow(ALT, gam, kWhere) * CONS(55, t55) *
               rpow(popn1_power<20>(), 1.0f - gam, kWhere) /
               rpow(FCM(55, t55) / v55, GAMNEG, kWhere);
  } else {
    BEQ(t55) = 0.0f;
  }
  check_finite(a0, y0);
}

}  // namespace

// Right after GETX1's plan of the same household: consumption and leisure of
// all ages from the plan's ratios first, then the wealth recursion, the one
// part that runs over the ages in order, from flows formed for all ages.
void GETCTR(int32_t a0, int32_t y0) {
  PlanScratch& plan = plan_scratch;
  const bool planned = plan.a0 == a0 && plan.y0 == y0;
  plan.a0 = 0;
  if (!planned) {
    checked_path(a0, y0);
    return;
  }

  store_starting_wealth(a0, y0);
  const float cohort_ratio = popn1_power<20>();
  if (a0 <= 35 && cohort_ratio == 0.0f) {
    fatal_stop(kWhere, "inheritance divided by a zero cohort ratio");
  }

  HouseholdCells own;
  HouseholdCells& c = cells_for(a0, y0, own);
  const float c1 = CONS(a0, y0);
  const float htime = HTIME;
  const float ben = BEN(benefit_index(a0, y0));
  // flows of each age: labour earnings net of taxes, spending on
  // consumption and, from age 46, benefits
  float earned[57];
  float spent[57];
  float benefit[57];
  for (int32_t k = a0; k <= 55; ++k) {
    c.cons[k] = CRAT(k) * c1;
    // leisure at the ratio to consumption of its first-order condition
    c.leis[k] = c.cons[k] * plan.leisure_ratio[k];
    earned[k] = (htime - c.leis[k]) * c.wage[k] * (c.net[k] - c.sstax[k]);
    spent[k] = c.cons[k] * c.fca[k];
    benefit[k] = ben * c.reprat[k];
  }
  c.path = true;

  // wealth at the start of each age from the age before
  float asset[57];
  float before = ASSET(a0, year_of_age(a0, y0, a0));
  asset[a0] = before;
  auto working = [&](int32_t from, int32_t to) {
#pragma GCC unroll 4
    for (int32_t k = from; k <= to; ++k) {
      before = c.ra[k - 1] * before + earned[k - 1] - spent[k - 1];
      asset[k] = before;
    }
  };
  if (a0 <= 35) {
    working(a0 + 1, 35);
    float a = c.ra[35] * before + earned[35] - spent[35];
    a = a + BEQ(year_of_age(a0, y0, 35)) / cohort_ratio;
    asset[36] = a;
    before = a;
    working(37, 46);
  } else {
    working(a0 + 1, 46);
  }
#pragma GCC unroll 4
  for (int32_t k = a0 + 1 > 47 ? a0 + 1 : 47; k <= 55; ++k) {
    float a = c.ra[k - 1] * before + earned[k - 1] - spent[k - 1];
    a = a + benefit[k - 1];
    asset[k] = a;
    before = a;
  }
  scatter_path(c, asset);

  // Bequest left at 55, from the consumption and leisure price of age 55.
  const int32_t t55 = year_of_age(a0, y0, 55);
  BEQ(t55) = ALT != 0.0f ? plan.taste * c.cons[55] * plan.growth / plan.price : 0.0f;
  check_finite(a0, y0);
}

}  // namespace morva
