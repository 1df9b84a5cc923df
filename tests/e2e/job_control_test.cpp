// The run as a job of a job-control shell: stopped by Ctrl-Z, continued in
// the foreground or the background, killed while stopped; and the terminal
// as the user had it while the run holds it.

#include <gtest/gtest.h>
#include <termios.h>

#include <csignal>
#include <string>

#include "support/example_runs.h"
#include "support/pty_harness.h"

namespace morva::test {
namespace {

const std::string kPrompt = "Answer:" + std::string(23, ' ');

// A way to stop the run: typed Ctrl-Z, which the run takes up itself, or
// SIGSTOP, which stops it with the program's settings still on the terminal.
struct Stop {
  const char* name;
  Answer answer;
};
const Stop kCtrlZ{"Ctrl-Z", {"", "\x1a"}};
const Stop kSigStop{"SIGSTOP", {"", "", SIGSTOP}};

// Killed from the shell while stopped (the shell sends the signal, then
// SIGCONT, and the run goes on in the background). Slip caught: the
// terminal's settings put back from the background without holding SIGTTOU
// back: the run stops again and never ends.
TEST(JobControl, AStoppedRunKilledFromTheShellEndsByTheSignal) {
  const struct {
    Stop stop;
    int sig;
  } cases[] = {{kCtrlZ, SIGTERM}, {kCtrlZ, SIGHUP}, {kSigStop, SIGTERM}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stop.name) + ", then " + strsignal(c.sig));
    RunSpec job = probe("read");
    job.job_control = true;
    Answer halt = c.stop.answer;
    halt.expect = "Answer:";
    job.answers = {halt, {"", "", c.sig}, {"", "", 0, 'b'}};
    job.timeout_s = 20;
    const RunResult r = run_program(job);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.stops, 1);
    EXPECT_EQ(r.signal, c.sig);
    EXPECT_EQ(r.modes_after, r.modes_before);
  }
}

// Stopped after its last answer and continued in the background, the run
// finishes there. Slip caught: the settings put back at the end from the
// background without holding SIGTTOU back: the run stops at its exit and
// the shell never gets its status.
TEST(JobControl, ARunFinishedInTheBackgroundExitsZero) {
  for (const Stop& stop : {kCtrlZ, kSigStop}) {
    SCOPED_TRACE(stop.name);
    RunSpec job = probe("ask");
    job.job_control = true;
    Answer halt = stop.answer;
    halt.expect = "read";
    job.answers = {{"Answer:", "x\n"}, halt, {"", "", 0, 'b'}};
    job.timeout_s = 20;
    const RunResult r = run_program(job);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.stops, 1);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_TRUE(r.terminal.ends_with("\r\ndone\r\n")) << escaped(r.terminal);
    EXPECT_EQ(r.modes_after, r.modes_before);
  }
}

// Ctrl-Z at a question, then fg: while stopped the terminal has the user's
// settings; in the foreground again the question is shown again on its line,
// and an interrupt shows "^C" once. Slips caught: the program's settings
// left on the stopped terminal; not applied again on continuing (the
// interrupt then loses NOFLSH); the waiting question not shown again.
TEST(JobControl, CtrlZGivesTheTerminalBackAndFgAsksAgain) {
  RunSpec job = probe("read");
  job.job_control = true;
  job.answers = {{"Answer:", "\x1a"}, {"", "", 0, 'f'}, {kPrompt, "\x03"}};
  job.timeout_s = 20;
  const RunResult r = run_program(job);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.answers_sent, 3u);
  EXPECT_EQ(r.stops, 1);
  ASSERT_EQ(r.modes_stopped.size(), 1u);
  EXPECT_EQ(r.modes_stopped[0], r.modes_before);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.terminal, "\r\n" + kPrompt + "^Z\r" + kPrompt + "^C\r\n") << escaped(r.terminal);
  EXPECT_EQ(r.modes_after, r.modes_before);
}

// Ctrl-Z after the question is on the screen but before the program reads
// the answer (the probe waits half a second in between), then fg: the
// question is shown again all the same. Slip caught: the sign that the run
// went on after a stop cleared when the read starts, so a stop between the
// question and its read is forgotten and the user faces a blank line.
TEST(JobControl, AStopBeforeTheReadAsksAgain) {
  RunSpec job = probe("late");
  job.job_control = true;
  job.answers = {{"Answer:", "\x1a"}, {"", "", 0, 'f'}, {kPrompt, "yes\n"}, {"Got", "\x03"}};
  job.timeout_s = 20;
  const RunResult r = run_program(job);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.stops, 1);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.terminal.find("^Z\r" + kPrompt + "yes\n"), std::string::npos) << escaped(r.terminal);
  EXPECT_EQ(r.modes_after, r.modes_before);
}

// Input typed ahead of a typed Ctrl-Z is thrown away, as the terminal does
// by default: a shell would read it as a command. Slip caught: the input
// kept (the program's NOFLSH keeps it), to be read as part of the answer.
TEST(JobControl, CtrlZThrowsAwayTheInputTypedAhead) {
  RunSpec job = probe("read");
  job.job_control = true;
  job.answers = {
      {"Answer:", "typed"}, {"typed", "\x1a"}, {"", "", 0, 'f'}, {kPrompt, "\n"}, {"Got", "\x03"}};
  job.timeout_s = 20;
  const RunResult r = run_program(job);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.terminal.find("Got" + std::string(14, ' ')), std::string::npos)
      << escaped(r.terminal);
}

// Typed control characters are echoed visibly, as the terminal does by
// default. Slip caught: the echo of control characters (ECHOCTL) turned off
// while the program runs, so an escape sequence in an answer reaches the
// screen raw and acts on it.
TEST(TerminalModes, TypedControlCharactersEchoVisibly) {
  RunSpec job = probe("read");
  job.answers = {{"Answer:", "\x1b[2J\x01\n"}, {"", "\x03"}};
  job.timeout_s = 20;
  const RunResult r = run_program(job);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.terminal.find(kPrompt + "^[[2J^A\n"), std::string::npos) << escaped(r.terminal);
  EXPECT_EQ(r.terminal.find('\x1b'), r.terminal.find("Got") + 13) << escaped(r.terminal);
  EXPECT_EQ(r.modes_after, r.modes_before);
}

}  // namespace
}  // namespace morva::test
