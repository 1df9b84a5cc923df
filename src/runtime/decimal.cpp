#include "runtime/decimal.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace morva {

namespace {

// The exact expansion by way of the C library: a float widened to double is
// exact, and printing a double with 150 decimals gives its exact expansion
// (no float needs more).
void printed_decimal(float x, Decimal& v) {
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

}  // namespace

// |x| = m * 2^e with an integer m below 2^24. For 2^-124 <= 2^e and integer
// parts below 2^64 the digits come from integer arithmetic: the integer part
// m >> -e, then the fraction f / 2^-e, whose expansion has at most -e digits,
// each the integer part of ten times the remaining fraction. Other values
// (very small or very large) are printed by the C library.
void exact_decimal(float x, Decimal& v) {
  const uint32_t bits = std::bit_cast<uint32_t>(x) & 0x7fffffffu;
  const int32_t biased = static_cast<int32_t>(bits >> 23);
  uint32_t m = bits & 0x7fffffu;
  int32_t e = m == 0 ? 0 : -149;  // zero: a zero integer part and fraction
  if (biased != 0) {
    m |= 0x800000u;
    e = biased - 150;
  }
  if (e < -124 || e > 39) {
    printed_decimal(x, v);
    return;
  }

  using u128 = unsigned __int128;
  const int32_t shift = e < 0 ? -e : 0;
  const uint64_t ipart = e < 0 ? (shift >= 24 ? 0u : m >> shift) : uint64_t{m} << e;
  const u128 one = u128{1} << shift;
  u128 frac = e < 0 ? (u128{m} & (one - 1)) : 0;

  // integer digits as printf writes them: "0" for a zero integer part
  char idig[20];
  int32_t nint = 0;
  uint64_t q = ipart;
  do {
    idig[nint++] = static_cast<char>('0' + q % 10);
    q /= 10;
  } while (q != 0);
  v.d[0] = '0';
  for (int32_t i = 0; i < nint; ++i) v.d[1 + i] = idig[nint - 1 - i];
  v.ip = 1 + nint;
  v.len = v.ip + Decimal::kFrac;

  char* f = v.d + v.ip;
  int32_t i = 0;
  for (; i < Decimal::kFrac && frac != 0; ++i) {
    frac = frac * 10;
    f[i] = static_cast<char>('0' + static_cast<int32_t>(frac >> shift));
    frac &= one - 1;
  }
  std::memset(f + i, '0', static_cast<size_t>(Decimal::kFrac - i));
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
