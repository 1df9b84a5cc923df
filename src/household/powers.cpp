#include "household/powers.h"

#include <cstdio>

namespace morva {

void bad_power_base(const char* where, float base) {
  // A base that is not a number is named as such: no "nan" in a message.
  if (base != base) fatal_stop(where, "real power of a base that is not a number");
  char buf[96];
  std::snprintf(buf, sizeof buf, "real power of the non-positive base %g",
                static_cast<double>(base));
  fatal_stop(where, buf);
}

void powers(const float* base, float e, float* out, int32_t from, int32_t to) {
  // unrolled, so that the calls do not each pay for the loop
#pragma GCC unroll 4
  for (int32_t k = from; k <= to; ++k) out[k] = std::pow(base[k], e);
}

void powers2(const float* base, float e1, float* out1, float e2, float* out2, int32_t from,
             int32_t to) {
#pragma GCC unroll 4
  for (int32_t k = from; k <= to; ++k) {
    out1[k] = std::pow(base[k], e1);
    out2[k] = std::pow(base[k], e2);
  }
}

}  // namespace morva
