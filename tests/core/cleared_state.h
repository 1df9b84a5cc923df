// The smallest state for the tests of single routines of the economy: a
// cleared state with the set-up's constants and wage profiles filled in
// directly, without the dialogue or the set-up (set_up_economy.h has those).
#pragma once

#include <cmath>
#include <cstdint>

#include "model/model_state.h"

namespace morva::test {

// A cleared state with the time endowment, the age-efficiency profile and the
// tolerance that the set-up puts in place.
inline void fresh_state() {
  clear_state();
  HTIME = 1.0f;
  TOL = 5.0e-5f;
  EPC0 = 4.47f;
  EPC1 = 0.033f;
  EPC2 = -0.00067f;
  EPAGE1 = std::exp(EPC0 + EPC1 + EPC2);
}

inline void set_popn(float n) {
  POPN = n;
  POPN1 = 1.0f + n;
}

// Age-efficiency ratio WAGE(a, t) / WAGE(1, t).
inline double efficiency(int32_t a) {
  return std::exp(0.033 * (a - 1) + -0.00067 * (a * a - 1));
}

// The wage profile of year t at wage rate w.
inline void set_wages(int32_t t, float w) {
  WRATE(t) = w;
  for (int32_t a = 1; a <= 55; ++a) {
    WAGE(a, t) = w *
                 std::exp(EPC0 + EPC1 * static_cast<float>(a) +
                          EPC2 * static_cast<float>(a) * static_cast<float>(a)) /
                 EPAGE1;
  }
}

// The same wage w at every age of year t.
inline void set_flat_wages(int32_t t, float w) {
  WRATE(t) = w;
  for (int32_t a = 1; a <= 55; ++a) WAGE(a, t) = w;
}

inline void fill_column(float* col, int32_t n, float v) {
  for (int32_t i = 0; i < n; ++i) col[i] = v;
}

}  // namespace morva::test
