// The keyboard interrupt, the other signals that end a run, the crash
// signals and the fatal message on the terminal.

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "runtime/channel_state.h"
#include "runtime/channels.h"

namespace morva {

namespace {

// The signals whose default action ends the process, beside the crash
// signals and the real-time ones: they end a run by way of signal_exit, the
// interrupt with "^C" and exit status 1, the others by themselves again, so
// that the parent sees them.
constexpr int kEndingSignals[] = {SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGXCPU, SIGUSR1,  SIGUSR2,
                                  SIGALRM, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT};
// A fault of the program itself: the terminal gets its settings back, and
// the run ends by the signal at once, nothing more written.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS};

// The way out waits this long at most for a descriptor that takes no
// output.
constexpr long kWayOutMs = 500;

// The crash handler runs here, so that a stack overflow can be handled.
alignas(16) char g_crash_stack[64 * 1024];

// Only write(2), poll, clock_gettime, open(2), tcgetattr, tcsetattr,
// tcflush, sigaction, sigprocmask, raise and _exit below: they are safe in a
// signal handler.
void raw_close(Chan& c, Patience& wait) {
  if (c.kind == ChanKind::Closed) return;
  // A descriptor whose write is waiting takes nothing more: it would only
  // wait again.
  if (c.fd != g_wait_fd) {
    if (c.outlen > 0) write_until(c.fd, c.out, c.outlen, wait);
    if (c.control && c.last == LastOp::Write) write_until(c.fd, "\r\n", 2, wait);
  }
  c.outlen = 0;
  c.kind = ChanKind::Closed;
}

// A typed interrupt (sent by the terminal, not by kill) that the terminal
// has echoed as "^C" already.
bool echoed_by_terminal(const siginfo_t* info) {
  termios t;
  const tcflag_t echo = ECHO | ECHOCTL;
  return info != nullptr && info->si_code == SI_KERNEL && g_tty_fd >= 0 &&
         ::tcgetattr(g_tty_fd, &t) == 0 && (t.c_lflag & echo) == echo;
}

void on_signal(int sig, siginfo_t* info, void*) {
  const bool echoed = sig == SIGINT && echoed_by_terminal(info);
  // The first signal decides how the run ends.
  if (g_pending == 0) {
    g_pending_typed = info != nullptr && info->si_code == SI_KERNEL ? 1 : 0;
    g_pending_echoed = echoed ? 1 : 0;
    g_pending = sig;
  }
  // Taken up when the record being built is complete.
  if (g_busy != 0 && g_wait_fd < 0) return;
  signal_exit(g_pending);
}

[[noreturn]] void end_by(int sig) {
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

void on_crash(int sig) {
  sigset_t all;
  sigfillset(&all);
  ::sigprocmask(SIG_BLOCK, &all, nullptr);
  give_terminal_back();
  end_by(sig);
}

// A signal that the run was started with ignored (nohup) stays ignored; the
// interrupt does not.
void install(int sig, const struct sigaction& sa) {
  struct sigaction old;
  if (sig != SIGINT && ::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
  ::sigaction(sig, &sa, nullptr);
}

}  // namespace

void signal_exit(int sig) {
  // No second signal breaks into the way out, and writing to the terminal
  // from the background does not stop it.
  sigset_t all;
  sigfillset(&all);
  ::sigprocmask(SIG_BLOCK, &all, nullptr);
  Patience wait = patience(kWayOutMs);
  // Typed on the terminal, the signal throws away the input typed ahead, as
  // the terminal itself does without NOFLSH: the shell does not read it.
  if (g_pending_typed != 0 && g_tty_fd >= 0) ::tcflush(g_tty_fd, TCIFLUSH);
  raw_close(g_report, wait);
  raw_close(g_stdout, wait);
  if (sig == SIGINT) {
    // The terminal shows "^C" itself when it echoes control characters and
    // the interrupt was typed; only the line end is then the program's.
    const char* mark = g_pending_echoed != 0 ? "\r\n" : "^C\r\n";
    if (g_tty_fd >= 0) {
      write_until(g_tty_fd, mark, std::strlen(mark), wait);
      release_terminal();
    } else {
      const int fd = ::open(g_device, O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
      if (fd >= 0)
        write_until(fd, "^C\r\n", 4, wait);
      else
        write_until(2, "^C\n", 3, wait);
    }
    ::_exit(1);
  }
  release_terminal();
  end_by(sig);
}

void install_interrupt_handler() {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_sigaction = on_signal;
  sigemptyset(&sa.sa_mask);
  for (const int sig : kEndingSignals) sigaddset(&sa.sa_mask, sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigaddset(&sa.sa_mask, sig);
  sa.sa_flags = SA_RESTART | SA_SIGINFO;
  for (const int sig : kEndingSignals) install(sig, sa);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) install(sig, sa);

  stack_t st;
  st.ss_sp = g_crash_stack;
  st.ss_size = sizeof g_crash_stack;
  st.ss_flags = 0;
  ::sigaltstack(&st, nullptr);
  struct sigaction crash;
  std::memset(&crash, 0, sizeof crash);
  crash.sa_handler = on_crash;
  sigfillset(&crash.sa_mask);
  crash.sa_flags = SA_ONSTACK;
  for (const int sig : kCrashSignals) install(sig, crash);

  install_job_control();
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
    (void)write_all(fd, "\r\n", 2);
    (void)write_all(fd, text, std::strlen(text));
    (void)write_all(fd, "\r\n", 2);
    ::close(fd);
  } else {
    (void)write_all(2, text, std::strlen(text));
    (void)write_all(2, "\n", 1);
  }
}

}  // namespace morva
