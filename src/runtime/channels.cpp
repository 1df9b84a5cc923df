// The output channels and the building of their lines.

#include "runtime/channels.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "runtime/channel_line.h"
#include "runtime/channel_state.h"
#include "runtime/fatal.h"

namespace morva {

Chan g_report;
Chan g_stdout;
char g_device[256] = "/dev/tty";
volatile sig_atomic_t g_busy = 0;
volatile sig_atomic_t g_pending = 0;
volatile sig_atomic_t g_pending_echoed = 0;
volatile sig_atomic_t g_pending_typed = 0;
volatile sig_atomic_t g_wait_fd = -1;

namespace {

constexpr int32_t kReportUnit = 5;
// The standard output has no unit of its own in the dialogue; 6 is the
// customary number of the standard output unit.
constexpr int32_t kStdoutUnit = 6;

void set_name(Chan& c, const char* name) {
  std::strncpy(c.name, name, sizeof c.name - 1);
  c.name[sizeof c.name - 1] = '\0';
}

void reset_line(Chan& c) {
  c.base = 0;
  c.hi = 0;
  c.col = 1;
}

void init_chan(Chan& c, ChanKind kind, int fd, bool control, int32_t unit, const char* name) {
  c.kind = kind;
  c.control = control;
  c.cut = false;
  c.last = LastOp::None;
  c.fd = fd;
  c.unit = unit;
  set_name(c, name);
  reset_line(c);
  c.outlen = 0;
}

// A write the system refused: the channel is given up (so that closing the
// channels on the way out does not try it again) and the run stops.
[[noreturn]] void fail(Chan& c, int err) {
  char name[sizeof c.name];
  std::memcpy(name, c.name, sizeof name);
  const int32_t unit = c.unit;
  if (c.kind == ChanKind::Console || c.kind == ChanKind::File) ::close(c.fd);
  c.kind = ChanKind::Closed;
  c.outlen = 0;
  reset_line(c);
  fatal_io(std::strerror(err), name, unit);
}

void out_put(Chan& c, const char* s, size_t n) {
  while (n > 0) {
    if (c.outlen == Chan::kOut) flush_chan(c);
    size_t k = Chan::kOut - c.outlen;
    if (k > n) k = n;
    std::memcpy(c.out + c.outlen, s, k);
    c.outlen += k;
    s += k;
    n -= k;
  }
}

// What a line-control character writes before the text of its line.
void put_movement(Chan& c, char first) {
  switch (first) {
    case '0':
      out_put(c, "\r\n\n", 3);
      break;
    case '1':
      out_put(c, "\r\n\f", 3);
      break;
    case '+':
      out_put(c, "\r", 1);
      break;
    case '&':
      break;
    default:
      if (first >= '2' && first <= '9') {
        out_put(c, "\r", 1);
        for (int i = 0; i <= first - '0'; ++i) out_put(c, "\n", 1);
      } else {
        out_put(c, "\r\n", 2);
      }
  }
}

// A file's previous content is cut when the first line is written to it.
// Only a regular file has content to cut; a device takes the lines as they
// come.
void cut_file(Chan& c) {
  if (c.cut) return;
  c.cut = true;
  struct stat st;
  if (::fstat(c.fd, &st) != 0) fail(c, errno);
  if (!S_ISREG(st.st_mode)) return;
  if (::ftruncate(c.fd, 0) != 0 || ::lseek(c.fd, 0, SEEK_SET) < 0) fail(c, errno);
}

// The report file opened on fd must not be the input file open on input_fd
// (a link of either kind): the reports would be written over the input. It
// is refused before anything is cut.
void refuse_input_file(int fd, int input_fd, const char* path) {
  if (input_fd < 0) return;
  struct stat out, in;
  if (::fstat(fd, &out) != 0 || ::fstat(input_fd, &in) != 0) {
    const int err = errno;
    ::close(fd);
    fatal_io(std::strerror(err), path, kReportUnit);
  }
  if (out.st_dev != in.st_dev || out.st_ino != in.st_ino) return;
  ::close(fd);
  fatal_io(
      "the same file as the input file morva.inp (a link); the reports would be written over "
      "the input",
      path, kReportUnit);
}

// The report file opened on fd must not be the standard output (as after
// `morva > morva.out`): what the run writes there would land over the
// reports. It is refused before anything is cut.
void refuse_standard_output(int fd, const char* path) {
  struct stat out, std_out;
  if (::fstat(fd, &out) != 0 || !S_ISREG(out.st_mode)) return;
  if (::fstat(1, &std_out) != 0) return;
  if (out.st_dev != std_out.st_dev || out.st_ino != std_out.st_ino) return;
  ::close(fd);
  fatal_io(
      "the same file as the standard output; the output of the run would be written over the "
      "reports",
      path, kReportUnit);
}

// A regular report file is locked for the whole run, so that a second run
// writing the same file is refused before it cuts anything and the two
// reports are not spliced. A device (such as /dev/null) may take the lines
// of any number of runs and is not locked. A file system that cannot lock
// leaves the file unlocked: it can still take the reports.
void lock_report_file(int fd, const char* path) {
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  ::close(fd);
  fatal_io("another run is writing the report file; two runs would mix their reports", path,
           kReportUnit);
}

Chan* chan_of(Channel ch) {
  if (ch == Channel::Stdout) {
    if (g_stdout.kind == ChanKind::Closed)
      init_chan(g_stdout, ChanKind::Stdout, 1, true, kStdoutUnit, "standard output");
    return &g_stdout;
  }
  // Lines for a report channel that is not open are dropped.
  return g_report.kind == ChanKind::Closed ? nullptr : &g_report;
}

void put_col(Chan& c, char ch) {
  if (c.hi - c.base == Chan::kLine) spill_line(c);
  c.line[c.hi - c.base] = ch;
  ++c.hi;
}

// Waits until fd takes output. Only the wait itself lets a signal end the
// run at once: a reader that stops reading must not hold the interrupt back
// for ever, while a write that goes through is never cut short by it.
void wait_writable(int fd) {
  pollfd p{fd, POLLOUT, 0};
  if (::poll(&p, 1, 0) != 0) return;  // ready, or a fault the write reports
  g_wait_fd = fd;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
  }
  std::atomic_signal_fence(std::memory_order_seq_cst);
  g_wait_fd = -1;
}

// Writes the n bytes at p, again after an interrupted or short write;
// returns 0 or the error of the write that failed. Waiting, it writes pieces
// of at most PIPE_BUF bytes, each once the descriptor takes output, so that
// on a pipe no piece waits inside the write. Not waiting, it calls write()
// alone and is async-signal-safe.
template <bool kWaiting>
int write_pieces(int fd, const char* p, size_t n) {
  while (n > 0) {
    size_t k = n;
    if constexpr (kWaiting) {
      wait_writable(fd);
      if (k > PIPE_BUF) k = PIPE_BUF;
    }
    const ssize_t r = ::write(fd, p, k);
    if (r < 0) {
      // The terminal's descriptor does not wait in the write: the wait is
      // in poll.
      if (errno == EINTR || (kWaiting && errno == EAGAIN)) continue;
      return errno;
    }
    if (r == 0) return EIO;
    p += r;
    n -= static_cast<size_t>(r);
  }
  return 0;
}

// write_all for a channel, waiting for the descriptor before each piece.
int write_waiting(int fd, const char* p, size_t n) {
  return write_pieces<true>(fd, p, n);
}

// The text of the terminal's current line, from its last line movement on:
// the question shown again when the run goes on after a stop.
void track_screen_line(const char* p, size_t n) {
  size_t from = n;
  while (from > 0 && p[from - 1] != '\r' && p[from - 1] != '\n' && p[from - 1] != '\f') --from;
  if (from > 0) g_prompt_len = 0;
  size_t k = n - from;
  if (k > sizeof g_prompt - g_prompt_len) k = sizeof g_prompt - g_prompt_len;
  std::memcpy(g_prompt + g_prompt_len, p + from, k);
  g_prompt_len += k;
}

}  // namespace

