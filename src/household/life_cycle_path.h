// Consumption, leisure and assets of a household's ages, and its bequest.
#pragma once

#include <cstdint>

#include "household/household_cells.h"

namespace morva {

// The solve's path from its plan (GETX1's) and the first-age consumption
// CONS(a0, y0): stores consumption, leisure and wealth in the tables and
// consumption and leisure in h.cons and h.leis, and the bequest. Reads
// CONS(a0, y0), ALPHA, ALT, VEXP, HTIME, BEN, BEQ, ASSET0, TRNEW and TROLD;
// writes CONS, LEIS and ASSET along the household's ages and BEQ of the year
// it is 55.
void GETCTR(HouseholdSolve& h);

// The same for the household (a0, y0), its cells gathered and the leisure
// side of its plan formed for this call, the consumption ratios read from
// CRAT.
void GETCTR(int32_t a0, int32_t y0);

}  // namespace morva
