// Market clearing of one year: labour, assets, damped capital update and the
// convergence verdict (flag 0.0 converged, 1.0 not).
#pragma once

#include <cstdint>

namespace morva {

void REPEAT(int32_t mode, int32_t t, float& flag);

}  // namespace morva
