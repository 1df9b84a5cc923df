// Whole runs that pin what the welfare table of a feature must show: the
// maxi-min transfers from a later first year, entered through the dialogue
// (the input file can only switch them on from year 1), and the null reform
// with every feature on. Both reports are also compared with reviewed golden
// files.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/example_runs.h"
#include "support/pty_harness.h"

namespace morva::test {
namespace {

std::string trimmed(const std::string& s) {
  const size_t from = s.find_first_not_of(" \t\r");
  if (from == std::string::npos) return "";
  const size_t to = s.find_last_not_of(" \t\r");
  return s.substr(from, to - from + 1);
}

// The dialogue of an example: each line of its answers.txt is a question, a
// "|" and the answer typed (nothing: RETURN); lines starting with "#" are
// remarks.
std::vector<Answer> dialogue_answers(const std::string& name) {
  std::vector<Answer> answers;
  std::istringstream in(read_example(name));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t bar = line.find('|');
    if (bar == std::string::npos) {
      ADD_FAILURE() << "no | in the answer line: " << line;
      continue;
    }
    answers.push_back({trimmed(line.substr(0, bar)), trimmed(line.substr(bar + 1)) + "\n"});
  }
  return answers;
}

// The 205 wealth equivalents as printed, generations born in years -54..150.
std::vector<std::string> wealth_equivalents(const std::string& report) {
  std::vector<std::string> values;
  const size_t at = report.find("UTILITY SERIES (WEALTH EQUIVALENTS)");
  if (at == std::string::npos) {
    ADD_FAILURE() << "no wealth-equivalent table";
    return values;
  }
  std::istringstream in(report.substr(report.find('\n', at) + 1));
  std::string v;
  while (values.size() < 205 && in >> v) values.push_back(v);
  EXPECT_EQ(values.size(), 205u);
  return values;
}

int year_reports(const std::string& report) {
  int n = 0;
  for (size_t at = report.find("CURR. ACT.="); at != std::string::npos;
       at = report.find("CURR. ACT.=", at + 1)) {
    ++n;
  }
  return n;
}

// Maxi-min from year 30 with a report every 25 years, asked for in the
// dialogue. Catches: the dialogue's NMM lost before the run (NMM 1 would give
// the cohorts born in years 1..29 the common gain), the cohorts before NMM not
// held at the initial utility, an empty deficit ratio after year 0 taken as
// endogenous, and JUMP not taken from the dialogue.
TEST(FeatureRun, LateMaximinFromTheDialogue) {
  RunSpec job;
  job.files["morva.inp"] = read_example("late_maximin/morva.inp");
  job.files["morva.out"] = "stale content that the run replaces\r\n";
  job.answers = dialogue_answers("late_maximin/answers.txt");
  const RunResult r = run_program(job);
  ASSERT_EQ(r.exit_code, 0) << escaped(r.terminal) << r.err;
  EXPECT_EQ(r.answers_sent, job.answers.size());
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "\r\n          WELFARE GAIN IS      1.02222\r\n");
  ASSERT_EQ(r.files.count("morva.out"), 1u);
  const std::string& report = r.files.at("morva.out");
  EXPECT_EQ(report.find("NaN"), std::string::npos);
  EXPECT_EQ(report.find("nan"), std::string::npos);
  // Two steady states, years 1..21 and 25, 50, 75, 100, 125, 150.
  EXPECT_EQ(year_reports(report), 29);

  const std::vector<std::string> weq = wealth_equivalents(report);
  ASSERT_EQ(weq.size(), 205u);
  // Born in years -54..29 (birth-year order 1..84): held at the initial utility.
  for (size_t k = 0; k < 84; ++k)
    EXPECT_EQ(weq[k], "1.00000") << "born in year " << static_cast<int>(k) - 54;
  // Born in years 30..150: one common gain, that of the cohort born in 150.
  for (size_t k = 84; k < 205; ++k)
    EXPECT_EQ(weq[k], "1.02222") << "born in year " << static_cast<int>(k) - 54;

  expect_golden("late_maximin.out", report);
  expect_golden("late_maximin.terminal", r.terminal);
}

// Bequests, adjustment costs with expensing, CES production with SIGMA 0.8,
// progressive taxes with an endogenous term, payroll-tax linkage, an open
// economy and government debt, all under the same regime before and after:
// every generation must be exactly as well off as in the initial steady
// state. Catches any feature whose transition formulas disagree with its
// steady-state ones (a year index, a factor of one year read for another).
TEST(FeatureRun, NullReformWithEveryFeatureChangesNobody) {
  RunSpec job;
  job.files["morva.inp"] = read_example("null_all/morva.inp");
  job.files["morva.out"] = "";
  job.answers = {kFromFile, kToFile};
  const RunResult r = run_program(job);
  ASSERT_EQ(r.exit_code, 0) << escaped(r.terminal) << r.err;
  EXPECT_EQ(r.out, "\r\n          WELFARE GAIN IS      1.00000\r\n");
  ASSERT_EQ(r.files.count("morva.out"), 1u);
  const std::vector<std::string> weq = wealth_equivalents(r.files.at("morva.out"));
  for (size_t k = 0; k < weq.size(); ++k) {
    EXPECT_EQ(weq[k], "1.00000") << "born in year " << static_cast<int>(k) - 54;
  }
}

}  // namespace
}  // namespace morva::test
