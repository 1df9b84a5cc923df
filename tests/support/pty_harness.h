// End-to-end runs of the real program on a pseudo-terminal.
//
// run_program() starts the program in a fresh temporary folder holding the
// given files, with a pseudo-terminal as its controlling terminal (stdin is
// that terminal; stdout and stderr are separate pipes, NOT the terminal). It
// sends the scripted answers one by one: each after its expected text has
// appeared on the terminal since the previous answer, or, with no expected
// text, once the output has stalled. It collects the terminal's bytes, stdout,
// stderr, the exit status and every file left in the folder (a symbolic link
// by the content of its target), then removes the folder.
//
// The terminal has canonical input with echo (typed answers show up in the
// transcript; Ctrl-C "\x03" raises SIGINT) and no output processing, so apart
// from the echo the transcript holds exactly the bytes the program wrote.
// The terminal echoes a typed Ctrl-C as "^C" (or, with ECHOCTL off, as a
// raw byte, left out of the transcript); where that echo lands among the
// program's last bytes is a matter of timing, so the harness moves it to
// where the program's own "^C" would be, before the final line end. The
// program starts with every signal at its default action and unblocked, as
// from a shell, and with no core files.
//
// With job_control, a small shell runs the program as a job in the
// foreground of the terminal: Ctrl-Z ("\x1a") stops it, and answers with a
// job command continue it in the foreground (fg) or the background (bg)
// once it is stopped, as the shell's fg and bg do.
//
//   RunSpec job;
//   job.files["morva.inp"] = read_fixture("base.inp");
//   job.answers = {{"(Y or N)", "N\n"}, {"", "\x03"}};
//   RunResult r = run_program(job);
//   EXPECT_EQ(r.exit_code, 0);
//   expect_golden("base.terminal", r.terminal);
//
// Goldens live in tests/e2e/fixtures; MORVA_UPDATE_GOLDEN=1 (re)writes them
// instead of comparing. Review every rewritten golden before committing it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace morva::test {

struct Answer {
  std::string expect;  // wait for this text on the terminal; empty: wait for a stall
  std::string send;    // bytes typed on the terminal (e.g. "0.25\n", "\x03")
  int signal = 0;      // instead of typing: send this signal to the program
  // Instead of typing, with job_control: once the program has stopped,
  // continue it in the foreground ('f') or the background ('b').
  char job = 0;
};

// A link made in the folder after the files: name -> target (a file name in
// the folder), symbolic or hard.
struct Link {
  std::string name;
  std::string target;
  bool hard = false;
};

struct RunSpec {
  std::string program;                       // default: the morva binary
  std::vector<std::string> args;             // arguments after the program name
  std::map<std::string, std::string> files;  // file name -> content, in the folder
  std::vector<Link> links;
  std::vector<int> closed;  // descriptors (0, 1, 2) closed when the program starts
  std::vector<Answer> answers;
  bool terminal = true;              // false: no controlling terminal, stdin /dev/null
  int stall_ms = 300;                // quiet time that counts as "output stalled"
  int answer_timeout_s = 60;         // longest wait for one expected text
  int timeout_s = 600;               // longest whole run; then the program is killed
  long file_size_limit = -1;         // bytes: the program's file-size limit (ulimit -f); -1: none
  long stack_limit = -1;             // bytes: the program's stack limit (ulimit -s); -1: as it is
  bool job_control = false;          // run as a job of a job-control shell
  std::vector<int> ignored_signals;  // started with these ignored, as by nohup
  // Non-empty: the standard output goes to this file in the folder, made or
  // cut as by the shell's ">" (appended to as by ">>" with stdout_append),
  // and `out` stays empty.
  std::string stdout_file;
  bool stdout_append = false;
  // Called with the folder once the files are in it, before the program
  // starts (e.g. to make a FIFO there).
  std::function<void(const std::string& dir)> prepare;
};

struct RunResult {
  std::string terminal;  // bytes received by the terminal
  std::string out;       // standard output
  std::string err;       // standard error
  int exit_code = -1;    // exit status, -1 when ended by a signal
  int signal = 0;        // the ending signal, if any
  bool timed_out = false;
  size_t answers_sent = 0;
  // The terminal's local modes (termios c_lflag) as the program found them
  // and as it left them.
  unsigned long modes_before = 0;
  unsigned long modes_after = 0;
  // With job_control: the local modes each time the program had stopped,
  // seen before a job command continued it.
  std::vector<unsigned long> modes_stopped;
  int stops = 0;                             // times the program stopped
  std::map<std::string, std::string> files;  // regular files left in the folder
};

RunResult run_program(const RunSpec& job);

// Content of tests/e2e/fixtures/<name>; fails the test when it is missing.
std::string read_fixture(const std::string& name);

// Compares actual with the golden file tests/e2e/fixtures/<name>, or writes
// it when MORVA_UPDATE_GOLDEN=1. A mismatch reports the first differing
// byte with escaped context on both sides.
void expect_golden(const std::string& name, const std::string& actual);

// Control characters shown as \r, \n, \f, \xNN, for readable failures.
std::string escaped(const std::string& s);

}  // namespace morva::test
