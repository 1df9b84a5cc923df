// Captures what the channels write: the report channel on a file or on a
// pseudo-terminal standing in for the user's terminal, and the standard
// output redirected into a file.
#pragma once

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "runtime/channels.h"
#include "support/pty_end_mark.h"

namespace morva::test {

inline std::string read_file(const std::string& path) {
  std::string s;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return s;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
  std::fclose(f);
  return s;
}

inline std::string temp_path(const char* stem) {
  char tmpl[256];
  std::snprintf(tmpl, sizeof tmpl, "/tmp/morva-%s-XXXXXX", stem);
  const int fd = ::mkstemp(tmpl);
  if (fd >= 0) ::close(fd);
  return tmpl;
}

// The report channel on an existing file holding old content; returns the
// file's bytes after close_all_channels().
inline std::string capture_report_file(const std::function<void()>& body) {
  const std::string path = temp_path("report");
  {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs("old content that must disappear\n", f);
    std::fclose(f);
  }
  reopen_report_file(path.c_str());
  body();
  close_all_channels();
  std::string s = read_file(path);
  ::unlink(path.c_str());
  return s;
}

// A pseudo-terminal whose slave plays the user's terminal. Output
// processing and echo are off, so the master sees exactly the bytes the
// program wrote.
struct Pty {
  int master = -1;
  int slave = -1;
  std::string slave_path;

  Pty() {
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ::grantpt(master);
    ::unlockpt(master);
    slave_path = ::ptsname(master);
    slave = ::open(slave_path.c_str(), O_RDWR | O_NOCTTY);
    termios t;
    ::tcgetattr(slave, &t);
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(slave, TCSANOW, &t);
  }
  ~Pty() {
    ::close(slave);
    ::close(master);
  }
  // Everything the terminal has received so far, read up to an end mark
  // written after it.
  std::string drain() const {
    std::string s;
    test::write_end_mark(slave);
    if (!test::read_to_end_mark(master, s)) std::abort();
    return s;
  }
  void type(const std::string& s) const {
    if (::write(master, s.data(), s.size()) < 0) std::abort();
  }
};

// The report channel on a pseudo-terminal; returns the terminal's bytes
// after close_all_channels().
inline std::string capture_report_console(const std::function<void()>& body) {
  Pty pty;
  open_report_console(pty.slave_path.c_str());
  body();
  close_all_channels();
  return pty.drain();
}

// The standard output redirected into a file while body runs.
inline std::string capture_stdout(const std::function<void()>& body) {
  const std::string path = temp_path("stdout");
  std::fflush(stdout);
  const int saved = ::dup(1);
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
  ::dup2(fd, 1);
  ::close(fd);
  body();
  close_all_channels();
  ::dup2(saved, 1);
  ::close(saved);
  std::string s = read_file(path);
  ::unlink(path.c_str());
  return s;
}

}  // namespace morva::test
