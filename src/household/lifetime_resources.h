// Present value of a household's lifetime resources.
#pragma once

#include <cstdint>

namespace morva {

float GETPV1(int32_t a0, int32_t y0);

}  // namespace morva
