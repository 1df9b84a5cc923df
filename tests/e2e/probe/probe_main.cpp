// A small program on the real channels, for end-to-end tests of the
// terminal and of the keyboard interrupt independent of the dialogue.
//   read: asks on the terminal and echoes each answer into the report,
//         until the end of the terminal input.
//   file: sends the report to morva.out, writes lines there and one line to
//         the standard output, then waits for an interrupt.
//   fill: sends the report to morva.out and writes numbered lines there
//         without end.
//   hold: sends the report to morva.out and writes a line there, then runs
//         the probe in mode "once" in the same folder, waits for it and
//         writes its exit status to the standard output.
//   once: sends the report to morva.out, writes a line there and ends.
//   late: asks once on the terminal, waits half a second before it reads,
//         then says what it got and waits for an interrupt.
//   scroll: writes numbered lines to the terminal without end.
//   ask: asks once on the terminal and says it has read the answer; then,
//        once the run has been put in the background, writes a line and
//        ends as a finished run does.
//   crash N: dies by signal N (abort() for SIGABRT).
//   overflow: recurses until the stack is exhausted.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "runtime/channels.h"
#include "runtime/text_record.h"

namespace {

// Each frame holds a page the compiler cannot leave out; the depth is
// bounded only by a value the compiler cannot know.
int recurse(int depth, int limit) {
  volatile char page[4096];
  page[0] = static_cast<char>(depth);
  if (depth == limit) return page[0];
  return recurse(depth + 1, limit) + page[0];
}

}  // namespace

int main(int argc, char** argv) {
  using namespace morva;
  install_interrupt_handler();
  open_report_console();
  const char* mode = argc > 1 ? argv[1] : "read";
  if (std::strcmp(mode, "file") == 0) {
    reopen_report_file("morva.out");
    write_record(Channel::Report, R"((15X, "INITIAL STEADY STATE"))");
    write_free(Channel::Report, {int32_t{3}, 0.5f});
    write_record(Channel::Stdout, R"((1X, "waiting"))");
    for (;;) ::pause();
  }
  if (std::strcmp(mode, "hold") == 0) {
    reopen_report_file("morva.out");
    write_record(Channel::Report, R"((1X, "first run"))");
    flush_report_channel();
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::execl(argv[0], argv[0], "once", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return 3;
    write_record(Channel::Stdout, R"((1X, "second run exit ", I3))",
                 {int32_t{WEXITSTATUS(status)}});
    close_all_channels();
    return 0;
  }
  if (std::strcmp(mode, "once") == 0) {
    reopen_report_file("morva.out");
    write_record(Channel::Report, R"((1X, "second run"))");
    close_all_channels();
    return 0;
  }
  if (std::strcmp(mode, "fill") == 0) {
    reopen_report_file("morva.out");
    for (int32_t i = 1;; ++i) write_record(Channel::Report, "(1X, I10)", {i});
  }
  if (std::strcmp(mode, "late") == 0) {
    write_record(Channel::Report, "(1X, A30)", {"Answer:                       "});
    ::usleep(500000);
    char buf[14];
    const size_t n = read_console_line(buf, sizeof buf);
    write_record(Channel::Report, R"((1X, "Got ", A14))", {std::string_view(buf, n)});
    for (;;) ::pause();
  }
  if (std::strcmp(mode, "scroll") == 0) {
    for (int32_t i = 1;; ++i) write_record(Channel::Report, "(1X, I10)", {i});
  }
  if (std::strcmp(mode, "ask") == 0) {
    write_record(Channel::Report, "(1X, A7)", {"Answer:"});
    char buf[14];
    (void)read_console_line(buf, sizeof buf);
    write_record(Channel::Report, R"((1X, "read"))");
    while (::tcgetpgrp(0) == ::getpgrp()) ::usleep(10000);
    write_record(Channel::Report, R"((1X, "done"))");
    close_all_channels();
    return 0;
  }
  if (std::strcmp(mode, "crash") == 0) {
    const int sig = argc > 2 ? std::atoi(argv[2]) : SIGSEGV;
    if (sig == SIGABRT) std::abort();
    ::raise(sig);
    return 0;
  }
  if (std::strcmp(mode, "overflow") == 0) return recurse(0, argc > 2 ? std::atoi(argv[2]) : -1);
  for (;;) {
    write_record(Channel::Report, "(1X, A30)", {"Answer:                       "});
    char buf[14];
    const size_t n = read_console_line(buf, sizeof buf);
    write_record(Channel::Report, R"((1X, "Got ", A14))", {std::string_view(buf, n)});
  }
}
