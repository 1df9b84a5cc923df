// The final steady state's household solves and its revenue line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/set_up_economy.h"
#include "core/solver_report_lines.h"
#include "core/steady_state.h"
#include "model/model_state.h"
#include "model/solver_memory.h"
#include "runtime/report_capture.h"

namespace morva {
namespace {

using test::Economy;
using test::f_field;
using test::ReportCapture;
using test::set_up_economy;

// One pass of the final steady state (a tolerance of 1 accepts any capital
// stock; a retiring household may take a second), its household solved once or twice as the return
// moved since the last pass of the initial steady state. The solves show in the retirement
// bookkeeping of slot 205, stale before the call: the first solve, with the
// reset switch IRESET set to 1 again at the start, marks a household that
// works at every age as not retiring (56, update from 55 on) and starts the
// update of a retiring one at its retirement age; a second solve, no longer
// a reset, records 55 for the household that works at every age.
// Slips caught: IRESET not set to 1 at the start (the household working at
// every age records 55, a retiring one keeps the stale start), the second
// solve dropped or skipped for a household marked as not retiring (56).
TEST(FinalSteadyState, SecondSolveWhenTheReturnMovedAndResetAtTheStart) {
  struct Case {
    float alpha;      // weight of leisure: 0.5 keeps the household working
    float mpk_moved;  // OLDMPK - MPK(0) on entry
    int32_t retage;   // RETAGE(205) after the pass; 0: a retirement age
    int32_t kstart;   // KSTART(205); 0: a retirement age
  };
  const Case cases[] = {
      {0.5f, 0.0f, 56, 55},   // one solve, a reset
      {0.5f, 0.02f, 55, 55},  // two solves
      {0.5f, -0.011f, 55, 55},
      {1.5f, 0.0f, 0, 0},  // a retiring household
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "alpha " << c.alpha << " moved " << c.mpk_moved);
    Economy e;
    e.alpha = c.alpha;
    set_up_economy(e);
    GETSSB();
    ASSERT_EQ(IRESET, 0);
    TOL = 1.0f;
    OLDMPK = MPK(0) + c.mpk_moved;
    RETAGE(205) = 7;
    KSTART(205) = 7;
    GETSSF();
    if (c.retage != 0) {
      ASSERT_EQ(SW.ITERF, 1.0f) << "more than one pass";
      EXPECT_EQ(RETAGE(205), c.retage);
      EXPECT_EQ(KSTART(205), c.kstart);
    } else {
      // The retiring household's leisure may pass the endowment in the
      // first pass, and a second pass lowers the start at most to its own
      // retirement age.
      EXPECT_GE(RETAGE(205), 46);
      EXPECT_LE(RETAGE(205), 55);
      EXPECT_GE(KSTART(205), 46);
      EXPECT_LE(KSTART(205), RETAGE(205));
    }
  }
}

// The line before the final report shows the revenue of year 0, not of year
// 150, beside the labour of year 150, not of year 0. A final regime with
// larger benefits and an endogenous income tax, with debt in both steady
// states, raises a different revenue and works differently.
TEST(FinalSteadyState, RevenueLineShowsYearZerosRevenueAndYear150sLabour) {
  Economy e;
  e.debt_ratio = 0.4f;
  set_up_economy(e);
  test::raise_benefits_by_income_tax(0.6f);
  GETSSB();
  ReportCapture cap;
  GETSSF();
  const std::vector<std::string> lines = cap.lines();
  ASSERT_LE(SW.ITERF, 200.0f) << "no convergence";
  ASSERT_NE(f_field(REV(0), 9, 4), f_field(REV(150), 9, 4));
  ASSERT_NE(f_field(LABOR(0), 9, 4), f_field(LABOR(150), 9, 4));
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[4],
            "*        REV=" + f_field(REV(0), 9, 4) + "      L=" + f_field(LABOR(150), 9, 4));
}

}  // namespace
}  // namespace morva
