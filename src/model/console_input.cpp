// Reading an answer line from the terminal of the report channel.

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "model/channel_line.h"
#include "model/channel_state.h"
#include "model/channels.h"
#include "model/fatal.h"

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
    g_reading = 1;
  }
  // One byte at a time, so nothing after the line end is taken from the
  // terminal. A keyboard interrupt here ends the run at once.
  size_t n = 0;
  bool any = false;
  for (;;) {
    char ch;
    const ssize_t r = ::read(fd, &ch, 1);
    if (r < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        // The descriptor does not wait: the wait for input is here.
        pollfd p{fd, POLLIN, 0};
        (void)::poll(&p, 1, -1);
        continue;
      }
      g_reading = 0;
      fatal_io(std::strerror(errno), g_device, 5);
    }
    if (r == 0) {
      g_reading = 0;
      if (!any) fatal_io("end of input on the terminal", g_device, 5);
      break;
    }
    any = true;
    if (ch == '\n') break;
    if (n < cap) buf[n++] = ch;
  }
  g_reading = 0;
  if (n > 0 && buf[n - 1] == '\r') --n;
  return n;
}

}  // namespace morva
