// Wages by age from the wage rate, and the price of leisure.
#pragma once

#include <cstdint>

namespace morva {

void GETWAG(int32_t t);
float SUMWAG(int32_t t, int32_t a);

}  // namespace morva
