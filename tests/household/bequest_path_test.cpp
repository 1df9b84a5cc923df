// The bequest path with a bequest motive: the inheritance in the lifetime
// resources at 35 and in the wealth at 36, the bequest term of the
// consumption profile and the bequest left at 55, each to the bit on small
// hand-made households, with each formula written out in its order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "household/consumption_profile.h"
#include "household/household_fixture.h"
#include "household/life_cycle_path.h"
#include "household/lifetime_resources.h"
#include "household/wage_profile.h"

namespace morva {
namespace {

// Bequest weight 2, population growth 1.3%: the inheritance is the bequest
// over 1.013^20.
const test::Taste kTaste{.delta = 0.02f, .popn = 0.013f, .alt = 2.0f};

float cohort_ratio() {
  float p = POPN1;
  for (int32_t i = 1; i < 20; ++i) p = p * POPN1;
  return p;
}

float avg_factor(int32_t a, int32_t t) {
  return 1.0f + (FKA(a, t) + FYA(a, t) - 1.0f) * RATE(t);
}

// One earning age k of year t with its own tax factors, shadow wage,
// leisure and payroll tax.
void earning_age(int32_t k, int32_t t, float wage, float shadw, float leis) {
  WAGE(k, t) = wage;
  SHADW(k, t) = shadw;
  LEIS(k, t) = leis;
  FYA(k, t) = 0.85f;
  FWA(k, t) = 0.93f;
  SSTAX(t) = 0.123f;
}

float endowment(int32_t k, int32_t t, float d) {
  return HTIME * (WAGE(k, t) + SHADW(k, t)) * (FYA(k, t) + FWA(k, t) - 1.0f) / d;
}
float payroll(int32_t k, int32_t t, float d) {
  return (HTIME - LEIS(k, t)) * SSTAX(t) * WAGE(k, t) / d;
}

// Lifetime resources of households that earn only at their first age and at
// 35 (no wage at the other ages, no benefits): the inheritance of 35 comes
// after that age's endowment and payroll tax, as the last term of the age.
// The inheritance added first, or between the two, gives other bits.
TEST(BequestPath, InheritanceFollowsTheOtherTermsOfAge35) {
  struct Case {
    int32_t a0, y0;
  };
  const Case cases[] = {{35, 1}, {30, 1}, {1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key (" << c.a0 << "," << c.y0 << ")");
    // Several levels of the bequests and of the wage at 35: every one must
    // match, and some must tell the orders apart.
    int32_t first_shown = 0, between_shown = 0;
    for (int32_t level = 0; level < 16; ++level) {
      test::set_up_state(kTaste);
      for (int32_t t = 0; t <= 150; ++t) {
        RATE(t) = 0.031f + 0.0007f * static_cast<float>(t);
        BEQ(t) = 0.377f + 0.0137f * static_cast<float>(level) + 0.01f * static_cast<float>(t);
      }
      const int32_t t35 = c.y0 == 0 ? 0 : c.y0 + 35 - c.a0;
      ASSET0(c.a0) = 1.3f;
      TROLD(c.a0) = 0.07f;
      FKA(c.a0, 1) = 0.9f;
      if (c.a0 < 35) earning_age(c.a0, c.y0, 0.77f, 0.0f, 0.43f);
      earning_age(35, t35, 1.37f - 0.0173f * static_cast<float>(level), 0.11f, 0.61f);
      for (int32_t k = c.a0 + 1; k <= 35; ++k) FKA(k, c.y0 == 0 ? 0 : c.y0 + k - c.a0) = 0.95f;

      float w0 = 0.0f;
      if (c.a0 > 1) w0 = (1.0f + (FKA(c.a0, 1) + FYA(c.a0, 1) - 1.0f) * RATE(1)) * ASSET0(c.a0);
      if (c.a0 > 1) w0 = w0 + TROLD(c.a0);
      float before35 = w0;
      if (c.a0 < 35) {
        before35 = before35 + endowment(c.a0, c.y0, 1.0f) - payroll(c.a0, c.y0, 1.0f);
      }
      float d = 1.0f;
      for (int32_t k = c.a0 + 1; k <= 35; ++k) {
        d = d * avg_factor(k, c.y0 == 0 ? 0 : c.y0 + k - c.a0);
      }
      const float e = endowment(35, t35, d);
      const float p = payroll(35, t35, d);
      const float inh = BEQ(t35) / d / cohort_ratio();
      const float expected = before35 + e - p + inh;
      EXPECT_EQ(GETPV1(c.a0, c.y0), expected) << "bequest level " << level;
      if (before35 + inh + e - p != expected) first_shown = 1;
      if (before35 + e + inh - p != expected) between_shown = 1;
    }
    EXPECT_EQ(first_shown, 1) << "no level shows the inheritance added first";
    EXPECT_EQ(between_shown, 1) << "no level shows it added before the payroll tax";
  }
}

// A full solve of the household aged 35 in year 1, with prices, wages and
// tax factors of the set-up but its own at 35: the wealth at 36 is that of
// 35 with interest, plus the net earnings, less the consumption, and then
// the inheritance; the wealth at 37 holds no inheritance; the bequest left at
// 55 is ALT^g C55 (1.013^20)^(1-g) / (FCM55 / V55)^(-g), g = 1/GAMMA.
TEST(BequestPath, InheritanceInTheWealthAt36AndTheBequestLeftAt55) {
  // Several bequest levels: every one must match, and at least one must
  // show the order of the inheritance among the terms of the wealth at 36.
  int32_t shown = 0;
  for (int32_t level = 0; level < 8; ++level) {
    SCOPED_TRACE(testing::Message() << "bequest level " << level);
    test::set_up_state(kTaste);
    for (int32_t t = 0; t <= 150; ++t) {
      RATE(t) = 0.04f + 0.0003f * static_cast<float>(t);
      BEQ(t) = 0.377f + 0.0137f * static_cast<float>(level) + 0.01f * static_cast<float>(t);
      GETWAG(t);
    }
    ASSET0(35) = 1.3f;
    TROLD(35) = 0.07f;
    FKA(35, 1) = 0.9f;
    FCA(35, 1) = 1.07f;
    earning_age(35, 1, WAGE(35, 1), 0.0f, 0.61f);
    FCM(55, 21) = 1.09f;
    FYM(55, 21) = 0.91f;
    SHADW(55, 21) = 0.05f;

    const float pv = GETPV1(35, 1);
    CONS(35, 1) = GETX1(35, 1) * pv;
    const float beq1 = BEQ(1);
    GETCTR(35, 1);

    const float r0 = avg_factor(35, 1);
    EXPECT_EQ(ASSET(35, 1), TROLD(35) / r0 + ASSET0(35));
    const float earned =
        (HTIME - LEIS(35, 1)) * WAGE(35, 1) * (FYA(35, 1) + FWA(35, 1) - 1.0f - SSTAX(1));
    const float spent = CONS(35, 1) * FCA(35, 1);
    const float before = r0 * ASSET(35, 1) + earned - spent;
    const float inh = beq1 / cohort_ratio();
    EXPECT_EQ(ASSET(36, 2), before + inh);
    if (r0 * ASSET(35, 1) + inh + earned - spent != before + inh) shown = 1;
    const float earned36 =
        (HTIME - LEIS(36, 2)) * WAGE(36, 2) * (FYA(36, 2) + FWA(36, 2) - 1.0f - SSTAX(2));
    EXPECT_EQ(ASSET(37, 3), avg_factor(36, 2) * ASSET(36, 2) + earned36 - CONS(36, 2) * FCA(36, 2));

    const float g = 1.0f / GAMMA;
    const float x55 =
        (WAGE(55, 21) + SHADW(55, 21)) * (FYM(55, 21) + FWM(55, 21) - 1.0f) / ALPHA / FCM(55, 21);
    const float v55 = std::pow(1.0f + ALPHA * std::pow(x55, -RHOM1), VEXP);
    EXPECT_EQ(LEIS(55, 21), CONS(55, 21) * std::pow(x55, -RHOV));
    const float bequest = std::pow(ALT, g) * CONS(55, 21) * std::pow(cohort_ratio(), 1.0f - g) /
                          std::pow(FCM(55, 21) / v55, GAMNEG);
    ASSERT_GT(bequest, 0.0f);
    EXPECT_EQ(BEQ(21), bequest);
  }
  EXPECT_EQ(shown, 1);
}

// The bequest term of the consumption profile for the households aged 55
// and 54 in year 1: B = ALT^g CRAT(55) (1.013^20)^(1-g) / (FCM55 / V55)^(-g),
// divided by the average discount product through the age after 55 and
// multiplied by the interest factor of that age, and X1 = 1 / (S + B).
TEST(BequestPath, BequestTermOfTheConsumptionProfile) {
  for (const int32_t a0 : {55, 54}) {
    SCOPED_TRACE(testing::Message() << "key (" << a0 << ",1)");
    test::set_up_state(kTaste);
    for (int32_t t = 0; t <= 150; ++t) {
      RATE(t) = 0.037f + 0.0011f * static_cast<float>(t);
      GETWAG(t);
    }
    const int32_t t55 = 56 - a0;
    FCM(55, t55) = 1.09f;
    FCA(55, t55) = 1.05f;
    FYM(55, t55) = 0.91f;
    FYA(55, t55) = 0.88f;
    FKM(55, t55) = 0.8f;
    FKA(56, t55 + 1) = 0.93f;
    SHADW(55, t55) = 0.05f;
    FCM(54, 1) = 1.02f;

    const float g = 1.0f / GAMMA;
    auto x = [](int32_t k, int32_t t) {
      return (WAGE(k, t) + SHADW(k, t)) * (FYM(k, t) + FWM(k, t) - 1.0f) / ALPHA / FCM(k, t);
    };
    auto v = [&x](int32_t k, int32_t t) {
      return std::pow(1.0f + ALPHA * std::pow(x(k, t), -RHOM1), VEXP);
    };
    auto spending = [&x](int32_t k, int32_t t) {
      return FCA(k, t) +
             std::pow(x(k, t), -RHOV) * (WAGE(k, t) + SHADW(k, t)) * (FYA(k, t) + FWA(k, t) - 1.0f);
    };
    const float r56 = avg_factor(56, t55 + 1);
    float s = 0.0f;
    float crat55 = 1.0f;
    float da = 1.0f;
    if (a0 == 54) {
      const float rm55 = 1.0f + (FKM(55, 2) + FYM(55, 2) - 1.0f) * RATE(2);
      crat55 = std::pow(v(54, 1) / v(55, 2) * FCM(55, 2) / FCM(54, 1) * DELTA1 / rm55, GAMNEG);
      s = 1.0f * spending(54, 1) / 1.0f;
      da = avg_factor(55, 2);
    }
    s = s + crat55 * spending(55, t55) / da;
    da = da * r56;
    const float b = std::pow(ALT, g) * crat55 * std::pow(cohort_ratio(), 1.0f - g) /
                    std::pow(FCM(55, t55) / v(55, t55), GAMNEG) / da * r56;
    ASSERT_GT(b, 0.02f * s);  // the term counts
    EXPECT_EQ(GETX1(a0, 1), 1.0f / (s + b));
    EXPECT_EQ(CRAT(55), crat55);
  }
}

}  // namespace
}  // namespace morva
