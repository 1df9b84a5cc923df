// A morva.out that something else is writing: another run holding it, a run
// started in the same folder while the first still writes, the standard
// output sent into it. Each is refused before the file is cut, with the
// other writer's content intact.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

#include "support/example_runs.h"
#include "support/pty_harness.h"

namespace morva::test {
namespace {

const char kHeldContent[] = "the report of another run\r\n";

bool names(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

// Slips caught: no lock at all (the two reports are spliced); a lock taken
// after the file is cut; a lock that does not refuse (waits, or is only
// tried).
TEST(SecondWriter, AReportFileAnotherRunHoldsIsRefusedUncut) {
  int held = -1;
  RunSpec job;
  job.files["morva.inp"] = read_example();
  job.files["morva.out"] = kHeldContent;
  job.prepare = [&held](const std::string& dir) {
    held = ::open((dir + "/morva.out").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  };
  job.answers = {kFromFile, kToFile};
  job.timeout_s = 60;
  RunResult r = run_program(job);
  if (held >= 0) ::close(held);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 4) << escaped(r.terminal);
  EXPECT_TRUE(names(r.terminal,
                    "morva: I/O error on unit 5, file morva.out: another run is writing the "
                    "report file; two runs would mix their reports\r\n"))
      << escaped(r.terminal);
  EXPECT_EQ(r.files["morva.out"], kHeldContent);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.modes_after, r.modes_before);
}

// The probe writes morva.out, then starts a second run in the same folder
// while it still has the file open. Slip caught: a lock given up once it is
// taken or at the first write, rather than held while the file is open.
TEST(SecondWriter, ASecondRunIsRefusedWhileTheFirstWrites) {
  RunSpec job = probe("hold");
  job.files["morva.out"] = kHeldContent;
  job.timeout_s = 30;
  RunResult r = run_program(job);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 0) << escaped(r.terminal);
  EXPECT_TRUE(names(r.out, "second run exit   4")) << escaped(r.out);
  EXPECT_TRUE(names(r.terminal, "file morva.out: another run is writing the report file"))
      << escaped(r.terminal);
  EXPECT_EQ(r.files["morva.out"], " first run\r\n");
}

// A device takes the lines of any number of runs. Slip caught: every report
// file locked, so that a run whose morva.out is /dev/null is refused while
// another run writes /dev/null too.
TEST(SecondWriter, ADeviceIsNotLocked) {
  int held = -1;
  RunSpec job;
  job.files["morva.inp"] = read_example();
  job.prepare = [&held](const std::string& dir) {
    ASSERT_EQ(::symlink("/dev/null", (dir + "/morva.out").c_str()), 0);
    held = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  };
  job.answers = {kFromFile, kToFile};
  RunResult r = run_program(job);
  if (held >= 0) ::close(held);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 0) << escaped(r.terminal);
  EXPECT_TRUE(names(r.out, "WELFARE GAIN IS")) << escaped(r.out);
}

// `morva > morva.out` (or ">>"): the standard output is morva.out. Slips
// caught: no check (the welfare line lands over the report); the check made
// after the file is cut; descriptors compared instead of the files.
TEST(SecondWriter, MorvaOutThatIsTheStandardOutputIsRefusedUncut) {
  struct Case {
    const char* name;
    bool append;
    const char* left;  // morva.out as the run must leave it
  };
  const Case cases[] = {
      {"cut by >", false, ""},
      {"appended to by >>", true, kHeldContent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunSpec job;
    job.files["morva.inp"] = read_example();
    job.files["morva.out"] = kHeldContent;
    job.stdout_file = "morva.out";
    job.stdout_append = c.append;
    job.answers = {kFromFile, kToFile};
    job.timeout_s = 60;
    RunResult r = run_program(job);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 4) << escaped(r.terminal);
    EXPECT_TRUE(names(r.terminal,
                      "morva: I/O error on unit 5, file morva.out: the same file as the standard "
                      "output; the output of the run would be written over the reports\r\n"))
        << escaped(r.terminal);
    EXPECT_EQ(r.files["morva.out"], c.left);
    EXPECT_EQ(r.modes_after, r.modes_before);
  }
}

// The standard output sent to another file: the reports go to morva.out
// and the welfare line to that file. Slip caught: every regular standard
// output taken for morva.out.
TEST(SecondWriter, AStandardOutputInAnotherFileIsNotRefused) {
  RunSpec job;
  job.files["morva.inp"] = read_example();
  job.files["morva.out"] = kHeldContent;
  job.stdout_file = "welfare.txt";
  job.answers = {kFromFile, kToFile};
  RunResult r = run_program(job);
  EXPECT_EQ(r.exit_code, 0) << escaped(r.terminal);
  expect_golden("example.out", r.files["morva.out"]);
  EXPECT_TRUE(names(r.files["welfare.txt"], "WELFARE GAIN IS")) << escaped(r.files["welfare.txt"]);
}

}  // namespace
}  // namespace morva::test
