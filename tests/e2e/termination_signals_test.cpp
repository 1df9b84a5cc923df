// The signals whose default action ends the process (SIGTERM, SIGHUP,
// SIGQUIT, SIGXCPU, SIGUSR1, ... and the real-time ones): like the
// interrupt, they write out what is pending and put the terminal's settings
// back, but they end the process by the same signal, so that the parent
// sees what happened. A crash puts the terminal's settings back and ends by
// its signal.

#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "support/example_runs.h"
#include "support/pty_harness.h"

namespace morva::test {
namespace {

// The signals that end a run as SIGTERM does.
std::vector<int> ending_signals() {
  return {SIGTERM,   SIGHUP,  SIGQUIT, SIGXCPU, SIGUSR1,   SIGUSR2,  SIGALRM,
          SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT, SIGRTMIN, SIGRTMAX};
}

// The probe sends its report to morva.out, leaves two lines there pending,
// writes a line to the standard output and waits. Slips caught: the default
// action (the terminal keeps NOFLSH on, and the pending report is lost),
// also for a signal left out of the list the run handles; a way out that
// ends with an exit status, so the parent no longer sees the signal; a "^C"
// shown for a signal that is not the interrupt.
TEST(TerminationSignals, WriteThePendingReportPutTheTerminalBackAndEndBySignal) {
  for (const int sig : ending_signals()) {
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
      {"Ctrl-C", {"", "\x03"}, 1, 0, "^C\r\n"},
      {"SIGINT", {"", "", SIGINT}, 1, 0, "^C\r\n"},
      {"SIGTERM", {"", "", SIGTERM}, -1, SIGTERM, ""},
      {"SIGHUP", {"", "", SIGHUP}, -1, SIGHUP, ""},
      {"SIGQUIT", {"", "", SIGQUIT}, -1, SIGQUIT, ""},
      {"SIGUSR1", {"", "", SIGUSR1}, -1, SIGUSR1, ""},
      {"SIGXCPU", {"", "", SIGXCPU}, -1, SIGXCPU, ""},
      {"SIGALRM", {"", "", SIGALRM}, -1, SIGALRM, ""},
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

// A run started with SIGHUP ignored (nohup), or another ending signal,
// keeps it ignored: the signal does not end it, and the interrupt still
// does. Slip caught: the handler put in place over an ignored signal.
TEST(TerminationSignals, AnIgnoredHangUpStaysIgnored) {
  for (const int sig : {SIGHUP, SIGUSR1}) {
    SCOPED_TRACE(strsignal(sig));
    RunSpec job = probe("file");
    job.files["morva.out"] = "";
    job.ignored_signals = {sig};
    job.answers = {{"", "", sig}, {"", "\x03"}};
    job.timeout_s = 20;
    const RunResult r = run_program(job);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.answers_sent, 2u);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.terminal, "^C\r\n") << escaped(r.terminal);
    EXPECT_EQ(r.modes_after, r.modes_before);
  }
}

// A run started with SIGINT ignored still ends by the interrupt, typed or
// sent. Slip caught: the interrupt treated as the termination signals, left
// ignored when it was ignored at the start.
TEST(TerminationSignals, AnInterruptIgnoredAtTheStartStillEndsTheRun) {
  const Ending ways[] = {
      {"Ctrl-C", {"", "\x03"}, 1, 0, "^C\r\n"},
      {"SIGINT", {"", "", SIGINT}, 1, 0, "^C\r\n"},
  };
  for (const Ending& w : ways) {
    SCOPED_TRACE(w.name);
    RunSpec job = probe("file");
    job.files["morva.out"] = "";
    job.ignored_signals = {SIGINT};
    job.answers = {w.answer};
    job.timeout_s = 20;
    const RunResult r = run_program(job);
    expect_ended_as(r, w);
  }
}

// A crash, raised or a real stack overflow, gives the terminal its settings
// back and ends by its signal. Slips caught: no handler for a crash signal
// (the terminal keeps NOFLSH on); the handler on the exhausted stack, where
// it cannot run; a crash ended by an exit status.
TEST(TerminationSignals, ACrashPutsTheTerminalBackAndEndsBySignal) {
  struct Crash {
    const char* name;
    std::vector<std::string> args;
    int sig;
  };
  const Crash crashes[] = {
      {"SIGSEGV", {"crash", std::to_string(SIGSEGV)}, SIGSEGV},
      {"SIGBUS", {"crash", std::to_string(SIGBUS)}, SIGBUS},
      {"SIGFPE", {"crash", std::to_string(SIGFPE)}, SIGFPE},
      {"SIGILL", {"crash", std::to_string(SIGILL)}, SIGILL},
      {"SIGSYS", {"crash", std::to_string(SIGSYS)}, SIGSYS},
      {"abort()", {"crash", std::to_string(SIGABRT)}, SIGABRT},
      {"stack overflow", {"overflow"}, SIGSEGV},
  };
  for (const Crash& c : crashes) {
    SCOPED_TRACE(c.name);
    RunSpec job = probe("read");
    job.args = c.args;
    job.stack_limit = 512 * 1024;
    job.timeout_s = 20;
    const RunResult r = run_program(job);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.signal, c.sig);
    EXPECT_EQ(r.modes_after, r.modes_before);
  }
}

}  // namespace
}  // namespace morva::test
