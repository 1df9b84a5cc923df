/*
 * Types the answers into the master side of a pseudo-terminal while a background thread gathers
 * what the slave side receives. The answers are queued before the report channel is opened, so the
 * code under test can run on the caller's thread and find its input waiting. finish() shuts the
 * slave side, waits for the thread and only then hands out the transcript.
 */
#include "setup/scripted_console.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "model/channels.h"

namespace morva::test {

ScriptedConsole::ScriptedConsole(std::string_view answers) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  const char* name = ptsname(master_);
  slave_ = open(name, O_RDWR | O_NOCTTY);
  if (slave_ < 0) throw std::runtime_error("cannot open the pseudo-terminal");
  // Line input as typed, without echo, so the transcript holds only what the
  // program writes.
  termios tio{};
  tcgetattr(slave_, &tio);
  tio.c_lflag |= ICANON;
  tio.c_lflag &= ~(ECHO | ECHONL);
  tio.c_oflag &= ~OPOST;
  tcsetattr(slave_, TCSANOW, &tio);
  // Reading starts before any output is written, so a long dialogue cannot fill the terminal's
  // buffer and block. Until finish() joins the thread, out_ belongs to it alone.
  drain_ = std::thread([this] {
    char buf[4096];
    for (;;) {
      const ssize_t n = read(master_, buf, sizeof buf);
      if (n > 0) {
        out_.append(buf, static_cast<size_t>(n));
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        break;  // every slave end closed
      }
    }
  });
  size_t done = 0;
  while (done < answers.size()) {
    const ssize_t n = write(master_, answers.data() + done, answers.size() - done);
    if (n <= 0) throw std::runtime_error("cannot type the answers");
    done += static_cast<size_t>(n);
  }
  open_report_console(name);
}

std::string ScriptedConsole::finish() {
  if (!finished_) {
    finished_ = true;
    // The thread's read fails only when no slave descriptor is left, so both must be closed before
    // the join, which would otherwise wait forever.
    close_all_channels();
    close(slave_);
    drain_.join();
    close(master_);
  }
  return out_;
}

ScriptedConsole::~ScriptedConsole() {
  finish();
}

int count_of(std::string_view text, std::string_view what) {
  int n = 0;
  // The search moves on by one character, so overlapping matches count: "aa" occurs twice in
  // "aaa".
  for (size_t p = text.find(what); p != std::string_view::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

}  // namespace morva::test
