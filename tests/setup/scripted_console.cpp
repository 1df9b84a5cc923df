#include "setup/scripted_console.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "runtime/channels.h"
#include "support/pty_end_mark.h"

namespace morva::test {

ScriptedConsole::ScriptedConsole(std::string_view answers) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  const char* name = ptsname(master_);
  // This descriptor stays open until the transcript is complete: the
  // terminal outlives the channel's close, and the end mark is written on it.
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
  drain_ = std::thread([this] { read_to_end_mark(master_, out_); });
  open_report_console(name);
  // Typed only once the program has set the terminal's modes, so that no
  // change of modes can throw the answers away or take them in another mode.
  size_t done = 0;
  while (done < answers.size()) {
    const ssize_t n = write(master_, answers.data() + done, answers.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) std::abort();  // the drain thread is running: no exception
    done += static_cast<size_t>(n);
  }
}

std::string ScriptedConsole::finish() {
  if (!finished_) {
    finished_ = true;
    close_all_channels();
    write_end_mark(slave_);
    drain_.join();
    close(slave_);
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
