// The terminal's settings while the run holds it, and the bounded writes of
// the way out. Everything here is safe in a signal handler.

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "runtime/channel_state.h"

namespace morva {

int g_tty_fd = -1;
bool g_tty_saved = false;
termios g_tty_modes;
volatile sig_atomic_t g_tty_applied = 0;
char g_prompt[Chan::kOut];
size_t g_prompt_len = 0;
volatile sig_atomic_t g_ask_again = 0;

namespace {

// A change of the settings from the background would stop the run by
// SIGTTOU; held back, the change is made.
void set_modes(const termios& t) {
  sigset_t ttou, prev;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  ::sigprocmask(SIG_BLOCK, &ttou, &prev);
  ::tcsetattr(g_tty_fd, TCSANOW, &t);
  ::sigprocmask(SIG_SETMASK, &prev, nullptr);
}

// A terminal that is not the controlling one has no foreground to miss.
bool in_foreground() {
  const pid_t fg = ::tcgetpgrp(g_tty_fd);
  return fg < 0 || fg == ::getpgrp();
}

long ms_until(const timespec& deadline) {
  timespec now;
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  const long ms =
      (deadline.tv_sec - now.tv_sec) * 1000 + (deadline.tv_nsec - now.tv_nsec) / 1000000;
  return ms > 0 ? ms : 0;
}

}  // namespace

void apply_program_modes() {
  if (g_tty_fd < 0 || !g_tty_saved || !in_foreground()) return;
  // The user's settings as they are now: they may have been changed while
  // the run was stopped.
  if (g_tty_applied == 0 && ::tcgetattr(g_tty_fd, &g_tty_modes) != 0) return;
  // The terminal does not throw away output still on its way when the
  // interrupt comes: that output is part of what the interrupt must leave
  // written.
  termios t = g_tty_modes;
  t.c_lflag |= NOFLSH;
  set_modes(t);
  g_tty_applied = 1;
}

void give_terminal_back() {
  if (g_tty_fd < 0 || g_tty_applied == 0) return;
  set_modes(g_tty_modes);
  g_tty_applied = 0;
}

void release_terminal() {
  if (g_tty_fd < 0) return;
  give_terminal_back();
  g_tty_saved = false;
  ::close(g_tty_fd);
  g_tty_fd = -1;
}

Patience patience(long stall_ms) {
  Patience p{stall_ms, {}};
  ::clock_gettime(CLOCK_MONOTONIC, &p.deadline);
  p.deadline.tv_sec += stall_ms / 1000;
  p.deadline.tv_nsec += (stall_ms % 1000) * 1000000;
  if (p.deadline.tv_nsec >= 1000000000) {
    p.deadline.tv_nsec -= 1000000000;
    ++p.deadline.tv_sec;
  }
  return p;
}

void write_until(int fd, const char* s, size_t n, Patience& patient) {
  while (n > 0) {
    pollfd p{fd, POLLOUT, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(ms_until(patient.deadline)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || (p.revents & POLLOUT) == 0) return;
    // A descriptor shared with other processes waits inside the write; a
    // piece of at most PIPE_BUF bytes fits where poll saw room.
    const ssize_t r = ::write(fd, s, n > PIPE_BUF ? PIPE_BUF : n);
    if (r < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (r <= 0) return;
    s += r;
    n -= static_cast<size_t>(r);
    patient = patience(patient.stall_ms);
  }
}

}  // namespace morva
