// Consumption, leisure and assets of a household's ages, and its bequest.
#pragma once

#include <cstdint>

namespace morva {

void GETCTR(int32_t a0, int32_t y0);

}  // namespace morva
