// First-age consumption per unit of lifetime resources, and the plan that
// goes with it.
#pragma once

#include <cstdint>

#include "household/household_cells.h"

namespace morva {

// The solve's plan: fills h.x, h.leisure_price, h.leisure_ratio and h.crat,
// and CRAT(a0..55); returns the first-age consumption per unit of resources.
// Reads ALPHA, ALT, GAMMA, GAMNEG, VEXP, RHOM1, RHOV and DELTA1.
float GETX1(HouseholdSolve& h);

// The same for the household (a0, y0), its cells gathered for this call.
float GETX1(int32_t a0, int32_t y0);

// The leisure side of the plan from the gathered cells: h.x, h.leisure_price
// and h.leisure_ratio of every age, unchecked (their bases are checked by
// the routine that uses them).
void plan_leisure(HouseholdSolve& h);

// The factors of the bequest left at 55 per unit of the consumption of 55,
// from the price of consumption and the leisure price index of age 55: the
// bequest is taste * consumption * growth / price. Every power is checked,
// a stop naming `where`.
struct BequestFactors {
  float taste, growth, price;
};
BequestFactors bequest_factors(float fcm, float v, const char* where);

}  // namespace morva
