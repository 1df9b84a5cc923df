// Editing of single fields: Fw.d, Ew.d, Iw and the free-format fields.

#include <cmath>
#include <cstring>

#include "runtime/decimal.h"
#include "runtime/free_fields.h"
#include "runtime/text_record.h"

namespace morva {

namespace {

// The most significant digits a single-precision value shows.
constexpr int32_t kSignificant = 7;

size_t stars(char* out, int32_t w) {
  std::memset(out, '*', static_cast<size_t>(w));
  return static_cast<size_t>(w);
}

// Right-justifies body (n characters) in w columns; when lead0 is set and a
// column is free, a "0" goes directly before the body's point (after a
// leading "-"). A body wider than w gives w asterisks.
size_t justify(char* out, int32_t w, const char* body, int32_t n, bool lead0) {
  if (n > w) return stars(out, w);
  const bool zero = lead0 && n < w;
  const int32_t pad = w - n - (zero ? 1 : 0);
  std::memset(out, ' ', static_cast<size_t>(pad));
  char* p = out + pad;
  int32_t i = 0;
  if (zero) {
    if (body[0] == '-') *p++ = body[i++];
    *p++ = '0';
  }
  std::memcpy(p, body + i, static_cast<size_t>(n - i));
  return static_cast<size_t>(w);
}

// Appends the two-digit exponent with its sign.
int32_t put_exponent(char* p, int32_t e) {
  p[0] = 'E';
  p[1] = e < 0 ? '-' : '+';
  const int32_t a = e < 0 ? -e : e;
  p[2] = static_cast<char>('0' + a / 10);
  p[3] = static_cast<char>('0' + a % 10);
  return 4;
}

// Index of the first non-zero digit, the point's index when there is none
// before the point.
int32_t first_integer_digit(const Decimal& v) {
  int32_t f = 0;
  while (f < v.ip && v.d[f] == '0') ++f;
  return f;
}

}  // namespace

size_t edit_f(char* out, float x, int32_t w, int32_t d) {
  if (!std::isfinite(x)) return stars(out, w);
  Decimal v;
  exact_decimal(x, v);
  if (!decimal_is_zero(v)) {
    const int32_t e = decimal_exponent(v);
    // Round at the d-th decimal, or at the 7th significant digit when the
    // value holds more digits than a float carries.
    decimal_round(v, e + d > kSignificant ? kSignificant - e : d);
  }
  const bool neg = x < 0.0f && !decimal_is_zero(v);
  char body[Decimal::kFrac + 48];
  int32_t n = 0;
  if (neg) body[n++] = '-';
  const int32_t f = first_integer_digit(v);
  for (int32_t i = f; i < v.ip; ++i) body[n++] = v.d[i];
  body[n++] = '.';
  std::memcpy(body + n, v.d + v.ip, static_cast<size_t>(d));
  n += d;
  return justify(out, w, body, n, f == v.ip);
}

size_t edit_e(char* out, float x, int32_t w, int32_t d) {
  if (!std::isfinite(x)) return stars(out, w);
  char body[Decimal::kFrac + 16];
  int32_t n = 0;
  int32_t e = 0;
  if (x == 0.0f) {
    body[n++] = '.';
    std::memset(body + n, '0', static_cast<size_t>(d));
    n += d;
  } else {
    Decimal v;
    exact_decimal(x, v);
    const int32_t sig = d < kSignificant ? d : kSignificant;
    decimal_round(v, sig - decimal_exponent(v));
    e = decimal_exponent(v);  // one more when the rounding carried
    if (x < 0.0f) body[n++] = '-';
    body[n++] = '.';
    std::memcpy(body + n, v.d + (v.ip - e), static_cast<size_t>(d));
    n += d;
  }
  n += put_exponent(body + n, e);
  return justify(out, w, body, n, true);
}

size_t edit_i(char* out, int32_t x, int32_t w) {
  char body[16];
  int32_t n = 0;
  int64_t a = x;
  if (a < 0) a = -a;
  char rev[12];
  int32_t k = 0;
  do {
    rev[k++] = static_cast<char>('0' + a % 10);
    a /= 10;
  } while (a != 0);
  if (x < 0) body[n++] = '-';
  while (k > 0) body[n++] = rev[--k];
  return justify(out, w, body, n, false);
}

size_t edit_free_int(char* out, int32_t x) {
  return edit_i(out, x, static_cast<int32_t>(kFreeIntWidth));
}

size_t edit_free_real(char* out, float x) {
  constexpr int32_t kDigits = 6;
  const int32_t wide = static_cast<int32_t>(kFreeRealWidth);
  if (!std::isfinite(x)) return stars(out, wide);
  Decimal v;
  exact_decimal(x, v);
  int32_t e = 0;  // digits before the point of the rounded value
  if (!decimal_is_zero(v)) {
    decimal_round(v, kDigits - decimal_exponent(v));
    e = decimal_exponent(v);
  }
  char body[24];
  int32_t n = 0;
  if (x < 0.0f) body[n++] = '-';
  const char* sig = v.d + (v.ip - e);  // the 6 significant digits
  if (e >= 0 && e <= kDigits) {
    // Fixed form: 0.1 <= |value| < 10^6, or zero.
    if (e == 0) body[n++] = '0';
    std::memcpy(body + n, sig, static_cast<size_t>(e));
    n += e;
    body[n++] = '.';
    std::memcpy(body + n, sig + e, static_cast<size_t>(kDigits - e));
    n += kDigits - e;
    justify(out, 11, body, n, false);
    std::memset(out + 11, ' ', 4);
    return kFreeRealWidth;
  }
  body[n++] = '0';
  body[n++] = '.';
  std::memcpy(body + n, sig, kDigits);
  n += kDigits;
  n += put_exponent(body + n, e);
  return justify(out, wide, body, n, false);
}

}  // namespace morva
