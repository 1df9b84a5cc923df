/*
 * Checks the utility of one age and its sums over a lifetime, on shared global state that
 * set_up_state prepares for each test. The lifetime tests fill CONS and LEIS, run GETUB, GETU or
 * GETOLD, and compare the results with sums of UTUB built by hand. Where GETOLD is tested,
 * GETUB(0) runs first and its result goes into UTIL0.
 */
#include "household/utility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "household/household_fixture.h"

namespace morva {
namespace {

TEST(PeriodUtility, UnitConsumptionAndLeisure) {
  test::set_up_state(test::Taste{.delta = 0.02f});
  const float u1 = UTUB(1, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(u1, static_cast<float>(std::pow(2.5, 12) / 25.0));
  // Age 1 is not discounted and each further age divides by 1 + delta, so age 55 is divided by
  // 1.02 to the power 54.
  EXPECT_FLOAT_EQ(UTUB(2, 1.0f, 1.0f), u1 / 1.02f);
  EXPECT_NEAR(UTUB(55, 1.0f, 1.0f), u1 / std::pow(1.02, 54), 1e-5 * u1);
}

TEST(PeriodUtility, HomogeneousOfDegreeOneLessOneOverGamma) {
  struct Case {
    float gamma, rho, factor;
  };
  // gamma 0.25: doubling divides by 8; gamma 2: doubling multiplies by 2^0.5
  const Case cases[] = {{0.25f, 0.8f, 1.0f / 8.0f}, {2.0f, 0.5f, std::sqrt(2.0f)}};
  for (const Case& c : cases) {
    test::set_up_state(test::Taste{.gamma = c.gamma, .rho = c.rho, .delta = 0.03f});
    for (int32_t a : {1, 20, 55}) {
      const float u = UTUB(a, 0.7f, 0.4f);
      // Doubling both arguments scales utility by 2^(1 - 1/gamma), whatever rho is; the discount
      // factor of the age cancels in the ratio.
      EXPECT_NEAR(UTUB(a, 1.4f, 0.8f) / u, c.factor, 1e-5f * c.factor) << c.gamma << " age " << a;
    }
  }
}

TEST(PeriodUtilityDeath, ConsumptionOrLeisureNotPositiveIsAFatalStop) {
  test::set_up_state();
  EXPECT_EXIT(UTUB(1, 0.0f, 1.0f), testing::ExitedWithCode(4), "UTUB: consumption is not positive");
  EXPECT_EXIT(UTUB(1, -0.5f, 1.0f), testing::ExitedWithCode(4),
              "UTUB: consumption is not positive");
  EXPECT_EXIT(UTUB(1, 1.0f, 0.0f), testing::ExitedWithCode(4), "UTUB: leisure is not positive");
}

// A profile that differs by age and by year, so that a wrong year shows.
void fill_paths() {
  for (int32_t t = 0; t <= 150; ++t) {
    for (int32_t a = 1; a <= 55; ++a) {
      // Both profiles must stay positive or UTUB stops the program: CONS runs from 0.51 to 1.35,
      // LEIS from 0.405 to 0.825.
      CONS(a, t) = 0.5f + 0.01f * static_cast<float>(a) + 0.002f * static_cast<float>(t);
      LEIS(a, t) = 0.4f + 0.005f * static_cast<float>(a) + 0.001f * static_cast<float>(t);
    }
  }
}

TEST(LifetimeUtility, PartialSumsOfTheInitialSteadyState) {
  test::set_up_state(test::Taste{.delta = 0.01f});
  fill_paths();
  const float u = GETUB(0);
  // UTIL(j) holds the sum over the ages before j, so UTIL(56) is the whole life.
  EXPECT_EQ(UTIL(1), 0.0f);
  EXPECT_EQ(UTIL(2), UTUB(1, CONS(1, 0), LEIS(1, 0)));
  EXPECT_EQ(UTIL(3), UTUB(1, CONS(1, 0), LEIS(1, 0)) + UTUB(2, CONS(2, 0), LEIS(2, 0)));
  EXPECT_EQ(u, UTIL(56));
  double sum = 0.0;
  for (int32_t a = 1; a <= 55; ++a) sum += UTUB(a, CONS(a, 0), LEIS(a, 0));
  EXPECT_NEAR(u, sum, 1e-6 * sum);
}

TEST(LifetimeUtility, CohortsUseTheYearsOfTheirAgesThenYear150) {
  test::set_up_state(test::Taste{.delta = 0.01f});
  fill_paths();
  for (int32_t t : {1, 100, 150}) {
    float sum = 0.0f;
    for (int32_t a = 1; a <= 55; ++a) {
      const int32_t y = std::min(t + a - 1, 150);
      sum = sum + UTUB(a, CONS(a, y), LEIS(a, y));
    }
    // Exact equality holds only if GETU adds the same floats in the same order, from age 1
    // upwards.
    EXPECT_EQ(GETU(t), sum) << t;
  }
}

TEST(LifetimeUtility, GenerationsAliveInYearOne) {
  test::set_up_state(test::Taste{.delta = 0.01f});
  fill_paths();
  UTIL0 = GETUB(0);
  GETOLD();
  EXPECT_EQ(UOLD(1), UTIL0);
  // the household aged 30 in year 1: ages 30..55 in years 1..26
  float rest = 0.0f;
  for (int32_t k = 30; k <= 55; ++k) rest = rest + UTUB(k, CONS(k, k - 29), LEIS(k, k - 29));
  // A household aged k in year 1 has its remaining utility in UTIL(55 + k) and its total in
  // UOLD(57 - k): for age 30 these are 85 and 27. UTIL(30) still holds ages 1 to 29 of the steady
  // state.
  EXPECT_EQ(UTIL(85), rest);
  EXPECT_EQ(UOLD(27), UTIL(30) + rest);
  // the cohort born in year 1 lives all of its life along the transition
  EXPECT_EQ(UOLD(56), UTIL(56));
  EXPECT_EQ(UTIL(56), GETU(1));
}

TEST(LifetimeUtility, StationaryPathGivesEveryGenerationTheSteadyStateUtility) {
  test::set_up_state(test::Taste{.delta = 0.01f});
  fill_paths();
  for (int32_t t = 1; t <= 150; ++t) {
    for (int32_t a = 1; a <= 55; ++a) {
      CONS(a, t) = CONS(a, 0);
      LEIS(a, t) = LEIS(a, 0);
    }
  }
  UTIL0 = GETUB(0);
  GETOLD();
  for (int32_t j = 1; j <= 56; ++j) EXPECT_NEAR(UOLD(j), UTIL0, 1e-5f * UTIL0) << j;
  for (int32_t t : {1, 50, 150}) EXPECT_NEAR(GETU(t), UTIL0, 1e-5f * UTIL0) << t;
}

}  // namespace
}  // namespace morva
