// A report file that cannot take the reports: a FIFO that no process reads,
// a reader that stops reading, the file-size limit, a refused last write.
// None of them holds the run or its interrupt, and a run whose reports were
// not all written never prints its success line.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "support/example_runs.h"
#include "support/pty_harness.h"

namespace morva::test {
namespace {

bool names(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

void make_fifo(const std::string& dir) {
  ASSERT_EQ(::mkfifo((dir + "/morva.out").c_str(), 0600), 0);
}

// Slip caught: an open that waits for a reader, with the interrupt held back
// while it waits: the run then hangs until it is killed.
TEST(ReportFileFaults, AFifoThatNoProcessReadsIsAFatalStop) {
  RunSpec job;
  job.files["morva.inp"] = read_example();
  job.prepare = make_fifo;
  job.answers = {kFromFile, kToFile};
  job.timeout_s = 20;
  const RunResult r = run_program(job);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.exit_code, 4) << escaped(r.terminal);
  EXPECT_TRUE(names(r.terminal, "morva.out")) << escaped(r.terminal);
  EXPECT_TRUE(names(r.terminal, "unit 5")) << escaped(r.terminal);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.modes_after, r.modes_before);
}

// A reader that holds the FIFO open and never reads: the writes wait once
// the pipe is full. Slip caught: a write that waits with the interrupt (or a
// termination signal) held back, so that only SIGKILL ends the run.
TEST(ReportFileFaults, ASignalEndsAWriteThatWaitsForAReader) {
  const Ending ways[] = {
      {"Ctrl-C", {"", "\x03"}, 1, 0, "^C\r\n"},
      {"SIGTERM", {"", "", SIGTERM}, -1, SIGTERM, ""},
  };
  for (const Ending& w : ways) {
    SCOPED_TRACE(w.name);
    int reader = -1;
    RunSpec job = probe("fill");
    job.prepare = [&reader](const std::string& dir) {
      make_fifo(dir);
      reader = ::open((dir + "/morva.out").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      ASSERT_GE(reader, 0);
    };
    job.answers = {w.answer};
    job.timeout_s = 10;
    const RunResult r = run_program(job);
    if (reader >= 0) ::close(reader);
    expect_ended_as(r, w);
  }
}

// The example's reports to morva.out under a file-size limit. Past the limit
// the run is a fatal stop naming the file and its unit, with the terminal's
// settings put back and no success line; what fits in the limit is written.
// Slips caught: a run killed by the limit's signal (no message, the terminal
// left changed); the welfare line printed before the reports are all
// written, so that a refused last write follows a success line; a write that
// just reaches the limit taken as refused.
TEST(ReportFileFaults, TheFileSizeLimitIsAFatalStopBeforeTheSuccessLine) {
  const std::string golden = read_fixture("example.out");
  ASSERT_GT(golden.size(), 20000u);
  struct Case {
    const char* name;
    size_t limit;
    int exit_code;
  };
  const Case cases[] = {
      {"the limit reached in the middle of the run", 20000, 4},
      {"only the last byte of the reports refused", golden.size() - 1, 4},
      {"the reports fill the limit exactly", golden.size(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunSpec job;
    job.files["morva.inp"] = read_example();
    job.files["morva.out"] = "";
    job.answers = {kFromFile, kToFile};
    job.file_size_limit = static_cast<long>(c.limit);
    const RunResult r = run_program(job);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exit_code, c.exit_code) << escaped(r.terminal);
    EXPECT_EQ(r.modes_after, r.modes_before);
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(r.files.count("morva.out"), 1u);
    EXPECT_TRUE(r.files.at("morva.out") == golden.substr(0, c.limit))
        << r.files.at("morva.out").size() << " bytes in morva.out";
    if (c.exit_code == 4) {
      EXPECT_TRUE(names(r.terminal, "morva: I/O error on unit 5, file morva.out"))
          << escaped(r.terminal);
      EXPECT_EQ(r.out, "");
    } else {
      EXPECT_EQ(r.out, "\r\n          WELFARE GAIN IS      1.02902\r\n");
    }
  }
}

}  // namespace
}  // namespace morva::test
