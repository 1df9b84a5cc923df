// SIGTERM, SIGHUP and SIGQUIT: like the interrupt, they write out what is
// pending and put the terminal's settings back, but they end the process by
// the same signal, so that the parent sees what happened.

#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>

#include "support/example_runs.h"
#include "support/pty_harness.h"

namespace morva::e2e {
namespace {

// The probe sends its report to morva.out, leaves two lines there pending,
// writes a line to the standard output and waits. Slips caught: the default
// action (the terminal keeps its echo of control characters off and NOFLSH
// on, and the pending report is lost); a way out that ends with an exit
// status, so the parent no longer sees the signal; a "^C" shown for a signal
// that is not the interrupt.
TEST(TerminationSignals, WriteThePendingReportPutTheTerminalBackAndEndBySignal) {
  for (const int sig : {SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(strsignal(sig));
    RunSpec job = probe("file");
    job.files["morva.out"] = "old content\n";
    job.answers = {{"", "", sig}};
    job.timeout_s = 20;
    const RunResult r = run_program(job);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.answers_sent, 1u);
    EXPECT_EQ(r.signal, sig);
    EXPECT_EQ(r.exit_code, -1);
    EXPECT_NE(r.modes_before & ECHOCTL, 0u);
    EXPECT_EQ(r.modes_before & NOFLSH, 0u);
    EXPECT_EQ(r.modes_after, r.modes_before);
    EXPECT_EQ(r.terminal, "") << escaped(r.terminal);
    EXPECT_EQ(r.out, "\r\nwaiting\r\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.files.at("morva.out"), std::string(15, ' ') + "INITIAL STEADY STATE\r\n" +
                                           "           3   0.500000    \r\n");
  }
}

// The probe writes lines to morva.out, a link to /dev/null, without end: the
// signal nearly always lands while a line is being built and is held back
// until it is done. Slip caught: a held-back signal taken up as some other
// one (a termination signal ending as the interrupt does, or the reverse).
TEST(TerminationSignals, AHeldBackSignalEndsTheRunAsItself) {
  const Ending ways[] = {
      {"Ctrl-C", {"", "\x03"}, 1, 0, "^C\r\n"},        {"SIGINT", {"", "", SIGINT}, 1, 0, "^C\r\n"},
      {"SIGTERM", {"", "", SIGTERM}, -1, SIGTERM, ""}, {"SIGHUP", {"", "", SIGHUP}, -1, SIGHUP, ""},
      {"SIGQUIT", {"", "", SIGQUIT}, -1, SIGQUIT, ""},
  };
  for (const Ending& w : ways) {
    SCOPED_TRACE(w.name);
    RunSpec job = probe("fill");
    job.prepare = [](const std::string& dir) {
      ASSERT_EQ(::symlink("/dev/null", (dir + "/morva.out").c_str()), 0);
    };
    job.answers = {w.answer};
    job.timeout_s = 20;
    const RunResult r = run_program(job);
    expect_ended_as(r, w);
  }
}

// A run started with SIGHUP ignored (nohup) keeps it ignored: a hang-up does
// not end it, and the interrupt still does. Slip caught: the handler put in
// place over an ignored signal.
TEST(TerminationSignals, AnIgnoredHangUpStaysIgnored) {
  RunSpec job = probe("file");
  job.files["morva.out"] = "";
  job.ignored_signals = {SIGHUP};
  job.answers = {{"", "", SIGHUP}, {"", "\x03"}};
  job.timeout_s = 20;
  const RunResult r = run_program(job);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.answers_sent, 2u);
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.terminal, "^C\r\n") << escaped(r.terminal);
  EXPECT_EQ(r.modes_after, r.modes_before);
}

}  // namespace
}  // namespace morva::e2e
