// The set-up after the dialogue: constants, taste exponents, first guesses.

#include <gtest/gtest.h>

#include <cmath>

#include "core/morva.h"
#include "model/model_state.h"

namespace morva {
namespace {

class SetUpConstants : public ::testing::Test {
 protected:
  // The state is global, so each test starts from a cleared one. GAMMA and RHO hold the raw inputs
  // here, not the exponents the set-up makes of them.
  void SetUp() override {
    clear_state();
    GAMMA = 0.25f;
    RHO = 0.8f;
    POPN = 0.01f;
    DELTA = 0.015f;
    SSRAT0 = 0.3f;
    RS = 0.03f;
    for (int32_t t = 0; t <= 150; ++t) RSTAX(t) = 0.25f;
  }
};

// The set-up replaces GAMMA and RHO in place: 0.25 becomes 1 / 0.25 = 4, and 0.8 becomes 1 - 1 /
// 0.8 = -0.25. A second call would take these results for inputs, so both must be entered again
// before it.
TEST_F(SetUpConstants, TasteExponentsOfGammaQuarterAndRhoPointEight) {
  set_up_constants();
  EXPECT_FLOAT_EQ(GAMMA, 4.0f);
  EXPECT_FLOAT_EQ(GAMNEG, -0.25f);
  EXPECT_FLOAT_EQ(RHO, -0.25f);
  EXPECT_FLOAT_EQ(RHOV, 0.8f);
  EXPECT_FLOAT_EQ(RHOM1, -0.2f);
  EXPECT_NEAR(VEXP, 11.0f, 1e-5f);
  EXPECT_FLOAT_EQ(DELTA1, 1.015f);
  EXPECT_FLOAT_EQ(POPN1, 1.01f);
}

TEST_F(SetUpConstants, ConstantsAndAgeProfileAtAgeOne) {
  set_up_constants();
  EXPECT_EQ(TOL, 5.0E-5f);
  EXPECT_EQ(HTIME, 1.0f);
  EXPECT_EQ(EPC0, 4.47f);
  EXPECT_EQ(EPC1, 0.033f);
  EXPECT_EQ(EPC2, -0.00067f);
  // Worked by hand: the three coefficients add in float to 4.50233
  // (0x1.20262cp+2), whose exponential 90.2271000... rounds to the float
  // 90.2270966. Slips caught: a coefficient dropped, of the wrong sign or
  // mistyped (without EPC2 it would be 90.2754).
  EXPECT_EQ(EPAGE1, 0x1.68e88cp+6f);
}

TEST_F(SetUpConstants, InterestRateGuessGrossesUpTheWorldRate) {
  set_up_constants();
  for (int32_t t = 0; t <= 150; ++t) {
    // 0.03 / (1 - 0.25) = 0.04 in every year.
    EXPECT_FLOAT_EQ(MPK(t), 0.04f) << t;
    EXPECT_EQ(RATE(t), MPK(t)) << t;
  }
  // Clearing also zeroes RSTAX. GAMMA and RHO must be set again, since a zero in either is a fatal
  // stop.
  clear_state();
  GAMMA = 0.25f;
  RHO = 0.8f;
  RS = 0.0f;
  set_up_constants();
  for (int32_t t = 0; t <= 150; ++t) EXPECT_EQ(MPK(t) + RATE(t), 0.0f) << t;
}

TEST_F(SetUpConstants, FirstGuessesOverwriteWhateverWasThere) {
  // Leftovers everywhere the set-up writes, so that a skipped cell shows.
  for (int32_t t = 0; t <= 150; ++t) {
    // 7 is none of the values expected afterwards (0, 0.5, 1 or 0.3), so a leftover cannot pass
    // for a guess.
    WRATE(t) = BEQ(t) = DEBT(t) = EXPVAL(t) = SSTAX(t) = CAGG(t) = TRNEW(t) = 7.0f;
    for (int32_t a = 1; a <= 56; ++a) {
      FCM(a, t) = FCA(a, t) = FWM(a, t) = FWA(a, t) = 7.0f;
      FYM(a, t) = FYA(a, t) = FKM(a, t) = FKA(a, t) = 7.0f;
      LEIS(a, t) = ASSET(a, t) = 7.0f;
    }
  }
  for (int32_t a = 1; a <= 55; ++a) TROLD(a) = 7.0f;
  set_up_constants();
  for (int32_t t = 0; t <= 150; ++t) {
    EXPECT_EQ(WRATE(t), 1.0f);
    EXPECT_EQ(BEQ(t) + DEBT(t) + EXPVAL(t) + SSTAX(t), 0.0f) << t;
    for (int32_t a = 1; a <= 56; ++a) {
      const float f[] = {FCM(a, t), FCA(a, t), FWM(a, t), FWA(a, t),
                         FYM(a, t), FYA(a, t), FKM(a, t), FKA(a, t)};
      for (const float x : f) EXPECT_EQ(x, 1.0f) << a << "," << t;
      EXPECT_EQ(LEIS(a, t), 0.5f);
      EXPECT_EQ(ASSET(a, t), 0.0f);
    }
  }
  // Year 0 of CAGG and TRNEW is not the set-up's: the transition's years are.
  EXPECT_EQ(CAGG(0), 7.0f);
  EXPECT_EQ(TRNEW(0), 7.0f);
  for (int32_t t = 1; t <= 150; ++t) EXPECT_EQ(CAGG(t) + TRNEW(t), 0.0f) << t;
  for (int32_t a = 1; a <= 55; ++a) EXPECT_EQ(TROLD(a), 0.0f);
  // SSRAT runs past year 150, up to index 204, and every entry takes the fixture's SSRAT0.
  for (int32_t g = 0; g <= 204; ++g) EXPECT_EQ(SSRAT(g), 0.3f);
}

TEST_F(SetUpConstants, ValuesWithoutAFormulaAreAFatalStop) {
  struct Case {
    const char* name;
    float gamma, rho, rstax;
    const char* message;
  };
  // Each row spoils one input. A gamma or rho of 0 has no reciprocal, and a rho of 1 makes 1 - 1 /
  // rho zero.
  const Case cases[] = {
      {"gamma 0", 0.0f, 0.8f, 0.25f, "gamma is 0"},
      {"gamma 1", 1.0f, 0.8f, 0.25f, "gamma is 1"},
      {"rho 0", 0.25f, 0.0f, 0.25f, "rho is 0"},
      {"rho 1", 0.25f, 1.0f, 0.25f, "rho is 1"},
      {"gross-up rate 1, open economy", 0.25f, 0.8f, 1.0f, "RSTAX is 1 in year 150"},
  };
  // Values assigned here stay for the next row, so each pass sets all four inputs. The set-up
  // itself runs in the death test's child process and leaves this process's state alone.
  for (const Case& c : cases) {
    GAMMA = c.gamma;
    RHO = c.rho;
    RS = 0.03f;
    RSTAX(150) = c.rstax;
    EXPECT_EXIT(set_up_constants(), testing::ExitedWithCode(4), c.message) << c.name;
  }
}

// A closed economy has no world rate to gross up: a gross-up rate of 1 there
// leaves the return and the interest rate at 0 instead of dividing by zero.
TEST_F(SetUpConstants, GrossUpRateOfOneInAClosedEconomyGivesZeroRates) {
  RS = 0.0f;
  // 1 - RSTAX is 0 in year 7 only; years 0 and 150 keep 0.25 and serve as ordinary neighbours.
  RSTAX(7) = 1.0f;
  set_up_constants();
  for (int32_t t : {0, 7, 150}) {
    EXPECT_EQ(MPK(t), 0.0f) << t;
    EXPECT_EQ(RATE(t), 0.0f) << t;
  }
}

class WelfareGain : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_state();
    GAMMA = 4.0f;  // gamma 0.25 after the set-up
  }
};

