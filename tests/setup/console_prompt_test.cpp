// The prompt and re-prompt loops of the console questions, on a pseudo-
// terminal that stands in for the user's terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "reports/channels.h"
#include "setup/console_readers.h"

namespace morva {
namespace {

// A terminal whose answers are typed ahead: the report channel is opened on
// its slave side, the test types on and reads from the master side.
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
  // Everything the program has shown so far.
  std::string shown() {
    std::string out;
    char buf[4096];
    pollfd p{master_, POLLIN, 0};
    while (poll(&p, 1, 100) > 0 && (p.revents & POLLIN)) {
      ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<size_t>(n));
    }
    return out;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string slave_path_;
};

const std::string kGammaPrompt = "Gamma:                        ";  // 30 characters

TEST(ConsolePrompts, NumberAskedAgainAfterAnIllegalCharacter) {
  Terminal term;
  term.type("-1\n1.5 5\n");
  EXPECT_EQ(RDNUM("Gamma:"), 1.55f);
  EXPECT_EQ(term.shown(), "\r\n" + kGammaPrompt +
                              "\r\nIllegal character, enter number again.\r\n\r\n" + kGammaPrompt);
}

TEST(ConsolePrompts, EmptyNumberAnswer) {
  Terminal term;
  term.type("\n");
  EXPECT_EQ(RDNUM("Rho:"), -1.0f);
  EXPECT_EQ(term.shown(), "\r\nRho:                          ");
}

TEST(ConsolePrompts, YesNoReadsAgainWithoutTheQuestion) {
  Terminal term;
  term.type("y\n\n Y\nNo\n");
  EXPECT_EQ(YESNO(" Enter data from file?(Y or N)"), 2);
  EXPECT_EQ(term.shown(),
            "\r\n Enter data from file?(Y or N)\r\nType Y or N\r\nType Y or N\r\nType Y or N");
}

TEST(ConsolePromptsDeath, EndOfTerminalInputIsAFatalStopOnUnit5) {
  EXPECT_EXIT(
      {
        Terminal term;
        term.type("\x04");  // end of input at the question
        YESNO("Are these data correct?");
      },
      // The message goes to the terminal itself, not to stderr.
      testing::ExitedWithCode(4), "");
}

}  // namespace
}  // namespace morva
