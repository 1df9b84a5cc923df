// Solvers of the initial (year 0) and the final (year 150) steady state.
#pragma once

#include <cstdint>

namespace morva {

// The initial steady state. Reads the parameters and the regime of year 0.
// Writes year 0 of the paths, profiles and tax factors, ATECH, UTIL0,
// ASSET0, BEN(0..10), TOBQ and REV of years 1..150, OLDMPK and IRESET, and
// reports year 0.
void GETSSB();

// The final steady state, seeded from year 0. Writes year 150 of the paths,
// profiles and tax factors, DEBT and SSTAX of every year, BEN(159), OLDMPK,
// IRESET, QF150 and DEBTF150, and reports year 150.
void GETSSF();

}  // namespace morva
