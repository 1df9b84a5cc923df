#include "support/pty_harness.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace morva::test {

namespace {

using Clock = std::chrono::steady_clock;

// A missing file and an empty one both give an empty string; only ok tells them apart.
std::string slurp(const std::string& path, bool* ok = nullptr) {
  std::ifstream f(path, std::ios::binary);
  if (ok != nullptr) *ok = static_cast<bool>(f);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void write_file(const std::string& path, const std::string& content) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << content;
}

std::string make_folder() {
  // mkdtemp writes the final name over the X's, so this must be a writable array and not a pointer
  // to a literal.
  char tmpl[] = "/tmp/morva-e2e-XXXXXX";
  const char* d = ::mkdtemp(tmpl);
  if (d == nullptr) {
    ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
    return "/tmp";
  }
  return d;
}

// Reads the regular files of the folder (a symbolic link by its target's
// content), then removes the folder and what it holds.
std::map<std::string, std::string> collect_and_remove(const std::string& dir) {
  std::map<std::string, std::string> files;
  std::vector<std::string> names;
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return files;
  while (dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(d);
  for (const std::string& name : names) {
    const std::string path = dir + "/" + name;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) files[name] = slurp(path);
  }
  // An empty folder inside (a test's directory named as a file) goes too.
  for (const std::string& name : names)
    if (::unlink((dir + "/" + name).c_str()) != 0) ::rmdir((dir + "/" + name).c_str());
  ::rmdir(dir.c_str());
  return files;
}

void set_nonblocking(int fd) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Appends what fd has now; false once it is closed (EOF or EIO).
bool pump(int fd, std::string& into) {
  char buf[8192];
  // Reads until nothing is left, so fd must be non-blocking: on a blocking one the read after the
  // last byte would hang the whole loop of run_program.
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      into.append(buf, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return true;
    return false;
  }
}

[[noreturn]] void exec_child(const RunSpec& job, const std::string& dir, int out_w, int err_w) {
  // Dispositions and the signal mask survive exec: the test runner's must
  // not reach the program.
  for (int sig = 1; sig < NSIG; ++sig) std::signal(sig, SIG_DFL);
  for (const int sig : job.ignored_signals) std::signal(sig, SIG_IGN);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  const rlimit no_core{0, 0};
  ::setrlimit(RLIMIT_CORE, &no_core);
  if (job.stack_limit >= 0) {
    const auto limit = static_cast<rlim_t>(job.stack_limit);
    const rlimit stack{limit, limit};
    if (::setrlimit(RLIMIT_STACK, &stack) != 0) ::_exit(127);
  }
  if (job.file_size_limit >= 0) {
    const auto limit = static_cast<rlim_t>(job.file_size_limit);
    const rlimit fsize{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &fsize) != 0) ::_exit(127);
  }
  ::dup2(out_w, 1);
  ::dup2(err_w, 2);
  ::close(out_w);
  ::close(err_w);
  for (const int fd : job.closed) ::close(fd);
  if (::chdir(dir.c_str()) != 0) ::_exit(127);
  if (!job.stdout_file.empty()) {
    const int mode = O_WRONLY | O_CREAT | (job.stdout_append ? O_APPEND : O_TRUNC);
    const int fd = ::open(job.stdout_file.c_str(), mode, 0644);
    if (fd < 0 || ::dup2(fd, 1) < 0) ::_exit(127);
    if (fd != 1) ::close(fd);
  }
  const std::string prog = job.program.empty() ? MORVA_BIN : job.program;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(prog.c_str()));
  for (const std::string& a : job.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(prog.c_str(), argv.data());
  ::_exit(127);
}

