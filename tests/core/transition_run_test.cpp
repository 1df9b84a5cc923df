// Whole runs of the three solvers on a realistic economy.
#include <gtest/gtest.h>

#include <cmath>

#include "core/maxmin_fixture.h"
#include "core/set_up_economy.h"
#include "core/steady_state.h"
#include "core/transition.h"
#include "household/utility.h"
#include "model/model_state.h"
#include "model/solver_memory.h"

namespace morva {
namespace {

using test::Economy;
using test::set_up_economy;

void solve_path() {
  GETSSB();
  GETSSF();
  GETTRN();
}

// The welfare gain as the driver computes it.
float welfare_gain(float u) {
  const float e = 1.0f / (GAMMA - 1.0f);
  return std::exp(e * std::log(UTIL0 / u));
}

TEST(TransitionRun, UnchangedRegimeKeepsEveryCohortAtTheInitialUtility) {
  set_up_economy(Economy{});
  solve_path();
  EXPECT_EQ(SW.NBAD, 0) << "no convergence";
  for (int32_t t = 1; t <= 150; ++t) {
    ASSERT_NEAR(welfare_gain(UCOH(t)), 1.0f, 1e-5f) << t;
    ASSERT_NEAR(KSTOCK(t), KSTOCK(0), 1e-3f * KSTOCK(0)) << t;
  }
  GETOLD();
  for (int32_t a = 2; a <= 55; ++a) {
    ASSERT_NEAR(UTIL(a) + UTIL(a + 55), UTIL0, 2e-5f * UTIL0) << a;
  }
  // Without maxi-min transfers the transfer account stays empty.
  EXPECT_EQ(TR0, 0.0f);
  for (int32_t t = 0; t <= 150; ++t) {
    ASSERT_EQ(VDEBT(t), 0.0f) << t;
    ASSERT_EQ(TRNEW(t), 0.0f) << t;
  }
  // Rows 56 keep the set-up's values.
  for (int32_t t = 0; t <= 150; ++t) {
    ASSERT_EQ(LEIS(56, t), 0.5f) << t;
    ASSERT_EQ(ASSET(56, t), 0.0f) << t;
    ASSERT_EQ(FWM(56, t), 1.0f) << t;
    ASSERT_EQ(FKA(56, t), 1.0f) << t;
  }
}

TEST(TransitionRun, MaximinTransfersEqualiseTheNewCohorts) {
  Economy e;
  e.nmm = 1;
  set_up_economy(e);
  // Higher benefits from year 1 on, financed by the income tax.
  test::raise_benefits_by_income_tax(0.5f);
  solve_path();
  EXPECT_EQ(SW.NBAD, 0) << "no convergence";
  GETOLD();
  // The generations alive in year 1 keep the initial utility.
  for (int32_t a = 2; a <= 55; ++a) {
    ASSERT_NEAR(UTIL(a) + UTIL(a + 55), UTIL0, 1e-5f * UTIL0) << a;
  }
  // The cohorts born in the transition share one utility.
  EXPECT_GT(std::fabs(UCOH(1) / UTIL0 - 1.0f), 1e-3f);  // the reform does change it
  for (int32_t t = 2; t <= 150; ++t) ASSERT_NEAR(UCOH(t), UCOH(1), 1e-4f * UCOH(1)) << t;
  // The transfers have a present value of zero.
  double pv, scale;
  test::transfers_present_value(pv, scale);
  EXPECT_GT(scale, 0.0);
  EXPECT_NEAR(pv, 0.0, 1e-4 * scale);
}

}  // namespace
}  // namespace morva
