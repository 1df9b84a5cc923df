// Present-value factors of the maxi-min transfers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/maxmin_steps.h"
#include "model/model_state.h"

namespace morva {
namespace {

class MaxminPv : public testing::Test {
 protected:
  void SetUp() override {
    clear_state();
    POPN = 0.01f;
    POPN1 = 1.0f + POPN;
  }
  RealSeries<1, 150> pv;
};

TEST_F(MaxminPv, ConstantRateGivesTheClosedForm) {
  const float r = 0.05f;
  for (int32_t t = 0; t <= 150; ++t) RATE(t) = r;
  maxmin_pv_factors(pv);
  EXPECT_EQ(pv(149), 1.0f / POPN1);
  EXPECT_FLOAT_EQ(pv(150), 1.0f / (r - POPN));
  for (int32_t t : {1, 50, 100, 148}) {
    const double expect = std::pow(1.05, 149 - t) / std::pow(1.01, 150 - t);
    EXPECT_NEAR(pv(t), expect, 2e-5 * expect) << t;
  }
}

TEST_F(MaxminPv, Year149IgnoresTheRates) {
  for (int32_t t = 0; t <= 150; ++t) RATE(t) = 0.02f + 0.001f * static_cast<float>(t % 9);
  maxmin_pv_factors(pv);
  EXPECT_EQ(pv(149), 1.0f / POPN1);
  // Each earlier year compounds the rate of the year after it.
  EXPECT_FLOAT_EQ(pv(148), (1.0f + RATE(149)) * pv(149) / POPN1);
  EXPECT_FLOAT_EQ(pv(10), (1.0f + RATE(11)) * pv(11) / POPN1);
}

// A final rate below growth gives a negative but defined factor for the
// final year; the earlier years compound as usual.
TEST_F(MaxminPv, FinalRateBelowGrowthGivesANegativeFactor) {
  for (int32_t t = 0; t <= 150; ++t) RATE(t) = 0.008f;
  maxmin_pv_factors(pv);
  EXPECT_EQ(pv(150), 1.0f / (0.008f - POPN));
  EXPECT_LT(pv(150), 0.0f);
  EXPECT_EQ(pv(149), 1.0f / POPN1);
  const double expect = std::pow(1.008, 148) / std::pow(1.01, 149);
  EXPECT_NEAR(pv(1), expect, 2e-5 * expect);
}

// Only a final rate equal to growth, or one so close that the factor is not
// a finite number, leaves no present value.
TEST_F(MaxminPv, FinalRateAtGrowthOrAnInfiniteFactorIsAFatalStop) {
  struct Case {
    const char* name;
    float popn, rate;
    const char* message;
  };
  const Case cases[] = {
      {"rate equal to growth", 0.01f, 0.01f, "equals the growth rate"},
      {"zero growth and a subnormal rate", 0.0f, std::numeric_limits<float>::denorm_min(),
       "not a finite number"},
      {"rate not a number", 0.01f, std::numeric_limits<float>::quiet_NaN(), "not a finite number"},
  };
  for (const Case& c : cases) {
    POPN = c.popn;
    POPN1 = 1.0f + c.popn;
    for (int32_t t = 0; t <= 150; ++t) RATE(t) = 0.03f;
    RATE(150) = c.rate;
    EXPECT_EXIT(maxmin_pv_factors(pv), testing::ExitedWithCode(4), c.message) << c.name;
  }
}

}  // namespace
}  // namespace morva
