// Values at the edge of what the model can use, through the real program on a
// pseudo-terminal: those it can use must run to the end, those it cannot are
// named where they are entered.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/example_runs.h"
#include "support/pty_harness.h"

namespace morva::test {
namespace {

bool shows(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

RunResult run_from_file(const std::string& fixture) {
  RunSpec job;
  job.files["morva.inp"] = read_fixture(fixture);
  job.files["morva.out"] = "";
  job.answers = {kFromFile, kToFile};
  return run_program(job);
}

// The maxi-min example in an open economy whose world rate 0.008 lies below
// the population growth of 0.01: the final year's present-value factor
// 1/(r - n) is negative but defined, so the transfers are formed and the
// transition converges. Refusing every rate not above growth stops it in the
// first sweep.
TEST(ModelLimits, MaximinWithTheRateBelowGrowthConverges) {
  const RunResult r = run_from_file("maximin_rate_below_growth.inp");
  ASSERT_EQ(r.exit_code, 0) << escaped(r.terminal);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "\r\n          WELFARE GAIN IS      1.43149\r\n");
  EXPECT_EQ(r.terminal,
            "\r\n Enter data from file?(Y or N)Y\n\r\n Output to morva.out? (Y or N)Y\n");
  const std::string& report = r.files.at("morva.out");
  EXPECT_TRUE(shows(report, "CONVERGENCE REACHED AT N=  44")) << report.substr(0, 200);
  expect_golden("maximin_rate_below_growth.out", report);
}

// A damping weight above 1 over-relaxes the iteration: it is taken, not
// refused before the first question, and not cut back to 1 (with a weight
// of 1 this open economy converges in 7 sweeps, with 1.2 in 9).
TEST(ModelLimits, DampingWeightAboveOneIsUsed) {
  const RunResult r = run_from_file("input_damping_above_one.inp");
  ASSERT_EQ(r.exit_code, 0) << escaped(r.terminal);
  EXPECT_FALSE(r.timed_out);
  EXPECT_FALSE(shows(r.terminal, "damping")) << escaped(r.terminal);
  EXPECT_EQ(r.out, "\r\n          WELFARE GAIN IS      1.21521\r\n");
  EXPECT_TRUE(shows(r.files.at("morva.out"), "CONVERGENCE REACHED AT N=   9"));
}

// A world interest rate typed in the dialogue while the file's gross-up rate
// is 1 from year 100 on: the echo names it on one line and the nine
// questions come again; a closed economy (the empty answer) is then taken
// and confirmed. Found only after the regime dialogue, it stopped the run.
TEST(ModelLimits, WorldRateAgainstAGrossUpOfOneIsAskedAgainAtTheEcho) {
  const char* nine[] = {"Gamma:",
                        "Rho:",
                        "Alpha:",
                        "Sigma:",
                        "Nmm:",
                        "Constant for adjustment costs:",
                        "Print out series how often?",
                        "open economy?",
                        "bequest motive?"};
  std::vector<Answer> a = {
      {"Enter data from file?", "N\n"},
      {"Introduction?", "N\n"},
      {"taste parameters?", "Y\n"},
  };
  for (const char* q : nine) a.push_back({q, std::string(q) == "open economy?" ? "0.03\n" : "\n"});
  for (const char* q : nine) a.push_back({q, "\n"});
  a.push_back({"Are these data correct?", "\x04"});
  RunSpec job;
  job.files["morva.inp"] = read_fixture("dialogue_gross_up_one.inp");
  job.answers = a;
  job.answer_timeout_s = 10;
  const RunResult r = run_program(job);
  EXPECT_EQ(r.answers_sent, a.size()) << escaped(r.terminal);
  // Ended by the end of input at the confirmation: the report channel, unit 5.
  EXPECT_EQ(r.exit_code, 4);
  EXPECT_TRUE(shows(r.terminal, "unit 5")) << escaped(r.terminal);
  EXPECT_FALSE(shows(r.terminal, "unit 10")) << escaped(r.terminal);
  EXPECT_TRUE(shows(r.terminal,
                    "the world interest rate = 0.03 cannot be used: the gross-up rate "
                    "RSTAX is 1 in year 100\r\n"))
      << escaped(r.terminal);
  expect_golden("dialogue_gross_up_one.terminal", r.terminal);
}

}  // namespace
}  // namespace morva::test
