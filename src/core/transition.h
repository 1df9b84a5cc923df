// The transition path, years 1..150.
#pragma once

#include <cstdint>

namespace morva {

void GETTRN();

}  // namespace morva
