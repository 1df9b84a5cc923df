// Integer powers of single-precision reals by repeated multiplication, left to
// right: x^3 is (x * x) * x. A negative power is the reciprocal of the
// positive one, x^0 is 1. No logarithms, so the result does not depend on
// the platform's pow.
#pragma once

#include <cstdint>

namespace morva {

inline float ipow(float x, int32_t n) {
  if (n == 0) return 1.0f;
  const int32_t m = n < 0 ? -n : n;
  float r = x;
  for (int32_t i = 1; i < m; ++i) r = r * x;
  return n < 0 ? 1.0f / r : r;
}

}  // namespace morva
