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

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "model/channels.h"
#include "model/text_record.h"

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
  for (;;) {
    write_record(Channel::Report, "(1X, A30)", {"Answer:                       "});
    char buf[14];
    const size_t n = read_console_line(buf, sizeof buf);
    write_record(Channel::Report, R"((1X, "Got ", A14))", {std::string_view(buf, n)});
  }
}