// The job-control shell: runs the program in a process group of its own in
// the terminal's foreground, and on each stop takes the terminal back,
// reports the stop on `notify` and waits on `commands` for 'f' (fg) or 'b'
// (bg). It first reports the program's pid, and ends as the program ended.
[[noreturn]] void job_shell(const RunSpec& job, const std::string& dir, int out_w, int err_w,
                            int notify, int commands) {
  for (const int sig : {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU}) std::signal(sig, SIG_IGN);
  int go[2];
  if (::pipe(go) != 0) ::_exit(127);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(notify);
    ::close(commands);
    ::close(go[1]);
    ::setpgid(0, 0);
    char c;
    // Started only once it is in the foreground.
    if (::read(go[0], &c, 1) != 1) ::_exit(127);
    ::close(go[0]);
    exec_child(job, dir, out_w, err_w);
  }
  ::close(go[0]);
  ::close(out_w);
  ::close(err_w);
  ::setpgid(pid, pid);
  ::tcsetpgrp(0, pid);
  (void)!::write(notify, &pid, sizeof pid);
  (void)!::write(go[1], "g", 1);
  ::close(go[1]);
  for (;;) {
    int status = 0;
    if (::waitpid(pid, &status, WUNTRACED) != pid) ::_exit(127);
    if (WIFEXITED(status)) ::_exit(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) {
      const int sig = WTERMSIG(status);
      std::signal(sig, SIG_DFL);
      sigset_t one;
      sigemptyset(&one);
      sigaddset(&one, sig);
      ::sigprocmask(SIG_UNBLOCK, &one, nullptr);
      ::kill(::getpid(), sig);
      ::_exit(127);
    }
    ::tcsetpgrp(0, ::getpgrp());
    (void)!::write(notify, "S", 1);
    char c = 0;
    if (::read(commands, &c, 1) != 1) ::_exit(127);
    if (c == 'f') ::tcsetpgrp(0, pid);
    ::kill(-pid, SIGCONT);
  }
}

}  // namespace

