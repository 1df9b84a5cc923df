// Reading a pseudo-terminal's output to a known end. Output written on the
// slave reaches the master through a buffer that the kernel moves on later,
// so neither a pause nor the slave's close says that all of it has arrived
// (a read can report the closed slave while bytes are still in that buffer).
// A mark written on a slave descriptor after the program's last write comes
// out after everything the program wrote: reading up to it reads all.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

namespace morva::test {

// Bytes the program never writes.
inline constexpr std::string_view kPtyEndMark = "\x01\x7f end of the transcript \x7f\x01";

// Writes the end mark on the slave descriptor `slave`.
inline void write_end_mark(int slave) {
  size_t done = 0;
  while (done < kPtyEndMark.size()) {
    const ssize_t n = ::write(slave, kPtyEndMark.data() + done, kPtyEndMark.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) std::abort();
    done += static_cast<size_t>(n);
  }
}

// Appends what the master descriptor `master` gives to `out` until the end
// mark has come, and drops the mark. Returns false if the master failed
// first (no slave descriptor left open).
inline bool read_to_end_mark(int master, std::string& out) {
  size_t from = out.size();  // where the mark may begin
  char buf[4096];
  for (;;) {
    const size_t at = out.find(kPtyEndMark, from);
    if (at != std::string::npos) {
      out.erase(at, kPtyEndMark.size());
      return true;
    }
    // A mark cut by the read's end begins in the last bytes.
    if (out.size() - from >= kPtyEndMark.size()) from = out.size() - kPtyEndMark.size() + 1;
    const ssize_t n = ::read(master, buf, sizeof buf);
    if (n > 0) {
      out.append(buf, static_cast<size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return false;
    }
  }
}

}  // namespace morva::test
