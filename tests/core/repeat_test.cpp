#include "core/repeat.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/cleared_state.h"
#include "model/model_state.h"

namespace morva {
namespace {

using namespace test;

// Year t with flat wages, no population growth, q = 1 and no debt: the
// aggregated labour is the sum of 1 - leisure, the assets are ASSET(1, t).
// Leisure 0.5 at every age gives a labour of 27.5 (22.5 over ages 1..45).
void year(int32_t t, float kold, float lold, float assets) {
  set_flat_wages(t, 1.0f);
  fill_column(&LEIS(1, t), 56, 0.5f);
  fill_column(&ASSET(1, t), 56, 0.0f);
  ASSET(1, t) = assets;
  TOBQ(t) = 1.0f;
  DEBT(t) = 0.0f;
  KSTOCK(t) = kold;
  LABOR(t) = lold;
  FKA(1, t) = 1.0f;
  FYA(1, t) = 1.0f;
}

class Repeat : public ::testing::Test {
 protected:
  void SetUp() override {
    fresh_state();
    set_popn(0.0f);
    DAMP = 0.5f;
  }
};

// A relative change of about 7.5E-5 is beyond a steady state's bound and
// within a transition year's; no change at all converges and keeps K.
TEST_F(Repeat, VerdictBoundOfEachMode) {
  struct Case {
    int32_t mode, t;
    float knew, damp;
    float flag;
  };
  const Case cases[] = {
      {0, 0, 100.0075f, 0.5f, 1.0f}, {1, 1, 100.0075f, 0.5f, 0.0f}, {1, 7, 100.0075f, 0.5f, 0.0f},
      {0, 150, 100.0f, 0.3f, 0.0f},  {1, 9, 100.0f, 0.8f, 0.0f},    {1, 9, 100.03f, 0.8f, 1.0f},
  };
  for (const Case& c : cases) {
    SetUp();
    DAMP = c.damp;
    year(c.t, 100.0f, 27.5f, c.knew);
    float flag = -1.0f;
    REPEAT(c.mode, c.t, flag);
    EXPECT_EQ(flag, c.flag) << "mode " << c.mode << " K " << c.knew;
    if (c.knew == 100.0f) {
      EXPECT_EQ(KSTOCK(c.t), 100.0f);
    }
  }
}

// A change exactly at the bound counts as converged; one ulp beyond it does
// not. With TOL = 2^-14, KOLD = 100 (1 - e) and K = 100 (1 + e) every
// quantity of the test is exact: the change is 200 e and the bound 200 TOL
// (steady state: times 0.5). e = 2^-15 puts a steady state on its bound,
// e = 2^-14 a transition year. Slip caught: >= in place of >.
TEST_F(Repeat, ChangeExactlyAtTheBoundCountsAsConverged) {
  const float e15 = 1.0f / 32768.0f;
  const float e14 = 2.0f * e15;
  struct Case {
    int32_t mode, t;
    float e;
    bool beyond;  // K one ulp above the bound
    float flag;
  };
  const Case cases[] = {
      {0, 0, e15, false, 0.0f}, {0, 150, e15, false, 0.0f}, {0, 0, e15, true, 1.0f},
      {1, 5, e14, false, 0.0f}, {1, 1, e14, false, 0.0f},   {1, 5, e14, true, 1.0f},
  };
  for (const Case& c : cases) {
    SetUp();
    TOL = e14;
    const float kold = 100.0f * (1.0f - c.e);
    float knew = 100.0f * (1.0f + c.e);
    if (c.beyond) knew = std::nextafter(knew, 200.0f);
    year(c.t, kold, 27.5f, knew);
    if (!c.beyond) {
      ASSERT_EQ(knew - kold, 200.0f * c.e);  // the change is exact
    }
    float flag = -1.0f;
    REPEAT(c.mode, c.t, flag);
    EXPECT_EQ(flag, c.flag) << "mode " << c.mode << " year " << c.t << " beyond " << c.beyond;
  }
}

TEST_F(Repeat, SteadyStateAssetsHoldCapitalAtQAndTheDebt) {
  DAMP = 1.0f;
  year(0, 100.0f, 27.5f, 120.0f);
  TOBQ(0) = 1.1f;
  DEBT(0) = 0.1f;
  VDEBT(0) = 5.0f;  // the transfer account takes no part
  float flag = 0.0f;
  REPEAT(0, 0, flag);
  EXPECT_FLOAT_EQ(KSTOCK(0), 100.0f);
  EXPECT_EQ(flag, 0.0f);
  EXPECT_EQ(LABOR(0), 27.5f);
  EXPECT_EQ(LAB45(0), 22.5f);
  EXPECT_EQ(VDEBT(0), 5.0f);
}

// Aggregated labour 3 with LOLD 20 and DAMP 0.5: floored to 5, damped to
// 12.5; the capital floor is half of that.
TEST_F(Repeat, FloorsAndDamping) {
  struct Case {
    float rs, assets, kold, kstock;
  };
  const Case cases[] = {
      {0.0f, 2.0f, 10.0f, 8.125f},       // closed: floor 6.25
      {-0.01f, 2.0f, 10.0f, 8.125f},     // a negative world rate floors as closed
      {0.03f, 2.0f, 10.0f, 6.0f},        // open: accepted as it is
      {0.03f, -50.0f, 10.0f, -20.0f},    // open: negative capital accepted
      {0.03f, -2000.0f, 10.0f, -494.5f}  // open: floor -999
  };
  for (const Case& c : cases) {
    SetUp();
    RS = c.rs;
    year(0, c.kold, 20.0f, c.assets);
    fill_column(&LEIS(1, 0), 56, 1.0f);
    for (int32_t a = 1; a <= 6; ++a) LEIS(a, 0) = 0.5f;
    float flag = 0.0f;
    REPEAT(0, 0, flag);
    EXPECT_EQ(LABOR(0), 12.5f);
    EXPECT_EQ(LAB45(0), 3.0f);  // as aggregated: no floor, no damping
    EXPECT_EQ(KSTOCK(0), c.kstock) << "RS " << c.rs << " assets " << c.assets;
    EXPECT_EQ(flag, 1.0f);
  }
}

TEST_F(Repeat, VerdictIsTakenBeforeTheFloor) {
  // K = 2 far below the floor 13.75, which equals KOLD: K does not move, but
  // the change of the undamped stock counts in full.
  year(0, 13.75f, 27.5f, 2.0f);
  float flag = 0.0f;
  REPEAT(0, 0, flag);
  EXPECT_EQ(KSTOCK(0), 13.75f);
  EXPECT_EQ(flag, 1.0f);
}

TEST_F(Repeat, FullDampingStoresTheFlooredAggregates) {
  DAMP = 1.0f;
  year(0, 50.0f, 20.0f, 1.0f);
  fill_column(&LEIS(1, 0), 56, 0.95f);  // labour 2.75, floored to 5
  float flag = 0.0f;
  REPEAT(0, 0, flag);
  EXPECT_EQ(LABOR(0), 5.0f);
  EXPECT_EQ(KSTOCK(0), 2.5f);  // K = 1 floored to half the labour

  year(0, 50.0f, 20.0f, 30.0f);
  REPEAT(0, 0, flag);
  EXPECT_EQ(LABOR(0), 27.5f);
  EXPECT_EQ(KSTOCK(0), 30.0f);
}

// The transfer account along the path and the transfer wealth that no capital
// backs, with DAMP 1 so that KSTOCK shows the cleared capital stock.
TEST_F(Repeat, TransferAccountAndUnbackedTransferWealth) {
  DAMP = 1.0f;
  RS = 0.02f;
  set_popn(0.25f);
  TR0 = 4.0f;
  TRNEW(1) = 6.0f;
  TRNEW(2) = 2.0f;
  TRNEW(3) = 3.0f;
  RATE(1) = 0.5f;
  RATE(2) = 0.1f;
  RATE(3) = 0.25f;
  for (int32_t t = 1; t <= 3; ++t) {
    year(t, 50.0f, 20.0f, 0.0f);
    ASSET(1, t) = 100.0f;  // assets per newborn: 100 at age 1 only
    FKA(1, t) = 0.9f;
    FYA(1, t) = 0.7f;  // net factor 1 + 0.6 * RATE(t)
  }
  float flag = 0.0f;
  REPEAT(1, 1, flag);
  EXPECT_EQ(VDEBT(1), 0.0f);
  EXPECT_FLOAT_EQ(KSTOCK(1), 100.0f - 6.0f / 1.3f - 4.0f / 1.3f);
  REPEAT(1, 2, flag);
  EXPECT_FLOAT_EQ(VDEBT(2), (4.0f + 6.0f) / 1.25f);  // no interest in year 2
  EXPECT_FLOAT_EQ(KSTOCK(2), 100.0f - 2.0f / 1.06f - 8.0f);
  REPEAT(1, 3, flag);
  EXPECT_FLOAT_EQ(VDEBT(3), (1.1f * 8.0f + 2.0f) / 1.25f);
  EXPECT_FLOAT_EQ(KSTOCK(3), 100.0f - 3.0f / 1.15f - 8.64f);
}

TEST_F(Repeat, TransferAccountIsClampedAndCarriedOn) {
  struct Case {
    float trnew2, vdebt3, vdebt4;
  };
  const Case cases[] = {
      {180.0f, 150.0f, 150.0f}, {-180.0f, -150.0f, -150.0f}, {150.0f, 150.0f, 150.0f}};
  for (const Case& c : cases) {
    SetUp();
    DAMP = 1.0f;
    RS = 0.02f;
    TRNEW(2) = c.trnew2;
    year(3, 0.0f, 20.0f, 0.0f);
    year(4, 0.0f, 20.0f, 0.0f);
    float flag = 0.0f;
    REPEAT(1, 3, flag);
    EXPECT_EQ(VDEBT(3), c.vdebt3);
    EXPECT_EQ(KSTOCK(3), -c.vdebt3);
    REPEAT(1, 4, flag);
    EXPECT_EQ(VDEBT(4), c.vdebt4);
  }
}

TEST_F(Repeat, LeisureAboveTheEndowmentWithAShadowWageIsNotSettled) {
  struct Case {
    float shadw, leis, flag;
  };
  const Case cases[] = {
      {0.001f, 1.001f, 1.0f}, {0.0f, 1.001f, 0.0f}, {0.001f, 1.0f, 0.0f}, {4.0e-5f, 1.5f, 0.0f}};
  for (const Case& c : cases) {
    SetUp();
    year(5, 100.0f, 27.5f, 100.0f);
    SHADW(30, 5) = c.shadw;
    LEIS(30, 5) = c.leis;
    float flag = 0.0f;
    REPEAT(1, 5, flag);
    EXPECT_EQ(flag, c.flag) << "shadow " << c.shadw << " leisure " << c.leis;
    EXPECT_EQ(KSTOCK(5), 100.0f);
  }
}

TEST(RepeatDeath, UnguardedDivisionsStopTheRun) {
  fresh_state();
  set_popn(0.0f);
  DAMP = 0.5f;
  year(0, 100.0f, 27.5f, 100.0f);
  TOBQ(0) = 0.5f;
  DEBT(0) = -0.5f;
  float flag = 0.0f;
  EXPECT_EXIT(REPEAT(0, 0, flag), ::testing::ExitedWithCode(4), "REPEAT.*q plus");
  year(4, 100.0f, 27.5f, 100.0f);
  FKA(1, 4) = 0.25f;
  FYA(1, 4) = 0.25f;
  RATE(4) = 2.0f;
  EXPECT_EXIT(REPEAT(1, 4, flag), ::testing::ExitedWithCode(4), "REPEAT.*net interest");
}

}  // namespace
}  // namespace morva
