// The prices of installed capital that the steady-state solvers and the
// transition share: the tax value of expensing, the steady-state Tobin's q
// and the steady-state interest rate.
#pragma once

#include <cstdint>

#include "model/model_state.h"

namespace morva {

// Tax value of expensing per unit of investment under the firm-level factors
// of year s. Reads FKA, FYA and EXPRAT of year s.
inline float expensing_value(int32_t s) {
  return (2.0f - FKA(1, s) - FYA(1, s)) * EXPRAT(s);
}

// Tobin's q of a steady state in year t: 1 less the expensing value plus the
// adjustment cost of investment at the growth rate, after the firm-level net
// factor. Reads EXPVAL(t), FKA and FYA of year t, BEE and POPN.
inline float steady_state_q(int32_t t) {
  return 1.0f - EXPVAL(t) + (FKA(1, t) + FYA(1, t) - 1.0f) * BEE * POPN;
}

// Interest rate of a steady state in year t: the return with the adjustment
// cost of investment at the growth rate, per unit of q. Reads MPK(t),
// TOBQ(t), BEE and POPN.
inline float steady_state_rate(int32_t t) {
  return (0.5f * BEE * (POPN * POPN) + MPK(t)) / TOBQ(t);
}

}  // namespace morva
