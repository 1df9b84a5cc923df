// Solvers of the initial (year 0) and the final (year 150) steady state.
#pragma once

#include <cstdint>

namespace morva {

void GETSSB();
void GETSSF();

}  // namespace morva
