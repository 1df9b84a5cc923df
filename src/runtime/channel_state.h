// State of the output channels, shared by the channel, terminal-input and
// interrupt code. Fixed buffers only: nothing is allocated while writing.
#pragma once

#include <termios.h>
#include <time.h>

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
// A pending interrupt that the terminal has echoed as "^C" itself; a
// pending signal sent by the terminal (typed), not by kill.
extern volatile sig_atomic_t g_pending_echoed;
extern volatile sig_atomic_t g_pending_typed;

// Writes the whole buffer, retrying short writes; returns 0 or an errno.
int write_all(int fd, const char* p, size_t n);
// Passes the built columns on without ending the line.
void spill_line(Chan& c);
// Writes the channel's pending output to its file descriptor.
void flush_chan(Chan& c);
// The terminal the run talks to, held from the opening of the report
// channel on it to the end of the run (also after the reports move to
// morva.out); -1 when none. Its descriptor is the run's own open file
// description and does not wait: writes wait in poll, where a signal can end
// the run. g_tty_modes are the user's settings (valid when g_tty_saved);
// g_tty_applied tells that the program's settings are on the terminal now.
extern int g_tty_fd;
extern bool g_tty_saved;
extern termios g_tty_modes;
extern volatile sig_atomic_t g_tty_applied;
// Puts the program's settings on the terminal, taking the user's settings
// as they are now first, but only while the run is in the terminal's
// foreground: a run in the background leaves the shell's settings alone.
void apply_program_modes();
// Gives the terminal the user's settings back, if the program's are on it.
void give_terminal_back();
// Gives the terminal back and lets it go. These three are safe in a signal
// handler, and never stop the run by SIGTTOU from the background.
void release_terminal();

// The text of the terminal's current line as shown (g_prompt, g_prompt_len):
// the question waiting for its answer, shown again by read_console_line when
// g_ask_again tells that the run has gone on after a stop that came after
// the line was last written out (each write to the terminal clears it).
extern char g_prompt[Chan::kOut];
extern size_t g_prompt_len;
extern volatile sig_atomic_t g_ask_again;
void show_question_again();

// Handles the stop from the terminal (Ctrl-Z) and the continue after it.
void install_job_control();

// Writes on the way out: no descriptor is waited for longer than stall_ms
// without taking output (a terminal whose output is stopped, a reader that
// does not read); once the time is out, what cannot go at once is dropped.
// A slow reader that takes output renews the time. Safe in a signal handler.
struct Patience {
  long stall_ms;
  timespec deadline;
};
Patience patience(long stall_ms);
void write_until(int fd, const char* s, size_t n, Patience& p);

// Closes the channel by the rules of its kind; it becomes Closed.
void close_chan(Chan& c);
// The way out on a signal: writes what is pending and puts the terminal
// back, waiting for no descriptor beyond a short bound; an interrupt then
// shows "^C" (unless the terminal echoed it: g_pending_echoed) and exits with
// 1, any other ending signal ends the process by that same signal.
[[noreturn]] void signal_exit(int sig);

}  // namespace morva