RunResult run_program(const RunSpec& job) {
  RunResult r;
  const std::string dir = make_folder();
  for (const auto& [name, content] : job.files) write_file(dir + "/" + name, content);
  for (const Link& l : job.links) {
    const int rc = l.hard ? ::link((dir + "/" + l.target).c_str(), (dir + "/" + l.name).c_str())
                          : ::symlink(l.target.c_str(), (dir + "/" + l.name).c_str());
    if (rc != 0) ADD_FAILURE() << "link " << l.name << ": " << std::strerror(errno);
  }
  if (job.prepare) job.prepare(dir);

  int out_pipe[2], err_pipe[2];
  if (::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return r;
  }

  int master = -1;
  pid_t pid;
  pid_t program = -1;  // the program's pid, when it is not pid itself
  int notify[2] = {-1, -1}, commands[2] = {-1, -1};
  if (job.job_control && (::pipe(notify) != 0 || ::pipe(commands) != 0)) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return r;
  }
  if (job.terminal) {
    // No output processing, so the transcript holds the program's own
    // bytes; the modes are set before the child starts, so that they are
    // the ones the program finds.
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
      ADD_FAILURE() << "openpty: " << std::strerror(errno);
      return r;
    }
    termios t;
    ::tcgetattr(slave, &t);
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    ::tcsetattr(slave, TCSANOW, &t);
    r.modes_before = t.c_lflag;
    pid = ::fork();
    if (pid == 0) {
      // A session leader with the pseudo-terminal as its controlling
      // terminal on fds 0..2.
      ::close(master);
      if (::login_tty(slave) != 0) ::_exit(127);
      if (job.job_control) {
        ::close(notify[0]);
        ::close(commands[1]);
        job_shell(job, dir, out_pipe[1], err_pipe[1], notify[1], commands[0]);
      }
      exec_child(job, dir, out_pipe[1], err_pipe[1]);
    }
    ::close(slave);
    if (job.job_control) {
      ::close(notify[1]);
      ::close(commands[0]);
      if (::read(notify[0], &program, sizeof program) != sizeof program) program = -1;
      set_nonblocking(notify[0]);
    }
  } else {
    pid = ::fork();
    if (pid == 0) {
      ::setsid();  // a new session has no controlling terminal
      const int null = ::open("/dev/null", O_RDONLY);
      ::dup2(null, 0);
      ::close(null);
      exec_child(job, dir, out_pipe[1], err_pipe[1]);
    }
  }
  if (pid < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    return r;
  }
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  const int out_fd = out_pipe[0], err_fd = err_pipe[0];
  set_nonblocking(out_fd);
  set_nonblocking(err_fd);
  if (master >= 0) set_nonblocking(master);
  // A program started with descriptor 0 closed holds no descriptor on the
  // terminal until it opens /dev/tty, and a terminal that no one holds reads
  // as closed. The harness then holds it itself.
  int held = -1;
  if (master >= 0 && std::find(job.closed.begin(), job.closed.end(), 0) != job.closed.end())
    held = ::open(::ptsname(master), O_RDWR | O_NOCTTY);

  const auto start = Clock::now();
  auto last_output = start;
  auto answer_since = start;
  size_t mark = 0;  // terminal bytes seen before the current answer's wait
  bool term_open = master >= 0, out_open = true, err_open = true;
  bool exited = false;
  int status = 0;
  const pid_t target = program > 0 ? program : pid;
  // Where the terminal's echo of a typed Ctrl-C is to be found, when one
  // is due.
  size_t ctrl_c_echo = std::string::npos;
  const auto echo_seen = [&] {
    return ctrl_c_echo == std::string::npos ||
           r.terminal.find("^C", ctrl_c_echo) != std::string::npos;
  };

  while (term_open || out_open || err_open || !exited) {
    pollfd fds[3];
    nfds_t n = 0;
    if (term_open) fds[n++] = {master, POLLIN, 0};
    if (out_open) fds[n++] = {out_fd, POLLIN, 0};
    if (err_open) fds[n++] = {err_fd, POLLIN, 0};
    ::poll(fds, n, 20);

    const size_t before = r.terminal.size() + r.out.size() + r.err.size();
    if (term_open) term_open = pump(master, r.terminal);
    if (out_open) out_open = pump(out_fd, r.out);
    if (err_open) err_open = pump(err_fd, r.err);
    const auto now = Clock::now();
    if (r.terminal.size() + r.out.size() + r.err.size() != before) last_output = now;

    if (notify[0] >= 0) {
      char c;
      while (::read(notify[0], &c, 1) == 1) ++r.stops;
    }
    if (!exited && ::waitpid(pid, &status, WNOHANG) == pid) exited = true;
    // Once the program has ended, only what is already buffered is read,
    // and the echo of a typed Ctrl-C that is still on its way.
    if (exited && n == 0) break;
    if (exited && now - last_output > std::chrono::milliseconds(200) &&
        (echo_seen() || now - last_output > std::chrono::seconds(10)))
      break;

    if (!exited && r.answers_sent < job.answers.size()) {
      const Answer& a = job.answers[r.answers_sent];
      const bool ready = a.job != 0 ? static_cast<size_t>(r.stops) > r.modes_stopped.size()
                         : a.expect.empty()
                             ? now - last_output > std::chrono::milliseconds(job.stall_ms)
                             : r.terminal.find(a.expect, mark) != std::string::npos;
      if (ready) {
        if (a.job != 0) {
          termios t;
          r.modes_stopped.push_back(::tcgetattr(master, &t) == 0 ? t.c_lflag : 0);
          if (::write(commands[1], &a.job, 1) != 1)
            ADD_FAILURE() << "job command: " << std::strerror(errno);
        } else if (a.signal != 0) {
          ::kill(target, a.signal);
        } else if (master >= 0 && !a.send.empty()) {
          termios t;
          const tcflag_t echo = ISIG | ECHO | ECHOCTL;
          if (a.send.find('\x03') != std::string::npos && ::tcgetattr(master, &t) == 0 &&
              (t.c_lflag & echo) == echo)
            ctrl_c_echo = r.terminal.size();
          if (::write(master, a.send.data(), a.send.size()) < 0)
            ADD_FAILURE() << "write to terminal: " << std::strerror(errno);
        }
        ++r.answers_sent;
        mark = r.terminal.size();
        answer_since = now;
        last_output = now;
      } else if (now - answer_since > std::chrono::seconds(job.answer_timeout_s)) {
        ADD_FAILURE() << "no \"" << escaped(a.expect) << "\" on the terminal for answer "
                      << r.answers_sent << "; terminal so far:\n"
                      << escaped(r.terminal.substr(mark));
        if (program > 0) ::kill(program, SIGKILL);
        ::kill(pid, SIGKILL);
        r.timed_out = true;
      }
    }
    if (!exited && now - start > std::chrono::seconds(job.timeout_s)) {
      if (program > 0) ::kill(program, SIGKILL);
      ::kill(pid, SIGKILL);
      r.timed_out = true;
    }
  }
  if (!exited) ::waitpid(pid, &status, 0);
  if (notify[0] >= 0) ::close(notify[0]);
  if (commands[1] >= 0) ::close(commands[1]);
  if (held >= 0) ::close(held);
  if (master >= 0) {
    termios t;
    if (::tcgetattr(master, &t) == 0) r.modes_after = t.c_lflag;
    ::close(master);
  }
  ::close(out_fd);
  ::close(err_fd);

  // A typed Ctrl-C comes back as its echo: a raw byte the terminal does not
  // show, left out; or "^C", moved before the final line end, where the
  // program's own "^C" is when it is sent by kill. Its place relative to the
  // program's last output is a matter of timing.
  std::erase(r.terminal, '\x03');
  if (ctrl_c_echo != std::string::npos) {
    const size_t at = r.terminal.find("^C", ctrl_c_echo);
    if (at != std::string::npos) {
      r.terminal.erase(at, 2);
      const bool line_end = r.terminal.ends_with("\r\n");
      r.terminal.insert(r.terminal.size() - (line_end ? 2 : 0), "^C");
    }
  }
  if (WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
  r.files = collect_and_remove(dir);
  return r;
}

