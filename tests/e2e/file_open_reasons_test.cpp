// The reason given when morva.inp or morva.out cannot be opened: the
// system's own reason, and that the file must exist only when it is missing.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>

#include "support/example_runs.h"
#include "support/pty_harness.h"

namespace morva::test {
namespace {

struct OpenCase {
  const char* name;
  std::function<void(const std::string& path)> make;  // makes the file at path; null: none
  bool needs_non_root;                                // permission bits do not stop root
  const char* message;                                // the message line, without its line end
};

void make_directory(const std::string& path) {
  ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
}

void make_file_with_mode(const std::string& path, mode_t mode) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(fd, 0);
  ::close(fd);
  ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

// A reason that stops root too.
void make_link_to_itself(const std::string& path) {
  ASSERT_EQ(::symlink(path.c_str(), path.c_str()), 0);
}

void make_socket(const std::string& path) {
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(s, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof a.sun_path);
  std::memcpy(a.sun_path, path.c_str(), path.size() + 1);
  EXPECT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a), 0);
  ::close(s);
}

void expect_message(const RunResult& r, const OpenCase& c) {
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 4) << escaped(r.terminal);
  EXPECT_NE(r.terminal.find(std::string(c.message) + "\r\n"), std::string::npos)
      << escaped(r.terminal);
  EXPECT_EQ(r.out, "");
}

// Slips caught: "it must already exist" after every reason; the reason of
// a missing file given for any other.
TEST(FileOpenReasons, AMorvaOutThatCannotBeOpenedGetsItsOwnReason) {
  const OpenCase cases[] = {
      {"missing", nullptr, false,
       "morva: I/O error on unit 5, file morva.out: the report file cannot be opened (No such "
       "file or directory); it must already exist"},
      {"a directory", make_directory, false,
       "morva: I/O error on unit 5, file morva.out: the report file cannot be opened (Is a "
       "directory)"},
      {"a socket", make_socket, false,
       "morva: I/O error on unit 5, file morva.out: the report file is a socket, which cannot "
       "take the reports"},
      {"a link to itself", make_link_to_itself, false,
       "morva: I/O error on unit 5, file morva.out: the report file cannot be opened (Too many "
       "levels of symbolic links)"},
      {"read-only", [](const std::string& p) { make_file_with_mode(p, 0444); }, true,
       "morva: I/O error on unit 5, file morva.out: the report file cannot be opened "
       "(Permission denied)"},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needs_non_root && ::geteuid() == 0) continue;  // root writes a read-only file
    RunSpec job;
    job.files["morva.inp"] = read_example();
    if (c.make) job.prepare = [&c](const std::string& dir) { c.make(dir + "/morva.out"); };
    job.answers = {kFromFile, kToFile};
    expect_message(run_program(job), c);
  }
}

// Slips caught: one wording for every failure ("does not exist or cannot be
// opened"); a directory opened and then taken for a file that cannot be
// read.
TEST(FileOpenReasons, AMorvaInpThatCannotBeOpenedGetsItsOwnReason) {
  const OpenCase cases[] = {
      {"a directory", make_directory, false,
       "morva: I/O error on unit 10, file morva.inp: the input file cannot be opened (Is a "
       "directory)"},
      {"a link to itself", make_link_to_itself, false,
       "morva: I/O error on unit 10, file morva.inp: the input file cannot be opened (Too many "
       "levels of symbolic links)"},
      {"unreadable", [](const std::string& p) { make_file_with_mode(p, 0200); }, true,
       "morva: I/O error on unit 10, file morva.inp: the input file cannot be opened "
       "(Permission denied)"},
      {"missing", nullptr, false,
       "morva: I/O error on unit 10, file morva.inp: the input file cannot be opened (No such "
       "file or directory); it must exist"},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needs_non_root && ::geteuid() == 0) continue;  // root reads an unreadable file
    RunSpec job;
    if (c.make) job.prepare = [&c](const std::string& dir) { c.make(dir + "/morva.inp"); };
    expect_message(run_program(job), c);
  }
}

}  // namespace
}  // namespace morva::test
