#include "household/wage_profile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "household/consumption_profile.h"
#include "household/household_fixture.h"
#include "household/life_cycle_path.h"
#include "household/lifetime_resources.h"

namespace morva {
namespace {

TEST(WageProfile, AgeEfficiencyProfileRelativeToTheWageRate) {
  test::set_up_state();
  GETWAG(7);
  EXPECT_NEAR(WAGE(1, 7), 1.0f, 1e-6f);
  EXPECT_NEAR(WAGE(25, 7), 1.45f, 0.005f);
  EXPECT_NEAR(WAGE(45, 7), 1.10f, 0.005f);
  EXPECT_NEAR(WAGE(55, 7), 0.78f, 0.005f);
  // the peak is at 24 and 25, age 25 very slightly higher
  EXPECT_GT(WAGE(25, 7), WAGE(24, 7));
  EXPECT_GT(WAGE(25, 7), WAGE(26, 7));
  EXPECT_GT(WAGE(24, 7), WAGE(23, 7));
  // other years are untouched
  EXPECT_EQ(WAGE(25, 6), 0.0f);
  EXPECT_EQ(WAGE(25, 8), 0.0f);
}

TEST(WageProfile, ScalesWithTheWageRateOfItsYear) {
  test::set_up_state();
  GETWAG(0);
  WRATE(150) = 2.0f;
  GETWAG(150);
  for (int32_t a = 1; a <= 55; ++a) EXPECT_FLOAT_EQ(WAGE(a, 150), 2.0f * WAGE(a, 0)) << a;
  // a later call follows the latest wage rate
  WRATE(150) = 0.5f;
  GETWAG(150);
  EXPECT_NEAR(WAGE(1, 150), 0.5f, 1e-6f);
}

TEST(WageProfile, FollowsAChangedAgeEfficiencyProfile) {
  test::set_up_state();
  GETWAG(4);
  const float before = WAGE(30, 4);
  // each coefficient in turn, and back: every wage is the profile's of the
  // coefficients of the call
  float* coef[] = {&EPC0, &EPC1, &EPC2};
  for (float* c : coef) {
    const float old = *c;
    *c = old * 1.5f;
    GETWAG(4);
    for (int32_t a = 1; a <= 55; ++a) {
      const float fa = static_cast<float>(a);
      const float e = std::exp((EPC0 + EPC1 * fa) + (EPC2 * fa * fa));
      EXPECT_EQ(WAGE(a, 4), 1.0f / EPAGE1 * WRATE(4) * e) << a;
    }
    *c = old;
  }
  GETWAG(4);
  EXPECT_EQ(WAGE(30, 4), before);
}

// The time endowment and leisure are priced at the effective wage WAGE +
// SHADW, labour earnings and the payroll tax at the market wage WAGE alone.
// A shadow wage dropped from the effective wage, or added to the earnings
// or the payroll base, changes these values.
TEST(EffectiveWage, PricesTheEndowmentAndLeisureButNotEarnings) {
  test::set_up_state();
  WAGE(55, 1) = 0.8f;
  SHADW(55, 1) = 0.2f;
  LEIS(55, 1) = 0.5f;
  SSTAX(1) = 0.1f;
  const float sw = 0.8f + 0.2f;
  EXPECT_EQ(GETPV1(55, 1), 0.0f + HTIME * sw * 1.0f / 1.0f - (HTIME - 0.5f) * 0.1f * 0.8f / 1.0f);

  const float x = sw * 1.0f / ALPHA / 1.0f;
  const float ratio = std::pow(x, -RHOV);
  const float x1 = GETX1(55, 1);
  EXPECT_EQ(x1, 1.0f / (0.0f + 1.0f * (1.0f + ratio * sw * 1.0f) / 1.0f));
  CONS(55, 1) = 0.7f;
  GETCTR(55, 1);
  EXPECT_EQ(LEIS(55, 1), 0.7f * ratio);

  // the wealth at 55 of the household aged 54 in year 1
  test::set_up_state();
  ASSET0(54) = 3.0f;
  RATE(1) = 0.05f;
  WAGE(54, 1) = 0.9f;
  SHADW(54, 1) = 0.3f;
  WAGE(55, 2) = 0.8f;
  SSTAX(1) = 0.1f;
  CONS(54, 1) = GETX1(54, 1) * GETPV1(54, 1);
  GETCTR(54, 1);
  ASSERT_NE(LEIS(54, 1), HTIME);  // the earnings term counts
  const float r = 1.0f + (1.0f + 1.0f - 1.0f) * 0.05f;
  EXPECT_EQ(ASSET(55, 2), r * 3.0f + (HTIME - LEIS(54, 1)) * 0.9f * (1.0f + 1.0f - 1.0f - 0.1f) -
                              CONS(54, 1) * 1.0f);
}

}  // namespace
}  // namespace morva
