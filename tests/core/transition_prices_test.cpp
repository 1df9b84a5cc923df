// The q path and the rate path of a transition sweep.
#include <gtest/gtest.h>

#include <cmath>

#include "core/transition_steps.h"
#include "model/model_state.h"
#include "model/solver_memory.h"

namespace morva {
namespace {

class TransitionPrices : public testing::Test {
 protected:
  // A path with growing capital, year-varying firm-level factors and
  // expensing, so that every target differs.
  void SetUp() override {
    clear_state();
    BEE = 2.0f;
    POPN = 0.01f;
    POPN1 = 1.0f + POPN;
    DEBTF150 = -99.0f;
    for (int32_t t = 0; t <= 150; ++t) {
      KSTOCK(t) = 100.0f * std::pow(1.004f, static_cast<float>(t));
      FKA(1, t) = 0.9f - 0.0005f * static_cast<float>(t % 7);
      FYA(1, t) = 0.95f - 0.0003f * static_cast<float>(t % 5);
      EXPRAT(t) = t < 60 ? 0.0f : 0.25f;
      EXPVAL(t) = 0.123f;  // overwritten along the loop
      TOBQ(t) = 1.5f;
      MPK(t) = 0.06f;
    }
    TOBQ(0) = 1.02f;
  }
  static float ev(int32_t s) { return (2.0f - FKA(1, s) - FYA(1, s)) * EXPRAT(s); }
  // The target with the expensing value that the loop leaves in year t.
  static float target(int32_t p, int32_t t) {
    return 1.0f +
           BEE * (FKA(1, p) + FYA(1, p) - 1.0f) * ((1.0f + POPN) * KSTOCK(t) - KSTOCK(p)) /
               KSTOCK(p) -
           EXPVAL(t);
  }
  static float end_q() {
    return 1.0f - EXPVAL(150) + (FKA(1, 150) + FYA(1, 150) - 1.0f) * BEE * POPN;
  }
};

TEST_F(TransitionPrices, FirstSweepSetsQToItsTargets) {
  SW.ITERT = 0;  // the first sweep
  trn_q_path();
  for (int32_t t = 1; t <= 149; ++t) ASSERT_EQ(EXPVAL(t), ev(t - 1)) << t;
  EXPECT_EQ(EXPVAL(150), ev(150));
  for (int32_t j = 1; j <= 148; ++j) ASSERT_EQ(TOBQ(j), target(j - 1, j)) << j;
  // At year 149 the target was formed with the expensing value of year 150
  // of that moment, EV(149).
  EXPECT_FLOAT_EQ(TOBQ(149), target(148, 149));
  EXPECT_EQ(TOBQ(150), end_q());
  EXPECT_EQ(TOBQ(0), 1.02f);
}

TEST_F(TransitionPrices, FinalQIsKeptWhileTheFinalDebtIsUnchanged) {
  SW.ITERT = 0;  // the first sweep
  DEBT(150) = 0.3f;
  DEBTF150 = 0.3f;
  QF150 = 1.234f;
  trn_q_path();
  EXPECT_EQ(TOBQ(150), 1.234f);
  DEBT(150) = 0.30001f;
  trn_q_path();
  EXPECT_EQ(TOBQ(150), end_q());
}

TEST_F(TransitionPrices, LaterSweepMovesALoneGapByTwelvePercent) {
  // Without adjustment costs and expensing every target is 1.
  BEE = 0.0f;
  for (int32_t t = 0; t <= 150; ++t) {
    EXPRAT(t) = 0.0f;
    TOBQ(t) = 1.0f;
  }
  const float d = -0.1f;
  TOBQ(75) = 1.0f - d;
  SW.ITERT = 1;  // a later sweep
  trn_q_path();
  // The gap weighs 0.1 + 0.02. The neighbours before it see that gap with
  // weight 0.02 and move first, which feeds back only in second order.
  EXPECT_NEAR(TOBQ(75), 1.0f - d + 0.12f * d, 1e-4f);
  EXPECT_NEAR(TOBQ(73), 1.0f + 0.02f * d, 1e-4f);
  EXPECT_NEAR(TOBQ(74), 1.0f + 0.02f * d, 1e-4f);
  EXPECT_NE(TOBQ(75), 1.0f - d + 0.12f * d);  // the neighbours' moves do count
  // Away from the gap every target equals q and nothing moves.
  EXPECT_EQ(TOBQ(10), 1.0f);
  EXPECT_EQ(TOBQ(140), 1.0f);
  EXPECT_EQ(TOBQ(150), 1.0f);
}

TEST_F(TransitionPrices, ClippedNeighboursEnterOnceForEachPositionTheyFill) {
  // Every target is 1; only the two ends of the path are off it: year 0
  // holds the initial q and year 150 the final steady state's q.
  BEE = 0.0f;
  for (int32_t t = 0; t <= 150; ++t) {
    EXPRAT(t) = 0.0f;
    EXPVAL(t) = 0.0f;  // year 0 keeps its value: the loop never writes it
    TOBQ(t) = 1.0f;
  }
  const float e = 0.1f;
  TOBQ(0) = 1.0f + e;
  DEBT(150) = 0.2f;
  DEBTF150 = 0.2f;
  QF150 = 1.0f + e;
  SW.ITERT = 1;  // a later sweep
  trn_q_path();
  // Year 1: year 0 fills both places before it, each with the gap -e.
  EXPECT_NEAR(TOBQ(1), 1.0f - 0.04f * e, 1e-6f);
  // Year 148 sees year 150 once, year 149 twice; 149 also sees 148's move.
  EXPECT_NEAR(TOBQ(148), 1.0f - 0.02f * e, 1e-6f);
  EXPECT_NEAR(TOBQ(149), 1.0f + 0.02f * (-2.0f * e + 0.02f * e), 1e-6f);
  EXPECT_EQ(TOBQ(150), QF150);
  EXPECT_EQ(TOBQ(0), 1.0f + e);
}

TEST_F(TransitionPrices, NoAdjustmentCostNoExpensingGivesQOneAndRateMpk) {
  BEE = 0.0f;
  for (int32_t t = 0; t <= 150; ++t) {
    EXPRAT(t) = 0.0f;
    MPK(t) = 0.03f + 0.0001f * static_cast<float>(t);
  }
  SW.ITERT = 0;  // the first sweep
  trn_q_path();
  trn_rate_path();
  for (int32_t j = 1; j <= 150; ++j) {
    ASSERT_EQ(TOBQ(j), 1.0f) << j;
    ASSERT_EQ(RATE(j), MPK(j)) << j;
  }
}

TEST_F(TransitionPrices, RateAddsTheCapitalGainAndTheAdjustmentTerm) {
  for (int32_t t = 0; t <= 150; ++t) {
    FKA(1, t) = 0.8f;
    FYA(1, t) = 0.9f;
    KSTOCK(t) = 100.0f;
    TOBQ(t) = 1.0f;
  }
  TOBQ(6) = 1.07f;
  trn_rate_path();
  const float inv = 0.01f;  // (1 + n) K - K over K with constant capital
  const float adj = 0.5f * 2.0f * inv * inv;
  EXPECT_NEAR(RATE(5), 0.07f / 0.7f + 0.06f + adj, 1e-5f);
  EXPECT_NEAR(RATE(6), (-0.07f / 0.7f + 0.06f + adj) / 1.07f, 1e-5f);
  // The last year reduces to the steady-state rate.
  EXPECT_NEAR(RATE(150), 0.06f + 0.5f * BEE * POPN * POPN, 1e-6f);
}

TEST_F(TransitionPrices, RateIsFlooredAtMinusOneHalf) {
  BEE = 0.0f;
  for (int32_t t = 0; t <= 150; ++t) {
    FKA(1, t) = 1.0f;
    FYA(1, t) = 1.0f;
    TOBQ(t) = 1.0f;
  }
  struct Case {
    float mpk, rate;
  } cases[] = {{-0.7f, -0.5f}, {-0.5f, -0.5f}, {-0.3f, -0.3f}, {0.05f, 0.05f}};
  for (const Case& c : cases) {
    MPK(40) = c.mpk;
    trn_rate_path();
    EXPECT_EQ(RATE(40), c.rate) << c.mpk;
  }
}

TEST_F(TransitionPrices, ZeroNetFactorInTheRatePathIsAFatalStop) {
  FKA(1, 30) = 0.5f;
  FYA(1, 30) = 0.5f;
  EXPECT_EXIT(trn_rate_path(), testing::ExitedWithCode(4), "GETTRN");
}

}  // namespace
}  // namespace morva
