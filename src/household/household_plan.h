// One whole solve of a household's plan, the sequence every solver runs.
#pragma once

#include <cstdint>

namespace morva {

// What a solve leaves for the solver to store: the present value of the
// household's lifetime resources and its consumption propensity.
struct HouseholdPlan {
  float pv;
  float x;
};

// Solves the household (a0, y0) once: gathers its cells, then GETPV1, GETX1,
// CONS(a0, y0) = pv * x, GETCTR and SHAD2 with the reset switch `reset`.
// Reads what those read; writes CONS, LEIS, ASSET, CRAT, BEQ, SHADW, RETAGE
// and KSTART of the household (see those routines).
HouseholdPlan plan_household(int32_t a0, int32_t y0, int32_t& reset);

}  // namespace morva
