// Identities of a household plan: with random but valid prices, tax
// factors, benefits and transfers, the path of GETX1 and GETCTR spends
// exactly the resources of GETPV1, its wealth after age 55 is the bequest,
// and its consumption and leisure satisfy the first-order conditions of the
// period utility.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "household/consumption_profile.h"
#include "household/household_fixture.h"
#include "household/household_key.h"
#include "household/life_cycle_path.h"
#include "household/lifetime_resources.h"
#include "household/wage_profile.h"

namespace morva {
namespace {

struct Key {
  int32_t a0, y0;
};
const Key kKeys[] = {{1, 0},  {1, 1},  {1, 37}, {1, 100}, {1, 120}, {1, 150}, {2, 1},
                     {20, 1}, {35, 1}, {36, 1}, {46, 1},  {54, 1},  {55, 1}};

struct Plan {
  float pv;
  float old_leis[56];  // the leisure GETPV1 saw
};

Plan solve(const Key& k) {
  Plan p{};
  for (int32_t a = k.a0; a <= 55; ++a) p.old_leis[a] = LEIS(a, year_of_age(k.a0, k.y0, a));
  p.pv = GETPV1(k.a0, k.y0);
  const float x1 = GETX1(k.a0, k.y0);
  CONS(k.a0, k.y0) = x1 * p.pv;
  GETCTR(k.a0, k.y0);
  return p;
}

double avg_factor(int32_t a, int32_t t) {
  return 1.0 + (double(FKA(a, t)) + FYA(a, t) - 1.0) * RATE(t);
}
double mrg_factor(int32_t a, int32_t t) {
  return 1.0 + (double(FKM(a, t)) + FYM(a, t) - 1.0) * RATE(t);
}

void check_budget(const Key& k, const Plan& p) {
  const int32_t t55 = year_of_age(k.a0, k.y0, 55);
  // discounted spending on consumption, leisure at the effective wage and
  // the bequest, against the resources
  double spend = 0.0, gross = 0.0, d = 1.0;
  // terminal wealth: what the path holds after the flows of age 55, against
  // the bequest less the shadow value of work and the change in payroll tax
  // that the resources valued differently
  double gap = 0.0;
  for (int32_t a = k.a0; a <= 55; ++a) {
    const int32_t t = year_of_age(k.a0, k.y0, a);
    if (a > k.a0) d *= avg_factor(a, t);
    const double net = double(FYA(a, t)) + FWA(a, t) - 1.0;
    const double c = CONS(a, t), l = LEIS(a, t);
    const double term = c * FCA(a, t) + l * SUMWAG(t, a) * net;
    spend += term / d;
    gross += std::fabs(term) / d;
    gap += ((HTIME - l) * SHADW(a, t) * net + (p.old_leis[a] - l) * SSTAX(t) * WAGE(a, t)) / d;
  }
  spend += BEQ(t55) / d;
  EXPECT_NEAR(spend, p.pv, 2e-6 * gross) << "resources";

  const int32_t b = benefit_index(k.a0, k.y0);
  const double after55 = avg_factor(55, t55) * ASSET(55, t55) +
                         (HTIME - LEIS(55, t55)) * WAGE(55, t55) *
                             (double(FYA(55, t55)) + FWA(55, t55) - 1.0 - SSTAX(t55)) -
                         double(CONS(55, t55)) * FCA(55, t55) + double(BEN(b)) * REPRAT(t55);
  EXPECT_NEAR(after55, BEQ(t55) - d * gap, 2e-6 * gross * d) << "wealth after age 55";
}

// Marginal utilities of the period utility (c^e1 + ALPHA l^e1)^e2 at one age,
// without the common factor e2 e1 A^(e2-1) (1+delta)^(1-a).
void check_first_order_conditions(const Key& k) {
  const double e1 = RHO, e2 = (1.0 - GAMMA) / RHO;
  auto mu = [&](int32_t a, double* mul) {
    const int32_t t = year_of_age(k.a0, k.y0, a);
    const double c = CONS(a, t), l = LEIS(a, t);
    const double agg = std::pow(c, e1) + ALPHA * std::pow(l, e1);
    const double common = e2 * e1 * std::pow(agg, e2 - 1.0) * std::pow(double(DELTA1), 1 - a);
    *mul = common * ALPHA * std::pow(l, e1 - 1.0);
    return common * std::pow(c, e1 - 1.0);
  };
  for (int32_t a = k.a0; a <= 55; ++a) {
    const int32_t t = year_of_age(k.a0, k.y0, a);
    double mul = 0.0;
    const double muc = mu(a, &mul);
    // leisure against consumption at the marginal net effective wage
    const double price = SUMWAG(t, a) * (double(FYM(a, t)) + FWM(a, t) - 1.0) / FCM(a, t);
    EXPECT_NEAR(mul / muc / price, 1.0, 2e-5) << "leisure rule at age " << a;
    if (a == 55) break;
    // Euler equation to the next age at the marginal net interest factor
    const int32_t tn = year_of_age(k.a0, k.y0, a + 1);
    double mul_next = 0.0;
    const double muc_next = mu(a + 1, &mul_next);
    const double ratio = (muc / FCM(a, t)) / (mrg_factor(a + 1, tn) * muc_next / FCM(a + 1, tn));
    EXPECT_NEAR(ratio, 1.0, 1e-4) << "Euler equation from age " << a;
  }
}

class HouseholdBudget : public testing::TestWithParam<float> {};

TEST_P(HouseholdBudget, PathSpendsTheResourcesAndMeetsTheFirstOrderConditions) {
  std::mt19937 gen(20240611u);
  for (int round = 0; round < 3; ++round) {
    test::set_up_state(test::Taste{.delta = 0.02f, .popn = 0.01f, .alt = GetParam()});
    test::randomise_households(gen, {.shadow_wages = round != 1, .transfer_low = -0.1f});
    for (const Key& k : kKeys) {
      SCOPED_TRACE(testing::Message()
                   << "round " << round << " key (" << k.a0 << "," << k.y0 << ")");
      const Plan p = solve(k);
      ASSERT_GT(p.pv, 0.0f);
      check_budget(k, p);
      check_first_order_conditions(k);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BequestWeight, HouseholdBudget, testing::Values(0.0f, 0.4f));

}  // namespace
}  // namespace morva
