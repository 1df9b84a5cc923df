// The pass cap of both steady-state solvers, pinned exactly: a run that never
// converges stops after 201 passes, the initial steady state having written
// 200 progress lines (1 to 200), the final one none, and each report shows
// 201 passes. Slips caught: a cap of 200 or 202 passes, a comparison >= in
// place of >, a progress line after the last pass.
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
using test::ReportCapture;
using test::set_up_economy;
using Lines = std::vector<std::string>;

TEST(SteadyStateCap, InitialSteadyStateStopsAfter201PassesAnd200ProgressLines) {
  Economy e;
  e.damp = 1e-6f;  // capital barely moves from its seed: never settles
  set_up_economy(e);
  ReportCapture cap;
  GETSSB();
  const Lines lines = cap.lines();
  EXPECT_EQ(SW.ITERS, 201.0f);
  ASSERT_GT(lines.size(), 200u);
  ASSERT_NO_FATAL_FAILURE(test::expect_progress_lines(lines, 200));
  EXPECT_EQ(lines[200], "               INITIAL STEADY STATE");
  EXPECT_EQ(test::reported_numbers(lines), std::vector<int32_t>{201});
}

TEST(SteadyStateCap, FinalSteadyStateStopsAfter201PassesWithoutALine) {
  set_up_economy(Economy{});
  // A final regime far from the initial one: larger benefits financed by an
  // endogenous income tax.
  test::raise_benefits_by_income_tax(0.6f);
  GETSSB();
  DAMP = 1e-6f;  // the final capital stock barely moves from year 0's
  ReportCapture cap;
  GETSSF();
  const Lines lines = cap.lines();
  EXPECT_EQ(SW.ITERF, 201.0f);
  ASSERT_GE(lines.size(), 6u);
  // the technology line, then at once the revenue-and-labour line
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1].substr(0, 5), " AP= ");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4].substr(0, 13), "*        REV=");
  EXPECT_EQ(lines[5], "               FINAL STEADY STATE");
  EXPECT_EQ(test::reported_numbers(lines), std::vector<int32_t>{201});
}

}  // namespace
}  // namespace morva
