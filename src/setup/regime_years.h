// Year-range operations on the fiscal regime: the fourteen values of a year
// are DEFRAT, EXPRAT, TAXPAR(1..8) and REVSHR(1..4). Both routines read and
// write those fourteen values and nothing else.
#pragma once

#include <cstdint>

namespace morva {

// Copies the regime of year `from` into every year from..to (none when
// to < from). Both years must lie in 0..150.
void carry_regime(int32_t from, int32_t to);

// Puts the years between L and R on the straight line between the regimes
// of L and R. Changes nothing when R <= L.
void blend_regimes(int32_t L, int32_t R);

}  // namespace morva