std::string read_fixture(const std::string& name) {
  bool ok = false;
  std::string s = slurp(std::string(MORVA_FIXTURES) + "/" + name, &ok);
  if (!ok) ADD_FAILURE() << "missing fixture " << name;
  return s;
}

std::string escaped(const std::string& s) {
  std::string o;
  // The unsigned type keeps bytes from 128 up positive; as a negative char, 0xC3 would be printed
  // as \xFFFFFFC3.
  for (const unsigned char c : s) {
    if (c == '\r') {
      o += "\\r";
    } else if (c == '\n') {
      // Writes the escape and then a real line break, so a long transcript stays readable line by
      // line.
      o += "\\n\n";
    } else if (c == '\f') {
      o += "\\f";
    } else if (c == '\\') {
      // Doubled, so that a backslash followed by n in the text is not mistaken for an escaped
      // newline.
      o += "\\\\";
    } else if (c < 32 || c >= 127) {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02X", c);
      o += b;
    } else {
      o += static_cast<char>(c);
    }
  }
  return o;
}

void expect_golden(const std::string& name, const std::string& actual) {
  const std::string path = std::string(MORVA_FIXTURES) + "/" + name;
  const char* update = std::getenv("MORVA_UPDATE_GOLDEN");
  // Only the value 1 rewrites the golden file, and then nothing is compared; with any other value,
  // such as 0, the comparison runs.
  if (update != nullptr && std::string(update) == "1") {
    write_file(path, actual);
    std::printf("golden written: %s\n", path.c_str());
    return;
  }
  bool ok = false;
  const std::string golden = slurp(path, &ok);
  if (!ok) {
    ADD_FAILURE() << "golden " << name << " is missing; run with MORVA_UPDATE_GOLDEN=1";
    return;
  }
  if (golden == actual) return;
  size_t i = 0;
  while (i < golden.size() && i < actual.size() && golden[i] == actual[i]) ++i;
  // Shows up to 200 bytes on either side of the first difference: i = 500 gives bytes 300 to 699,
  // i = 50 gives 0 to 249. If one text is the beginning of the other, i is the shorter length, so
  // from never passes the end of either and substr cuts the excess.
  const size_t from = i < 200 ? 0 : i - 200;
  ADD_FAILURE() << "output differs from golden " << name << " at byte " << i << " (golden "
                << golden.size() << " bytes, actual " << actual.size() << ")\n--- golden:\n"
                << escaped(golden.substr(from, i - from + 200)) << "\n--- actual:\n"
                << escaped(actual.substr(from, i - from + 200));
}

}  // namespace morva::test
