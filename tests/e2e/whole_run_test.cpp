// Whole runs of the bundled examples, answered as a user would on the
// terminal, compared byte for byte with reviewed golden files: the reports in
// morva.out (file form) or on the terminal (terminal form), and the welfare
// line on the standard output.

#include <gtest/gtest.h>

#include <string>

#include "support/example_runs.h"
#include "support/pty_harness.h"

namespace morva::test {
namespace {

RunResult run_example(const std::string& input, bool to_file) {
  RunSpec job;
  job.files["morva.inp"] = read_example(input);
  if (to_file) job.files["morva.out"] = "stale content that the run replaces\r\n";
  job.answers = {kFromFile, to_file ? kToFile : kToTerminal};
  return run_program(job);
}

struct Example {
  const char* input;
  const char* golden;
  const char* welfare;
  bool closed;  // closed economy: every current account is 0
  int reports;  // year reports: two steady states and the reported transition years
};

// The main example replaces an income tax by a consumption tax; the unchanged
// regime must leave every generation as well off as before; the maxi-min run
// holds the old generations at the initial utility and gives the new ones one
// common gain. The others pin what those three leave out: a bequest left at
// 55 and inherited at 35; adjustment costs with expensing, so that q is below
// 1 and moves along the path; a CES technology with sigma 0.8; a progressive
// income tax with both terms given, then its progressive term set by the
// budget; an open economy that raises the gross-up of the world rate and
// solves its final household twice in the first pass; a deficit run that
// leaves debt in year 150; a null reform with every feature on, which changes
// nobody's welfare.
const Example kExamples[] = {
    {"morva.inp", "example", "1.02902", true, 28},
    {"unchanged/morva.inp", "unchanged", "1.00000", true, 28},
    {"maximin/morva.inp", "maximin", "1.00573", true, 28},
    {"bequest/morva.inp", "bequest", "1.02896", true, 28},
    {"adjustment/morva.inp", "adjustment", "1.01180", true, 28},
    {"ces/morva.inp", "ces", "1.02154", true, 28},
    {"progressive/morva.inp", "progressive", "0.99118", true, 28},
    {"open/morva.inp", "open", "0.97725", false, 28},
    {"deficit/morva.inp", "deficit", "1.02268", true, 28},
    {"null_all/morva.inp", "null_all", "1.00000", false, 28},
};

TEST(WholeRun, ExamplesReportToMorvaOut) {
  for (const Example& e : kExamples) {
    SCOPED_TRACE(e.input);
    const RunResult r = run_example(e.input, true);
    ASSERT_EQ(r.exit_code, 0) << escaped(r.terminal) << r.err;
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, std::string("\r\n          WELFARE GAIN IS      ") + e.welfare + "\r\n");
    ASSERT_EQ(r.files.count("morva.out"), 1u);
    const std::string& report = r.files.at("morva.out");
    EXPECT_EQ(report.find("stale"), std::string::npos);
    EXPECT_EQ(report.find("NaN"), std::string::npos);
    EXPECT_EQ(report.find("nan"), std::string::npos);
    // A closed economy: the capital firms employ at the reported prices is
    // the capital households hold, so every current account is 0.
    int reports = 0;
    for (size_t at = report.find("CURR. ACT.="); at != std::string::npos;
         at = report.find("CURR. ACT.=", at + 1), ++reports) {
      if (e.closed) {
        EXPECT_EQ(report.substr(at + 11, 7), " 0.0000") << "report " << reports;
      }
    }
    // 28: two steady states and 26 transition years (1 to 21 and every 30th).
    EXPECT_EQ(reports, e.reports);
    expect_golden(std::string(e.golden) + ".out", report);
    expect_golden(std::string(e.golden) + ".terminal", r.terminal);
  }
}

// The same run with the reports on the terminal: the line-control characters
// steer the lines and are not shown.
TEST(WholeRun, ExampleReportsOnTheTerminal) {
  const RunResult r = run_example("morva.inp", false);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "\r\n          WELFARE GAIN IS      1.02902\r\n");
  EXPECT_EQ(r.files.count("morva.out"), 0u);
  expect_golden("example_on_terminal.terminal", r.terminal);
}

}  // namespace
}  // namespace morva::test
