#include "household/lifetime_resources.h"

#include <gtest/gtest.h>

#include <cmath>

#include "household/household_fixture.h"
#include "household/wage_profile.h"

namespace morva {
namespace {

// The household aged 55 in year 1: a single undiscounted age.
struct LastAgeCase {
  const char* what;
  float asset0, trold, leis, sstax, shadw;
  float expected;
};

TEST(LifetimeResources, LastAgeOfAHouseholdAliveInYearOne) {
  const LastAgeCase cases[] = {
      {"wealth with interest, endowment, benefit", 2.0f, 0.0f, 1.0f, 0.0f, 0.0f, 3.2f},
      {"plus the year-1 transfer", 2.0f, 0.1f, 1.0f, 0.0f, 0.0f, 3.3f},
      {"payroll tax on half-time work", 2.0f, 0.0f, 0.5f, 0.1f, 0.0f, 3.2f - 0.5f * 0.1f * 0.8f},
      {"endowment valued at the effective wage", 2.0f, 0.0f, 1.0f, 0.0f, 0.2f, 3.4f},
  };
  for (const LastAgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::set_up_state();
    ASSET0(55) = c.asset0;
    TROLD(55) = c.trold;
    RATE(1) = 0.05f;
    RATE(2) = 0.5f;  // the year after the last age is not used
    WAGE(55, 1) = 0.8f;
    SHADW(55, 1) = c.shadw;
    LEIS(55, 1) = c.leis;
    SSTAX(1) = c.sstax;
    BEN(1) = 0.6f;
    REPRAT(1) = 0.5f;
    EXPECT_NEAR(GETPV1(55, 1), c.expected, 2e-6f);
  }
}

// Benefits and the inheritance by first age, with no earnings and no interest.
struct TransferCase {
  int32_t a0, y0;
  double expected;
};

TEST(LifetimeResources, BenefitsFromAge46AndTheInheritanceAt35) {
  const double inh = 1.0 / std::pow(1.02, 20);  // BEQ of 1 shared by the larger cohort
  const TransferCase cases[] = {
      {1, 0, 10 * 0.5 + inh},  // BEN(0) for the initial steady state
      {35, 1, 10 * 0.21 + inh},  {36, 1, 10 * 0.20}, {45, 1, 10 * 0.11},
      {46, 1, 10 * 0.10},        {55, 1, 0.01},      {1, 150, 10 * 1.59 + inh},
      {1, 110, 10 * 1.59 + inh},  // index 164 capped at 159
  };
  for (const TransferCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "key (" << c.a0 << "," << c.y0 << ")");
    test::set_up_state(test::Taste{.popn = 0.02f});
    for (int32_t t = 0; t <= 150; ++t) {
      REPRAT(t) = 1.0f;
      BEQ(t) = 1.0f;
    }
    for (int32_t b = 1; b <= 159; ++b) BEN(b) = 0.01f * static_cast<float>(b);
    BEN(0) = 0.5f;
    EXPECT_NEAR(GETPV1(c.a0, c.y0), c.expected, 1e-5);
  }
}

TEST(LifetimeResources, WithoutPopulationGrowthTheWholeBequestIsInherited) {
  test::set_up_state();
  BEQ(1) = 0.7f;
  EXPECT_FLOAT_EQ(GETPV1(35, 1), 0.7f);
  EXPECT_EQ(GETPV1(36, 1), 0.0f);
}

TEST(LifetimeResources, LaterFlowsAreDiscountedWithTheFactorsOfTheirAgesAndYears) {
  // Cohort born in year 100: ages 2..50 live in years 101..149, ages 51 and
  // 52 in year 150. Only age 52 earns.
  test::set_up_state();
  for (int32_t t = 0; t <= 150; ++t) RATE(t) = t < 150 ? 0.01f : 0.02f;
  WAGE(52, 150) = 1.0f;
  const double expected = 1.0 / (std::pow(1.01, 49) * std::pow(1.02, 2));
  EXPECT_NEAR(GETPV1(1, 100), expected, 1e-6);

  // The factor of an age is read at that age: a lower capital-income factor
  // at age 3 lowers the discounting of age 3's flow.
  test::set_up_state();
  for (int32_t t = 0; t <= 150; ++t) RATE(t) = 0.1f;
  WAGE(3, 0) = 1.0f;
  FKA(2, 0) = 0.9f;
  FKA(3, 0) = 0.8f;
  FKA(4, 0) = 0.1f;  // the age after: not used for age 3's flow
  EXPECT_NEAR(GETPV1(1, 0), 1.0 / (1.09 * 1.08), 1e-6);
}

TEST(LifetimeResources, EndowmentAtTheEffectiveWageNetOfAverageTaxes) {
  // No interest: PV is the plain sum over ages.
  test::set_up_state();
  GETWAG(0);
  double expected = 0.0;
  for (int32_t a = 1; a <= 55; ++a) {
    FYA(a, 0) = 0.9f;
    FWA(a, 0) = 0.8f;
    SHADW(a, 0) = a > 50 ? 0.1f : 0.0f;
    expected += (WAGE(a, 0) + SHADW(a, 0)) * 0.7;
  }
  EXPECT_NEAR(GETPV1(1, 0), expected, 1e-4);
}

TEST(LifetimeResources, NegativePresentValueIsReturnedAsItIs) {
  test::set_up_state();
  ASSET0(55) = -0.5f;
  EXPECT_FLOAT_EQ(GETPV1(55, 1), -0.5f);
}

TEST(LifetimeResourcesDeath, ZeroInterestFactorIsAFatalStop) {
  test::set_up_state();
  for (int32_t t = 0; t <= 150; ++t) RATE(t) = -1.0f;
  EXPECT_EXIT(GETPV1(1, 0), testing::ExitedWithCode(4), "GETPV1: net interest factor of zero");
}

}  // namespace
}  // namespace morva
