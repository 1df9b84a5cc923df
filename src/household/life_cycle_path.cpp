#include "household/life_cycle_path.h"

#include "household/consumption_profile.h"
#include "household/household_key.h"
#include "household/powers.h"
#include "model/model_state.h"
#include "model/popn_power.h"
#include "runtime/fatal.h"

namespace morva {

namespace {

constexpr const char* kWhere = "GETCTR";

}  // namespace

// Consumption and leisure of all ages from the plan's ratios first, then the
// wealth recursion, the one part that runs over the ages in order, from flows
// formed for all ages. The stops come where the age-by-age walk meets them:
// the starting wealth's interest factor, then at each age its leisure ratio
// and, at 36, the inheritance; then the bequest's powers.
void GETCTR(HouseholdSolve& h) {
  const int32_t a0 = h.a0;
  const int32_t y0 = h.y0;

  // Starting wealth: one age of net interest turns it into the starting
  // wealth of the lifetime resources. The initial steady state starts from
  // the stored 0.
  if (a0 > 1 || y0 >= 1) {
    const float r0 = h.ra[a0];
    if (r0 == 0.0f) fatal_stop(kWhere, "net interest factor of zero");
    ASSET(a0, y0) = a0 > 1 ? TROLD(a0) / r0 + ASSET0(a0) : TRNEW(y0) / r0;
  }
  const float cohort_ratio = popn1_power<20>();
  const bool orphan = a0 <= 35 && cohort_ratio == 0.0f;
  int32_t bad = 0;
  for (int32_t k = a0; k <= kLastAge; ++k) bad |= !(h.x[k] > 0.0f);
  if (bad || orphan) {
    for (int32_t k = a0; k <= kLastAge; ++k) {
      if (!(h.x[k] > 0.0f)) bad_power_base(kWhere, h.x[k]);
      if (k == 36 && orphan) fatal_stop(kWhere, "inheritance divided by a zero cohort ratio");
    }
  }

  const float c1 = CONS(a0, y0);
  const float htime = HTIME;
  const float ben = BEN(benefit_index(a0, y0));
  // flows of each age: labour earnings net of taxes, spending on
  // consumption and, from age 46, benefits
  float earned[kAgeSlots];
  float spent[kAgeSlots];
  float benefit[kAgeSlots];
  for (int32_t k = a0; k <= kLastAge; ++k) {
    h.cons[k] = h.crat[k] * c1;
    // leisure at the ratio to consumption of its first-order condition
    h.leis[k] = h.cons[k] * h.leisure_ratio[k];
    earned[k] = (htime - h.leis[k]) * h.wage[k] * (h.net[k] - h.sstax[k]);
    spent[k] = h.cons[k] * h.fca[k];
    benefit[k] = ben * h.reprat[k];
  }

  // wealth at the start of each age from the age before
  float asset[kAgeSlots];
  float before = ASSET(a0, y0);
  asset[a0] = before;
  auto working = [&](int32_t from, int32_t to) {
#pragma GCC unroll 4
    for (int32_t k = from; k <= to; ++k) {
      before = h.ra[k - 1] * before + earned[k - 1] - spent[k - 1];
      asset[k] = before;
    }
  };
  if (a0 <= 35) {
    working(a0 + 1, 35);
    float a = h.ra[35] * before + earned[35] - spent[35];
    a = a + BEQ(year_of_age(a0, y0, 35)) / cohort_ratio;
    asset[36] = a;
    before = a;
    working(37, 46);
  } else {
    working(a0 + 1, 46);
  }
#pragma GCC unroll 4
  for (int32_t k = a0 + 1 > 47 ? a0 + 1 : 47; k <= kLastAge; ++k) {
    float a = h.ra[k - 1] * before + earned[k - 1] - spent[k - 1];
    a = a + benefit[k - 1];
    asset[k] = a;
    before = a;
  }
  store_path(h, asset);

  // Bequest left at 55, from the consumption and leisure price of age 55.
  const int32_t t55 = year_of_age(a0, y0, kLastAge);
  if (ALT != 0.0f) {
    const float v55 = rpow(1.0f + ALPHA * h.leisure_price[kLastAge], VEXP, kWhere);
    const BequestFactors b = bequest_factors(h.fcm[kLastAge], v55, kWhere);
    BEQ(t55) = b.taste * h.cons[kLastAge] * b.growth / b.price;
  } else {
    BEQ(t55) = 0.0f;
  }
  finite_or_stop(asset[kLastAge], kWhere, "wealth is not a finite number");
  finite_or_stop(h.leis[kLastAge], kWhere, "leisure is not a finite number");
  finite_or_stop(BEQ(t55), kWhere, "bequest is not a finite number");
}

void GETCTR(int32_t a0, int32_t y0) {
  HouseholdSolve h;
  gather_solve(h, a0, y0);
  for (int32_t k = a0; k <= kLastAge; ++k) h.crat[k] = CRAT(k);
  plan_leisure(h);
  GETCTR(h);
}

}  // namespace morva
