// The line being built on a channel, as the text-record writer drives it.
// Columns count from 1; on a line-controlled channel column 1 holds the
// line-control character.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/channels.h"

namespace morva {

// Writes n characters at the current column; skipped columns before them
// become blanks.
void line_text(Channel ch, const char* s, size_t n);
// Moves the current column n places to the right.
void line_skip(Channel ch, int32_t n);
// Ends the current line and passes it on by the channel's rules.
void line_end(Channel ch);
// Whether the channel steers line movement by the first character.
bool line_controlled(Channel ch);

// Holds a keyboard interrupt back while a record is being built, so the
// interrupt never cuts a line in half or writes a buffer twice; the
// interrupt takes effect when the outermost guard ends.
class ChannelGuard {
 public:
  ChannelGuard();
  ~ChannelGuard();
  ChannelGuard(const ChannelGuard&) = delete;
  ChannelGuard& operator=(const ChannelGuard&) = delete;
};

}  // namespace morva
