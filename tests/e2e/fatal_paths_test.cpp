// The run's fatal stops seen from outside: exit status 4 and one message,
// with nothing else written.

#include <gtest/gtest.h>

#include <string>

#include "support/pty_harness.h"

namespace morva::test {
namespace {

bool names(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

TEST(FatalPaths, MissingInputFileNamesItAndUnit10) {
  RunSpec job;  // an empty folder: no morva.inp
  const RunResult r = run_program(job);
  EXPECT_EQ(r.exit_code, 4);
  EXPECT_TRUE(names(r.terminal, "morva.inp")) << escaped(r.terminal);
  EXPECT_TRUE(names(r.terminal, "unit 10")) << escaped(r.terminal);
  EXPECT_EQ(r.out, "");
  // With a terminal present the message goes there alone, so stderr must stay empty; the next test
  // covers the reverse.
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.files.empty()) << "files were created";
  expect_golden("missing_input.terminal", r.terminal);
}

TEST(FatalPaths, WithoutATerminalTheMessageGoesToStderr) {
  struct Case {
    const char* name;
    bool with_input;
    const char* file;
    const char* unit;
  };
  // The second case lacks both the terminal and morva.inp, yet expects unit 10: the missing input
  // file must be reported ahead of the missing terminal.
  const Case cases[] = {
      {"no terminal to open", true, "/dev/tty", "unit 5"},
      {"input file missing as well", false, "morva.inp", "unit 10"},
  };
  for (const Case& c : cases) {
    RunSpec job;
    job.terminal = false;
    if (c.with_input) job.files["morva.inp"] = "0 150 0.6 0.6\n";
    const RunResult r = run_program(job);
    // The case name is streamed into each check because the loop has no SCOPED_TRACE to tell the
    // two runs apart.
    EXPECT_EQ(r.exit_code, 4) << c.name;
    EXPECT_TRUE(names(r.err, c.file)) << c.name << ": " << r.err;
    EXPECT_TRUE(names(r.err, c.unit)) << c.name << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.name;
    // The count includes the morva.inp put there by the test, so 1 or 0 means that the run itself
    // left no new file.
    EXPECT_EQ(r.files.size(), c.with_input ? 1u : 0u) << c.name;
  }
}

}  // namespace
}  // namespace morva::test
