// Reading an answer line from the terminal of the report channel.

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "runtime/channel_line.h"
#include "runtime/channel_state.h"
#include "runtime/channels.h"
#include "runtime/fatal.h"

namespace morva {

size_t read_console_line(char* buf, size_t cap) {
  int fd = -1;
  {
    ChannelGuard guard;
    if (g_report.kind != ChanKind::Console)
      fatal_io("the terminal is not open for reading", g_device, 5);
    // The turn from writing to reading: what was written so far goes out
    // without a line end, so a prompt stays on its line.
    spill_line(g_report);
    g_report.last = LastOp::Read;
    fd = g_report.fd;
    flush_chan(g_report);
  }
  // The run going on after a stop shows the question again, also after a
  // stop that came between the question's write and this read. From here
  // the stop and the continue are taken up only while waiting for input,
  // so that the wait always ends for the question to be shown, and no write
  // of the question breaks into another.
  sigset_t job, before;
  sigemptyset(&job);
  sigaddset(&job, SIGCONT);
  sigaddset(&job, SIGTSTP);
  ::sigprocmask(SIG_BLOCK, &job, &before);
  sigset_t waiting = before;
  sigdelset(&waiting, SIGCONT);
  sigdelset(&waiting, SIGTSTP);
  // One byte at a time, so nothing after the line end is taken from the
  // terminal. A keyboard interrupt here ends the run at once.
  size_t n = 0;
  bool any = false;
  for (;;) {
    if (g_ask_again != 0) {
      g_ask_again = 0;
      show_question_again();
    }
    char ch;
    const ssize_t r = ::read(fd, &ch, 1);
    if (r < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        // The descriptor does not wait: the wait for input is here.
        pollfd p{fd, POLLIN, 0};
        (void)::ppoll(&p, 1, nullptr, &waiting);
        continue;
      }
      fatal_io(std::strerror(errno), g_device, 5);
    }
    if (r == 0) {
      if (!any) fatal_io("end of input on the terminal", g_device, 5);
      break;
    }
    any = true;
    if (ch == '\n') break;
    if (n < cap) buf[n++] = ch;
  }
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
  if (n > 0 && buf[n - 1] == '\r') --n;
  return n;
}

}  // namespace morva
