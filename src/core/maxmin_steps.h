// Parts of the maxi-min transfers exposed for their tests.
#pragma once

#include "model/tables.h"

namespace morva {

// Present-value factors by year of birth 1..150 along the current rate path:
// for t <= 149 the product of (1 + RATE(s)) over s = t+1..149 over
// (1 + POPN)^(150 - t), and 1 / (RATE(150) - POPN) for the final year.
// Reads RATE, POPN and POPN1.
void maxmin_pv_factors(RealSeries<1, 150>& pvfac);

}  // namespace morva
