// The lines the solvers write on the report channel: progress, title,
// technology, revenue, capital and count lines, and which years the
// transition reports.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/set_up_economy.h"
#include "core/solver_report_lines.h"
#include "core/steady_state.h"
#include "core/transition.h"
#include "model/model_state.h"
#include "model/solver_memory.h"
#include "runtime/report_capture.h"
#include "runtime/text_record.h"

namespace morva {
namespace {

using test::Economy;
using test::ReportCapture;
using test::set_up_economy;
using Lines = std::vector<std::string>;
using test::expect_progress_lines;
using test::f_field;
using test::reported_numbers;

// The string is given its w blanks first because edit_i writes into that buffer.
std::string i_field(int32_t x, int32_t w) {
  std::string s(static_cast<size_t>(w), ' ');
  edit_i(s.data(), x, w);
  return s;
}

// Index of the first line at or after `from` that equals `text`.
size_t find_line(const Lines& lines, const std::string& text, size_t from = 0) {
  for (size_t i = from; i < lines.size(); ++i) {
    if (lines[i] == text) return i;
  }
  // Not found gives one past the last index, so a comparison with an expected position fails
  // instead of matching a line.
  return lines.size();
}

TEST(InitialSteadyStateLines, OneProgressLinePerPassButTheLast) {
  struct Case {
    const char* name;
    float damp;
    bool converges;
  } cases[] = {{"converging", 0.3f, true}, {"capital barely moves", 1e-6f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Economy e;
    e.damp = c.damp;
    set_up_economy(e);
    ReportCapture cap;
    GETSSB();
    const Lines lines = cap.lines();
    const int32_t passes = static_cast<int32_t>(SW.ITERS);
    // A count of 201 or more marks the run that did not converge, which the tiny damping factor
    // forces.
    EXPECT_EQ(passes < 201, c.converges) << passes;
    const std::string title = "               INITIAL STEADY STATE";
    // Every pass but the last writes one line, so 5 passes fill indices 0..3 and put the title at
    // 4.
    ASSERT_EQ(find_line(lines, title), static_cast<size_t>(passes - 1));
    // A fatal assertion inside the helper leaves only the helper; the macro makes it end this test
    // too.
    ASSERT_NO_FATAL_FAILURE(expect_progress_lines(lines, passes - 1));
    EXPECT_EQ(reported_numbers(lines), std::vector<int32_t>{passes});
  }
}

TEST(FinalSteadyStateLines, TechnologyThenNothingUntilTheRevenueLine) {
  set_up_economy(Economy{});
  GETSSB();
  // Read before GETSSF runs: the expected line pairs the revenue of year 0 with the labour of year
  // 150.
  const float rev0 = REV(0);
  ReportCapture cap;
  GETSSF();
  const Lines lines = cap.lines();
  const Lines head = {
      "",
      " AP= " + f_field(ATECH, 9, 6),
      "",
      "",
      "*        REV=" + f_field(rev0, 9, 4) + "      L=" + f_field(LABOR(150), 9, 4),
      "               FINAL STEADY STATE",
  };
  // Must stop the test here when lines are missing, since begin() + 6 below would run past the
  // end.
  ASSERT_GE(lines.size(), head.size());
  test::expect_lines(Lines(lines.begin(), lines.begin() + 6), head);
  EXPECT_EQ(reported_numbers(lines), std::vector<int32_t>{static_cast<int32_t>(SW.ITERF)});
}

// Runs the steady states silently, then the transition with its lines
// captured.
Lines transition_lines(const Economy& e) {
  set_up_economy(e);
  GETSSB();
  GETSSF();
  ReportCapture cap;
  GETTRN();
  return cap.lines();
}

TEST(TransitionLines, CapitalAndCountLinesOfEverySweep) {
  set_up_economy(Economy{});
  GETSSB();
  GETSSF();
  // Both stocks are saved before GETTRN, as they are what the first sweep's line is compared with.
  const float k0 = KSTOCK(0);
  const float k150 = KSTOCK(150);
  Lines lines;
  {
    ReportCapture cap;
    GETTRN();
    lines = cap.lines();
  }
  const int32_t sweeps = SW.ITERT;
  ASSERT_GT(sweeps, 1);
  // Each sweep writes two capital lines and a count, then one verdict follows: 4 sweeps take
  // indices 0..11 and the verdict stands at 12.
  ASSERT_GE(lines.size(), static_cast<size_t>(3 * sweeps + 1));
  for (int32_t s = 0; s < sweeps; ++s) {
    const std::string& first = lines[3 * s];
    const std::string& second = lines[3 * s + 1];
    ASSERT_EQ(first.substr(0, 9), " CAPITAL:");
    // The label takes 9 characters and six fields of width 12 take the other 72.
    ASSERT_EQ(first.size(), 9u + 72u);
    ASSERT_EQ(second.substr(0, 9), " CAPITAL:");
    ASSERT_EQ(lines[3 * s + 2].size(), 10u);
    if (s + 1 < sweeps) {
      // A count of 0 may appear only in the last sweep, because it ends the iteration.
      ASSERT_NE(lines[3 * s + 2], "    " + i_field(0, 6)) << s;
    }
  }
  EXPECT_EQ(lines[3 * sweeps - 1], "    " + i_field(0, 6));
  EXPECT_EQ(lines[3 * sweeps], "*******CONVERGENCE REACHED AT N= " + i_field(sweeps, 3));
  // The first sweep shows the guess: year 1 at the initial capital, year 150
  // at the final one, and an empty transfer account.
  EXPECT_EQ(lines[0].substr(9, 12), f_field(k0, 12, 5));
  // Field k, counted from 0, starts at 9 + 12k, so column 57 is the fifth of the six.
  EXPECT_EQ(lines[0].substr(57, 12), f_field(k150, 12, 5));
  std::string zeros = " CAPITAL:";
  for (int i = 0; i < 6; ++i) zeros += f_field(0.0f, 12, 5);
  EXPECT_EQ(lines[1], zeros);
}

TEST(TransitionLines, ReportedYears) {
  std::vector<int32_t> first21;
  for (int32_t j = 1; j <= 21; ++j) first21.push_back(j);
  struct Case {
    int32_t jump;
    std::vector<int32_t> extra;
  } cases[] = {
      {30, {30, 60, 90, 120, 150}},
      {0, {}},  // no interval: years 1..21 only
      {200, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jump);
    Economy e;
    e.jump = c.jump;
    std::vector<int32_t> want = first21;
    // Appending keeps the years ascending without duplicates, as the first multiple of 30 already
    // lies beyond 21.
    want.insert(want.end(), c.extra.begin(), c.extra.end());
    EXPECT_EQ(reported_numbers(transition_lines(e)), want);
  }
}

TEST(TransitionLines, SweepCapEndsWithTheLastCount) {
  set_up_economy(Economy{});
  test::raise_benefits_by_income_tax(0.5f);
  // Both steady states are solved with the usual damping; only the transition gets the tiny factor
  // set below.
  GETSSB();
  GETSSF();
  // Capital that barely moves from the guess never settles.
  DAMP = 1e-6f;
  Lines lines;
  {
    ReportCapture cap;
    GETTRN();
    lines = cap.lines();
  }
  EXPECT_EQ(SW.ITERT, 1001);
  ASSERT_GT(lines.size(), 3u * 1001u);
  // Index 3002 holds the third line of sweep 1001, and the verdict that repeats its count follows
  // at 3003.
  const std::string& count = lines[3 * 1001 - 1];
  EXPECT_NE(SW.NBAD, 0);
  EXPECT_EQ(count, "    " + i_field(SW.NBAD, 6));
  EXPECT_EQ(lines[3 * 1001], "CONVERGENCE NOT REACHED" + i_field(SW.NBAD, 6));
  // The reports are written even without convergence: years 1..21 and the five multiples of the
  // default interval 30 make 26.
  EXPECT_EQ(reported_numbers(lines).size(), 26u);
}

}  // namespace
}  // namespace morva
