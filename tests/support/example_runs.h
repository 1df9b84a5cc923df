// What the end-to-end tests share beside the harness: the bundled examples'
// files, the answers of a run with data from file, a job of the probe
// program, and how a run ends by the interrupt or a termination signal.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/pty_harness.h"

namespace morva::test {

// Content of examples/<name>; fails the test when it is missing.
inline std::string read_example(const std::string& name = "morva.inp") {
  std::ifstream in(std::string(MORVA_EXAMPLES) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The file `base` (by default the main example) with line `line` (1-based)
// replaced; the example's lines end with CR LF, and so does the new one.
inline std::string example_with(int line, const std::string& text,
                                const std::string& base = read_example()) {
  std::istringstream in(base);
  std::string out, l;
  for (int n = 1; std::getline(in, l); ++n) out += (n == line ? text + "\r" : l) + "\n";
  return out;
}

// Y to the first question, then Y (reports to morva.out) or N (reports on
// the terminal) to the second.
inline const Answer kFromFile{"Enter data from file?(Y or N)", "Y\n"};
inline const Answer kToFile{"Output to morva.out? (Y or N)", "Y\n"};
inline const Answer kToTerminal{"Output to morva.out? (Y or N)", "N\n"};

// The probe program on the real channels, in one of its modes.
inline RunSpec probe(const char* mode) {
  RunSpec job;
  job.program = MORVA_PROBE;
  job.args = {mode};
  return job;
}

// A way to end a run and how the run must then end: the interrupt with
// exit status 1 and "^C" on the terminal, a termination signal by the same
// signal and nothing shown. Either way the terminal's settings are put back.
struct Ending {
  const char* name;
  Answer answer;
  int exit_code;
  int signal;
  const char* terminal;
};

inline void expect_ended_as(const RunResult& r, const Ending& e) {
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, e.exit_code);
  EXPECT_EQ(r.signal, e.signal);
  EXPECT_EQ(r.terminal, e.terminal) << escaped(r.terminal);
  EXPECT_EQ(r.modes_after, r.modes_before);
}

}  // namespace morva::test
