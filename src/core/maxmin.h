// Maxi-min transfers between generations.
#pragma once

#include <cstdint>

namespace morva {

// Moves the transfers one step towards equal utility gains. Reads UTIL0,
// the remaining utilities UTIL(a + 55) of the households alive in year 1,
// PVGEN, RATE, GAMMA (as INIT leaves it), NMM, POPN and what GETU reads.
// Writes TROLD, TR0, TRNEW(1..150) and UCOH(1..150).
void MAXMIN();

}  // namespace morva
