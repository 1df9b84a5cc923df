// The output channels: the report channel (unit 5: the terminal, or the file
// morva.out once the user chooses it) and the standard output. Both keep
// their own line state; the terminal and the standard output have line
// control, a file does not.
#pragma once

#include <cstddef>
#include <cstdint>

namespace morva {

enum class Channel { Report, Stdout };

// Opens the report channel on the process's controlling terminal, by its
// device name. No terminal is a fatal stop. The descriptor is the run's own
// and does not wait in a write (the wait is in poll, where a signal ends the
// run). In the foreground, the terminal gets NOFLSH for the run (output on its
// way stays at an interrupt) and otherwise stays as the user set it.
void open_report_console(const char* device = "/dev/tty");

// Closes the terminal channel and opens the report channel on the existing
// file morva.out; its old content is cut at the first write. A file that is
// missing or cannot be opened, that is the file open on input_fd (the input
// file, when one is given) or the standard output, or that another run is
// writing (a regular file stays locked while it is open), is a fatal stop
// naming it and unit 5, with nothing cut. Tests
// capture the report channel by pointing it at a temporary file and reading
// it after close_all_channels().
void reopen_report_file(const char* path = "morva.out", int input_fd = -1);

bool report_is_console();

// Writes out the report channel's pending output now; a refused write is the
// fatal stop of any write.
void flush_report_channel();

// Reads one line from the terminal of the report channel. Text written so far
// on the channel is passed on first without a line end, so a prompt stays on
// its line. Returns the number of characters stored (line end removed, at
// most cap). The end of terminal input is a fatal stop naming unit 5.
size_t read_console_line(char* buf, size_t cap);

// Ends and passes on everything pending, closes files. Safe to call twice.
void close_all_channels();

// Writes a fatal message where the user sees it: the terminal when one can
// be opened, otherwise stderr.
void show_fatal_message(const char* text);

// Keyboard interrupt: closes every channel, shows "^C" (unless the terminal
// has echoed the typed Ctrl-C itself) and exits with 1, also when SIGINT was
// ignored at the start. SIGTERM, SIGHUP, SIGQUIT and the other signals whose
// default ends the process: every channel closed with its complete records
// and the terminal put back in the same way, then the process ends by that
// signal; one ignored at the start stays ignored. A crash signal (on an
// alternate stack, so a stack overflow too) puts the terminal back and ends
// by its signal. Ctrl-Z gives the terminal back and stops; continuing in the
// foreground applies the program's settings again and shows the waiting
// question again. The terminal's settings are never changed from the
// background, and no write on the way out waits without bound. A file grown
// past the file-size limit, like a closed pipe, is a refused write.
void install_interrupt_handler();

}  // namespace morva
