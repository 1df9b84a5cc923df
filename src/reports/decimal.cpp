#include "reports/decimal.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace morva {

void exact_decimal(float x, Decimal& v) {
  // A float widened to double is exact, and printing a double with 150
  // decimals gives its exact expansion: no float needs more.
  char buf[sizeof v.d + 8];
  std::snprintf(buf, sizeof buf, "%.150f", std::fabs(static_cast<double>(x)));
  const char* point = std::strchr(buf, '.');
  const int32_t nint = static_cast<int32_t>(point - buf);
  v.d[0] = '0';
  std::memcpy(v.d + 1, buf, static_cast<size_t>(nint));
  std::memcpy(v.d + 1 + nint, point + 1, Decimal::kFrac);
  v.ip = 1 + nint;
  v.len = v.ip + Decimal::kFrac;
}

bool decimal_is_zero(const Decimal& v) {
  for (int32_t i = 0; i < v.len; ++i)
    if (v.d[i] != '0') return false;
  return true;
}

int32_t decimal_exponent(const Decimal& v) {
  int32_t f = 0;
  while (f < v.len && v.d[f] == '0') ++f;
  return v.ip - f;
}

void decimal_round(Decimal& v, int32_t k) {
  const int32_t r = v.ip + k;  // index of the first dropped digit
  if (r >= v.len) return;
  if (r <= 0) {
    // Even the spare leading zero is dropped: the value rounds to 0.
    std::memset(v.d, '0', static_cast<size_t>(v.len));
    return;
  }
  const bool up = v.d[r] >= '5';
  std::memset(v.d + r, '0', static_cast<size_t>(v.len - r));
  if (!up) return;
  int32_t i = r - 1;
  while (v.d[i] == '9') v.d[i--] = '0';
  ++v.d[i];
}

}  // namespace morva
