// Market clearing of one year: labour, assets, damped capital update and the
#pragma once

#include <cstdint>

namespace morva {

// convergence verdict (flag 0.0 converged, 1.0 not).
void REPEAT(int32_t mode, int32_t t, float& flag);

}  // namespace morva
