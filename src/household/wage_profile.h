// Wages by age from the wage rate, and the price of leisure.
#pragma once

#include <cstdint>

#include "model/model_state.h"

namespace morva {

// Fills WAGE(1..55, t) from the wage rate of year t and the age-efficiency
// profile, normalised so that the wage of age 1 is the wage rate. Reads
// WRATE(t), EPC0, EPC1, EPC2 and EPAGE1.
void GETWAG(int32_t t);

// Effective wage of age a in year t: the market wage plus the shadow wage of
// the time constraint. A household's solve forms it for all its ages when it
// gathers its cells. Reads WAGE and SHADW.
inline float SUMWAG(int32_t t, int32_t a) {
  return WAGE(a, t) + SHADW(a, t);
}

}  // namespace morva
