#include "setup/input_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace morva {

namespace {

constexpr int kEnd = EOF;

bool is_blank(int c) {
  return c == ' ' || c == '\t';
}

// Characters that end an item.
bool ends_item(int c) {
  return c == kEnd || is_blank(c) || c == '\n' || c == ',' || c == '/';
}

void skip_rest_of_line() {
  for (;;) {
    int c = input_get();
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
                static_cast<unsigned long long>(input_line()));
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

void read_record(const ReadTarget* targets, size_t n) {
  if (!input_file_is_open()) input_file_error("the input file is not open");
  size_t i = 0;
  bool after_item = false;  // an item was read since the last comma
  bool started = false;
  while (i < n) {
    int c = input_get();
    while (is_blank(c) || c == '\n') c = input_get();
    if (c == kEnd) {
      char buf[120];
      std::snprintf(buf, sizeof buf, "end of file inside a record (line %llu)",
                    static_cast<unsigned long long>(input_line()));
      input_file_error(buf);
    }
    if (!started) {
      started = true;
      mark_record_start();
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
      c = input_get();
    }
    input_unget(c);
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
