// Powers as the household routines take them: integer powers by repeated
// multiplication, real powers of positive bases only.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/fatal.h"

namespace morva {

// x to the integer power n >= 0, multiplied out from the left: x*x*...*x.
// Extending a running product by one factor per step gives the same values.
inline float ipow(float x, int32_t n) {
  float r = 1.0f;
  for (int32_t i = 0; i < n; ++i) r *= x;
  return r;
}

[[noreturn]] void bad_power_base(const char* where, float base);

// base^e in single precision. A base that is not positive (or not a number)
// stops the run with a message naming the routine: no NaN is carried on.
inline float rpow(float base, float e, const char* where) {
  if (!(base > 0.0f)) bad_power_base(where, base);
  return std::pow(base, e);
}

}  // namespace morva
