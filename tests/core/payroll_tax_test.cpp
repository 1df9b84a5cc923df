#include "core/payroll_tax.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/cleared_state.h"
#include "model/model_state.h"

namespace morva {
namespace {

using namespace test;

// Benefits per newborn paid in year t to the ten retired cohorts, cohort k
// (aged 55 - k) drawing rep * BEN(first + k).
double benefits_paid(double n, double rep, int first) {
  double b = 0.0;
  for (int k = 0; k <= 9; ++k) b += std::pow(1.0 + n, 1 - (55 - k)) * rep * BEN(first + k);
  return b;
}

// With one base for every retired cohort both rates finance the benefits
// paid: rate * payroll = benefits. The first row is about 0.122.
TEST(PayrollTax, SteadyStateAndTransitionRatesFinanceTheBenefits) {
  struct Case {
    float n, ben, rep, wrate, lab45;
  };
  const Case cases[] = {
      {0.01f, 1.0f, 0.6f, 1.5f, 20.0f}, {0.0f, 1.0f, 0.6f, 1.5f, 20.0f},
      {0.02f, 3.2f, 0.4f, 1.1f, 25.0f}, {-0.01f, 0.8f, 0.5f, 0.9f, 30.0f},
      {0.01f, 5.0f, 0.0f, 1.0f, 20.0f},
  };
  for (const Case& c : cases) {
    fresh_state();
    set_popn(c.n);
    for (int32_t i = 0; i <= 159; ++i) BEN(i) = c.ben;
    REPRAT(0) = c.rep;
    REPRAT(40) = c.rep;
    WRATE(40) = c.wrate;
    LAB45(40) = c.lab45;
    const float payroll = c.wrate * c.lab45;
    const double paid = benefits_paid(c.n, c.rep, 40);
    const float ss0 = GETSS0(0, payroll);
    const float ss1 = GETSS1(40);
    EXPECT_NEAR(ss0 * payroll, paid, 2e-6 * paid + 1e-12) << "n " << c.n;
    EXPECT_NEAR(ss1 * payroll, paid, 2e-6 * paid + 1e-12) << "n " << c.n;
    EXPECT_NEAR(ss0, ss1, 2e-6f * ss0) << "n " << c.n;
  }
  fresh_state();
  set_popn(0.01f);
  for (int32_t i = 0; i <= 159; ++i) BEN(i) = 1.0f;
  REPRAT(0) = 0.6f;
  EXPECT_NEAR(GETSS0(0, 30.0f), 0.1223f, 0.0001f);
}

TEST(PayrollTax, SteadyStateUsesItsOwnBaseAndReplacementRate) {
  fresh_state();
  set_popn(0.0f);
  BEN(0) = 2.0f;
  BEN(150) = 100.0f;
  BEN(159) = 3.0f;
  REPRAT(0) = 0.5f;
  REPRAT(150) = 0.25f;
  // Without population growth the ten cohorts count 10.
  EXPECT_FLOAT_EQ(GETSS0(0, 4.0f), 10.0f * 2.0f * 0.5f / 4.0f);
  EXPECT_FLOAT_EQ(GETSS0(159, 4.0f), 10.0f * 3.0f * 0.25f / 4.0f);
}

// Each retired cohort draws its own base: the household aged 55 - k in year
// t has the base of benefit index t + k (up to 159 in year 150).
TEST(PayrollTax, TransitionYearWeightsEachCohortsOwnBase) {
  for (int32_t t : {1, 77, 150}) {
    for (float n : {0.0f, 0.015f}) {
      fresh_state();
      set_popn(n);
      for (int32_t i = 0; i <= 159; ++i) BEN(i) = 1000.0f;  // outside the window: wrong
      for (int32_t k = 0; k <= 9; ++k) BEN(t + k) = 1.0f + 0.5f * static_cast<float>(k);
      REPRAT(t) = 0.45f;
      REPRAT(t == 150 ? 149 : t + 1) = 9.0f;
      WRATE(t) = 1.2f;
      LAB45(t) = 22.0f;
      const double paid = benefits_paid(n, 0.45, t);
      EXPECT_NEAR(GETSS1(t), paid / (1.2 * 22.0), 2e-6 * paid) << "t " << t << " n " << n;
    }
  }
}

TEST(PayrollTaxDeath, ZeroPayrollStopsTheRun) {
  fresh_state();
  set_popn(0.01f);
  BEN(0) = 1.0f;
  REPRAT(0) = 0.6f;
  EXPECT_EXIT(GETSS0(0, 0.0f), ::testing::ExitedWithCode(4), "GETSS0.*payroll");
  WRATE(5) = 1.0f;
  EXPECT_EXIT(GETSS1(5), ::testing::ExitedWithCode(4), "GETSS1.*payroll");
}

}  // namespace
}  // namespace morva
