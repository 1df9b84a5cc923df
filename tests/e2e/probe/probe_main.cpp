// A small program on the real channels, for end-to-end tests of the
// terminal and of the keyboard interrupt independent of the dialogue.
//   read: asks on the terminal and echoes each answer into the report,
//         until the end of the terminal input.
//   file: sends the report to morva.out, writes lines there and one line to
//         the standard output, then waits for an interrupt.
//   fill: sends the report to morva.out and writes numbered lines there
//         without end.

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
