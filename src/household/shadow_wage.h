// Damped shadow wages of the time constraint and the retirement age.
#pragma once

#include <cstdint>

#include "household/household_cells.h"

namespace morva {

// The update of the solve's household from the consumption and leisure the
// solve holds (those GETCTR has just stored). Reads ALPHA, RHOV, HTIME and
// KSTART; writes SHADW along the household's ages and RETAGE and KSTART of
// its generation slot. `reset` (IRESET) above 0 restarts the bookkeeping.
void SHAD2(int32_t& reset, const HouseholdSolve& h);

// The same for the household (a0, y0), its cells gathered for this call.
void SHAD2(int32_t& reset, int32_t a0, int32_t y0);

}  // namespace morva
