#include "core/disco.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/cleared_state.h"
#include "model/int_power.h"
#include "model/model_state.h"

namespace morva {
namespace {

using namespace test;

class Disco : public ::testing::Test {
 protected:
  void SetUp() override {
    fresh_state();
    set_wages(10, 1.3f);
  }
};

TEST_F(Disco, EmptySumIsZeroInEveryMode) {
  float x[55];
  fill_column(x, 55, 2.0f);
  fill_column(&LEIS(1, 10), 56, 0.5f);
  fill_column(&ASSET(1, 10), 56, 1.0f);
  MPK(10) = 0.05f;
  for (int32_t mode = 1; mode <= 5; ++mode) {
    for (int32_t n : {0, -1, -55}) {
      EXPECT_EQ(DISCO(1, n, mode, 0.01f, 10, x), 0.0f) << "mode " << mode << " n " << n;
    }
  }
}

// The plain mode over a column of ones and of -3 (squared before weighting).
TEST_F(Disco, PlainModeSumsPowersWithCohortWeights) {
  struct Case {
    int32_t p, n;
    float value, rate;
    double expected;
  };
  double w42 = 0.0;
  for (int a = 1; a <= 55; ++a) w42 += std::pow(1.01, 1 - a);
  const Case cases[] = {
      {1, 55, 1.0f, 0.01f, w42},         // about 42.57
      {1, 45, 2.5f, 0.0f, 45 * 2.5},     // plain sum
      {2, 55, -3.0f, 0.0f, 55 * 9.0},    // terms of 9
      {2, 55, -3.0f, 0.01f, 9.0 * w42},  // squared, then weighted
      {2, 2, 2.0f, 1.0f, 4.0 + 2.0},     // 2^2 + 2^2 / 2
  };
  for (const Case& c : cases) {
    float x[55];
    fill_column(x, 55, c.value);
    const float s = DISCO(c.p, c.n, 1, c.rate, 10, x);
    EXPECT_NEAR(s, c.expected, 2e-6 * c.expected) << "p " << c.p << " n " << c.n;
  }
  float ones[55];
  fill_column(ones, 55, 1.0f);
  EXPECT_NEAR(DISCO(1, 55, 1, 0.01f, 10, ones), 42.57f, 0.005f);
}

// The kept weights follow the rate of each call, whichever rates came before.
TEST_F(Disco, WeightsOfEachCallsRate) {
  float x[55];
  for (int32_t a = 1; a <= 55; ++a) x[a - 1] = 1.0f + 0.1f * static_cast<float>(a);
  auto fresh = [&](float r) {
    float s = 0.0f;
    float grow = 1.0f;
    for (int32_t a = 1; a <= 55; ++a) {
      if (a > 1) grow = grow * (1.0f + r);
      s = s + x[a - 1] * (1.0f / grow);
    }
    return s;
  };
  const float rates[] = {0.01f, 0.0f, 0.03f, 0.01f, 0.03f, 0.0f, -0.0f, 0.01f, 0.01f};
  for (float r : rates) {
    EXPECT_EQ(DISCO(1, 55, 1, r, 10, x), fresh(r)) << r;
    const float* w = cohort_weights(r);
    EXPECT_EQ(w[0], 1.0f) << r;
    EXPECT_EQ(w[54], 1.0f / ipow(1.0f + r, 54)) << r;
  }
}

TEST_F(Disco, PlainSumAddsAgesInOrder) {
  float x[4] = {1.0f, 2.0f, 3.0f, 4.0f};
  EXPECT_EQ(DISCO(1, 4, 1, 0.0f, 10, x), 10.0f);
  // Only the first n entries are read.
  EXPECT_EQ(DISCO(1, 2, 1, 0.0f, 10, x), 3.0f);
  // Each partial sum is rounded to single precision: 1 + 2^-24 is lost.
  float tiny[2] = {1.0f, 5.9604645e-8f};
  EXPECT_EQ(DISCO(1, 2, 1, 0.0f, 10, tiny), 1.0f);
}

TEST_F(Disco, LabourModeUsesEfficiencyRatiosOfAgeOne) {
  fill_column(&LEIS(1, 10), 56, 0.5f);
  double expected = 0.0;
  for (int a = 1; a <= 45; ++a) expected += 0.5 * efficiency(a);
  EXPECT_NEAR(DISCO(1, 45, 2, 0.0f, 10, &LEIS(1, 10)), expected, 1e-5 * expected);

  // Squared labour and squared ratio, weighted.
  double sq = 0.0;
  for (int a = 1; a <= 55; ++a) sq += 0.25 * efficiency(a) * efficiency(a) * std::pow(1.02, 1 - a);
  EXPECT_NEAR(DISCO(2, 55, 2, 0.02f, 10, &LEIS(1, 10)), sq, 1e-5 * sq);

  // No labour at all when every age takes the whole endowment.
  fill_column(&LEIS(1, 10), 56, 1.0f);
  EXPECT_EQ(DISCO(1, 55, 2, 0.01f, 10, &LEIS(1, 10)), 0.0f);
}

TEST_F(Disco, EarningsModeUsesTheWageItself) {
  fill_column(&LEIS(1, 10), 56, 0.6f);
  double expected = 0.0;
  for (int a = 1; a <= 55; ++a) {
    const double e = 0.4 * 1.3 * efficiency(a);
    expected += e * e * std::pow(1.01, 1 - a);
  }
  EXPECT_NEAR(DISCO(2, 55, 3, 0.01f, 10, &LEIS(1, 10)), expected, 1e-5 * expected);
}

TEST_F(Disco, IncomeModeReadsTheSharedTablesNotTheColumn) {
  MPK(10) = 0.06f;
  double expected = 0.0;
  for (int32_t a = 1; a <= 55; ++a) {
    ASSET(a, 10) = 0.1f * static_cast<float>(a);
    LEIS(a, 10) = 0.3f + 0.01f * static_cast<float>(a);
    const double y = ASSET(a, 10) * 0.06 + (1.0 - LEIS(a, 10)) * WAGE(a, 10);
    expected += y * y * std::pow(1.01, 1 - a);
  }
  float other[55];
  fill_column(other, 55, 7.0f);
  const float s = DISCO(2, 55, 4, 0.01f, 10, &ASSET(1, 10));
  EXPECT_NEAR(s, expected, 1e-5 * expected);
  EXPECT_EQ(DISCO(2, 55, 4, 0.01f, 10, other), s);
  EXPECT_EQ(DISCO(2, 55, 4, 0.01f, 10, &CONS(1, 3)), s);
}

// Past labour follows the household aged n in year t back along its own
// years (before year 0: year 0). Each expected cell works the whole endowment
// and every other cell none, and the other years have a flat wage profile, so
// the sum is the efficiency ratios of year t only when every age reads its
// own year's leisure and year t's wages. Year 10: ages 1..35 read year 0.
TEST_F(Disco, PastLabourReadsEachAgeInItsOwnYear) {
  for (int32_t t : {10, 150, 45, 44}) {
    fresh_state();
    for (int32_t y = 0; y <= 150; ++y) set_flat_wages(y, 9.0f);
    set_wages(t, 1.7f);
    fill_column(&LEIS(1, 0), 56 * 151, 1.0f);
    double expected = 0.0;
    for (int32_t a = 1; a <= 45; ++a) {
      int32_t y = t - 45 + a;
      if (y < 0) y = 0;
      LEIS(a, y) = 0.0f;
      expected += efficiency(a);
    }
    const float s = DISCO(1, 45, 5, 0.0f, t, &LEIS(1, t));
    EXPECT_NEAR(s, expected, 1e-5 * expected) << "year " << t;
  }
}

// The sums formed in one pass are those of their own calls, to the bit.
TEST_F(Disco, SumsInOnePassAreThoseOfTheirCalls) {
  set_popn(0.013f);
  MPK(10) = 0.07f;
  for (int32_t a = 1; a <= 56; ++a) {
    const float fa = static_cast<float>(a);
    if (a <= 55) CONS(a, 10) = 0.3f + 0.011f * fa;
    if (a <= 55) CONS(a, 11) = 0.7f - 0.007f * fa;
    LEIS(a, 10) = 0.2f + 0.013f * fa;
    ASSET(a, 10) = 1.9f * fa - 0.031f * fa * fa;
  }
  // two years of consumption, as the transition adds them up
  const auto [c10, c11] = disco_sums(POPN, DiscoCall<1, 1>{55, 10, &CONS(1, 10)},
                                     DiscoCall<1, 1>{55, 11, &CONS(1, 11)});
  EXPECT_EQ(c10, DISCO(1, 55, 1, POPN, 10, &CONS(1, 10)));
  EXPECT_EQ(c11, DISCO(1, 55, 1, POPN, 11, &CONS(1, 11)));

  // labour over two spans and assets, as the market clearing adds them up
  const auto [l55, l45, assets] =
      disco_sums(POPN, DiscoCall<2, 1>{55, 10, &LEIS(1, 10)}, DiscoCall<2, 1>{45, 10, &LEIS(1, 10)},
                 DiscoCall<1, 1>{55, 10, &ASSET(1, 10)});
  EXPECT_EQ(l55, DISCO(1, 55, 2, POPN, 10, &LEIS(1, 10)));
  EXPECT_EQ(l45, DISCO(1, 45, 2, POPN, 10, &LEIS(1, 10)));
  EXPECT_EQ(assets, DISCO(1, 55, 1, POPN, 10, &ASSET(1, 10)));
  EXPECT_NE(l55, l45);

  // the squared tax bases, as the budget adds them up
  const auto [cons2, earn2, asset2, income2] =
      disco_sums(POPN, DiscoCall<1, 2>{55, 10, &CONS(1, 10)}, DiscoCall<3, 2>{55, 10, &LEIS(1, 10)},
                 DiscoCall<1, 2>{55, 10, &ASSET(1, 10)}, DiscoCall<4, 2>{55, 10, &ASSET(1, 10)});
  EXPECT_EQ(cons2, DISCO(2, 55, 1, POPN, 10, &CONS(1, 10)));
  EXPECT_EQ(earn2, DISCO(2, 55, 3, POPN, 10, &LEIS(1, 10)));
  EXPECT_EQ(asset2, DISCO(2, 55, 1, POPN, 10, &ASSET(1, 10)));
  EXPECT_EQ(income2, DISCO(2, 55, 4, POPN, 10, &ASSET(1, 10)));
  EXPECT_NE(income2, earn2);
}

TEST(DiscoDeath, UndefinedCallsStopTheRun) {
  fresh_state();
  set_wages(3, 1.0f);
  float x[55];
  fill_column(x, 55, 1.0f);
  EXPECT_EXIT(DISCO(1, 55, 6, 0.0f, 3, x), ::testing::ExitedWithCode(4), "DISCO.*mode");
  EXPECT_EXIT(DISCO(1, 55, 1, -1.0f, 3, x), ::testing::ExitedWithCode(4), "DISCO.*1 \\+ rate");
  // only the powers 1 and 2 and at most 55 ages are summed
  EXPECT_EXIT(DISCO(3, 2, 1, 0.0f, 3, x), ::testing::ExitedWithCode(4), "DISCO.*power");
  EXPECT_EXIT(DISCO(0, 2, 1, 0.0f, 3, x), ::testing::ExitedWithCode(4), "DISCO.*power");
  EXPECT_EXIT(DISCO(1, 56, 2, 0.0f, 3, &LEIS(1, 3)), ::testing::ExitedWithCode(4),
              "DISCO.*55 ages");
  WAGE(1, 3) = 0.0f;
  EXPECT_EXIT(DISCO(1, 55, 2, 0.0f, 3, x), ::testing::ExitedWithCode(4), "DISCO.*wage of age 1");
  EXPECT_EXIT(DISCO(1, 45, 5, 0.0f, 3, x), ::testing::ExitedWithCode(4), "DISCO.*wage of age 1");
  // in the sums side by side too, whichever call comes first
  EXPECT_EXIT(disco_sums(0.0f, DiscoCall<1, 1>{55, 3, x}, DiscoCall<2, 1>{45, 3, &LEIS(1, 3)}),
              ::testing::ExitedWithCode(4), "DISCO.*wage of age 1");
  WAGE(1, 3) = 1.0f;
  CONS(7, 3) = 1e30f;
  EXPECT_EXIT(
      disco_sums(0.0f, DiscoCall<1, 1>{55, 3, &CONS(1, 3)}, DiscoCall<1, 2>{55, 3, &CONS(1, 3)}),
      ::testing::ExitedWithCode(4), "DISCO.*not a finite number");
}

}  // namespace
}  // namespace morva
