// The input file end to end: errors in morva.inp stop the run before anything
// is solved, and the data from the file with the reports sent to morva.out.
#include <gtest/gtest.h>

#include <string>

#include "support/example_runs.h"
#include "support/pty_harness.h"

namespace morva::test {
namespace {

struct FileErrorCase {
  const char* fixture;  // the input file, in tests/e2e/fixtures
  const char* golden;   // the terminal transcript
  const char* what;     // a piece of the message
};

const FileErrorCase kFileErrors[] = {
    {"input_truncated.inp", "input_truncated.terminal", "end of file inside a record"},
    {"input_bad_character.inp", "input_bad_character.terminal", "\"0x\" on line 4"},
    {"input_year_out_of_range.inp", "input_year_out_of_range.terminal", "outside 0..150"},
    // A value the model cannot use stops the run before the first question.
    {"input_damping_zero.inp", "input_damping_zero.terminal", "the damping weight = 0"},
};

TEST(InputFileErrors, StopWithExit4NamingMorvaInpAndUnit10) {
  for (const FileErrorCase& c : kFileErrors) {
    SCOPED_TRACE(c.fixture);
    RunSpec job;
    job.files["morva.inp"] = read_fixture(c.fixture);
    job.files["morva.out"] = "old report\r\n";
    job.answers = {{"(Y or N)", "Y\n"}};
    RunResult r = run_program(job);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 4);
    EXPECT_NE(r.terminal.find("unit 10, file morva.inp"), std::string::npos) << escaped(r.terminal);
    EXPECT_NE(r.terminal.find(c.what), std::string::npos) << escaped(r.terminal);
    // Nothing is solved: no further question, no report, no welfare line.
    EXPECT_EQ(r.terminal.find("Output to morva.out"), std::string::npos);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.files["morva.out"], "old report\r\n");
    expect_golden(c.golden, r.terminal);
  }
}

// With the data from the file and Y to the output question, every line of
// the reports in morva.out ends with CR LF and the old content is gone.
TEST(InputFileData, ReportsGoToMorvaOutWithCrLfLineEnds) {
  RunSpec job;
  job.files["morva.inp"] = read_example();
  job.files["morva.out"] = "old report\n";
  job.answers = {kFromFile, kToFile};
  RunResult r = run_program(job);
  ASSERT_EQ(r.exit_code, 0) << escaped(r.terminal);
  const std::string& report = r.files["morva.out"];
  ASSERT_GT(report.size(), 1000u);
  EXPECT_EQ(report.find("old report"), std::string::npos);
  EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
  size_t lines = 0;
  for (size_t i = 0; i < report.size(); ++i) {
    if (report[i] == '\n') {
      ASSERT_TRUE(i > 0 && report[i - 1] == '\r') << "line " << lines + 1;
      ++lines;
    }
    ASSERT_FALSE(report[i] == '\r' && (i + 1 == report.size() || report[i + 1] != '\n'))
        << "a CR without LF on line " << lines + 1;
  }
  // The terminal shows only the two questions and their answers.
  EXPECT_EQ(r.terminal,
            "\r\n Enter data from file?(Y or N)Y\n\r\n Output to morva.out? (Y or N)Y\n");
}

}  // namespace
}  // namespace morva::test
