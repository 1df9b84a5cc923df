// First-age consumption per unit of lifetime resources; fills CRAT.
#pragma once

#include <cstdint>

namespace morva {

float GETX1(int32_t a0, int32_t y0);

}  // namespace morva
