// The series tables and the wealth equivalents of all generations.
#pragma once

#include <cstdint>

namespace morva {

void PUTSER();
void PUTUTL();

}  // namespace morva
