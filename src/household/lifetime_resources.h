// Present value of a household's lifetime resources.
#pragma once

#include <cstdint>

#include "household/household_cells.h"

namespace morva {

// The present value of the solve's household, from its gathered cells.
// Reads BEN, BEQ, ASSET0, TRNEW, TROLD, HTIME and the firm-level factors;
// writes nothing.
float GETPV1(const HouseholdSolve& h);

// The same for the household (a0, y0), its cells gathered for this call.
float GETPV1(int32_t a0, int32_t y0);

}  // namespace morva
