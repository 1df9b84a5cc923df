// Exact decimal digits of a single-precision value, and rounding of those
// digits half away from zero. The field editors round on the exact value of
// the float, never on a value already rounded by a conversion.
#pragma once

#include <cstdint>

namespace morva {

struct Decimal {
  // d[0] is a spare leading zero that takes a carry out of the top digit; the
  // point stands after d[ip - 1]. Every float has an exact expansion of at
  // most 39 integer and 149 fractional digits.
  static constexpr int32_t kFrac = 150;
  char d[1 + 40 + kFrac];
  int32_t ip;
  int32_t len;
};

// The exact digits of |x|; x must be finite.
void exact_decimal(float x, Decimal& v);

bool decimal_is_zero(const Decimal& v);

// Number of digits before the point counted from the first non-zero digit
// (floor(log10 |x|) + 1: zero or negative below 1). Undefined for zero.
int32_t decimal_exponent(const Decimal& v);

// Rounds half away from zero so that k digits stay after the point (k may be
// negative: the rounding then falls left of the point); the dropped digit
// positions become 0.
void decimal_round(Decimal& v, int32_t k);

}  // namespace morva
