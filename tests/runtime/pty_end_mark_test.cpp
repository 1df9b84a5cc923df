// The test terminals' reading up to the end mark, on a pipe that hands the
// bytes over in the pieces a terminal could.

#include "support/pty_end_mark.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace morva {
namespace {

// Reads what `written` puts in a pipe, the pipe's write end then closed.
bool read_piped(const std::string& written, std::string& out) {
  int p[2];
  if (::pipe(p) != 0) std::abort();
  if (::write(p[1], written.data(), written.size()) != static_cast<ssize_t>(written.size()))
    std::abort();
  ::close(p[1]);
  const bool ok = test::read_to_end_mark(p[0], out);
  ::close(p[0]);
  return ok;
}

TEST(PtyEndMark, MarkCutByTheReadsEndIsFound) {
  // The first read takes 4096 bytes, the mark's first five among them: a
  // search of the newest piece alone misses the mark.
  const std::string text(4096 - 5, 'x');
  std::string out = "kept";
  EXPECT_TRUE(read_piped(text + std::string(test::kPtyEndMark), out));
  EXPECT_EQ(out, "kept" + text);  // the mark dropped, nothing else
}

TEST(PtyEndMark, OnlyTheMarkIsDropped) {
  std::string out;
  EXPECT_TRUE(read_piped("a\r\nb" + std::string(test::kPtyEndMark), out));
  EXPECT_EQ(out, "a\r\nb");
}

TEST(PtyEndMark, ClosedBeforeTheMarkIsReported) {
  // A part of the mark is not the mark; the closed end stops the reading.
  std::string out;
  EXPECT_FALSE(read_piped("a" + std::string(test::kPtyEndMark.substr(0, 5)), out));
  EXPECT_EQ(out, "a" + std::string(test::kPtyEndMark.substr(0, 5)));
}

}  // namespace
}  // namespace morva
