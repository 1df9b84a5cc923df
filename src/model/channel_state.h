// State of the output channels, shared by the channel, terminal-input and
// interrupt code. Fixed buffers only: nothing is allocated while writing.
#pragma once

#include <termios.h>

#include <csignal>
#include <cstddef>
#include <cstdint>

namespace morva {

enum class ChanKind : uint8_t { Closed, Console, File, Stdout };
enum class LastOp : uint8_t { None, Write, Read };

struct Chan {
  static constexpr int32_t kLine = 1024;  // columns held before a long line is passed on
  static constexpr size_t kOut = 16384;

  ChanKind kind;
  bool control;  // line control: first character steers the line movement
  bool cut;      // a file's old content has been cut
  LastOp last;
  int fd;
  int32_t unit;
  char name[256];

  // The line being built: columns base+1..hi are in line[], columns 1..base
  // have already been passed on; col is the next column to write.
  char line[kLine];
  int32_t base, hi, col;

  // Output passed on but not yet written to the file descriptor.
  char out[kOut];
  size_t outlen;
};

extern Chan g_report;
extern Chan g_stdout;
// The terminal device: where the report channel was opened, and where fatal
// messages and the interrupt mark go.
extern char g_device[256];

// Interrupt bookkeeping: g_busy counts the active ChannelGuards; an
// interrupt or termination signal arriving while it is non-zero is left
// pending in g_pending (its signal number). While a write waits for a
// descriptor that does not take output, g_wait_fd names it: a signal then
// ends the run at once, and nothing more is written to that descriptor.
extern volatile sig_atomic_t g_busy;
extern volatile sig_atomic_t g_pending;
extern volatile sig_atomic_t g_wait_fd;

// Writes the whole buffer, retrying short writes; returns 0 or an errno.
int write_all(int fd, const char* p, size_t n);
// Passes the built columns on without ending the line.
void spill_line(Chan& c);
// Writes the channel's pending output to its file descriptor.
void flush_chan(Chan& c);
// The terminal the run talks to, held from the opening of the report
// channel on it to the end of the run (also after the reports move to
// morva.out), with its own settings to put back at the end; -1 when none.
extern int g_tty_fd;
extern bool g_tty_saved;
extern termios g_tty_modes;
// Puts the terminal's own settings back and lets it go (safe in a signal
// handler).
void release_terminal();
// Closes the channel by the rules of its kind; it becomes Closed.
void close_chan(Chan& c);
// The way out on a signal: writes what is pending and puts the terminal
// back; an interrupt then shows "^C" and exits with 1, a termination signal
// ends the process by that same signal.
[[noreturn]] void signal_exit(int sig);

}  // namespace morva
