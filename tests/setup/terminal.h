// A pseudo-terminal standing in for the user's terminal in tests of the
// console questions.
#pragma once

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "runtime/channels.h"
#include "support/pty_end_mark.h"

namespace morva {

// A terminal whose answers are typed ahead: the report channel is opened on
// its slave side (and sets its modes there) before the test types on the
// master side.
class Terminal {
 public:
  Terminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) std::abort();
    slave_path_ = ptsname(master_);
    // Keep a slave descriptor open so that the terminal survives the
    // channel's close, and turn off echo and output processing so that the
    // master receives exactly the bytes written.
    slave_ = open(slave_path_.c_str(), O_RDWR | O_NOCTTY);
    termios tio;
    tcgetattr(slave_, &tio);
    tio.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tio.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(slave_, TCSANOW, &tio);
    open_report_console(slave_path_.c_str());
  }
  ~Terminal() {
    close_all_channels();
    close(slave_);
    close(master_);
  }
  void type(const std::string& s) {
    if (write(master_, s.data(), s.size()) != static_cast<ssize_t>(s.size())) std::abort();
  }
  // Everything the program has shown so far, read up to an end mark written
  // after it.
  std::string shown() {
    std::string out;
    test::write_end_mark(slave_);
    if (!test::read_to_end_mark(master_, out)) std::abort();
    return out;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string slave_path_;
};

}  // namespace morva
