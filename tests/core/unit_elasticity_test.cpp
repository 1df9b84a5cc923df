// The unit-elasticity formulas are taken only when SIGMA is exactly 1: a
// SIGMA one ulp or a thousandth away takes the general CES formulas, whose
// exponents are then of large magnitude. Slip caught: a tolerance in the
// comparison with 1 (or a rounded SIGMA).
#include <gtest/gtest.h>

#include <cmath>

#include "core/cleared_state.h"
#include "core/getprd.h"
#include "core/steady_state_steps.h"
#include "model/model_state.h"

namespace morva {
namespace {

using namespace test;

// The general formulas in single precision, in the order the model takes them.
float ces_wage(float atech, float sigma, float x) {
  return atech * 0.75f *
         std::pow(0.25f * std::pow(x, 1.0f - 1.0f / sigma) + 0.75f, 1.0f / (sigma - 1.0f));
}

const float kNearOne[] = {std::nextafter(1.0f, 0.0f), std::nextafter(1.0f, 2.0f), 0.999f, 1.001f};

TEST(UnitElasticity, ClosedEconomyPricesTakeTheGeneralFormulasNearOne) {
  const float atech = 1.2f;
  const float k = 40.0f;
  const float l = 10.0f;  // x = 4
  const float cd_wage = atech * 0.75f * std::pow(4.0f, 0.25f);
  const float cd_mpk = atech * 0.25f * std::pow(4.0f, -0.75f);
  for (const float sigma : kNearOne) {
    fresh_state();
    ATECH = atech;
    SIGMA = sigma;
    KSTOCK(3) = k;
    LABOR(3) = l;
    GETPRD(3);
    const float w = ces_wage(atech, sigma, k / l);
    const float m = w * std::pow(l / k, 1.0f / sigma) / 3;
    ASSERT_NE(w, cd_wage) << "the case cannot tell the formulas apart at SIGMA " << sigma;
    EXPECT_EQ(WRATE(3), w) << "SIGMA " << sigma;
    EXPECT_EQ(MPK(3), m) << "SIGMA " << sigma;
    EXPECT_NE(MPK(3), cd_mpk) << "SIGMA " << sigma;
  }
  // SIGMA exactly 1: the Cobb-Douglas prices.
  fresh_state();
  ATECH = atech;
  SIGMA = 1.0f;
  KSTOCK(3) = k;
  LABOR(3) = l;
  GETPRD(3);
  EXPECT_EQ(WRATE(3), cd_wage);
  EXPECT_EQ(MPK(3), cd_mpk);
}

// The technology scale of the initial steady state: 1 over the wage rate at
// a scale of 1, by the same test of SIGMA.
TEST(UnitElasticity, TechnologyScaleTakesTheGeneralFormulaNearOne) {
  const float cd = 1.0f / (0.75f * std::pow(5.0f, 0.25f));
  for (const float sigma : kNearOne) {
    fresh_state();
    SIGMA = sigma;
    KSTOCK(0) = 100.0f;
    LABOR(0) = 20.0f;  // x = 5
    ssb_renormalise_technology();
    const float want = 1.0f / ces_wage(1.0f, sigma, 5.0f);
    ASSERT_NE(want, cd) << "the case cannot tell the formulas apart at SIGMA " << sigma;
    EXPECT_EQ(ATECH, want) << "SIGMA " << sigma;
  }
  fresh_state();
  SIGMA = 1.0f;
  KSTOCK(0) = 100.0f;
  LABOR(0) = 20.0f;
  ssb_renormalise_technology();
  EXPECT_EQ(ATECH, cd);
}

}  // namespace
}  // namespace morva
