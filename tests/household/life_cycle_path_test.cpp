/*
 * Checks GETCTR against budget arithmetic worked by hand, for a household whose first-age
 * consumption is imposed rather than solved from its resources. Each test resets the shared state,
 * fills wages, sets a few rates or transfers and then runs the plan and path routines in order.
 * Because consumption is imposed, a transfer changes wealth but not consumption or leisure, so two
 * runs can be subtracted to isolate one term.
 */
#include "household/life_cycle_path.h"

#include <gtest/gtest.h>

#include <cmath>

#include "household/consumption_profile.h"
#include "household/household_fixture.h"
#include "household/household_key.h"
#include "household/wage_profile.h"

namespace morva {
namespace {

// Steps 2 to 4 of a household solve with a given first-age consumption.
void plan_path(int32_t a0, int32_t y0, float c1) {
  // GETX1 goes first because it leaves in CRAT the ratios that GETCTR multiplies by the first-age
  // consumption; its returned value is dropped in favour of c1.
  GETX1(a0, y0);
  CONS(a0, y0) = c1;
  GETCTR(a0, y0);
}

void set_wages() {
  for (int32_t t = 0; t <= 150; ++t) GETWAG(t);
}

TEST(LifeCyclePath, LastTwoAgesOfAHouseholdAliveInYearOne) {
  test::set_up_state();
  set_wages();
  ASSET0(54) = 3.0f;
  RATE(1) = 0.05f;
  BEN(2) = 0.6f;
  REPRAT(1) = 0.5f;
  plan_path(54, 1, 0.5f);
  EXPECT_EQ(ASSET(54, 1), 3.0f);
  EXPECT_EQ(CONS(54, 1), 0.5f);
  const float earnings = (1.0f - LEIS(54, 1)) * WAGE(54, 1);
  // Before earnings: 1.05 * 3 of wealth with interest, plus the benefit 0.6 * 0.5, less
  // consumption 0.5, gives 2.95.
  EXPECT_NEAR(ASSET(55, 2), 2.95f + earnings, 1e-6f);
  EXPECT_EQ(BEQ(2), 0.0f);  // no bequest motive
}

TEST(LifeCyclePath, StartingWealthByKindOfKey) {
  test::set_up_state();
  set_wages();
  for (int32_t t = 0; t <= 150; ++t) RATE(t) = 0.05f;
  ASSET0(30) = 1.25f;
  plan_path(30, 1, 0.5f);
  EXPECT_EQ(ASSET(30, 1), 1.25f);  // no transfer: the initial wealth exactly

  TROLD(30) = 0.21f;
  plan_path(30, 1, 0.5f);
  // 0.21 / 1.05 = 0.2, added to the initial wealth.
  EXPECT_FLOAT_EQ(ASSET(30, 1), 1.25f + 0.2f);  // transfer discounted by one age

  plan_path(1, 20, 0.5f);
  EXPECT_EQ(ASSET(1, 20), 0.0f);
  TRNEW(20) = 0.42f;
  plan_path(1, 20, 0.5f);
  EXPECT_FLOAT_EQ(ASSET(1, 20), 0.4f);
}

TEST(LifeCyclePath, InitialSteadyStateStaysInYearZero) {
  test::set_up_state(test::Taste{.alt = 0.3f});
  set_wages();
  for (int32_t t = 0; t <= 150; ++t) RATE(t) = 0.03f;
  // Markers in the year-1 column, which survive only if the walk over ages never writes there.
  CONS(10, 1) = -7.0f;
  LEIS(10, 1) = -7.0f;
  ASSET(10, 1) = -7.0f;
  plan_path(1, 0, 0.6f);
  EXPECT_EQ(ASSET(1, 0), 0.0f);
  EXPECT_EQ(CONS(10, 1), -7.0f);
  EXPECT_EQ(LEIS(10, 1), -7.0f);
  EXPECT_EQ(ASSET(10, 1), -7.0f);
  EXPECT_NE(ASSET(30, 0), 0.0f);
  EXPECT_GT(BEQ(0), 0.0f);
  EXPECT_EQ(LEIS(56, 0), 0.5f);  // no age 56 is formed
  EXPECT_EQ(ASSET(56, 0), 0.0f);
}

TEST(LifeCyclePath, BenefitsFromAge46EnterTheWealthOfAge47) {
  test::set_up_state();
  set_wages();
  for (int32_t t = 0; t <= 150; ++t) RATE(t) = 0.02f;
  REPRAT(1) = 0.4f;  // the year of age 46 for the household aged 2 in year 1
  REPRAT(45) = 0.5f;
  REPRAT(46) = 0.6f;
  plan_path(2, 1, 0.5f);
  float before[56];
  for (int32_t k = 2; k <= 55; ++k) before[k] = ASSET(k, k - 1);
  BEN(54) = 1.0f;
  plan_path(2, 1, 0.5f);
  EXPECT_EQ(ASSET(46, 45), before[46]);
  // Age 46 falls in year 45, so its benefit 1.0 * 0.5 first shows at 47; a year later it has
  // earned 2% and 0.6 joins it, 1.11 in all.
  EXPECT_NEAR(ASSET(47, 46) - before[47], 0.5f, 1e-6f);
  EXPECT_NEAR(ASSET(48, 47) - before[48], 0.5f * 1.02f + 0.6f, 1e-5f);
}

TEST(LifeCyclePath, InheritanceAt35EntersTheWealthOf36) {
  test::set_up_state(test::Taste{.popn = 0.01f});
  set_wages();
  plan_path(35, 1, 0.5f);
  const float before = ASSET(36, 2);
  BEQ(1) = 1.0f;
  plan_path(35, 1, 0.5f);
  // The bequest is divided by the cohort ratio 1.01^20, about 1.22, leaving about 0.82.
  EXPECT_NEAR(ASSET(36, 2) - before, 1.0 / std::pow(1.01, 20), 1e-6);

  // the household aged 36 in year 1 inherits nothing
  BEQ(0) = BEQ(1) = BEQ(2) = 0.0f;
  plan_path(36, 1, 0.5f);
  float path[56];
  for (int32_t k = 36; k <= 55; ++k) path[k] = ASSET(k, k - 35);
  for (int32_t t = 0; t <= 150; ++t) BEQ(t) = 1.0f;
  plan_path(36, 1, 0.5f);
  for (int32_t k = 36; k <= 55; ++k) EXPECT_EQ(ASSET(k, k - 35), path[k]) << k;
}

TEST(LifeCyclePath, AgesPastYear150LiveInTheYear150Column) {
  test::set_up_state(test::Taste{.alt = 0.3f});
  set_wages();
  // The rate jumps in year 150 so that interest read from the wrong year shows in the wealth of
  // ages 51 and 52.
  for (int32_t t = 0; t <= 150; ++t) RATE(t) = t < 150 ? 0.03f : 0.05f;
  plan_path(1, 100, 0.5f);
  EXPECT_GT(CONS(50, 149), 0.0f);
  for (int32_t k = 51; k <= 55; ++k) EXPECT_GT(CONS(k, 150), 0.0f) << k;
  // age 51 from the year-149 entries of age 50, age 52 from year 150
  const float a51 = 1.03f * ASSET(50, 149) + (1.0f - LEIS(50, 149)) * WAGE(50, 149) - CONS(50, 149);
  const float a52 = 1.05f * ASSET(51, 150) + (1.0f - LEIS(51, 150)) * WAGE(51, 150) - CONS(51, 150);
  EXPECT_NEAR(ASSET(51, 150), a51, 1e-5f);
  EXPECT_NEAR(ASSET(52, 150), a52, 1e-5f);
  EXPECT_GT(BEQ(150), 0.0f);
  EXPECT_EQ(BEQ(149), 0.0f);
}

// The ratios and the leisure factor are positive, so the sign of first-age consumption passes to
// every later age.
TEST(LifeCyclePath, NegativeFirstAgeConsumptionIsCarriedThrough) {
  test::set_up_state();
  set_wages();
  plan_path(40, 1, -0.2f);
  for (int32_t k = 40; k <= 55; ++k) {
    EXPECT_LT(CONS(k, k - 39), 0.0f) << k;
    EXPECT_LT(LEIS(k, k - 39), 0.0f) << k;
  }
}

}  // namespace
}  // namespace morva
