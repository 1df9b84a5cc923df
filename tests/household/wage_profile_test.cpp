#include "household/wage_profile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "household/household_fixture.h"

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

TEST(WageProfile, EffectiveWageAddsTheShadowWage) {
  test::set_up_state();
  GETWAG(3);
  EXPECT_EQ(SUMWAG(3, 40), WAGE(40, 3));
  SHADW(40, 3) = 0.25f;
  EXPECT_EQ(SUMWAG(3, 40), WAGE(40, 3) + 0.25f);
}

}  // namespace
}  // namespace morva