int write_all(int fd, const char* p, size_t n) {
  return write_pieces<false>(fd, p, n);
}

void flush_chan(Chan& c) {
  if (c.outlen == 0) return;
  const size_t n = c.outlen;
  c.outlen = 0;
  if (c.kind == ChanKind::File) cut_file(c);
  if (c.kind == ChanKind::Console) {
    // What reaches the screen from here on was written after any stop: a
    // question among it is shown as it is, and only a stop that comes later
    // shows it again.
    g_ask_again = 0;
    track_screen_line(c.out, n);
  }
  const int err = write_waiting(c.fd, c.out, n);
  if (err != 0) fail(c, err);
}

void spill_line(Chan& c) {
  const int32_t n = c.hi - c.base;
  if (n == 0) return;
  int32_t from = 0;
  if (c.control && c.base == 0) {
    put_movement(c, c.line[0]);
    from = 1;
  }
  out_put(c, c.line + from, static_cast<size_t>(n - from));
  c.base = c.hi;
}

void close_chan(Chan& c) {
  if (c.kind == ChanKind::Closed) return;
  // A line cut short by a fatal stop inside a record still goes out.
  if (c.hi > 0 || c.col > 1)
    line_end(c.kind == ChanKind::Stdout ? Channel::Stdout : Channel::Report);
  if (c.control && c.last == LastOp::Write) out_put(c, "\r\n", 2);
  flush_chan(c);
  if (c.kind == ChanKind::Console || c.kind == ChanKind::File) ::close(c.fd);
  c.kind = ChanKind::Closed;
}

