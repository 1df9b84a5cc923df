// Discounted sums over the ages of one year or along one cohort's years.
#pragma once

#include <cstdint>

namespace morva {

// Sum over ages 1..n of a per-age quantity raised to the power p, weighted by
// (1 + r)^(1 - a); x is the age-1 element of year t's column (modes 1-3).
float DISCO(int32_t p, int32_t n, int32_t mode, float r, int32_t t, const float* x);

// The weights (1 + r)^(1 - a) of ages a = 1..55 as DISCO takes them: the
// reciprocal of the running product of 1 + r, a factor per age. Formed once
// for a rate and kept (the latest two rates, compared bit for bit); valid
// until the next call.
const float* cohort_weights(float r);

}  // namespace morva
