#include "runtime/input_channel.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "runtime/fatal.h"

namespace morva {

namespace {

constexpr const char* kFile = "morva.inp";
constexpr int32_t kUnit = 10;

// The open file and the position in it: the one character given back, the
// line of the next character and the line on which the last record began.
struct InputChannel {
  std::FILE* f = nullptr;
  int back = 0;
  bool has_back = false;
  uint64_t line = 1;
  uint64_t rec_line = 0;
};
InputChannel g_input;

int raw_get() {
  const int c = std::getc(g_input.f);
  if (c == EOF && std::ferror(g_input.f)) {
    char what[160];
    std::snprintf(what, sizeof what, "the file cannot be read (%s)", std::strerror(errno));
    input_file_error(what);
  }
  return c;
}

}  // namespace

void input_file_error(const char* what) {
  fatal_io(what, kFile, kUnit);
}

void open_input_file(const char* path) {
  close_input_file();
  g_input = InputChannel{};
  g_input.f = std::fopen(path, "rb");
  // A directory opens, but no line can be read from it: it is refused here
  // with its reason, as a file that cannot be opened is.
  int err = g_input.f == nullptr ? errno : 0;
  struct stat st;
  if (g_input.f != nullptr && ::fstat(::fileno(g_input.f), &st) == 0 && S_ISDIR(st.st_mode)) {
    err = EISDIR;
    close_input_file();
  }
  if (err == 0) return;
  // Only a missing file is told to exist; any other reason stands alone.
  char what[160];
  std::snprintf(what, sizeof what, "the input file cannot be opened (%s)%s", std::strerror(err),
                err == ENOENT ? "; it must exist" : "");
  fatal_io(what, path, kUnit);
}

void close_input_file() {
  if (g_input.f != nullptr) std::fclose(g_input.f);
  g_input.f = nullptr;
}

bool input_file_is_open() {
  return g_input.f != nullptr;
}

int input_file_descriptor() {
  return g_input.f != nullptr ? ::fileno(g_input.f) : -1;
}

int input_get() {
  int c;
  if (g_input.has_back) {
    g_input.has_back = false;
    c = g_input.back;
  } else {
    c = raw_get();
    if (c == '\r') {
      const int n = raw_get();
      if (n == '\n' || n == EOF) {
        c = '\n';
      } else {
        std::ungetc(n, g_input.f);
      }
    }
  }
  if (c == '\n') ++g_input.line;
  return c;
}

void input_unget(int c) {
  if (c == EOF) return;  // the end stays the end
  if (c == '\n') --g_input.line;
  g_input.back = c;
  g_input.has_back = true;
}

uint64_t input_line() {
  return g_input.line;
}

void set_input_line(uint64_t line) {
  g_input.line = line;
}

void mark_record_start() {
  g_input.rec_line = g_input.line;
}

uint64_t record_line() {
  return g_input.rec_line;
}

}  // namespace morva
