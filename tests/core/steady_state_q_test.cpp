// Tobin's q, the expensing value and the interest rate of both steady states
// with adjustment costs (BEE 3) and expensing (0.3 in year 0, 0.6 in the
// final regime), under proportional firm-level taxes: an income tax of 0.15
// and a capital-income tax of 0.2, so the firm-level factors settle at
// FYA = 0.85 and FKA = 0.8, and 2 - FKA - FYA = 0.35, FKA + FYA - 1 = 0.65.
//   EXPVAL = 0.35 * EXPRAT: 0.105 in year 0, 0.21 in year 150;
//   q = 1 - EXPVAL + 0.65 * BEE * n = 1 - EXPVAL + 0.0195: 0.9145, 0.8095;
//   RATE = (0.5 * BEE * n^2 + MPK) / q = (0.00015 + MPK) / q.
// Slips caught: year 0's expensing rate in the final state, the tax factor
// of q dropped or n squared there, n not squared in the interest rate, the
// adjustment term or q left out of the rate.
#include <gtest/gtest.h>

#include "core/set_up_economy.h"
#include "core/steady_state.h"
#include "model/model_state.h"
#include "model/solver_memory.h"

namespace morva {
namespace {

using test::Economy;
using test::set_up_economy;

TEST(SteadyStateQ, AdjustmentCostsAndExpensingInBothSteadyStates) {
  Economy e;
  e.bee = 3.0f;
  set_up_economy(e);
  for (int32_t t = 0; t <= 150; ++t) {
    TAXPAR(4, t) = 0.2f;
    EXPRAT(t) = t == 0 ? 0.3f : 0.6f;
  }
  GETSSB();
  ASSERT_LE(SW.ITERS, 200.0f) << "no convergence";
  EXPECT_NEAR(FKA(1, 0), 0.8f, 1e-6f);
  EXPECT_NEAR(FYA(1, 0), 0.85f, 1e-6f);
  EXPECT_NEAR(EXPVAL(0), 0.105f, 1e-6f);
  EXPECT_NEAR(TOBQ(0), 0.9145f, 1e-6f);
  EXPECT_NEAR(RATE(0), (0.00015f + MPK(0)) / 0.9145f, 1e-6f * RATE(0));
  EXPECT_LT(TOBQ(0), 1.0f);

  GETSSF();
  ASSERT_LE(SW.ITERF, 200.0f) << "no convergence";
  EXPECT_NEAR(EXPVAL(150), 0.21f, 1e-6f);
  EXPECT_NEAR(TOBQ(150), 0.8095f, 1e-6f);
  EXPECT_NEAR(RATE(150), (0.00015f + MPK(150)) / 0.8095f, 1e-6f * RATE(150));
  EXPECT_EQ(QF150, TOBQ(150));
}

}  // namespace
}  // namespace morva
