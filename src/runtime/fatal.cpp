/*
 * Formats each fatal error into a bounded stack buffer, cutting long text, and ends the run
 * through one shared exit.
 */
#include "runtime/fatal.h"

#include <cstdio>
#include <cstdlib>

#include "runtime/channels.h"

namespace morva {

namespace {

[[noreturn]] void stop_with(const char* text) {
  // A write refused here re-enters through fatal_io; that channel is already marked Closed, so the
  // nested call skips it.
  close_all_channels();
  show_fatal_message(text);
  // Runs no atexit handlers or static destructors, so output must be flushed before this.
  std::_Exit(4);
}

}  // namespace

void fatal_stop(const char* where, const char* what) {
  char buf[512];
  std::snprintf(buf, sizeof buf, "morva: fatal error in %s: %s", where, what);
  stop_with(buf);
}

void fatal_io(const char* what, const char* file, int32_t unit) {
  char buf[512];
  std::snprintf(buf, sizeof buf, "morva: I/O error on unit %d, file %s: %s", static_cast<int>(unit),
                file, what);
  stop_with(buf);
}

void index_fault(const char* table, int32_t i, int32_t j) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "index (%d, %d) outside the %s", static_cast<int>(i),
                static_cast<int>(j), table);
  // The text is formatted twice: this buffer becomes the part after "array access: ".
  fatal_stop("array access", buf);
}

}  // namespace morva
