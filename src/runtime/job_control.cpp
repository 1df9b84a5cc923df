// Ctrl-Z and fg: the terminal goes back to the user's settings while the run
// is stopped, and the program's settings and the waiting question come back
// when it goes on.

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "runtime/channel_state.h"

namespace morva {

namespace {

volatile sig_atomic_t g_continued = 0;

void on_continue(int) {
  const int saved = errno;
  g_continued = g_continued + 1;
  apply_program_modes();
  // Back in the foreground: the screen may have been used meanwhile.
  if (g_tty_applied != 0) g_ask_again = 1;
  errno = saved;
}

void on_stop(int sig, siginfo_t* info, void*) {
  const int saved = errno;
  const sig_atomic_t continued = g_continued;
  // Typed, the stop throws away the input typed ahead, as the terminal
  // itself does without NOFLSH: the shell does not read it.
  if (info != nullptr && info->si_code == SI_KERNEL && g_tty_fd >= 0) ::tcflush(g_tty_fd, TCIFLUSH);
  give_terminal_back();
  // Stopped by the signal's own action, here, while it is blocked in this
  // handler: pending, it stops the run once unblocked.
  struct sigaction dfl, own;
  std::memset(&dfl, 0, sizeof dfl);
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  ::sigaction(sig, &dfl, &own);
  ::raise(sig);
  sigset_t one, prev;
  sigemptyset(&one);
  sigaddset(&one, sig);
  ::sigprocmask(SIG_UNBLOCK, &one, &prev);
  ::sigprocmask(SIG_SETMASK, &prev, nullptr);
  ::sigaction(sig, &own, nullptr);
  // A run whose process group has no shell to continue it is not stopped
  // (the signal is then discarded): it goes on with the program's settings.
  if (g_continued == continued) apply_program_modes();
  if (g_tty_applied != 0) g_ask_again = 1;
  errno = saved;
}

}  // namespace

void install_job_control() {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART | SA_SIGINFO;
  sa.sa_sigaction = on_stop;
  // Started with the stop ignored (no job control), it stays ignored.
  struct sigaction old;
  if (::sigaction(SIGTSTP, nullptr, &old) == 0 && old.sa_handler != SIG_IGN)
    ::sigaction(SIGTSTP, &sa, nullptr);
  sa.sa_flags = SA_RESTART;
  sa.sa_handler = on_continue;
  ::sigaction(SIGCONT, &sa, nullptr);
}

}  // namespace morva
