#include "household/shadow_wage.h"

#include <gtest/gtest.h>

#include <cmath>

#include "household/household_fixture.h"

namespace morva {
namespace {

// The household aged 55 in year 1, retired at 55: with tax factors 1,
// ALPHA 1.5 and a consumption of 1 the target is 1.5 - WAGE.
struct DampingCase {
  float old_value, wage;
  float expected;
};

TEST(ShadowWage, DampedTowardsTheTargetAndNeverNegative) {
  const DampingCase cases[] = {
      {0.0f, 0.5f, 0.6f},   // target 1
      {0.5f, 1.7f, 0.08f},  // target -0.2
      {0.1f, 2.5f, 0.0f},   // target -1: floored
  };
  for (const DampingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "old " << c.old_value << " wage " << c.wage);
    test::set_up_state();
    SHADW(55, 1) = c.old_value;
    WAGE(55, 1) = c.wage;
    CONS(55, 1) = 1.0f;
    LEIS(55, 1) = 1.2f;
    int32_t reset = 1;
    SHAD2(reset, 55, 1);
    EXPECT_NEAR(SHADW(55, 1), c.expected, 1e-6f);
    EXPECT_EQ(RETAGE(55), 55);
    EXPECT_EQ(KSTART(55), 55);
  }
}

TEST(ShadowWage, TargetMakesLeisureEqualTheEndowment) {
  // From an old value of 0 the update is 0.6 of the target; at the target
  // the leisure rule gives exactly the endowment at the current consumption.
  test::set_up_state();
  const float cons = 1.0f, wage = 0.9f;
  CONS(50, 0) = cons;
  WAGE(50, 0) = wage;
  FCM(50, 0) = 1.1f;
  FWM(50, 0) = 0.9f;
  FYM(50, 0) = 0.95f;
  for (int32_t a = 1; a <= 55; ++a) LEIS(a, 0) = a >= 50 ? 1.1f : 0.5f;
  for (int32_t a = 51; a <= 55; ++a) CONS(a, 0) = 0.3f;
  int32_t reset = 1;
  SHAD2(reset, 1, 0);
  const double target = SHADW(50, 0) / 0.6;
  const double leis = cons * std::pow((wage + target) * 0.85 / (1.5 * 1.1), -0.8);
  EXPECT_NEAR(leis, 1.0, 1e-5);
  EXPECT_EQ(SHADW(49, 0), 0.0f);
}

TEST(ShadowWage, PositiveFlagWithoutRetirementChangesNothing) {
  for (int32_t flag : {1, 150}) {
    test::set_up_state();
    for (int32_t a = 1; a <= 55; ++a) {
      LEIS(a, 0) = 1.0f;  // exactly the endowment: not retired
      CONS(a, 0) = 0.5f;
      SHADW(a, 0) = 0.25f;
    }
    KSTART(55) = 30;
    SHAD2(flag, 1, 0);
    EXPECT_EQ(RETAGE(55), 56);
    EXPECT_EQ(KSTART(55), 55);
    for (int32_t a = 1; a <= 55; ++a) EXPECT_EQ(SHADW(a, 0), 0.25f) << a;
  }
}

TEST(ShadowWage, FlagOf150ActsLikeAFlagOf1) {
  float result[2][56];
  int32_t retage[2], kstart[2];
  const int32_t flags[2] = {1, 150};
  for (int i = 0; i < 2; ++i) {
    test::set_up_state();
    for (int32_t a = 1; a <= 55; ++a) {
      WAGE(a, 0) = 1.0f;
      CONS(a, 0) = 1.0f;
      LEIS(a, 0) = a >= 45 ? 1.05f : 0.6f;
    }
    KSTART(55) = 20;
    int32_t flag = flags[i];
    SHAD2(flag, 1, 0);
    for (int32_t a = 1; a <= 55; ++a) result[i][a] = SHADW(a, 0);
    retage[i] = RETAGE(55);
    kstart[i] = KSTART(55);
  }
  EXPECT_EQ(retage[0], 45);
  EXPECT_EQ(kstart[0], 45);
  EXPECT_EQ(retage[1], retage[0]);
  EXPECT_EQ(kstart[1], kstart[0]);
  for (int32_t a = 1; a <= 55; ++a) EXPECT_EQ(result[1][a], result[0][a]) << a;
  EXPECT_EQ(result[0][44], 0.0f);
  EXPECT_GT(result[0][45], 0.0f);
}

// Retirement search, start age and end-of-life test, for the household aged
// 30 in year 1 (its age 55 falls in year 26).
struct RetireCase {
  const char* what;
  int32_t flag, kstart_before;
  int32_t first_retired;  // 0: leisure at most the endowment at every age
  float leis55;
  int32_t retage, kstart, first_updated;
};

TEST(ShadowWage, RetirementAgeAndStartOfTheUpdate) {
  const RetireCase cases[] = {
      {"zero flag never raises the start", 0, 40, 43, 1.1f, 43, 40, 40},
      {"zero flag lowers the start", 0, 48, 43, 1.1f, 43, 43, 43},
      {"still working at 55 counts as not retiring", 0, 40, 43, 0.9f, 56, 40, 40},
      {"zero flag, no age retired: age 55 updated", 0, 55, 0, 0.9f, 56, 55, 55},
      {"zero flag, leisure 1 - 0.0002 at 55 keeps 55", 0, 55, 0, 1.0f - 0.0002f, 55, 55, 55},
      {"zero flag, leisure 1 at 55 keeps 55", 0, 55, 0, 1.0f, 55, 55, 55},
      {"positive flag restarts at the retirement age", 1, 35, 43, 1.1f, 43, 43, 43},
  };
  for (const RetireCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::set_up_state();
    for (int32_t a = 30; a <= 55; ++a) {
      const int32_t t = a - 29;
      WAGE(a, t) = 1.0f;
      CONS(a, t) = 1.0f;
      LEIS(a, t) = c.first_retired != 0 && a >= c.first_retired ? 1.1f : 0.7f;
    }
    LEIS(55, 26) = c.leis55;
    KSTART(30) = c.kstart_before;
    int32_t flag = c.flag;
    SHAD2(flag, 30, 1);
    EXPECT_EQ(RETAGE(30), c.retage);
    EXPECT_EQ(KSTART(30), c.kstart);
    for (int32_t a = 30; a <= 55; ++a) {
      if (a < c.first_updated)
        EXPECT_EQ(SHADW(a, a - 29), 0.0f) << a;
      else
        EXPECT_GT(SHADW(a, a - 29), 0.0f) << a;
    }
  }
}

TEST(ShadowWage, EndOfLifeTestOnlyUpToYear150) {
  struct Case {
    int32_t a0, y0;
    int32_t retage;
  };
  // leisure 0.5 at 55 everywhere, retired from age 50 on in the plan
  const Case cases[] = {
      {1, 0, 56},    // initial steady state: tested on LEIS(55, 0)
      {1, 96, 56},   // aged 55 in year 150: tested
      {1, 97, 50},   // aged 55 past year 150: keeps the retirement age
      {1, 150, 50},  // final steady state
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key (" << c.a0 << "," << c.y0 << ")");
    test::set_up_state();
    for (int32_t t = 0; t <= 150; ++t) {
      for (int32_t a = 1; a <= 55; ++a) {
        WAGE(a, t) = 1.0f;
        CONS(a, t) = 1.0f;
      }
    }
    for (int32_t a = 50; a <= 54; ++a) {
      const int32_t t = c.y0 == 0 ? 0 : std::min(c.y0 + a - 1, 150);
      LEIS(a, t) = 1.1f;
    }
    int32_t flag = 1;
    SHAD2(flag, c.a0, c.y0);
    EXPECT_EQ(RETAGE(c.y0 + 55), c.retage);
  }
}

TEST(ShadowWage, LateCohortWritesItsAgesPastYear150IntoYear150) {
  test::set_up_state();
  for (int32_t t = 0; t <= 150; ++t) {
    for (int32_t a = 1; a <= 55; ++a) {
      WAGE(a, t) = 1.0f;
      CONS(a, t) = 1.0f;
      LEIS(a, t) = a >= 45 ? 1.1f : 0.7f;
    }
  }
  int32_t flag = 1;
  SHAD2(flag, 1, 120);  // ages 31..55 live in year 150
  EXPECT_EQ(KSTART(175), 45);
  for (int32_t a = 45; a <= 55; ++a) EXPECT_GT(SHADW(a, 150), 0.0f) << a;
  EXPECT_EQ(SHADW(45, 149), 0.0f);
}

TEST(ShadowWage, AgesWithoutPositiveConsumptionKeepTheirShadowWage) {
  test::retired_household_with_bad_consumption(0.3f);
  int32_t flag = 1;
  SHAD2(flag, 50, 1);
  EXPECT_EQ(SHADW(52, 3), 0.3f);
  EXPECT_EQ(SHADW(53, 4), 0.3f);
  EXPECT_NE(SHADW(51, 2), 0.3f);
  EXPECT_NE(SHADW(54, 5), 0.3f);
  EXPECT_EQ(RETAGE(50), 50);
}

}  // namespace
}  // namespace morva
