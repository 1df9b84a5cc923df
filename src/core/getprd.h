// Production: factor prices of one year.
#pragma once

#include <cstdint>

namespace morva {

// Wage rate and return to capital of year t. Reads KSTOCK(t), LABOR(t),
// SIGMA, ATECH and RS (in an open economy MPK(t), the world return). Writes
// WRATE(t), and MPK(t) in a closed economy, where a capital stock below
// kCapitalRestart is first replaced by KSTOCK(0).
void GETPRD(int32_t t);

// Wage rate per efficiency unit of the CES technology (weights 0.25 and 0.75,
// elasticity SIGMA, which must not be 0) at technology scale `scale` and
// capital-labour ratio x. Reads SIGMA.
float ces_wage(float scale, float x);

}  // namespace morva
