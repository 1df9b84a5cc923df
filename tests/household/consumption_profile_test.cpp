/*
 * Checks GETX1 against closed formulas recomputed in double precision, covering both its return
 * value, the reciprocal of discounted spending per unit of first-age consumption, and the ratios
 * it leaves in CRAT. Each test resets the shared model state with set_up_state, then writes wages,
 * rates and tax factors before calling GETX1, because the function reads them from that state. The
 * death tests expect exit code 4 when the base of a real power is zero or negative.
 */
#include "household/consumption_profile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "household/household_fixture.h"
#include "household/wage_profile.h"

namespace morva {
namespace {

TEST(ConsumptionProfile, LastAgeOfAHouseholdAliveInYearOne) {
  test::set_up_state();
  WAGE(55, 1) = 0.8f;
  RATE(2) = 0.3f;  // the factor of the age after 55 cancels out
  const float x1 = GETX1(55, 1);
  // With x = 0.8 / 1.5, x^-0.8 is about 1.654, so s is about 1 + 0.8 * 1.654 = 2.323 and x1 about
  // 0.4305.
  const double s = 1.0 + 0.8 * std::pow(0.8 / 1.5, -0.8);
  EXPECT_NEAR(1.0 / x1, 2.32, 0.005);
  EXPECT_NEAR(x1, 0.43, 0.001);
  EXPECT_NEAR(x1, 1.0 / s, 1e-6);
  EXPECT_EQ(CRAT(55), 1.0f);
}

TEST(ConsumptionProfile, BequestTermOfTheLastAge) {
  // ALT 0.5, population growth 1%: B = ALT^g (1+n)^(20(1-g)) / (FCM / V)^(-g)
  // with g = 0.25 and V = (1 + ALPHA x^(1-rho))^VEXP.
  test::set_up_state(test::Taste{.popn = 0.01f, .alt = 0.5f});
  WAGE(55, 1) = 0.8f;
  FCM(55, 1) = 1.1f;
  FCA(55, 1) = 1.1f;
  RATE(1) = 0.04f;
  RATE(2) = 0.05f;
  const double g = 0.25, x = 0.8 / 1.5 / 1.1;
  const double v = std::pow(1.0 + 1.5 * std::pow(x, 0.2), 11.0);
  const double bequest =
      std::pow(0.5, g) * std::pow(std::pow(1.01, 20), 1 - g) / std::pow(1.1 / v, -g);
  // No interest factor appears here: the bequest's discounting to the age after 55 is undone by
  // that age's own factor, so the rates set above must not matter.
  const double s = 1.1 + std::pow(x, -0.8) * 0.8 + bequest;
  EXPECT_NEAR(GETX1(55, 1), 1.0 / s, 1e-6);
}

TEST(ConsumptionProfile, RatiosWithoutTaxesAndOneInterestRate) {
  // CRAT(k) = ((V1 / V(k)) ((1+delta)/(1+r))^(k-a0))^(-gamma)
  const int32_t keys[][2] = {{1, 0}, {1, 140}, {20, 1}};
  for (const auto& key : keys) {
    const int32_t a0 = key[0], y0 = key[1];
    SCOPED_TRACE(testing::Message() << "key (" << a0 << "," << y0 << ")");
    test::set_up_state(test::Taste{.delta = 0.01f});
    for (int32_t t = 0; t <= 150; ++t) {
      RATE(t) = 0.04f;
      GETWAG(t);
    }
    GETX1(a0, y0);
    auto v = [](int32_t k, int32_t t) {
      return std::pow(1.0 + 1.5 * std::pow(WAGE(k, t) / 1.5, 0.2), 11.0);
    };
    const int32_t t0 = y0;
    for (int32_t k = a0; k <= 55; ++k) {
      // Year 0 is a steady state in which every age reads year 0; otherwise years stop at 150, so
      // key (1,140) reads year 150 from age 11 on.
      const int32_t t = y0 == 0 ? 0 : std::min(y0 + k - a0, 150);
      const double expected = std::pow(v(a0, t0) / v(k, t) * std::pow(1.01 / 1.04, k - a0), -0.25);
      EXPECT_NEAR(CRAT(k), expected, 2e-5 * expected) << "age " << k;
    }
  }
}

TEST(ConsumptionProfile, FlatProfileWhenRhoEqualsGammaAndTheRateIsTimePreference) {
  test::set_up_state(test::Taste{.gamma = 0.5f, .rho = 0.5f, .delta = 0.03f});
  for (int32_t t = 0; t <= 150; ++t) {
    RATE(t) = 0.03f;
    GETWAG(t);
  }
  CRAT(1) = 9.0f;
  GETX1(2, 1);
  EXPECT_EQ(CRAT(1), 9.0f);  // ages before the first planned age stay
  for (int32_t k = 2; k <= 55; ++k) EXPECT_NEAR(CRAT(k), 1.0f, 1e-5f) << "age " << k;
}

TEST(ConsumptionProfileDeath, NegativeNetWageShareIsAFatalStop) {
  test::set_up_state();
  GETWAG(0);
  // The net share is 0.15 + 0.15 - 1 = -0.7, which turns a positive wage into a negative base.
  FYM(30, 0) = 0.15f;
  FWM(30, 0) = 0.15f;
  EXPECT_EXIT(GETX1(1, 0), testing::ExitedWithCode(4),
              "GETX1: real power of the non-positive base -");
}

TEST(ConsumptionProfileDeath, StopsAtTheFirstAgeWithABadBase) {
  // a negative base at age 30 and a zero one at age 40: the stop names the
  // base of age 30, as planning age by age would
  test::set_up_state();
  GETWAG(0);
  FYM(30, 0) = 0.15f;
  FWM(30, 0) = 0.15f;
  FYM(40, 0) = 0.5f;
  FWM(40, 0) = 0.5f;
  // EXPECT_EXIT runs the call in a child process, so the state set up here survives for the second
  // check. The minus sign in the pattern tells age 30 from age 40, whose base is 0.
  EXPECT_EXIT(GETX1(1, 0), testing::ExitedWithCode(4),
              "GETX1: real power of the non-positive base -");
  // Restores a net share of 1 at age 30, leaving age 40 as the first bad base.
  FYM(30, 0) = 1.0f;
  FWM(30, 0) = 1.0f;
  EXPECT_EXIT(GETX1(1, 0), testing::ExitedWithCode(4),
              "GETX1: real power of the non-positive base 0");
}

}  // namespace
}  // namespace morva