ChannelGuard::ChannelGuard() {
  g_busy = g_busy + 1;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

ChannelGuard::~ChannelGuard() {
  std::atomic_signal_fence(std::memory_order_seq_cst);
  g_busy = g_busy - 1;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (g_busy == 0 && g_pending != 0) signal_exit(g_pending);
}

void line_text(Channel ch, const char* s, size_t n) {
  ChannelGuard guard;
  Chan* c = chan_of(ch);
  if (c == nullptr || n == 0) return;
  c->last = LastOp::Write;
  while (c->hi < c->col - 1) put_col(*c, ' ');
  for (size_t i = 0; i < n; ++i) put_col(*c, s[i]);
  c->col = c->hi + 1;
}

void line_skip(Channel ch, int32_t n) {
  ChannelGuard guard;
  Chan* c = chan_of(ch);
  if (c == nullptr) return;
  c->last = LastOp::Write;
  c->col += n;
}

void line_end(Channel ch) {
  ChannelGuard guard;
  Chan* c = chan_of(ch);
  if (c == nullptr) return;
  c->last = LastOp::Write;
  if (c->control) {
    if (c->hi == 0)
      out_put(*c, "\r\n", 2);  // nothing written at all: an empty line
    else
      spill_line(*c);
    reset_line(*c);
    flush_chan(*c);  // the terminal and the standard output get each line at once
  } else {
    cut_file(*c);
    spill_line(*c);
    out_put(*c, "\r\n", 2);
    reset_line(*c);
  }
}

bool line_controlled(Channel ch) {
  const Chan* c = chan_of(ch);
  return c == nullptr || c->control;
}

void open_report_console(const char* device) {
  ChannelGuard guard;
  close_chan(g_report);
  std::strncpy(g_device, device, sizeof g_device - 1);
  g_device[sizeof g_device - 1] = '\0';
  const int fd = ::open(device, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    char what[160];
    std::snprintf(what, sizeof what,
                  "cannot open the terminal (%s); morva must be run from a terminal",
                  std::strerror(errno));
    fatal_io(what, device, kReportUnit);
  }
  init_chan(g_report, ChanKind::Console, fd, true, kReportUnit, device);
  // The descriptor is the run's own open file description: made not to
  // wait, no write can hold the way out, or a signal, back for ever.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  release_terminal();
  g_tty_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (g_tty_fd >= 0 && ::tcgetattr(g_tty_fd, &g_tty_modes) == 0) {
    g_tty_saved = true;
    apply_program_modes();
  }
}

void reopen_report_file(const char* path, int input_fd) {
  ChannelGuard guard;
  close_chan(g_report);
  // Opened without waiting: a FIFO that no process reads would otherwise
  // hold the open, and the interrupt with it, for ever.
  const int fd = ::open(path, O_WRONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int err = errno;
    struct stat st;
    if (err == ENXIO && ::stat(path, &st) == 0 && S_ISFIFO(st.st_mode))
      fatal_io("the report file is a FIFO that no process reads", path, kReportUnit);
    if (err == ENXIO && ::stat(path, &st) == 0 && S_ISSOCK(st.st_mode))
      fatal_io("the report file is a socket, which cannot take the reports", path, kReportUnit);
    // Only a missing file is told to exist; any other reason stands alone.
    char what[160];
    std::snprintf(what, sizeof what, "the report file cannot be opened (%s)%s", std::strerror(err),
                  err == ENOENT ? "; it must already exist" : "");
    fatal_io(what, path, kReportUnit);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  refuse_input_file(fd, input_fd, path);
  refuse_standard_output(fd, path);
  lock_report_file(fd, path);
  init_chan(g_report, ChanKind::File, fd, false, kReportUnit, path);
}

void show_question_again() {
  ChannelGuard guard;
  if (g_report.kind != ChanKind::Console) return;
  // The copy goes out through the channel's own buffer (empty while the
  // question waits), which the flush takes the copy from again: it must fit
  // that buffer whole, so that no flush comes between.
  flush_chan(g_report);
  const size_t n = g_prompt_len < Chan::kOut - 1 ? g_prompt_len : Chan::kOut - 1;
  out_put(g_report, "\r", 1);
  out_put(g_report, g_prompt, n);
  flush_chan(g_report);
}

bool report_is_console() {
  return g_report.kind == ChanKind::Console;
}

void flush_report_channel() {
  ChannelGuard guard;
  if (g_report.kind != ChanKind::Closed) flush_chan(g_report);
}

void close_all_channels() {
  ChannelGuard guard;
  close_chan(g_report);
  close_chan(g_stdout);
  release_terminal();
}

}  // namespace morva
