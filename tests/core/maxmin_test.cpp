// One call of the maxi-min transfers on a fixed path.
#include "core/maxmin.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/maxmin_fixture.h"
#include "model/model_state.h"

namespace morva {
namespace {

class Maxmin : public testing::Test {
 protected:
  // The maxi-min path with resources that rise with the year of birth.
  void SetUp() override {
    test::set_maxmin_path();
    for (int32_t s = 2; s <= 205; ++s) PVGEN(s) = 20.0f + 0.1f * s;
  }

  // Lifetime utility that the transfer of year of birth t buys: utility is
  // homogeneous of degree 1 - 1/gamma, so resources scaled by x give x^(1 -
  // 1/gamma) times the utility.
  static double bought_utility(int32_t t) {
    const double x = 1.0 + TRNEW(t) / PVGEN(t + 55);
    return UCOH(t) * std::pow(x, 1.0 - GAMMA);
  }
};

TEST_F(Maxmin, TransfersHaveZeroPresentValueAndEqualiseUtilities) {
  for (int32_t nmm : {1, 50, 150}) {
    SCOPED_TRACE(nmm);
    SetUp();
    NMM = nmm;
    for (int32_t call = 1; call <= 2; ++call) {  // the second call accumulates
      SCOPED_TRACE(call);
      MAXMIN();
      double pv, scale;
      test::transfers_present_value(pv, scale);
      EXPECT_NEAR(pv, 0.0, 1e-5 * scale);
    }
    // After the first call's transfers a second call on the same utilities
    // adds its increments again; check the utilities bought by one call.
    SetUp();
    NMM = nmm;
    MAXMIN();
    const double common = bought_utility(nmm);
    for (int32_t t = 1; t <= 150; ++t) {
      const double want = t < nmm ? UTIL0 : common;
      ASSERT_NEAR(bought_utility(t), want, 1e-5 * want) << t;
    }
    // The common level is the one at which the transfers balance, with the
    // present-value factors worked here from the rate path in closed form:
    // common^EXPW * (sum over t >= NMM of f PVGEN UCOH^-EXPW) = (sum of
    // f PVGEN) - f(1) TR0 - (sum over t < NMM of f PVGEN (UTIL0/UCOH)^EXPW).
    // Slip caught: present-value factors from the wrong year's rate.
    const double expw = 1.0 / (1.0 - GAMMA);
    double all = 0.0, held = 0.0, shared = 0.0, f1 = 0.0;
    for (int32_t t = 1; t <= 150; ++t) {
      double f = 1.0 / (RATE(150) - POPN);
      if (t <= 149) {
        f = 1.0 / std::pow(1.0 + POPN, 150 - t);
        for (int32_t s = t + 1; s <= 149; ++s) f *= 1.0 + RATE(s);
      }
      if (t == 1) f1 = f;
      all += f * PVGEN(t + 55);
      if (t < nmm) {
        held += f * PVGEN(t + 55) * std::pow(UTIL0 / UCOH(t), expw);
      } else {
        shared += f * PVGEN(t + 55) * std::pow(UCOH(t), -expw);
      }
    }
    const double balancing = std::pow((all - f1 * TR0 - held) / shared, 1.0 / expw);
    EXPECT_NEAR(common, balancing, 1e-5 * balancing);
    // The old reach the initial utility with their remaining resources.
    float tr0 = 0.0f;
    float p = 1.0f;
    for (int32_t a = 2; a <= 55; ++a) {
      const double x = 1.0 + TROLD(a) / PVGEN(a);
      const double u = UTIL(a) + UTIL(a + 55) * std::pow(x, 1.0 - GAMMA);
      ASSERT_NEAR(u, UTIL0, 1e-5 * UTIL0) << a;
      p *= 1.01f;
      tr0 += TROLD(a) / p;
    }
    EXPECT_NEAR(TR0, tr0, 1e-5f * std::fabs(tr0));
    EXPECT_EQ(TROLD(1), 0.0f);
    EXPECT_EQ(TRNEW(0), 0.0f);
  }
}

TEST_F(Maxmin, PathOfTheInitialSteadyStateNeedsNoTransfers) {
  for (int32_t t = 1; t <= 150; ++t) {
    for (int32_t a = 1; a <= 55; ++a) {
      CONS(a, t) = CONS(a, 0);
      LEIS(a, t) = LEIS(a, 0);
    }
  }
  NMM = 50;
  MAXMIN();
  for (int32_t t = 1; t <= 150; ++t) {
    ASSERT_NEAR(UCOH(t), UTIL0, 1e-6f * UTIL0) << t;
    ASSERT_NEAR(TRNEW(t), 0.0f, 1e-3f) << t;
  }
  for (int32_t a = 2; a <= 55; ++a) ASSERT_NEAR(TROLD(a), 0.0f, 1e-3f) << a;
}

TEST_F(Maxmin, UndefinedLimitsAreFatalStops) {
  NMM = 1;
  RATE(150) = POPN;
  EXPECT_EXIT(MAXMIN(), testing::ExitedWithCode(4), "growth rate");
  RATE(150) = 0.05f;
  NMM = 151;
  EXPECT_EXIT(MAXMIN(), testing::ExitedWithCode(4), "MAXMIN");
  NMM = 1;
  GAMMA = 1.0f;
  EXPECT_EXIT(MAXMIN(), testing::ExitedWithCode(4), "MAXMIN");
}

}  // namespace
}  // namespace morva
