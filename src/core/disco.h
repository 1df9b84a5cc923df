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

// The sums of several DISCO calls in one pass over the ages, so that their
// additions overlap. Each sum adds its ages in order, as its own call would,
// and the sums are checked in the order of the calls they replace.

// DISCO(1, n, 1, r, ., x) and DISCO(1, n, 1, r, ., y).
void plain_sums(int32_t n, float r, const float* x, const float* y, float& sx, float& sy);

// Labour in efficiency units of age 1 over ages 1..55 and over ages 1..45,
// and assets, of year t: DISCO(1, 55, 2, POPN, t, &LEIS(1, t)),
// DISCO(1, 45, 2, POPN, t, &LEIS(1, t)) (the same sum after age 45) and
// DISCO(1, 55, 1, POPN, t, &ASSET(1, t)).
struct LabourSums {
  float labour, labour45, assets;
};
LabourSums labour_sums(int32_t t);

// The squared tax bases of year t: DISCO(2, 55, m, POPN, t, .) of
// consumption (mode 1), labour earnings (mode 3), assets (mode 1) and
// income (mode 4).
struct TaxBaseSquares {
  float consumption, earnings, assets, income;
};
TaxBaseSquares tax_base_squares(int32_t t);

}  // namespace morva
