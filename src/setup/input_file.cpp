#include "setup/input_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/fatal.h"

namespace morva {

namespace {

constexpr const char* kFile = "morva.inp";
constexpr int32_t kUnit = 10;
constexpr int kEnd = EOF;

// The file and the reader's position. A CR LF pair, and a CR at the very end
// of the file, reach the reader as one '\n'; a lone LF is a line end too.
struct Reader {
  std::FILE* f = nullptr;
  int back = 0;  // one character pushed back on the logical stream, 0 = none
  bool has_back = false;
  // Line numbers count in 64 bits: no file has lines enough to overflow them.
  uint64_t line = 1;      // line of the next character
  uint64_t rec_line = 0;  // line on which the last record began
};
Reader g;

int raw_get() {
  int c = std::getc(g.f);
  if (c == EOF && std::ferror(g.f)) {
    char what[160];
    std::snprintf(what, sizeof what, "the file cannot be read (%s)", std::strerror(errno));
    input_file_error(what);
  }
  return c;
}

int get() {
  int c;
  if (g.has_back) {
    g.has_back = false;
    c = g.back;
  } else {
    c = raw_get();
    if (c == '\r') {
      int n = raw_get();
      if (n == '\n' || n == EOF) {
        c = '\n';
      } else {
        std::ungetc(n, g.f);
      }
    }
  }
  if (c == '\n') ++g.line;
  return c;
}

void unget(int c) {
  if (c == kEnd) return;  // the end stays the end
  if (c == '\n') --g.line;
  g.back = c;
  g.has_back = true;
}

bool is_blank(int c) {
  return c == ' ' || c == '\t';
}

// Characters that end an item.
bool ends_item(int c) {
  return c == kEnd || is_blank(c) || c == '\n' || c == ',' || c == '/';
}

void skip_rest_of_line() {
  for (;;) {
    int c = get();
    if (c == '\n' || c == kEnd) return;
  }
}

// An item of the file: its bytes and their count, a NUL among them.
struct Item {
  const char* s;
  size_t n;
};

// An item as it is shown in a message: at most its first 40 bytes, printable
// ASCII as it is, a backslash doubled and every other byte as \xNN, so that
// no byte of the file reaches the terminal as a control sequence.
void quote_item(Item item, char* out, size_t cap) {
  size_t o = 0;
  const size_t n = item.n < 40 ? item.n : 40;
  for (size_t i = 0; i < n && o + 4 < cap; ++i) {
    const unsigned char c = static_cast<unsigned char>(item.s[i]);
    if (c == '\\') {
      out[o++] = '\\';
      out[o++] = '\\';
    } else if (c >= 0x20 && c < 0x7f) {
      out[o++] = static_cast<char>(c);
    } else {
      std::snprintf(out + o, cap - o, "\\x%02x", static_cast<unsigned>(c));
      o += 4;
    }
  }
  out[o] = '\0';
}

[[noreturn]] void item_error(const char* what, Item item) {
  char shown[4 * 40 + 1];
  quote_item(item, shown, sizeof shown);
  char buf[300];
  std::snprintf(buf, sizeof buf, "%s \"%s\" on line %llu", what, shown,
                static_cast<unsigned long long>(g.line));
  input_file_error(buf);
}

// The value syntax: an optional sign, digits with an optional decimal point
// (at most 30 digits), then an optional exponent: E or D in either case and
// an optionally signed whole number, or a sign directly followed by the
// exponent's digits. The value is the n bytes at s, all of which must fit
// the syntax (a NUL byte is a character like any other). Writes the value as
// a C number text into out; false when the item is not a value.
bool value_text(const char* s, size_t n, char* out, size_t cap, Item item) {
  size_t o = 0;
  size_t i = 0;
  if (i < n && (s[i] == '+' || s[i] == '-')) out[o++] = s[i++];
  int32_t digits = 0;
  bool point = false;
  for (; i < n; ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      if (++digits > 30) item_error("more than 30 digits in the value", item);
      out[o++] = c;
    } else if (c == '.' && !point) {
      point = true;
      out[o++] = c;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i < n) {
    if (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd') ++i;
    char sign = '+';
    if (i < n && (s[i] == '+' || s[i] == '-')) sign = s[i++];
    if (i == n) return false;
    int32_t ex = 0;
    for (; i < n; ++i) {
      if (s[i] < '0' || s[i] > '9') return false;
      if (ex < 100000) ex = ex * 10 + (s[i] - '0');
    }
    std::snprintf(out + o, cap - o, "e%c%d", sign, static_cast<int>(ex));
  } else {
    out[o] = '\0';
  }
  return true;
}

// Reads a value into one target.
void store_value(const ReadTarget& t, const char* s, size_t n, Item item) {
  char text[96];
  if (!value_text(s, n, text, sizeof text, item))
    item_error("not a number, or a bad character after a value:", item);
  if (t.real != nullptr) {
    float x = std::strtof(text, nullptr);
    if (std::isinf(x)) item_error("value too large for a single-precision real:", item);
    *t.real = x;
  } else {
    double x = std::strtod(text, nullptr);
    if (!(x > -2147483649.0 && x < 2147483648.0))
      item_error("value does not fit a 32-bit integer:", item);
    *t.integer = static_cast<int32_t>(x);  // truncates toward zero
  }
}

}  // namespace

void input_file_error(const char* what) {
  fatal_io(what, kFile, kUnit);
}

void open_input_file(const char* path) {
  close_input_file();
  g = Reader{};
  g.f = std::fopen(path, "rb");
  // A directory opens, but no line can be read from it: it is refused here
  // with its reason, as a file that cannot be opened is.
  int err = g.f == nullptr ? errno : 0;
  struct stat st;
  if (g.f != nullptr && ::fstat(::fileno(g.f), &st) == 0 && S_ISDIR(st.st_mode)) {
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
  if (g.f != nullptr) std::fclose(g.f);
  g.f = nullptr;
}

int input_file_descriptor() {
  return g.f != nullptr ? ::fileno(g.f) : -1;
}

uint64_t record_line() {
  return g.rec_line;
}

void set_input_line(uint64_t line) {
  g.line = line;
}

void read_record(const ReadTarget* targets, size_t n) {
  if (g.f == nullptr) input_file_error("the input file is not open");
  size_t i = 0;
  bool after_item = false;  // an item was read since the last comma
  bool started = false;
  while (i < n) {
    int c = get();
    while (is_blank(c) || c == '\n') c = get();
    if (c == kEnd) {
      char buf[120];
      std::snprintf(buf, sizeof buf, "end of file inside a record (line %llu)",
                    static_cast<unsigned long long>(g.line));
      input_file_error(buf);
    }
    if (!started) {
      started = true;
      g.rec_line = g.line;
    }
    if (c == ',') {
      if (!after_item) ++i;  // an empty item keeps its target
      after_item = false;
      continue;
    }
    if (c == '/') break;  // the remaining targets keep their values

    // Gather the item up to its separator. The item is its bytes and their
    // count: a NUL byte in it is kept, and refused as any other character
    // that no value holds.
    char bytes[128];
    size_t len = 0;
    while (!ends_item(c)) {
      if (len == sizeof bytes) item_error("item too long", Item{bytes, len});
      bytes[len++] = static_cast<char>(c);
      c = get();
    }
    unget(c);
    after_item = true;
    const Item item{bytes, len};

    // A repeat count: digits, then "*".
    size_t d = 0;
    while (d < len && bytes[d] >= '0' && bytes[d] <= '9') ++d;
    if (d > 0 && d < len && bytes[d] == '*') {
      int64_t r = 0;
      for (size_t k = 0; k < d; ++k) {
        if (r < 1000000) r = r * 10 + (bytes[k] - '0');
      }
      if (r == 0) item_error("a repeat count of 0:", item);
      const char* v = bytes + d + 1;
      const size_t vn = len - d - 1;
      for (int64_t k = 0; k < r && i < n; ++k, ++i) {
        if (vn > 0) store_value(targets[i], v, vn, item);
      }
      continue;
    }
    store_value(targets[i], bytes, len, item);
    ++i;
  }
  skip_rest_of_line();
}

}  // namespace morva
