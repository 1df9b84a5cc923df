#include "core/getax1.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/budget_year.h"
#include "core/cleared_state.h"
#include "core/disco.h"
#include "model/model_state.h"

namespace morva {
namespace {

using namespace test;

// Each case starts from budget_year(5, 3): see budget_year.h.
class Budget : public ::testing::Test {
 protected:
  void SetUp() override { budget_year(5, 3.0f); }
};

// The 5 ages of base 6, 1, 1, 1, 1 (sum 10, square sum 40) under tax j, all
// other bases of the year 0.
void base_6_1_1_1_1(int32_t j, int32_t t) {
  const float y[5] = {6.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  for (int32_t a = 1; a <= 5; ++a) {
    switch (j) {
      case 1:
        CONS(a, t) = y[a - 1];
        break;
      case 2:
        LEIS(a, t) = 0.0f;
        WAGE(a, t) = y[a - 1];
        break;
      default:
        ASSET(a, t) = y[a - 1];
        break;
    }
  }
  CAGG(t) = j == 1 ? 10.0f : 0.0f;
  LABOR(t) = j == 2 ? 10.0f : 0.0f;
  WRATE(t) = 1.0f;
  if (j >= 3) {
    MPK(t) = 1.0f;   // capital income = assets
    RATE(t) = 1.0f;  // square sum of capital income at RATE
  }
}

float& marginal_factor(int32_t j, int32_t a, int32_t t) {
  switch (j) {
    case 1:
      return FCM(a, t);
    case 2:
      return FWM(a, t);
    case 3:
      return FYM(a, t);
    default:
      return FKM(a, t);
  }
}

// The endogenous term solves alpha * base + beta * squares / 2 = s * REVREM;
// REVREM is the whole revenue requirement of 3 when no other tax is levied.
// The solved terms show in the marginal factors of ages 1 (base 6) and 2
// (base 1): 1 +- (alpha + beta * y).
TEST_F(Budget, EndogenousTermRaisesItsShareOfTheRemainingRevenue) {
  struct Case {
    int32_t j;
    float alpha, beta, share;
    float solved_alpha, solved_beta;
  };
  const Case cases[] = {
      {1, 0.1f, -1.0f, 1.0f, 0.1f, 0.1f},   {1, -1.0f, 0.02f, 0.5f, 0.11f, 0.02f},
      {2, 0.1f, -1.0f, 1.0f, 0.1f, 0.1f},   {2, -1.0f, 0.02f, 0.5f, 0.11f, 0.02f},
      {3, 0.1f, -1.0f, 1.0f, 0.1f, 0.1f},   {3, -1.0f, 0.02f, 0.5f, 0.11f, 0.02f},
      {4, 0.1f, -1.0f, 1.0f, 0.1f, 0.1f},   {4, -1.0f, 0.02f, 0.5f, 0.11f, 0.02f},
      {2, -1.0f, -1.0f, 0.4f, 0.12f, 0.0f},  // both open: proportional
  };
  for (const Case& c : cases) {
    budget_year(5, 3.0f);
    base_6_1_1_1_1(c.j, 5);
    TAXPAR(c.j, 5) = c.alpha;
    TAXPAR(c.j + 4, 5) = c.beta;
    REVSHR(c.j, 5) = c.share;
    GETAX1(0, 5);
    const float sign = c.j == 1 ? 1.0f : -1.0f;
    const float r1 = sign * (marginal_factor(c.j, 1, 5) - 1.0f);
    const float r2 = sign * (marginal_factor(c.j, 2, 5) - 1.0f);
    const float beta = (r1 - r2) / 5.0f;
    const float alpha = r2 - beta;
    EXPECT_NEAR(alpha, c.solved_alpha, 1e-5f) << "tax " << c.j << " share " << c.share;
    EXPECT_NEAR(beta, c.solved_beta, 1e-5f) << "tax " << c.j << " share " << c.share;
    // A given deficit: the revenue is the requirement, the debt is unchanged.
    EXPECT_EQ(REV(5), 3.0f);
    EXPECT_EQ(DEBT(6), 0.0f);
    EXPECT_EQ(TAXPAR(c.j, 5), c.alpha);  // the markers stay
    EXPECT_EQ(TAXPAR(c.j + 4, 5), c.beta);
  }
}

// A tax with both terms open is proportional; left without a share it takes
// what the given shares of the year's other endogenous taxes leave, never
// less than nothing.
TEST_F(Budget, BothTermsOpenWithoutAShareTakesWhatIsLeft) {
  struct Case {
    float wage_share, capital_share, consumption_alpha;
  };
  const Case cases[] = {
      {0.25f, -1.0f, 0.225f},  // 0.75 of 3 over the base 10
      {0.5f, 0.3f, 0.15f},     // the given capital tax's share does not count
      {1.2f, -1.0f, 0.0f},     // the others ask for more than all of it
  };
  for (const Case& c : cases) {
    budget_year(5, 3.0f);
    base_6_1_1_1_1(1, 5);
    LABOR(5) = 10.0f;
    TAXPAR(1, 5) = -1.0f;
    TAXPAR(5, 5) = -1.0f;
    REVSHR(1, 5) = -1.0f;
    TAXPAR(2, 5) = -1.0f;  // wage tax: proportional term open
    REVSHR(2, 5) = c.wage_share;
    TAXPAR(4, 5) = 0.1f;  // capital tax: given terms, share ignored
    REVSHR(4, 5) = c.capital_share;
    GETAX1(0, 5);
    for (int32_t a : {1, 2, 30}) {
      EXPECT_NEAR(FCM(a, 5), 1.0f + c.consumption_alpha, 1e-6f) << "wage share " << c.wage_share;
      EXPECT_NEAR(FCA(a, 5), 1.0f + c.consumption_alpha, 1e-6f);
    }
  }
}

// Two such taxes split what is left instead of each raising all of it: the
// consumption and the wage tax on bases of 10 raise 1.5 each of the 3.
TEST_F(Budget, TwoTaxesWithBothTermsOpenSplitTheRemainder) {
  budget_year(5, 3.0f);
  base_6_1_1_1_1(1, 5);
  LABOR(5) = 10.0f;
  for (int32_t j : {1, 2}) {
    TAXPAR(j, 5) = -1.0f;
    TAXPAR(j + 4, 5) = -1.0f;
    REVSHR(j, 5) = -1.0f;
  }
  GETAX1(0, 5);
  EXPECT_NEAR(FCA(1, 5), 1.15f, 1e-6f);
  EXPECT_NEAR(FWA(1, 5), 0.85f, 1e-6f);
}

// Year 0 marks no tax: a -1 is a rate of -1. The requirement is the purchases
// found on entry, the revenue becomes what the taxes raise, no debt changes.
TEST_F(Budget, YearZeroTakesEveryTermAsGiven) {
  budget_year(0, 3.0f);
  RS = 0.0f;  // closed: factors move 0.6 of the way
  base_6_1_1_1_1(1, 0);
  TAXPAR(1, 0) = -1.0f;
  TAXPAR(5, 0) = 0.0f;
  DEFRAT(0) = 0.4f;  // the debt ratio of year 0, not a deficit
  DEBT(0) = 0.4f;
  DEBT(1) = 0.7f;
  GETAX1(0, 0);
  EXPECT_FLOAT_EQ(FCM(1, 0), 0.4f);  // 0.4 * 1 + 0.6 * (1 - 1)
  EXPECT_FLOAT_EQ(FCA(1, 0), 0.4f);
  EXPECT_FLOAT_EQ(REV(0), -0.6f * 10.0f);  // (0.4 - 1) * 10
  EXPECT_EQ(DEBT(0), 0.4f);
  EXPECT_EQ(DEBT(1), 0.7f);
}

// The revenue requirement outlives the call: a later year whose deficit is
// left to the budget solves its endogenous term from the requirement of the
// call before, here the purchases of 3 of year 0.
TEST_F(Budget, EndogenousDeficitYearSolvesFromThePreviousRequirement) {
  budget_year(5, 3.0f);
  set_flat_wages(0, 1.0f);
  fill_column(&LEIS(1, 0), 56, 1.0f);
  GETAX1(0, 0);  // requirement 3; no tax levied, so REV(0) becomes 0
  EXPECT_EQ(REV(0), 0.0f);

  base_6_1_1_1_1(1, 5);
  DEFRAT(5) = -1.0f;
  TAXPAR(1, 5) = -1.0f;
  REVSHR(1, 5) = 1.0f;
  GETAX1(0, 5);
  EXPECT_NEAR(FCM(2, 5), 1.3f, 1e-6f);  // alpha = 3 / 10
  // The revenue is what the factors raise, the gap is borrowed: with REV(0)
  // now 0 the outlays are 0, so the debt falls by the revenue 3 over K = 10.
  EXPECT_NEAR(REV(5), 3.0f, 1e-5f);
  EXPECT_NEAR(DEBT(6), -0.3f, 1e-6f);
}

// Revenue, requirement and next year's debt under the deficit rule of a year.
TEST_F(Budget, DeficitRuleSetsRevenueAndDebt) {
  struct Case {
    int32_t t;
    float defrat, debt, rev, next_debt;
  };
  // Purchases 3, a given wage tax raising 0.1 * 10 = 1 on a labour of 10.
  const Case cases[] = {
      {5, 0.0f, 0.0f, 3.0f, 0.0f},    {5, 0.2f, 0.0f, 2.4f, 0.06f},
      {5, -0.1f, 0.0f, 3.3f, -0.03f},  // a planned surplus repays debt
      {5, -1.0f, 0.0f, 1.0f, 0.2f},    // endogenous: the factors' revenue
      {150, 0.0f, 0.5f, 3.0f, 0.5f},   // year 150 updates its own debt
      {150, 0.2f, 0.5f, 2.4f, 0.56f},
  };
  for (const Case& c : cases) {
    budget_year(c.t, 3.0f);
    const int32_t tn = c.t == 150 ? 150 : c.t + 1;
    fill_column(&LEIS(1, c.t), 56, 1.0f);
    for (int32_t a = 1; a <= 10; ++a) LEIS(a, c.t) = 0.0f;
    LABOR(c.t) = 10.0f;
    TAXPAR(2, c.t) = 0.1f;
    DEFRAT(c.t) = c.defrat;
    DEBT(c.t) = c.debt;
    DEBT(tn) = c.debt;
    // Outlays: interest on the debt less what growth lends (none): purchases
    // 3 when the debt is 0; at a debt of 0.5 with RATE 0 still 3.
    GETAX1(0, c.t);
    EXPECT_NEAR(REV(c.t), c.rev, 1e-5f) << "year " << c.t << " ratio " << c.defrat;
    EXPECT_NEAR(DEBT(tn), c.next_debt, 1e-6f) << "year " << c.t << " ratio " << c.defrat;
  }
}

TEST_F(Budget, OutlaysIncludeInterestAndGrowthBorrowing) {
  budget_year(5, 3.0f);
  set_popn(0.02f);
  RATE(5) = 0.05f;
  RATE(0) = 0.04f;
  DEBT(5) = 0.3f;
  DEBT(6) = 0.2f;
  DEBT(0) = 0.1f;
  KSTOCK(0) = 8.0f;
  KSTOCK(6) = 12.0f;
  DEFRAT(5) = 0.0f;
  GETAX1(0, 5);
  // 0.05 * 10 * 0.3 + 3 - 0.2 * 0.02 * 12 + 0.1 * 8 * (0.02 - 0.04)
  const float gexp = 0.15f + 3.0f - 0.048f - 0.016f;
  EXPECT_NEAR(REV(5), gexp, 1e-6f);
  EXPECT_NEAR(DEBT(6), 0.3f * 10.0f / 12.0f, 1e-6f);
}

// The factors move one damped step (0.6, or DAMP in an open economy) toward
// the schedule and the net-of-tax factors are clamped to [0.15, 1.05] after
// the step; consumption factors are not clamped.
TEST_F(Budget, DampedStepsAndClamps) {
  struct Case {
    float rs, damp;
    int32_t j;
    float alpha, start, marginal;
  };
  const Case cases[] = {
      {0.0f, 0.3f, 2, 0.2f, 1.0f, 0.88f},    // closed: 0.4 * 1 + 0.6 * 0.8
      {0.03f, 0.3f, 2, 0.2f, 1.0f, 0.94f},   // open: 0.7 * 1 + 0.3 * 0.8
      {0.03f, 1.0f, 2, -0.5f, 1.0f, 1.05f},  // 1.5 clamped
      {0.0f, 0.3f, 3, -0.5f, 1.0f, 1.05f},   // 1.3 clamped
      {0.03f, 1.0f, 4, 0.9f, 1.0f, 0.15f},   // 0.1 clamped
      {0.03f, 1.0f, 3, 0.85f, 1.0f, 0.15f},  // 0.15 or less: 0.15
      {0.03f, 1.0f, 1, 2.0f, 1.0f, 3.0f},    // consumption: unclamped
      {0.0f, 0.3f, 1, -1.5f, 1.0f, 0.1f},    // 0.4 * 1 + 0.6 * -0.5
      {0.03f, 0.5f, 4, 0.0f, 0.5f, 0.75f},   // not levied: toward 1
      {0.03f, 0.5f, 1, 0.0f, 1.5f, 1.25f},
  };
  for (const Case& c : cases) {
    budget_year(0, 3.0f);
    RS = c.rs;
    DAMP = c.damp;
    all_factors(c.start);
    TAXPAR(c.j, 0) = c.alpha;
    GETAX1(0, 0);
    for (int32_t a : {1, 45, 55}) {
      EXPECT_NEAR(marginal_factor(c.j, a, 0), c.marginal, 1e-6f)
          << "tax " << c.j << " alpha " << c.alpha << " age " << a;
    }
    EXPECT_EQ(FKM(56, 0), c.start);  // age 56 is never touched
  }
}

// The marginal wage factor of ages 1..45 carries the payroll-tax linkage
// SSTAX * (SSRAT(g) - 1) of the household's generation g; ages 46..55 none.
TEST_F(Budget, PayrollLinkageOfEachGeneration) {
  struct Case {
    int32_t final_switch, t;
  };
  const Case cases[] = {{0, 0}, {1, 150}, {0, 150}, {0, 1}, {0, 80}};
  for (const Case& c : cases) {
    budget_year(c.t, 3.0f);
    for (int32_t g = 0; g <= 204; ++g) SSRAT(g) = 1.0f + 0.001f * static_cast<float>(g);
    SSTAX(c.t) = 0.1f;
    GETAX1(c.final_switch, c.t);
    for (int32_t a = 1; a <= 55; ++a) {
      int32_t g = c.t - a + 55;
      if (c.t == 0) g = 0;
      if (c.final_switch == 1) g = 204;
      const float expected = a <= 45 ? 1.0f + 0.1f * (0.001f * static_cast<float>(g)) : 1.0f;
      EXPECT_NEAR(FWM(a, c.t), expected, 2e-7f) << "year " << c.t << " age " << a;
      EXPECT_EQ(FWA(a, c.t), 1.0f);
    }
  }
}

// Capital income is taxed by the firm when next year's q is not 1 or its
// expensing value not 0: the income-tax base of a household is then its wage
// alone, and both capital-income taxes are collected on the floored base
// K * (MPK + RATE * DEBT - adjustment cost - expensing).
TEST_F(Budget, FirmLevelSwitch) {
  struct Case {
    float q, expval;
    bool firm;
  };
  const Case cases[] = {
      {1.0f, 0.0f, false}, {1.01f, 0.0f, true}, {1.0f, 0.2f, true}, {0.99f, -0.1f, true}};
  for (const Case& c : cases) {
    budget_year(5, 3.0f);
    DEFRAT(5) = -1.0f;  // the revenue shows what the taxes raise
    for (int32_t a = 1; a <= 55; ++a) ASSET(a, 5) = 2.0f;
    LEIS(1, 5) = 0.0f;  // one unit of wage at age 1
    MPK(5) = 0.05f;     // capital income 0.1 at every age, base 10 * 0.05
    RATE(5) = 0.05f;
    TAXPAR(3, 5) = 0.1f;
    TAXPAR(7, 5) = 0.2f;  // income tax progressive in the base
    TAXPAR(4, 5) = 0.2f;
    TOBQ(6) = c.q;
    EXPVAL(6) = c.expval;
    GETAX1(0, 5);
    const float y1 = c.firm ? 1.0f : 1.1f;
    const float y2 = c.firm ? 0.0f : 0.1f;
    EXPECT_NEAR(FYM(1, 5), 1.0f - 0.1f - 0.2f * y1, 1e-6f);
    EXPECT_NEAR(FYM(2, 5), 1.0f - 0.1f - 0.2f * y2, 1e-6f);
    EXPECT_NEAR(FKA(2, 5), 0.8f, 1e-6f);
    // Household: income tax on 1.1 and 54 * 0.1, capital tax on 55 * 0.1.
    // Firm: income tax on the wage 1, then both on the base 0.5 at age 1's
    // average factors.
    const float household = (0.1f + 0.11f) * 1.1f + 54 * (0.1f + 0.01f) * 0.1f + 0.2f * 5.5f;
    const float firm = (0.1f + 0.1f) * 1.0f + (0.1f + 0.1f) * 0.5f + 0.2f * 0.5f;
    EXPECT_NEAR(REV(5), c.firm ? firm : household, 1e-5f) << "q " << c.q;
  }
}

// An expensing deduction larger than the return makes the capital-income
// base -2: it is floored to 1 for the firm-level revenue, while the income
// tax base keeps the sum formed with -2.
TEST_F(Budget, NegativeCapitalIncomeBaseIsFlooredAfterTheIncomeBaseIsFormed) {
  for (bool endogenous_income : {false, true}) {
    budget_year(5, 3.0f);
    KSTOCK(6) = 12.0f;  // net investment 0.2 of the stock
    EXPRAT(5) = 1.25f;
    MPK(5) = 0.05f;  // 10 * (0.05 - 1.25 * 0.2) = -2
    EXPVAL(6) = 0.3f;
    LABOR(5) = 10.0f;  // the income-tax base: 10 - 2 = 8
    TAXPAR(4, 5) = 0.2f;
    if (endogenous_income) {
      TAXPAR(3, 5) = -1.0f;
      REVSHR(3, 5) = 1.0f;
    } else {
      TAXPAR(3, 5) = 0.1f;
      DEFRAT(5) = -1.0f;
    }
    GETAX1(0, 5);
    if (endogenous_income) {
      // The capital tax raised 0.2 * 1; the income tax solves (3 - 0.2) / 8.
      EXPECT_NEAR(FYM(1, 5), 1.0f - 2.8f / 8.0f, 1e-6f);
    } else {
      EXPECT_NEAR(REV(5), 0.1f + 0.2f, 1e-6f);
    }
  }
}

TEST_F(Budget, RateStatisticsAreBaseWeightedMeans) {
  budget_year(0, 3.0f);
  CONS(1, 0) = 1.0f;
  CONS(2, 0) = 3.0f;
  TAXPAR(1, 0) = 0.1f;
  TAXPAR(5, 0) = 0.05f;
  GETAX1(0, 0);
  EXPECT_NEAR(MRGTAX(0, 1), (0.15f * 1.0f + 0.25f * 3.0f) / 4.0f, 1e-7f);
  EXPECT_NEAR(AVGTAX(0, 1), (0.125f * 1.0f + 0.175f * 3.0f) / 4.0f, 1e-7f);
  // No base at all: the sums stay 0 undivided.
  for (int32_t j = 2; j <= 4; ++j) {
    EXPECT_EQ(MRGTAX(0, j), 0.0f);
    EXPECT_EQ(AVGTAX(0, j), 0.0f);
  }
}

// A year of a converged economy: realistic profiles with population growth,
// aggregates that are the sums of the profiles (capital valued at q = 1 plus
// the debt, RATE = MPK), no adjustment costs or expensing. Every tax is given
// except the open terms of the case; GETAX1 is called until the factors have
// settled (next year's debt is held fixed). The revenue that the settled
// factors raise, recomputed here from the profiles, must then be the revenue
// requirement.
struct Converged {
  static constexpr int32_t t = 60;
  static constexpr int32_t tn = 61;

  static void economy(float defrat, bool firm_level) {
    fresh_state();
    set_popn(0.01f);
    RS = 0.0f;
    all_factors(1.0f);
    set_wages(t, 1.2f);
    for (int32_t a = 1; a <= 55; ++a) {
      const float fa = static_cast<float>(a);
      LEIS(a, t) = a <= 45 ? 0.3f + 0.004f * fa : 0.92f;
      CONS(a, t) = 0.8f + 0.01f * fa;
      ASSET(a, t) = 0.15f * fa * (56.0f - fa) / 55.0f;
    }
    const float debt = 0.1f;
    CAGG(t) = DISCO(1, 55, 1, POPN, t, &CONS(1, t));
    LABOR(t) = DISCO(1, 55, 2, POPN, t, &LEIS(1, t));
    const float k = DISCO(1, 55, 1, POPN, t, &ASSET(1, t)) / (1.0f + debt);
    for (int32_t y : {0, t, tn}) {
      KSTOCK(y) = k;
      DEBT(y) = debt;
      RATE(y) = 0.06f;
      MPK(y) = 0.06f;
      TOBQ(y) = 1.0f;
    }
    if (firm_level) TOBQ(tn) = 1.01f;
    REV(0) = 0.25f * (LABOR(t) * WRATE(t) + 0.06f * k);
    DEFRAT(t) = defrat;
    SSTAX(t) = 0.1f;
    for (int32_t g = 0; g <= 204; ++g) SSRAT(g) = 1.2f;
    const float given[8] = {0.05f, 0.1f, 0.05f, 0.1f, 0.01f, 0.02f, 0.01f, 0.0f};
    for (int32_t i = 1; i <= 8; ++i) TAXPAR(i, t) = given[i - 1];
  }

  static void settle() {
    const float debt_next = DEBT(tn);
    for (int32_t i = 0; i < 80; ++i) {
      DEBT(tn) = debt_next;
      GETAX1(0, t);
    }
  }

  static double raised(bool firm_level) {
    double r = 0.0;
    for (int32_t a = 1; a <= 55; ++a) {
      const double w = std::pow(1.01, 1 - a);
      const double wage = (1.0 - LEIS(a, t)) * WAGE(a, t);
      const double capital = ASSET(a, t) * MPK(t);
      r += (FCA(a, t) - 1.0) * CONS(a, t) * w;
      r += (1.0 - FWA(a, t)) * wage * w;
      r += (1.0 - FYA(a, t)) * (firm_level ? wage : wage + capital) * w;
      if (!firm_level) r += (1.0 - FKA(a, t)) * capital * w;
    }
    if (firm_level) {
      const double base = KSTOCK(t) * (MPK(t) + RATE(t) * DEBT(t));
      r += (1.0 - FYA(1, t)) * base + (1.0 - FKA(1, t)) * base;
    }
    return r;
  }
};

TEST(Getax1Identity, SettledFactorsRaiseTheRevenueRequirement) {
  struct Open {
    int32_t term;
    float share;
  };
  struct Case {
    const char* name;
    Open open[3];
    float defrat;
    bool firm_level;
  };
  const Case cases[] = {
      {"wage alpha", {{2, 1.0f}}, 0.0f, false},
      {"wage beta", {{6, 1.0f}}, 0.0f, false},
      {"consumption alpha", {{1, 1.0f}}, 0.0f, false},
      {"consumption beta", {{5, 1.0f}}, 0.0f, false},
      {"income beta", {{7, 1.0f}}, 0.0f, false},
      {"capital alpha", {{4, 1.0f}}, 0.0f, false},
      {"capital beta and wage alpha", {{8, 0.2f}, {2, 0.8f}}, 0.0f, false},
      {"income alpha at the firm", {{3, 1.0f}}, 0.0f, true},
      {"wage alpha and consumption beta", {{2, 0.6f}, {5, 0.4f}}, 0.0f, false},
      {"consumption both terms, wage alpha", {{1, -1.0f}, {5, -1.0f}, {2, 0.25f}}, 0.0f, false},
      {"deficit ratio 0.2", {{2, 1.0f}}, 0.2f, false},
      {"planned surplus", {{2, 1.0f}}, -0.1f, false},
  };
  for (const Case& c : cases) {
    Converged::economy(c.defrat, c.firm_level);
    const int32_t t = Converged::t;
    if (c.firm_level) TAXPAR(7, t) = 0.0f;  // a proportional income tax
    for (const Open& o : c.open) {
      if (o.term == 0) continue;
      TAXPAR(o.term, t) = -1.0f;
      REVSHR((o.term - 1) % 4 + 1, t) = o.share;
    }
    Converged::settle();
    const double raised = Converged::raised(c.firm_level);
    EXPECT_NEAR(raised, REV(t), 2e-5 * REV(t)) << c.name;
    // The debt of next year: this year's plus the deficit, per unit of capital.
    const double gexp = REV(t) / (1.0 - c.defrat);
    const double expected_debt = 0.1 + c.defrat * gexp / KSTOCK(Converged::tn);
    EXPECT_NEAR(DEBT(Converged::tn), expected_debt, 1e-6) << c.name;
    for (int32_t a = 1; a <= 55; ++a) {
      ASSERT_GT(FWA(a, t), 0.15f) << c.name;  // no clamp bound the factors
      ASSERT_LT(FWA(a, t), 1.05f) << c.name;
    }
  }
}

TEST(Getax1Death, ZeroCapitalStockStopsTheRun) {
  fresh_state();
  all_factors(1.0f);
  KSTOCK(5) = 10.0f;
  EXPECT_EXIT(GETAX1(0, 5), ::testing::ExitedWithCode(4), "GETAX1.*capital");
  KSTOCK(6) = 10.0f;
  KSTOCK(5) = 0.0f;
  EXPECT_EXIT(GETAX1(0, 5), ::testing::ExitedWithCode(4), "GETAX1.*capital");
}

}  // namespace
}  // namespace morva
