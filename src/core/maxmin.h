// Maxi-min transfers between generations.
#pragma once

#include <cstdint>

namespace morva {

void MAXMIN();

}  // namespace morva
