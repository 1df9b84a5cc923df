// SIGTERM, SIGHUP and SIGQUIT: like the interrupt, they write out what is
// pending and put the terminal's settings back, but they end the process by
// the same signal, so that the parent sees what happened.

#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include "support/pty_harness.h"

namespace morva::e2e {
namespace {

// The example with a damping weight so small that the transition sweeps for
// its full 1001 sweeps: a signal sent once the terminal is quiet always
// lands while the run writes its reports to morva.out.
std::string slow_example() {
  std::ifstream in(std::string(MORVA_EXAMPLES) + "/morva.inp", std::ios::binary);
  std::string out, line;
  for (int n = 1; std::getline(in, line); ++n)
    out += (n == 3 ? std::string("0.01 0.015 0 1 0.0005\r") : line) + "\n";
  return out;
}

const int kSignals[] = {SIGTERM, SIGHUP, SIGQUIT};

// Slips caught: the default action (the terminal keeps its echo of control
// characters off and NOFLSH on, and the buffered report is lost or cut at a
// buffer's end, mid-line); a way out that ends with an exit status, so the
// parent no longer sees the signal; a "^C" shown for a signal that is not
// the interrupt.
TEST(TerminationSignals, WriteThePendingReportPutTheTerminalBackAndEndBySignal) {
  for (const int sig : kSignals) {
    SCOPED_TRACE(strsignal(sig));
    RunSpec job;
    job.files["morva.inp"] = slow_example();
    job.files["morva.out"] = "old content\r\n";
    job.answers = {{"Enter data from file?(Y or N)", "Y\n"},
                   {"Output to morva.out? (Y or N)", "Y\n"},
                   {"", "", sig}};
    job.timeout_s = 60;
    const RunResult r = run_program(job);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.answers_sent, 3u);
    EXPECT_EQ(r.signal, sig);
    EXPECT_EQ(r.exit_code, -1);
    EXPECT_NE(r.modes_before & ECHOCTL, 0u);
    EXPECT_EQ(r.modes_before & NOFLSH, 0u);
    EXPECT_EQ(r.modes_after, r.modes_before);
    EXPECT_EQ(r.terminal.find("^C"), std::string::npos) << escaped(r.terminal);
    EXPECT_EQ(r.terminal.find("morva:"), std::string::npos) << escaped(r.terminal);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(r.files.count("morva.out"), 1u);
    const std::string& report = r.files.at("morva.out");
    EXPECT_EQ(report.find("old content"), std::string::npos);
    ASSERT_GE(report.size(), 2u);
    EXPECT_EQ(report.substr(report.size() - 2), "\r\n")
        << escaped(report.substr(report.size() > 80 ? report.size() - 80 : 0));
  }
}

// The probe writes lines to morva.out, a link to /dev/null, without end: the
// signal nearly always lands while a line is being built and is held back
// until it is done. Slip caught: a held-back signal taken up as some other
// one (a termination signal ending as the interrupt does, or the reverse).
TEST(TerminationSignals, AHeldBackSignalEndsTheRunAsItself) {
  struct Way {
    const char* name;
    Answer answer;
    int exit_code;
    int signal;
    const char* terminal;
  };
  const Way ways[] = {
      {"Ctrl-C", {"", "\x03"}, 1, 0, "^C\r\n"},        {"SIGINT", {"", "", SIGINT}, 1, 0, "^C\r\n"},
      {"SIGTERM", {"", "", SIGTERM}, -1, SIGTERM, ""}, {"SIGHUP", {"", "", SIGHUP}, -1, SIGHUP, ""},
      {"SIGQUIT", {"", "", SIGQUIT}, -1, SIGQUIT, ""},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    RunSpec job;
    job.program = MORVA_PROBE;
    job.args = {"fill"};
    job.prepare = [](const std::string& dir) {
      ASSERT_EQ(::symlink("/dev/null", (dir + "/morva.out").c_str()), 0);
    };
    job.answers = {w.answer};
    job.timeout_s = 20;
    const RunResult r = run_program(job);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, w.exit_code);
    EXPECT_EQ(r.signal, w.signal);
    EXPECT_EQ(r.terminal, w.terminal) << escaped(r.terminal);
    EXPECT_EQ(r.modes_after, r.modes_before);
  }
}

// A run started with SIGHUP ignored (nohup) keeps it ignored: a hang-up does
// not end it, and the interrupt still does. Slip caught: the handler put in
// place over an ignored signal.
TEST(TerminationSignals, AnIgnoredHangUpStaysIgnored) {
  RunSpec job;
  job.files["morva.inp"] = slow_example();
  job.files["morva.out"] = "";
  job.ignored_signals = {SIGHUP};
  job.answers = {{"Enter data from file?(Y or N)", "Y\n"},
                 {"Output to morva.out? (Y or N)", "Y\n"},
                 {"", "", SIGHUP},
                 {"", "\x03"}};
  job.timeout_s = 60;
  const RunResult r = run_program(job);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.answers_sent, 4u);
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.terminal.substr(r.terminal.size() - 4), "^C\r\n") << escaped(r.terminal);
  EXPECT_EQ(r.modes_after, r.modes_before);
}

}  // namespace
}  // namespace morva::e2e
