// The pass cap of both steady-state solvers, pinned exactly: a run that never
// converges stops after 201 passes, the initial steady state having written
// 200 progress lines (1 to 200), the final one none, and each report shows
// 201 passes. Slips caught: a cap of 200 or 202 passes, a comparison >= in
// place of >, a progress line after the last pass.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/steady_state.h"
#include "economy_fixture.h"
#include "model/model_state.h"
#include "model/report_capture.h"
#include "model/solver_memory.h"

namespace morva {
namespace {

using test::Economy;
using test::set_up_economy;
using testing_support::ReportCapture;
using Lines = std::vector<std::string>;

// The pass numbers shown under the report headings.
std::vector<int32_t> reported_passes(const Lines& lines) {
  std::vector<int32_t> n;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].find("CAPITAL       LABOR CONSUMPTION") != std::string::npos) {
      n.push_back(std::stoi(lines[i + 1].substr(6, 12)));
    }
  }
  return n;
}

TEST(SteadyStateCap, InitialSteadyStateStopsAfter201PassesAnd200ProgressLines) {
  Economy e;
  e.damp = 1e-6f;  // capital barely moves from its seed: never settles
  set_up_economy(e);
  ReportCapture cap;
  GETSSB();
  const Lines lines = cap.lines();
  EXPECT_EQ(SW.ITERS, 201.0f);
  ASSERT_GT(lines.size(), 200u);
  for (int32_t i = 0; i < 200; ++i) {
    float n = 0.0f, k = 0.0f, l = 0.0f;
    ASSERT_EQ(std::sscanf(lines[static_cast<size_t>(i)].c_str(), "%f %f %f", &n, &k, &l), 3)
        << "line " << i + 1 << ": " << lines[static_cast<size_t>(i)];
    ASSERT_EQ(n, static_cast<float>(i + 1));
  }
  EXPECT_EQ(lines[200], "               INITIAL STEADY STATE");
  EXPECT_EQ(reported_passes(lines), std::vector<int32_t>{201});
}

TEST(SteadyStateCap, FinalSteadyStateStopsAfter201PassesWithoutALine) {
  set_up_economy(Economy{});
  // A final regime far from the initial one: larger benefits financed by an
  // endogenous income tax.
  for (int32_t t = 1; t <= 150; ++t) {
    REPRAT(t) = 0.6f;
    TAXPAR(3, t) = -1.0f;
    REVSHR(3, t) = 1.0f;
  }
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
  EXPECT_EQ(reported_passes(lines), std::vector<int32_t>{201});
}

}  // namespace
}  // namespace morva
