/*
 * Opening, closing and interrupt set-up do nothing here; a console read returns 0 and leaves the
 * buffer untouched, and fatal text goes to standard error.
 */
#include "reports/channels.h"

#include <cstdio>

namespace morva {

// Placeholder channels until the writer lands.
void open_report_console(const char*) {}
void reopen_report_file(const char*) {}
bool report_is_console() {
  return true;
}
size_t read_console_line(char*, size_t) {
  return 0;
}
void close_all_channels() {}
void show_fatal_message(const char* text) {
  std::fprintf(stderr, "%s\n", text);
}
void install_interrupt_handler() {}

}  // namespace morva
