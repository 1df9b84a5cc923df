// The keyboard interrupt, the termination signals and the fatal message on
// the terminal.

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "model/channel_state.h"
#include "model/channels.h"

namespace morva {

namespace {

// The signals that end a run by way of signal_exit. The three termination
// signals end it by themselves again, so that the parent sees them.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Only write(2), open(2), tcsetattr, sigaction, sigprocmask, raise and _exit
// below: they are safe in a signal handler.
void raw_write(int fd, const char* s, size_t n) {
  (void)write_all(fd, s, n);
}

void raw_close(Chan& c) {
  if (c.kind == ChanKind::Closed) return;
  // A descriptor whose write is waiting takes nothing more: it would only
  // wait again.
  if (c.fd != g_wait_fd) {
    if (c.outlen > 0) raw_write(c.fd, c.out, c.outlen);
    if (c.control && c.last == LastOp::Write) raw_write(c.fd, "\r\n", 2);
  }
  c.outlen = 0;
  c.kind = ChanKind::Closed;
}

void on_signal(int sig) {
  if (g_busy != 0 && g_wait_fd < 0) {
    // Taken up when the record being built is complete; the first signal
    // decides how the run ends.
    if (g_pending == 0) g_pending = sig;
    return;
  }
  signal_exit(sig);
}

sigset_t ending_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int sig : kEndingSignals) sigaddset(&set, sig);
  return set;
}

}  // namespace

void signal_exit(int sig) {
  // No second signal breaks into the way out.
  const sigset_t all = ending_signals();
  ::sigprocmask(SIG_BLOCK, &all, nullptr);
  raw_close(g_report);
  raw_close(g_stdout);
  if (sig == SIGINT) {
    const int fd = g_tty_fd >= 0 ? g_tty_fd : ::open(g_device, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
      raw_write(fd, "^C\r\n", 4);
      release_terminal();
    } else {
      raw_write(2, "^C\n", 3);
    }
    ::_exit(1);
  }
  release_terminal();
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = SIG_DFL;
  sigemptyset(&sa.sa_mask);
  ::sigaction(sig, &sa, nullptr);
  ::raise(sig);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, sig);
  ::sigprocmask(SIG_UNBLOCK, &one, nullptr);
  ::_exit(128 + sig);  // not reached: the signal's own action ends the process
}

void install_interrupt_handler() {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = on_signal;
  sa.sa_mask = ending_signals();
  sa.sa_flags = SA_RESTART;
  for (const int sig : kEndingSignals) {
    // A termination signal that the run was started with ignored (nohup)
    // stays ignored.
    struct sigaction old;
    if (sig != SIGINT && ::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
      continue;
    ::sigaction(sig, &sa, nullptr);
  }
  // A closed pipe on the standard output is a refused write, reported as
  // such, not a silent death by signal; so is a file grown past the
  // file-size limit.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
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
