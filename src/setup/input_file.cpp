#include "setup/input_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/fatal.h"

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
  int32_t line = 1;      // line of the next character
  int32_t rec_line = 0;  // line on which the last record began
};
Reader g;

int raw_get() {
  int c = std::getc(g.f);
  if (c == EOF && std::ferror(g.f)) input_file_error("the file cannot be read");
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

[[noreturn]] void item_error(const char* what, const char* item) {
  char buf[200];
  std::snprintf(buf, sizeof buf, "%s \"%.40s\" on line %d", what, item, static_cast<int>(g.line));
  input_file_error(buf);
}

// The value syntax: an optional sign, digits with an optional decimal point
// (at most 30 digits), then an optional exponent: E or D in either case and
// an optionally signed whole number, or a sign directly followed by the
// exponent's digits. Writes the value as a C number text into out; false
// when the item is not a value.
bool value_text(const char* s, char* out, size_t cap, const char* item) {
  size_t o = 0;
  size_t i = 0;
  if (s[i] == '+' || s[i] == '-') out[o++] = s[i++];
  int32_t digits = 0;
  bool point = false;
  for (;; ++i) {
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
  if (s[i] != '\0') {
    if (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd') ++i;
    char sign = '+';
    if (s[i] == '+' || s[i] == '-') sign = s[i++];
    if (s[i] == '\0') return false;
    int32_t ex = 0;
    for (; s[i] != '\0'; ++i) {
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
void store_value(const ReadTarget& t, const char* s, const char* item) {
  char text[96];
  if (!value_text(s, text, sizeof text, item))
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
  if (g.f == nullptr) fatal_io("the input file does not exist or cannot be opened", path, kUnit);
}

void close_input_file() {
  if (g.f != nullptr) std::fclose(g.f);
  g.f = nullptr;
}

int32_t record_line() {
  return g.rec_line;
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
      std::snprintf(buf, sizeof buf, "end of file inside a record (line %d)",
                    static_cast<int>(g.line));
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

    // Gather the item up to its separator.
    char item[128];
    size_t len = 0;
    while (!ends_item(c)) {
      if (len + 1 >= sizeof item) {
        item[len] = '\0';
        item_error("item too long", item);
      }
      item[len++] = static_cast<char>(c);
      c = get();
    }
    item[len] = '\0';
    unget(c);
    after_item = true;

    // A repeat count: digits, then "*".
    size_t d = 0;
    while (item[d] >= '0' && item[d] <= '9') ++d;
    if (d > 0 && item[d] == '*') {
      int64_t r = 0;
      for (size_t k = 0; k < d; ++k) {
        if (r < 1000000) r = r * 10 + (item[k] - '0');
      }
      if (r == 0) item_error("a repeat count of 0:", item);
      const char* v = item + d + 1;
      for (int64_t k = 0; k < r && i < n; ++k, ++i) {
        if (*v != '\0') store_value(targets[i], v, item);
      }
      continue;
    }
    store_value(targets[i], item, item);
    ++i;
  }
  skip_rest_of_line();
}

}  // namespace morva
