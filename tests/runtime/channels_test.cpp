// The report channel's life: terminal prompts and answers, the switch to
// morva.out, and the fatal stops of the channels.

#include "runtime/channels.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "runtime/channel_capture.h"
#include "runtime/text_record.h"

namespace morva {
namespace {

using test::Pty;
using test::read_file;
using test::temp_path;

// The prompt and its answer must share one terminal line. The text pads "Gamma:" to 30 characters,
// the full width of A30, so the field adds no blanks in front.
TEST(ReportConsole, PromptStaysOnItsLineWhileTheAnswerIsRead) {
  Pty pty;
  open_report_console(pty.slave_path.c_str());
  EXPECT_TRUE(report_is_console());
  const std::string prompt = "Gamma:" + std::string(24, ' ');
  write_record(Channel::Report, "(1X, A30)", {prompt.c_str()});
  // The blank from 1X is used up as line control and becomes the leading CR LF. No line end
  // follows the text until the next record or the close supplies one.
  EXPECT_EQ(pty.drain(), "\r\n" + prompt);
  pty.type("0.25\n");
  char buf[14];
  const size_t n = read_console_line(buf, sizeof buf);
  // The length comes from the returned count, which leaves out the line end.
  EXPECT_EQ(std::string(buf, n), "0.25");
  write_record(Channel::Report, R"((1X, "Type Y or N"))");
  close_all_channels();
  EXPECT_EQ(pty.drain(), "\r\nType Y or N\r\n");
}

// Of the 17 characters typed, the first 14 fill buf and "567" is discarded with the rest of that
// line, so the second read gets "N" and not the leftovers.
TEST(ReportConsole, LongAnswerIsCutAndCloseAfterAReadAddsNothing) {
  Pty pty;
  open_report_console(pty.slave_path.c_str());
  pty.type("12345678901234567\nN\n");
  char buf[14];
  EXPECT_EQ(std::string(buf, read_console_line(buf, sizeof buf)), "12345678901234");
  EXPECT_EQ(std::string(buf, read_console_line(buf, sizeof buf)), "N");
  close_all_channels();
  EXPECT_EQ(pty.drain(), "");
}

TEST(ReportFile, SwitchClosesTheTerminalAndCutsTheOldContent) {
  Pty pty;
  open_report_console(pty.slave_path.c_str());
  // The raw string needs the "-" delimiter because the text itself contains a closing parenthesis
  // followed by a quote, which would end a plain raw string early.
  write_record(Channel::Report, R"-((1X, "Output to morva.out? (Y or N)"))-");
  pty.type("Y\n");
  char buf[4];
  read_console_line(buf, sizeof buf);
  const std::string path = temp_path("out");
  {
    // The old content is longer than a short new report could cover, so a missing cut would leave
    // its tail in the final comparison.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs("a much longer old content than the new one\n", f);
    std::fclose(f);
  }
  reopen_report_file(path.c_str());
  EXPECT_FALSE(report_is_console());
  // Reopening alone leaves the old bytes in place; they are expected gone only after the writes
  // and the close below.
  EXPECT_EQ(read_file(path), "a much longer old content than the new one\n");
  write_free(Channel::Report, {0.5f});
  write_record(Channel::Report, R"((15X, "FINAL STEADY STATE"))");
  close_all_channels();
  // The terminal got only the question: no CR LF was added at the switch, and neither file record
  // leaked to it.
  EXPECT_EQ(pty.drain(), "\r\nOutput to morva.out? (Y or N)");
  EXPECT_EQ(read_file(path),
            "   0.500000    \r\n" + std::string(15, ' ') + "FINAL STEADY STATE\r\n");
  ::unlink(path.c_str());
}

TEST(ReportChannel, LinesAreDroppedWhileItIsNotOpen) {
  // Closing first gives a known state whatever an earlier test left open. The record then has
  // nowhere to go, and the test passes if the process survives it.
  close_all_channels();
  write_record(Channel::Report, R"((1X, "nowhere"))");
  EXPECT_FALSE(report_is_console());
  close_all_channels();
}

TEST(ReportConsole, TerminalSettingsComeBackAtClose) {
  Pty pty;
  termios before, during, after;
  ::tcgetattr(pty.slave, &before);
  open_report_console(pty.slave_path.c_str());
  ::tcgetattr(pty.slave, &during);
  close_all_channels();
  ::tcgetattr(pty.slave, &after);
  // The echo of control characters stays as the user had it.
  EXPECT_EQ(during.c_lflag & ECHOCTL, before.c_lflag & ECHOCTL);
  // NOFLSH keeps typed input from being flushed when a signal character arrives. It must be set
  // while the channel is open, and the next check wants the local flags back exactly as before.
  EXPECT_NE(during.c_lflag & NOFLSH, 0u);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
}

TEST(ReportChannel, CloseAllIsSafeTwice) {
  Pty pty;
  open_report_console(pty.slave_path.c_str());
  write_record(Channel::Report, R"((1X, "x"))");
  close_all_channels();
  close_all_channels();
  // Only one CR LF follows "x": the first close ends the open line, and the second finds nothing
  // left to end.
  EXPECT_EQ(pty.drain(), "\r\nx\r\n");
}

// The fatal message goes to the terminal; the death-test child shares the
// pseudo-terminal, so the parent reads the message from it.
TEST(ChannelsDeath, EndOfTerminalInputNamesUnit5) {
  // The terminal is created before the child is forked, so the child inherits its descriptors and
  // the parent can still drain the message after the child has exited.
  Pty pty;
  EXPECT_EXIT(
      {
        open_report_console(pty.slave_path.c_str());
        pty.type("\x04");  // end of input at the start of a line
        char buf[14];
        read_console_line(buf, sizeof buf);
      },
      testing::ExitedWithCode(4), "");
  const std::string msg = pty.drain();
  EXPECT_NE(msg.find("unit 5"), std::string::npos) << msg;
  EXPECT_NE(msg.find("end of input"), std::string::npos) << msg;
}

TEST(ChannelsDeath, MissingReportFileNamesItAndUnit5) {
  Pty pty;
  EXPECT_EXIT(
      {
        open_report_console(pty.slave_path.c_str());
        reopen_report_file("/nonexistent-dir/morva.out");
      },
      testing::ExitedWithCode(4), "");
  // The failed switch must still report on the terminal, so the message is looked for there and
  // not in a file.
  const std::string msg = pty.drain();
  EXPECT_NE(msg.find("/nonexistent-dir/morva.out"), std::string::npos) << msg;
  EXPECT_NE(msg.find("unit 5"), std::string::npos) << msg;
}

// /dev/full can be opened but refuses data with a "no space" error. The stop may come at the
// record or at the close, since buffered bytes can reach the device late; both calls are inside
// the child for that reason.
TEST(ChannelsDeath, RefusedWriteNamesTheFileAndUnit) {
  Pty pty;
  EXPECT_EXIT(
      {
        open_report_console(pty.slave_path.c_str());
        reopen_report_file("/dev/full");
        write_record(Channel::Report, R"((1X, "lost"))");
        close_all_channels();
      },
      testing::ExitedWithCode(4), "");
  const std::string msg = pty.drain();
  EXPECT_NE(msg.find("/dev/full"), std::string::npos) << msg;
  EXPECT_NE(msg.find("unit 5"), std::string::npos) << msg;
}

// With no terminal to write to, the message has to appear on stderr, where the pattern expects the
// unit before the path.
TEST(ChannelsDeath, NoTerminalIsAFatalStopOnStderr) {
  EXPECT_EXIT(open_report_console("/nonexistent-dir/tty"), testing::ExitedWithCode(4),
              "unit 5.*/nonexistent-dir/tty");
}

}  // namespace
}  // namespace morva
