// Production: factor prices of one year.
#pragma once

#include <cstdint>

namespace morva {

void GETPRD(int32_t t);

}  // namespace morva
