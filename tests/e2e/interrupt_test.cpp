// The keyboard interrupt: files closed with their pending output, "^C" shown
// once, exit status 1.

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "support/example_runs.h"
#include "support/pty_harness.h"

namespace morva::test {
namespace {

size_t count(const std::string& s, const std::string& what) {
  size_t n = 0;
  for (size_t i = s.find(what); i != std::string::npos; i = s.find(what, i + 1)) ++n;
  return n;
}

TEST(Interrupt, WhileWaitingForAnAnswer) {
  // Ctrl-C typed on the terminal, or SIGINT sent from elsewhere: the
  // program shows one ^C either way.
  // The interrupt comes once the second question has been asked and the
  // output has stalled: the program is then waiting in its read, not still
  // between the question and the read.
  const Answer ways[] = {{"", "\x03"}, {"", "", SIGINT}};
  for (const Answer& way : ways) {
    SCOPED_TRACE(way.signal != 0 ? "SIGINT sent" : "Ctrl-C typed");
    RunSpec job = probe("read");
    job.answers = {{"Answer:", "0.25\n"}, {"0.25\r\nAnswer:", ""}, way};
    const RunResult r = run_program(job);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.answers_sent, 3u);
    EXPECT_EQ(count(r.terminal, "^C"), 1u) << escaped(r.terminal);
    const std::string prompt = "\r\nAnswer:" + std::string(23, ' ');
    EXPECT_EQ(r.terminal, prompt + "0.25\n\r\nGot           0.25" + prompt + "^C\r\n")
        << escaped(r.terminal);
    EXPECT_EQ(r.err, "");
  }
}

TEST(Interrupt, WritesThePendingReportFileOutput) {
  RunSpec job = probe("file");
  job.files["morva.out"] = "old content\n";
  job.answers = {{"", "\x03"}};
  const RunResult r = run_program(job);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "\r\nwaiting\r\n");
  EXPECT_EQ(r.files.at("morva.out"),
            std::string(15, ' ') + "INITIAL STEADY STATE\r\n" + "           3   0.500000    \r\n");
  EXPECT_EQ(r.terminal, "^C\r\n");
}

// Reports scrolling on the terminal, whose output is then stopped by
// Ctrl-S: an interrupt or a termination signal sent then ends the run at
// once. Slips caught: a write to the terminal that waits inside write()
// with the signal held back; a way out that waits for the stopped terminal
// to take its "^C".
TEST(Interrupt, EndsARunWhoseTerminalOutputIsStopped) {
  const struct {
    const char* name;
    int sig;
    int exit_code;
  } ways[] = {{"SIGINT", SIGINT, 1}, {"SIGTERM", SIGTERM, -1}};
  for (const auto& w : ways) {
    SCOPED_TRACE(w.name);
    RunSpec job = probe("scroll");
    job.answers = {{"       100\r\n", "\x13"}, {"", "", w.sig}};
    job.timeout_s = 20;
    const RunResult r = run_program(job);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.answers_sent, 2u);
    EXPECT_EQ(r.exit_code, w.exit_code);
    EXPECT_EQ(r.signal, w.exit_code < 0 ? w.sig : 0);
    EXPECT_EQ(r.modes_after, r.modes_before);
  }
}

TEST(Interrupt, EndOfTerminalInputIsAFatalStop) {
  RunSpec job = probe("read");
  job.answers = {{"Answer:", "\x04"}};
  const RunResult r = run_program(job);
  EXPECT_EQ(r.exit_code, 4);
  EXPECT_NE(r.terminal.find("unit 5"), std::string::npos) << escaped(r.terminal);
}

}  // namespace
}  // namespace morva::test
