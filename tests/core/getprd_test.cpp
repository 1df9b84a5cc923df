#include "core/getprd.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/cleared_state.h"
#include "model/model_state.h"

namespace morva {
namespace {

using namespace test;

// Closed economy: the marginal products at the capital-labour ratio K / L.
// With constant returns they exhaust output: W * L + MPK * K = Y.
TEST(Getprd, ClosedEconomyPricesAreTheMarginalProducts) {
  struct Case {
    float atech, sigma, k, l, wrate, mpk;
  };
  const Case cases[] = {
      {1.0f, 1.0f, 20.0f, 20.0f, 0.75f, 0.25f},     // Cobb-Douglas at x = 1
      {1.3f, 0.5f, 30.0f, 10.0f, 1.404f, 0.052f},   // CES at x = 3
      {1.0f, 1.0f, 160.0f, 10.0f, 1.5f, 0.03125f},  // x = 16: 0.75 * 2, 0.25 / 8
      {2.0f, 2.0f, 40.0f, 10.0f, 1.875f, 0.3125f},  // x = 4: 1.5 * (0.25 * 2 + 0.75)
  };
  for (const Case& c : cases) {
    fresh_state();
    ATECH = c.atech;
    SIGMA = c.sigma;
    KSTOCK(7) = c.k;
    LABOR(7) = c.l;
    GETPRD(7);
    EXPECT_NEAR(WRATE(7), c.wrate, 2e-6f * c.wrate) << "sigma " << c.sigma << " k " << c.k;
    EXPECT_NEAR(MPK(7), c.mpk, 2e-6f * c.mpk) << "sigma " << c.sigma << " k " << c.k;
    EXPECT_EQ(KSTOCK(7), c.k);
    const double p = 1.0 - 1.0 / c.sigma;
    const double y =
        c.sigma == 1.0f
            ? c.atech * std::pow(c.k, 0.25) * std::pow(c.l, 0.75)
            : c.atech * std::pow(0.25 * std::pow(c.k, p) + 0.75 * std::pow(c.l, p), 1 / p);
    EXPECT_NEAR(WRATE(7) * c.l + MPK(7) * c.k, y, 4e-6 * y);
  }
}

TEST(Getprd, ClosedEconomyFloorsOnlyACapitalStockBelowOnePercent) {
  struct Case {
    float k;
    float kept;
  };
  const Case cases[] = {{0.005f, 40.0f}, {-3.0f, 40.0f}, {0.01f, 0.01f}, {0.02f, 0.02f}};
  for (const Case& c : cases) {
    fresh_state();
    ATECH = 1.0f;
    SIGMA = 1.0f;
    KSTOCK(0) = 40.0f;
    KSTOCK(5) = c.k;
    KSTOCK(6) = c.kept;
    LABOR(5) = 10.0f;
    LABOR(6) = 10.0f;
    GETPRD(5);
    GETPRD(6);
    EXPECT_EQ(KSTOCK(5), c.kept) << "k " << c.k;
    // Priced at the floored ratio.
    EXPECT_EQ(WRATE(5), WRATE(6)) << "k " << c.k;
    EXPECT_EQ(MPK(5), MPK(6)) << "k " << c.k;
  }
}

TEST(Getprd, OpenEconomyYearZeroKeepsTheWageRateAtOne) {
  for (float atech : {0.7f, 1.0f, 2.5f}) {
    for (float sigma : {1.0f, 0.5f}) {
      fresh_state();
      RS = 0.03f;
      ATECH = atech;
      SIGMA = sigma;
      MPK(0) = 0.045f;
      WRATE(0) = 3.0f;
      KSTOCK(0) = 0.001f;
      GETPRD(0);
      EXPECT_EQ(WRATE(0), 1.0f);
      EXPECT_EQ(MPK(0), 0.045f);
      EXPECT_EQ(KSTOCK(0), 0.001f);
    }
  }
}

// The wage that the closed economy pays at some ratio comes back from the
// open economy's frontier at the return of that ratio; capital and labour of
// the year are neither read nor floored.
TEST(Getprd, OpenEconomyFrontierInvertsTheClosedEconomy) {
  struct Case {
    float atech, sigma, x;
  };
  const Case cases[] = {{1.3f, 0.5f, 3.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 5.0f},
                        {0.9f, 1.0f, 0.4f}, {1.2f, 1.5f, 2.0f}, {1.0f, 0.8f, 6.0f},
                        {1.0f, 3.0f, 0.5f}};
  for (const Case& c : cases) {
    fresh_state();
    ATECH = c.atech;
    SIGMA = c.sigma;
    KSTOCK(9) = c.x * 10.0f;
    LABOR(9) = 10.0f;
    GETPRD(9);
    const float w_closed = WRATE(9);
    const float m = MPK(9);

    fresh_state();
    RS = 0.02f;
    ATECH = c.atech;
    SIGMA = c.sigma;
    MPK(9) = m;
    KSTOCK(9) = 0.005f;  // below the closed-economy floor: stays
    KSTOCK(0) = 77.0f;
    LABOR(9) = 0.0f;  // not read
    GETPRD(9);
    EXPECT_NEAR(WRATE(9), w_closed, 2e-5f * w_closed) << "sigma " << c.sigma << " x " << c.x;
    EXPECT_EQ(MPK(9), m);
    EXPECT_EQ(KSTOCK(9), 0.005f);
  }
  // The worked case: a return of 0.052 gives back 1.404.
  fresh_state();
  RS = 0.02f;
  ATECH = 1.3f;
  SIGMA = 0.5f;
  MPK(4) = 0.052f;
  GETPRD(4);
  EXPECT_NEAR(WRATE(4), 1.404f, 2e-5f);
}

TEST(GetprdDeath, PricesOutsideTheTechnologyStopTheRun) {
  fresh_state();
  ATECH = 1.0f;
  SIGMA = 1.0f;
  KSTOCK(2) = 10.0f;
  EXPECT_EXIT(GETPRD(2), ::testing::ExitedWithCode(4), "GETPRD.*labour");
  RS = 0.03f;
  MPK(2) = 0.0f;
  EXPECT_EXIT(GETPRD(2), ::testing::ExitedWithCode(4), "GETPRD.*world return");
  // With SIGMA 2 no positive ratio brings the return below 0.25 * ATECH^..:
  // 0.25^-2 * (0.2)^1 - 1 = 2.2 is fine, 0.03 gives 0.48 - 1 < 0.
  SIGMA = 2.0f;
  MPK(2) = 0.03f;
  EXPECT_EXIT(GETPRD(2), ::testing::ExitedWithCode(4), "GETPRD.*no positive capital");
  MPK(2) = 0.2f;
  GETPRD(2);
  EXPECT_GT(WRATE(2), 0.0f);
}

}  // namespace
}  // namespace morva
