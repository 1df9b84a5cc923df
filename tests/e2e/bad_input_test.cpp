// Bad input of every kind, through the real program on a pseudo-terminal:
// input files that are truncated, malformed or hold values the model cannot
// use, a missing morva.out, the end of the terminal input, a keyboard
// interrupt, and a regime whose solution cannot be formed. Each run ends with
// its exit status (4: a fatal stop, 1: an interrupt) and a message that
// names the cause; none is ended by a signal and no output shows NaN or
// infinity.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "support/example_runs.h"
#include "support/pty_harness.h"

namespace morva::test {
namespace {

const std::string kSettings = "0 150 0.35 0.35\r\n0 150 0 0\r\n";

// A number that is not one, as a word of its own.
bool shows_non_finite(const std::string& s) {
  // Split into words of letters and compare each, case-blind.
  std::string word;
  for (size_t i = 0; i <= s.size(); ++i) {
    const char c = i < s.size() ? s[i] : ' ';
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      continue;
    }
    if (word == "nan" || word == "inf" || word == "infinity") return true;
    word.clear();
  }
  return false;
}

enum class Reply { None, FileOnly, FileAndOutput, FileNoOutput };

struct Case {
  const char* name;
  std::string input;  // morva.inp; "" with no_input: none at all
  bool with_out;      // an empty morva.out in the folder
  std::vector<Answer> answers;
  int exit_code;
  std::vector<std::string> shown;  // texts the terminal must show
};

const std::vector<std::string> kInputFile = {"morva.inp", "unit 10"};
const std::vector<std::string> kReportChannel = {"unit 5"};

std::vector<std::string> plus(std::vector<std::string> v, const std::string& s) {
  v.push_back(s);
  return v;
}

std::vector<Case> cases() {
  const std::string ex = read_example();
  return {
      // Input files that end too early or cannot be read.
      {"empty file", "", false, {}, 4, plus(kInputFile, "end of file")},
      {"settings cut short",
       kSettings + "0.01 0.015",
       false,
       {},
       4,
       plus(kInputFile, "end of file")},
      {"regime cut short",
       read_fixture("input_truncated.inp"),
       false,
       {kFromFile},
       4,
       plus(kInputFile, "end of file")},
      {"no block reaches year 150",
       "0 100 0.35 0.35\r\n0 50 0 0\r\n0.01 0.015 0 1 0.3\r\n",
       false,
       {},
       4,
       plus(kInputFile, "end of file")},
      {"bad character after a value",
       read_fixture("input_bad_character.inp"),
       false,
       {kFromFile},
       4,
       kInputFile},
      {"a word for a number", "0 150 abc 0.35\r\n", false, {}, 4, kInputFile},
      {"a value too large", "0 150 1e39 1e39\r\n", false, {}, 4, kInputFile},
      {"a year out of range",
       read_fixture("input_year_out_of_range.inp"),
       false,
       {kFromFile},
       4,
       plus(kInputFile, "0..150")},

      // Values the model cannot use: refused before anything is solved.
      {"damping weight 0",
       kSettings + "0.01 0.015 0 1 0\r\n",
       false,
       {},
       4,
       plus(kInputFile, "damping")},
      {"population growth -1",
       kSettings + "-1 0.015 0 1 0.3\r\n",
       false,
       {},
       4,
       plus(kInputFile, "population")},
      {"gamma 1 from the file",
       example_with(4, "1 0.8 1.5 1 0 0 0 0"),
       false,
       {kFromFile},
       4,
       plus(kInputFile, "gamma")},
      {"rho 0 from the file",
       example_with(4, "0.25 0 1.5 1 0 0 0 0"),
       false,
       {kFromFile},
       4,
       plus(kInputFile, "rho")},
      {"gross-up rate 1 in an open economy",
       example_with(2, "0 150 1 1", example_with(4, "0.25 0.8 1.5 1 0.03 0 0 0")),
       false,
       {kFromFile},
       4,
       plus(kInputFile, "RSTAX")},

      // The report file and the terminal.
      {"morva.out missing", ex, false, {kFromFile, kToFile}, 4, {"morva.out", "unit 5"}},
      {"end of terminal input at the first question",
       ex,
       true,
       {{"Enter data from file?(Y or N)", "\x04"}},
       4,
       kReportChannel},
      {"end of terminal input at the last question",
       ex,
       true,
       {kFromFile, {"Output to morva.out? (Y or N)", "\x04"}},
       4,
       kReportChannel},
      {"interrupt at the first question",
       ex,
       true,
       {{"Enter data from file?(Y or N)", "\x03"}},
       1,
       {"^C"}},
      // A damping weight this small keeps the transition sweeping for its
      // full 1001 sweeps, so the interrupt always lands while it runs.
      {"interrupt while the transition is solved",
       example_with(3, "0.01 0.015 0 1 0.0005"),
       true,
       {kFromFile, kToTerminal, {"CAPITAL:", "\x03"}},
       1,
       {"^C"}},

      // A regime whose household plans cannot be formed: a fatal stop that
      // names the routine, never a report of NaN.
      {"gamma 0.01",
       example_with(4, "0.01 0.8 1.5 1 0 0 0 0"),
       true,
       {kFromFile, kToFile},
       4,
       {"fatal error in"}},
      {"huge adjustment costs",
       example_with(4, "0.25 0.8 1.5 1 0 0 1e9 0"),
       true,
       {kFromFile, kToFile},
       4,
       {"fatal error in"}},
  };
}

TEST(BadInput, EndsWithItsStatusAndAMessage) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    RunSpec job;
    job.files["morva.inp"] = c.input;
    if (c.with_out) job.files["morva.out"] = "";
    job.answers = c.answers;
    const RunResult r = run_program(job);

    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exit_code, c.exit_code) << escaped(r.terminal);
    EXPECT_EQ(r.answers_sent, c.answers.size()) << escaped(r.terminal);
    for (const std::string& s : c.shown)
      EXPECT_NE(r.terminal.find(s), std::string::npos) << s << " in " << escaped(r.terminal);
    // One message, at the end; no welfare line after a stop.
    if (c.exit_code == 4) {
      EXPECT_EQ(r.terminal.find("morva: "), r.terminal.rfind("morva: ")) << escaped(r.terminal);
      EXPECT_EQ(r.terminal.substr(r.terminal.size() - 2), "\r\n") << escaped(r.terminal);
    }
    if (c.exit_code == 1) {
      EXPECT_EQ(r.terminal.substr(r.terminal.size() - 4), "^C\r\n") << escaped(r.terminal);
    }
    EXPECT_EQ(r.out.find("WELFARE GAIN IS"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");

    EXPECT_FALSE(shows_non_finite(r.terminal)) << escaped(r.terminal);
    EXPECT_FALSE(shows_non_finite(r.out)) << r.out;
    for (const auto& [name, content] : r.files) {
      EXPECT_FALSE(shows_non_finite(content)) << name;
      if (name == "morva.out") {
        EXPECT_TRUE(c.with_out) << "morva.out was created";
      } else {
        EXPECT_EQ(name, "morva.inp") << "a file was created";
        EXPECT_EQ(content, c.input) << "the input file was changed";
      }
    }
  }
}

}  // namespace
}  // namespace morva::test
