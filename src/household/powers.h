// Powers as the household routines take them: integer powers by repeated
// multiplication (ipow), real powers of positive bases only.
#pragma once

#include <cmath>
#include <cstdint>

#include "model/int_power.h"
#include "runtime/fatal.h"

namespace morva {

[[noreturn]] void bad_power_base(const char* where, float base);

// base^e in single precision. A base that is not positive (or not a number)
// stops the run with a message naming the routine: no NaN is carried on.
inline float rpow(float base, float e, const char* where) {
  if (!(base > 0.0f)) bad_power_base(where, base);
  return std::pow(base, e);
}

// out[k] = base[k]^e for k = from..to, unchecked: for bases checked apart.
// Out of line, so that no value of the caller is live across the calls.
void powers(const float* base, float e, float* out, int32_t from, int32_t to);

// out1[k] = base[k]^e1 and out2[k] = base[k]^e2 for k = from..to, the same
// way: two powers of each base in one loop.
void powers2(const float* base, float e1, float* out1, float e2, float* out2, int32_t from,
             int32_t to);

}  // namespace morva
