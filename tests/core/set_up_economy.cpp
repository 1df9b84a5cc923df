/*
 * Fills the model's global state for a solver test: cleared first, then parameters and the policy
 * of years 0..150, with the derived constants last because they are computed from those entries.
 */
#include "core/set_up_economy.h"

#include "core/morva.h"
#include "model/model_state.h"

namespace morva::test {

void set_up_economy(const Economy& e) {
  clear_state();
  GAMMA = e.gamma;
  RHO = e.rho;
  ALPHA = e.alpha;
  SIGMA = e.sigma;
  NMM = e.nmm;
  JUMP = e.jump;
  BEE = e.bee;
  ALT = e.alt;
  RS = e.rs;
  POPN = e.popn;
  DELTA = e.delta;
  AIN = e.ain;
  SSRAT0 = e.ssrat0;
  DAMP = e.damp;
  for (int32_t t = 0; t <= 150; ++t) {
    for (int32_t k = 1; k <= 8; ++k) TAXPAR(k, t) = 0.0f;
    TAXPAR(3, t) = e.income_tax;
    for (int32_t j = 1; j <= 4; ++j) REVSHR(j, t) = 0.0f;
    DEFRAT(t) = t == 0 ? e.debt_ratio : 0.0f;
    EXPRAT(t) = 0.0f;
    REPRAT(t) = e.reprat;
    RSTAX(t) = 0.0f;
  }
  set_up_constants();
}

// Call after set_up_economy, which would overwrite these years; year 0 keeps the old regime.
void raise_benefits_by_income_tax(float reprat) {
  for (int32_t t = 1; t <= 150; ++t) {
    REPRAT(t) = reprat;
    TAXPAR(3, t) = -1.0f;
    REVSHR(3, t) = 1.0f;
  }
}

}  // namespace morva::test
