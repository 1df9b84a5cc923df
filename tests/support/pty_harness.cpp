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

namespace morva::e2e {

namespace {

using Clock = std::chrono::steady_clock;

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
      exec_child(job, dir, out_pipe[1], err_pipe[1]);
    }
    ::close(slave);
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

    if (!exited && ::waitpid(pid, &status, WNOHANG) == pid) exited = true;
    // Once the program has ended, only what is already buffered is read.
    if (exited && n == 0) break;
    if (exited && now - last_output > std::chrono::milliseconds(200)) break;

    if (!exited && r.answers_sent < job.answers.size()) {
      const Answer& a = job.answers[r.answers_sent];
      const bool ready = a.expect.empty()
                             ? now - last_output > std::chrono::milliseconds(job.stall_ms)
                             : r.terminal.find(a.expect, mark) != std::string::npos;
      if (ready) {
        if (a.signal != 0) {
          ::kill(pid, a.signal);
        } else if (master >= 0 && !a.send.empty()) {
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
        ::kill(pid, SIGKILL);
        r.timed_out = true;
      }
    }
    if (!exited && now - start > std::chrono::seconds(job.timeout_s)) {
      ::kill(pid, SIGKILL);
      r.timed_out = true;
    }
  }
  if (!exited) ::waitpid(pid, &status, 0);
  if (held >= 0) ::close(held);
  if (master >= 0) {
    termios t;
    if (::tcgetattr(master, &t) == 0) r.modes_after = t.c_lflag;
    ::close(master);
  }
  ::close(out_fd);
  ::close(err_fd);

  // A typed Ctrl-C comes back as its raw echo, a byte the terminal does not
  // show; its place relative to the program's output is a matter of timing.
  std::erase(r.terminal, '\x03');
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
  for (const unsigned char c : s) {
    if (c == '\r') {
      o += "\\r";
    } else if (c == '\n') {
      o += "\\n\n";
    } else if (c == '\f') {
      o += "\\f";
    } else if (c == '\\') {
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
  const size_t from = i < 200 ? 0 : i - 200;
  ADD_FAILURE() << "output differs from golden " << name << " at byte " << i << " (golden "
                << golden.size() << " bytes, actual " << actual.size() << ")\n--- golden:\n"
                << escaped(golden.substr(from, i - from + 200)) << "\n--- actual:\n"
                << escaped(actual.substr(from, i - from + 200));
}

}  // namespace morva::e2e
