// Files and descriptors that the program must not trust, through the real
// program on a pseudo-terminal: bytes in morva.inp that no value holds (a NUL,
// control bytes), a morva.out that is morva.inp under another name, and a
// start with the standard input or output closed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/example_runs.h"
#include "support/pty_harness.h"

namespace morva::test {
namespace {

// Bytes the terminal takes as text: printable ASCII and the line movements.
bool only_text(const std::string& s) {
  for (const unsigned char c : s)
    if (!(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7f))) return false;
  return true;
}

using namespace std::string_literals;

struct BadByteCase {
  const char* name;
  std::string input;
  std::vector<Answer> answers;
  std::string shown;  // the bad item as the message quotes it
};

// A NUL once ended the value before it, so that 0.3<NUL>5 was read as 0.3;
// control bytes of a bad item once reached the terminal as they stood.
std::vector<BadByteCase> bad_byte_cases() {
  return {
      {"a NUL inside the damping weight",
       example_with(3,
                    "0.01 0.015 0 1 0.3\0"s
                    "5"),
       {},
       "\"0.3\\x005\" on line 3"},
      {"a NUL right after the damping weight, before the remark",
       example_with(3,
                    "0.01 0.015 0 1 0.3\0"s
                    "   ! damping"),
       {},
       "\"0.3\\x00\" on line 3"},
      {"a NUL after a year",
       example_with(1,
                    "0 150\0"s
                    " 0.35 0.35"),
       {},
       "\"150\\x00\" on line 1"},
      {"a NUL after a repeated value",
       example_with(2, "0 150 2*0\0"s),
       {},
       "\"2*0\\x00\" on line 2"},
      {"a NUL in the regime read after the first question",
       example_with(4,
                    "0.25\0"s
                    "1 0.8 1.5 1 0 0 0 0"),
       {kFromFile},
       "\"0.25\\x001\" on line 4"},
      {"a sequence that retitles the window and clears the screen",
       "0 150 \x1b]0;PWNED\x07\x1b[2J 0.35\r\n",
       {},
       "\"\\x1b]0;PWNED\\x07\\x1b[2J\" on line 1"},
      {"an 8-bit control sequence introducer",
       "0 150 0.35\x9b"
       "2J 0.35\r\n",
       {},
       "\"0.35\\x9b2J\" on line 1"},
      {"a lone CR inside a line", "0 150 0.35\r0.35\r\n", {}, "\"0.35\\x0d0.35\" on line 1"},
      // The escape character itself is doubled, so that no shown item can
      // pass for an escaped one.
      {"a backslash", "0 150 0.35\\x07 0.35\r\n", {}, "\"0.35\\\\x07\" on line 1"},
  };
}

TEST(UntrustedInput, BadBytesInAValueAreAReadErrorShownEscaped) {
  for (const BadByteCase& c : bad_byte_cases()) {
    SCOPED_TRACE(c.name);
    RunSpec job;
    job.files["morva.inp"] = c.input;
    job.answers = c.answers;
    job.timeout_s = 20;  // a value read short would leave the run at a question
    RunResult r = run_program(job);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exit_code, 4) << escaped(r.terminal);
    EXPECT_EQ(r.answers_sent, c.answers.size());
    EXPECT_NE(r.terminal.find("I/O error on unit 10, file morva.inp: not a number, or a bad "
                              "character after a value: " +
                              c.shown),
              std::string::npos)
        << escaped(r.terminal);
    EXPECT_TRUE(only_text(r.terminal)) << escaped(r.terminal);
    // Stopped before any further question or result.
    EXPECT_EQ(r.terminal.find("Output to morva.out"), std::string::npos);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
  }
}

// morva.out a link to morva.inp: the reports would be written over the
// input. The run stops at the choice of the file, before anything is cut.
TEST(UntrustedInput, MorvaOutThatIsMorvaInpIsRefusedWithTheInputIntact) {
  const std::string input = read_example();
  struct Case {
    const char* name;
    Link link;
  };
  const Case cases[] = {
      {"a symbolic link", {"morva.out", "morva.inp", false}},
      {"a hard link", {"morva.out", "morva.inp", true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunSpec job;
    job.files["morva.inp"] = input;
    job.links = {c.link};
    job.answers = {kFromFile, kToFile};
    RunResult r = run_program(job);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 4) << escaped(r.terminal);
    EXPECT_EQ(r.answers_sent, 2u);
    EXPECT_NE(r.terminal.find("I/O error on unit 5, file morva.out: the same file as the input "
                              "file morva.inp"),
              std::string::npos)
        << escaped(r.terminal);
    EXPECT_EQ(r.files["morva.inp"], input);
    EXPECT_EQ(r.files["morva.out"], input);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
  }
}

// A link to another file is no reason to refuse: only the input file is.
TEST(UntrustedInput, MorvaOutLinkedToAnotherFileTakesTheReports) {
  RunSpec job;
  job.files["morva.inp"] = read_example();
  job.files["report.txt"] = "stale content that the run replaces\r\n";
  job.links = {{"morva.out", "report.txt", false}};
  job.answers = {kFromFile, kToFile};
  RunResult r = run_program(job);
  ASSERT_EQ(r.exit_code, 0) << escaped(r.terminal);
  expect_golden("example.out", r.files["report.txt"]);
  EXPECT_EQ(r.files["morva.inp"], read_example());
}

// Started with descriptor 0 or 1 closed, the first files opened once took
// those numbers: with 1 closed the welfare line went to morva.inp (a refused
// write, exit 4), with 0 and 1 closed into the middle of morva.out. The
// report and the terminal must be those of an ordinary run.
TEST(UntrustedInput, ClosedStandardDescriptorsTakeNoFile) {
  struct Case {
    const char* name;
    std::vector<int> closed;
  };
  const Case cases[] = {
      {"standard output closed", {1}},
      {"standard input and output closed", {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunSpec job;
    job.files["morva.inp"] = read_example();
    job.files["morva.out"] = "stale content that the run replaces\r\n";
    job.closed = c.closed;
    job.answers = {kFromFile, kToFile};
    RunResult r = run_program(job);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << escaped(r.terminal);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    expect_golden("example.out", r.files["morva.out"]);
    expect_golden("example.terminal", r.terminal);
    EXPECT_EQ(r.files["morva.inp"], read_example());
  }
}

}  // namespace
}  // namespace morva::test
