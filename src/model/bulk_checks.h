// Checks of a whole column at once, for loops that form every value of a
// year before looking at any: only when a check fails are the values already
// formed walked in age order, to stop or warn at the first one at fault.
#pragma once

#include <bit>
#include <cstdint>

namespace morva {

// True when none of x[0..n-1] is an infinity or a NaN (the values for which
// finite_or_stop stops). Integer bit tests, so that the loop vectorises: the
// exponent of a non-finite value is all ones, and only then does adding one
// to the exponent carry into the sign bit.
inline bool all_finite(const float* x, int32_t n) {
  uint32_t top = 0;
  for (int32_t i = 0; i < n; ++i) {
    top |= (std::bit_cast<uint32_t>(x[i]) & 0x7f800000u) + 0x00800000u;
  }
  return (top & 0x80000000u) == 0;
}

// The sign bit of the result is clear exactly when lo <= x <= hi, for bounds
// 0 < lo <= hi given by their bit patterns (std::bit_cast<uint32_t>), and set
// for every x outside them, a NaN included: the patterns of positive floats
// are ordered as their values, those of negative floats and NaNs lie above
// every positive finite bound. Integer operations only, so that a loop that
// ORs it over many values vectorises.
inline uint32_t outside(float x, uint32_t lo, uint32_t hi) {
  const uint32_t u = std::bit_cast<uint32_t>(x);
  return (u - lo) | (hi - u);
}

}  // namespace morva
