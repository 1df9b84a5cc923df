// Production: factor prices of one year.
#pragma once

#include <cstdint>

namespace morva {

void GETPRD(int32_t t);

// Wage rate per efficiency unit of the CES technology (weights 0.25 and 0.75,
// elasticity SIGMA, which must not be 0) at technology scale `scale` and
// capital-labour ratio x. Reads SIGMA.
float ces_wage(float scale, float x);

}  // namespace morva
