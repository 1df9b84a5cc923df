// The keyboard interrupt and the fatal message on the terminal.

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "reports/channel_state.h"
#include "reports/channels.h"

namespace morva {

namespace {

// Only write(2), open(2), tcsetattr and _exit below: they are safe in a
// signal handler.
void raw_write(int fd, const char* s, size_t n) {
  (void)write_all(fd, s, n);
}

void raw_close(Chan& c) {
  if (c.kind == ChanKind::Closed) return;
  if (c.outlen > 0) raw_write(c.fd, c.out, c.outlen);
  c.outlen = 0;
  if (c.control && c.last == LastOp::Write) raw_write(c.fd, "\r\n", 2);
  c.kind = ChanKind::Closed;
}

void on_interrupt(int) {
  if (g_busy != 0) {
    g_pending = 1;  // taken up when the record being built is complete
    return;
  }
  interrupt_exit();
}

}  // namespace

void interrupt_exit() {
  raw_close(g_report);
  raw_close(g_stdout);
  const int fd = g_tty_fd >= 0 ? g_tty_fd : ::open(g_device, O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd >= 0) {
    raw_write(fd, "^C\r\n", 4);
    release_terminal();
  } else {
    raw_write(2, "^C\n", 3);
  }
  ::_exit(1);
}

void install_interrupt_handler() {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = on_interrupt;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGINT, &sa, nullptr);
  // A closed pipe on the standard output is a refused write, reported as
  // such, not a silent death by signal.
  std::signal(SIGPIPE, SIG_IGN);
}

void show_fatal_message(const char* text) {
  const int fd = ::open(g_device, O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd >= 0) {
    // On a line of its own, also after a prompt that was waiting for input.
    raw_write(fd, "\r\n", 2);
    raw_write(fd, text, std::strlen(text));
    raw_write(fd, "\r\n", 2);
    ::close(fd);
  } else {
    raw_write(2, text, std::strlen(text));
    raw_write(2, "\n", 1);
  }
}

}  // namespace morva