TEST_F(WelfareGain, RatioRaisedToOneOverGammaMinusOne) {
  struct Case {
    float util0, ucoh, welf;
  };
  const Case cases[] = {
      {2.0f, 2.0f, 1.0f},           // same utility: exactly 1
      {1.331f, 1.0f, 1.1f},         // (1.331)^(1/3)
      {-1.331f, -1.0f, 1.1f},       // negative utilities of the same sign
      {1.0f, 1.331f, 1.0f / 1.1f},  // a larger utility number: worse off
  };
  for (const Case& c : cases) {
    UTIL0 = c.util0;
    UCOH(150) = c.ucoh;
    welfare_gain();
    EXPECT_NEAR(WELF, c.welf, 2e-6f) << c.util0 << "/" << c.ucoh;
  }
  // The table allows 2e-6; equal utilities must give 1 without any rounding.
  UTIL0 = 2.0f;
  UCOH(150) = 2.0f;
  welfare_gain();
  EXPECT_EQ(WELF, 1.0f);
}

TEST_F(WelfareGain, UndefinedRatiosAreAFatalStop) {
  struct Case {
    float util0, ucoh;
  };
  // The ratios are a division by zero, -1, -1 and 0: only a positive finite ratio is accepted.
  const Case cases[] = {{1.0f, 0.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {0.0f, 1.0f}};
  for (const Case& c : cases) {
    UTIL0 = c.util0;
    UCOH(150) = c.ucoh;
    EXPECT_EXIT(welfare_gain(), testing::ExitedWithCode(4), "MORVA") << c.util0 << "/" << c.ucoh;
  }
  // Here the ratio 2 is fine but the exponent 1 / (1 - 1) is infinite, so the result is what
  // fails. A ratio of 1 would not do, because 1 to an infinite power is still 1.
  GAMMA = 1.0f;
  UTIL0 = 2.0f;
  UCOH(150) = 1.0f;
  EXPECT_EXIT(welfare_gain(), testing::ExitedWithCode(4), "not a finite number");
}

}  // namespace
}  // namespace morva
