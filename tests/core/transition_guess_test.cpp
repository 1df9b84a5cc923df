// The first guess of the transition path.
#include <gtest/gtest.h>

#include <cmath>

#include "core/transition_steps.h"
#include "model/model_state.h"
#include "model/solver_memory.h"

namespace morva {
namespace {

// Years 0 and 150 hold different end values for each series, so a guess that mixes up the ends or
// the series shows up in the tests below.
class TransitionGuess : public testing::Test {
 protected:
  void SetUp() override {
    clear_state();
    KSTOCK(0) = 100.0f;
    KSTOCK(150) = 120.0f;
    CAGG(0) = 30.0f;
    CAGG(150) = 33.0f;
    LABOR(0) = 20.0f;
    LABOR(150) = 22.0f;
    LAB45(0) = 18.0f;
    // The guess scales this series by labour's ratio, 22 / 20 = 1.1, so it heads for 19.8; an end
    // value of 25 would expose a ratio taken from the series itself.
    LAB45(150) = 25.0f;  // has no growth factor of its own
    MPK(0) = 0.05f;
    MPK(150) = 0.04f;
    RATE(0) = 0.05f;
    RATE(150) = 0.045f;
    EXPVAL(0) = 0.0f;
    EXPVAL(150) = 0.3f;
    for (int32_t t = 0; t <= 150; ++t) {
      for (int32_t a = 1; a <= 55; ++a) {
        // The 9 in years 1..149 lies outside both ends, so a year the guess fails to fill cannot
        // pass for an interpolated value.
        LEIS(a, t) = t == 0 ? 0.4f : t == 150 ? 0.6f : 9.0f;
        CONS(a, t) = t == 0 ? 1.0f : t == 150 ? 2.0f : 9.0f;
        ASSET(a, t) = t == 0 ? static_cast<float>(a) : t == 150 ? 2.0f * a : 9.0f;
        SHADW(a, t) = 0.3f;
      }
      LEIS(56, t) = 0.5f;
      ASSET(56, t) = 0.0f;
    }
  }
};

// Value of the geometric path at year j: x0 (x150/x0)^(j/151).
float geometric(float x0, float x150, int32_t j) {
  // With divisor 151 the path does not reach x150 even at year 150; capital at year 75 is 100 *
  // 1.2^(75/151), about 109.5.
  return x0 * std::pow(x150 / x0, static_cast<float>(j) / 151.0f);
}

TEST_F(TransitionGuess, AggregatesGrowGeometricallyWithDivisor151) {
  trn_guess();
  struct Case {
    const char* name;
    const Year& x;
    float x0, x150;
  } cases[] = {
      {"KSTOCK", KSTOCK, 100.0f, 120.0f}, {"CAGG", CAGG, 30.0f, 33.0f},
      {"LABOR", LABOR, 20.0f, 22.0f},     {"LAB45 (labour's factor)", LAB45, 18.0f, 18.0f * 1.1f},
      {"MPK", MPK, 0.05f, 0.04f},         {"RATE", RATE, 0.05f, 0.045f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int32_t j : {2, 75, 149}) {
      EXPECT_NEAR(c.x(j), geometric(c.x0, c.x150, j), 2e-5f * std::fabs(c.x0)) << "year " << j;
    }
    EXPECT_LT(std::fabs(c.x(149) - c.x150), std::fabs(c.x0 - c.x150));  // stops short
  }
  // Year 1 of the capital stock is the initial steady state's.
  EXPECT_EQ(KSTOCK(1), 100.0f);
  // Consumption already grows in year 1, to about 30.019, and the tolerance is tight enough to
  // tell that from 30.
  EXPECT_NEAR(CAGG(1), geometric(30.0f, 33.0f, 1), 1e-4f);
  // Year 150 is not touched.
  EXPECT_EQ(KSTOCK(150), 120.0f);
  EXPECT_EQ(LAB45(150), 25.0f);
  EXPECT_EQ(RATE(150), 0.045f);
}

TEST_F(TransitionGuess, AnUnchangedSeriesStaysConstant) {
  LABOR(150) = LABOR(0);
  trn_guess();
  // A ratio of 1 gives a growth factor of exactly 1, hence the exact comparison.
  for (int32_t j = 1; j <= 149; ++j) ASSERT_EQ(LABOR(j), 20.0f) << j;
}

TEST_F(TransitionGuess, ProfilesRunOnStraightLines) {
  trn_guess();
  for (int32_t a : {1, 30, 55}) {
    SCOPED_TRACE(a);
    EXPECT_FLOAT_EQ(LEIS(a, 75), 0.5f);
    EXPECT_FLOAT_EQ(CONS(a, 75), 1.5f);
    EXPECT_FLOAT_EQ(LEIS(a, 1), (0.6f + 149.0f * 0.4f) / 150.0f);
    // Assets: weights j and 149 - j over 149, from the year-0 value.
    const float a0 = static_cast<float>(a);
    // The weights would give 150/149 of the year-0 value here, 30.2 for age 30, so year 1 must be
    // held apart from the line.
    EXPECT_EQ(ASSET(a, 1), a0);
    EXPECT_FLOAT_EQ(ASSET(a, 2), (2.0f * (2.0f * a0) + 147.0f * a0) / 149.0f);
    // Assets reach their final value a year early, unlike leisure and consumption, whose weights
    // run over 150.
    EXPECT_FLOAT_EQ(ASSET(a, 149), 2.0f * a0);
    EXPECT_EQ(SHADW(a, 1), 0.0f);
    EXPECT_EQ(SHADW(a, 149), 0.0f);
    EXPECT_EQ(SHADW(a, 150), 0.3f);
    EXPECT_EQ(LEIS(a, 150), 0.6f);
  }
  EXPECT_FLOAT_EQ(EXPVAL(75), 0.15f);
  EXPECT_FLOAT_EQ(EXPVAL(1), 0.3f / 150.0f);
  for (int32_t j : {1, 75, 149}) {
    EXPECT_EQ(LEIS(56, j), 0.5f);
    EXPECT_EQ(ASSET(56, j), 0.0f);
  }
}

TEST_F(TransitionGuess, StartsTheFirstSweepWithTwoSolvesAndAReset) {
  // Both switches start at values the guess must overwrite.
  SW.ITERT = 7;
  SW.NPASS = 1;
  trn_guess();
  EXPECT_EQ(SW.ITERT, 0);
  EXPECT_EQ(SW.NPASS, 2);
  EXPECT_EQ(IRESET, 150);
}

TEST_F(TransitionGuess, OpenEconomyKeepsTheWorldReturn) {
  RS = 0.03f;
  for (int32_t j = 1; j <= 149; ++j) {
    MPK(j) = 0.04f;
    RATE(j) = 0.04f;
  }
  // In a closed economy this negative start would make the ratio negative and stop the run.
  MPK(0) = -1.0f;  // not used: no growth factor is taken in an open economy
  trn_guess();
  EXPECT_EQ(MPK(1), 0.04f);
  EXPECT_EQ(RATE(149), 0.04f);
  EXPECT_NEAR(KSTOCK(149), geometric(100.0f, 120.0f, 149), 2e-3f);
}

TEST_F(TransitionGuess, NonPositiveRatioIsAFatalStop) {
  KSTOCK(150) = -5.0f;
  EXPECT_EXIT(trn_guess(), testing::ExitedWithCode(4), "GETTRN");
  // The death test runs the call in a child process, so this state persists; capital must be valid
  // again for the second stop to come from the rate alone.
  KSTOCK(150) = 120.0f;
  RATE(0) = 0.0f;
  EXPECT_EXIT(trn_guess(), testing::ExitedWithCode(4), "GETTRN");
}

}  // namespace
}  // namespace morva
