// Damped shadow wages of the time constraint and the retirement age.
#pragma once

#include <cstdint>

namespace morva {

void SHAD2(int32_t& reset, int32_t a0, int32_t y0);

}  // namespace morva
