// The tax bases and square sums of one budget year: which return values the
// households' capital income, the firms' return net of adjustment costs and
// expensing, and the floors of the square sums. Each is read off the
// factors of an endogenous term, solved from the base or the square sum.
#include <gtest/gtest.h>

#include "core/budget_year.h"
#include "core/cleared_state.h"
#include "core/getax1.h"
#include "model/model_state.h"

namespace morva {
namespace {

using namespace test;

// Year t of an open economy with DAMP 1 (every factor lands on its target in
// one call), capital 10 in every year, q = 1 and no expensing value (capital
// income taxed at the household level), no debt, no labour, no tax levied,
// purchases REV(0) and a given deficit of 0: the requirement is the
// purchases. The return to capital MPK and the interest rate RATE differ.
void budget_year(int32_t t, float purchases, float mpk, float rate) {
  test::budget_year(t, purchases);
  MPK(t) = mpk;
  RATE(t) = rate;
}

// Assets 6, 1, 1, 1, 1 at ages 1..5: sum 10, square sum 40.
void assets_6_1_1_1_1(int32_t t) {
  const float y[5] = {6.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  for (int32_t a = 1; a <= 5; ++a) ASSET(a, t) = y[a - 1];
}

// Households' capital income is assets at MPK, in the capital-income and in
// the income tax and in the income tax's square sum; the capital-income
// square sum values assets at RATE. MPK = 0.1, RATE = 0.2: capital income
// 0.6, 0.1 at ages 1, 2; capital base K * MPK = 1; square sums
// TAXSQ(4) = 0.2^2 * 40 = 1.6 and TAXSQ(3) = 0.1^2 * 40 = 0.4. Purchases
// 0.3. Slips caught: RATE in a household's base (age 1's base 1.2), MPK in
// TAXSQ(4) (0.4), RATE in TAXSQ(3) (1.6).
TEST(Getax1Bases, HouseholdCapitalIncomeAtMpkCapitalSquareSumAtRate) {
  struct Case {
    const char* name;
    int32_t j;
    float alpha, beta;
    float fm1, fa1, fm2, fa2;  // marginal and average factor at ages 1, 2
  };
  const Case cases[] = {
      // beta = 2 (0.3 - 0.1 * 1) / 1.6 = 0.25
      {"capital tax, open progressive term", 4, 0.1f, -1.0f, 0.75f, 0.825f, 0.875f, 0.8875f},
      {"capital tax, given terms", 4, 0.0f, 0.5f, 0.7f, 0.85f, 0.95f, 0.975f},
      {"income tax, given terms", 3, 0.0f, 0.5f, 0.7f, 0.85f, 0.95f, 0.975f},
      // beta = 2 (0.3 - 0.1 * 1) / 0.4 = 1
      {"income tax, open progressive term", 3, 0.1f, -1.0f, 0.3f, 0.6f, 0.8f, 0.85f},
  };
  for (const Case& c : cases) {
    budget_year(5, 0.3f, 0.1f, 0.2f);
    assets_6_1_1_1_1(5);
    TAXPAR(c.j, 5) = c.alpha;
    TAXPAR(c.j + 4, 5) = c.beta;
    REVSHR(c.j, 5) = 1.0f;
    GETAX1(0, 5);
    const float* fm = c.j == 4 ? &FKM(1, 5) : &FYM(1, 5);
    const float* fa = c.j == 4 ? &FKA(1, 5) : &FYA(1, 5);
    EXPECT_NEAR(fm[0], c.fm1, 1e-6f) << c.name;
    EXPECT_NEAR(fa[0], c.fa1, 1e-6f) << c.name;
    EXPECT_NEAR(fm[1], c.fm2, 1e-6f) << c.name;
    EXPECT_NEAR(fa[1], c.fa2, 1e-6f) << c.name;
  }
}

// The firms' capital-income base K * (MPK + RATE * DEBT - ADJC - EXPRAT *
// INVK) with INVK = ((1 + n) K(t') - K(t)) / K(t) and ADJC = BEE * 0.5 *
// INVK^2, read off an open proportional capital tax: alpha = requirement /
// base, so FKM = 1 - 0.1 / base at every age. n = 0.02, K = 10 and K(t') =
// 11: INVK = 0.122 (0.1 without the factor 1 + n); in year 150 t' = t and
// INVK = n. Slips caught: the 0.5 or the square of ADJC dropped, INVK without
// 1 + n, next year's expensing rate in place of this year's.
TEST(Getax1Bases, AdjustmentCostAndExpensingComeOffTheCapitalBase) {
  struct Case {
    int32_t t;
    float bee, exprat;
    float base;  // K * (MPK - ADJC - EXPRAT * INVK), worked by hand
  };
  const Case cases[] = {
      {5, 0.0f, 0.0f, 1.0f},     {5, 2.0f, 0.0f, 0.85116f},  // ADJC = 0.122^2 = 0.014884
      {5, 0.0f, 0.5f, 0.39f},                                // 0.5 * 0.122 = 0.061
      {5, 2.0f, 0.5f, 0.24116f},                             // 0.1 - 0.014884 - 0.061
      {150, 2.0f, 0.5f, 0.896f},                             // 0.1 - 0.02^2 - 0.5 * 0.02
      {150, 3.0f, 0.25f, 0.944f}                             // 0.1 - 1.5 * 0.0004 - 0.25 * 0.02
  };
  for (const Case& c : cases) {
    budget_year(c.t, 0.1f, 0.1f, 0.07f);
    set_popn(0.02f);
    if (c.t < 150) KSTOCK(c.t + 1) = 11.0f;
    BEE = c.bee;
    EXPRAT(c.t) = c.exprat;
    if (c.t < 150) EXPRAT(c.t + 1) = 0.9f;
    TAXPAR(4, c.t) = -1.0f;
    REVSHR(4, c.t) = 1.0f;
    GETAX1(0, c.t);
    const float want = 1.0f - 0.1f / c.base;
    for (int32_t a : {1, 30, 55}) {
      EXPECT_NEAR(FKM(a, c.t), want, 5e-6f)
          << "year " << c.t << " BEE " << c.bee << " EXPRAT " << c.exprat << " age " << a;
      EXPECT_NEAR(FKA(a, c.t), want, 5e-6f) << "year " << c.t << " BEE " << c.bee;
    }
  }
}

// A square sum below 0.1 is replaced by 1.0 (not by 0.1, not left as it
// is); a square sum of 0.1 or more is kept. The capital tax's floor applies
// after the factor RATE^2. Read off an open progressive term,
// beta = 2 (requirement - alpha * base) / square sum.
TEST(Getax1Bases, SquareSumBelowTheFloorBecomesOne) {
  struct Case {
    const char* name;
    int32_t j;
    float value;      // the one consumption (tax 1) or RATE (tax 4)
    float purchases;  // the requirement
    float beta;       // the solved progressive term
  };
  const Case cases[] = {
      // consumption 10 in all, 0.2 at age 1 alone: square sum 0.04 -> 1
      {"consumption square sum 0.04", 1, 0.2f, 3.0f, 4.0f},
      {"consumption square sum 0.09", 1, 0.3f, 3.0f, 4.0f},
      {"consumption square sum 0.16", 1, 0.4f, 3.0f, 25.0f},
      // assets 6, 1, 1, 1, 1 at MPK 0.1: base 1; RATE^2 * 40 = 0.064 -> 1
      {"capital square sum 0.064", 4, 0.04f, 0.15f, 0.1f},
      {"capital square sum 0.144", 4, 0.06f, 0.15f, 0.1f / 0.144f},
  };
  for (const Case& c : cases) {
    budget_year(5, c.purchases, 0.1f, c.j == 4 ? c.value : 0.05f);
    const float alpha = 0.1f;
    float y1 = 0.0f;  // the household base of age 1
    if (c.j == 1) {
      CONS(1, 5) = c.value;
      CAGG(5) = 10.0f;
      y1 = c.value;
    } else {
      assets_6_1_1_1_1(5);
      y1 = 0.6f;
    }
    TAXPAR(c.j, 5) = alpha;
    TAXPAR(c.j + 4, 5) = -1.0f;
    REVSHR(c.j, 5) = 1.0f;
    GETAX1(0, 5);
    if (c.j == 1) {
      EXPECT_NEAR(FCM(1, 5), 1.0f + alpha + c.beta * y1, 2e-6f * c.beta) << c.name;
    } else {
      EXPECT_NEAR(FKM(2, 5), 1.0f - alpha - c.beta * 0.1f, 2e-6f) << c.name;
      EXPECT_NEAR(FKM(1, 5), 1.0f - alpha - c.beta * y1, 2e-6f) << c.name;
    }
  }
}

}  // namespace
}  // namespace morva
