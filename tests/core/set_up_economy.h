// A realistic economy set up as the dialogue and the set-up leave it, for the
// tests that run the solvers (cleared_state.h has the smaller state of the
// tests of single routines).
#pragma once

#include <cstdint>

namespace morva::test {

struct Economy {
  float gamma = 0.25f, rho = 0.8f, alpha = 1.5f, sigma = 1.0f;
  float delta = 0.015f, popn = 0.01f, damp = 0.3f;
  float bee = 0.0f, rs = 0.0f, alt = 0.0f, ain = 1.0f, ssrat0 = 0.0f;
  float reprat = 0.4f;  // replacement rate of every year
  float income_tax = 0.15f;
  float debt_ratio = 0.1f;  // debt as a fraction of the capital stock, year 0
  int32_t nmm = 0, jump = 30;
};

// Clears the state, enters the parameters and a constant regime for years
// 0..150 (a proportional income tax, a given deficit of 0 after year 0), then
// applies the set-up's constants and first guesses.
void set_up_economy(const Economy& e);

// A reform from year 1 on: the replacement rate `reprat`, the budget closed
// by the income tax (its rate endogenous, all revenue from it).
void raise_benefits_by_income_tax(float reprat);

}  // namespace morva::test
