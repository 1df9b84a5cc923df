// A path for the tests of the maxi-min transfers, and the present value of
// the transfers one call leaves.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/maxmin_steps.h"
#include "household/utility.h"
#include "model/model_state.h"

namespace morva::test {

// gamma 0.25, rho 0.8, alpha 1.5 after the set-up; a path that differs from
// the initial steady state in every year, with UTIL0 that of year 0. The
// resources PVGEN are left to the caller.
inline void set_maxmin_path() {
  clear_state();
  GAMMA = 4.0f;
  RHO = -0.25f;
  ALPHA = 1.5f;
  DELTA1 = 1.015f;
  POPN = 0.01f;
  POPN1 = 1.01f;
  for (int32_t t = 0; t <= 150; ++t) {
    for (int32_t a = 1; a <= 55; ++a) {
      CONS(a, t) = 1.0f + 0.01f * a + (t == 0 ? 0.0f : 0.05f + 0.0005f * t);
      LEIS(a, t) = 0.5f + 0.003f * a - (t == 0 ? 0.0f : 0.001f * static_cast<float>(t % 10));
    }
    RATE(t) = 0.04f + 0.0001f * t;
  }
  UTIL0 = GETUB(0);
}

// Present value of the year-1 transfers to the old and of all transfers to
// the new cohorts, and the sum of their magnitudes.
inline void transfers_present_value(double& pv, double& scale) {
  RealSeries<1, 150> f;
  maxmin_pv_factors(f);
  pv = f(1) * TR0;
  scale = std::fabs(pv);
  for (int32_t t = 1; t <= 150; ++t) {
    pv += f(t) * TRNEW(t);
    scale += std::fabs(f(t) * TRNEW(t));
  }
}

}  // namespace morva::test
