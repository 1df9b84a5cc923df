/*
 * Builds an economy's starting state from a few parameters: set_up_economy clears the state and
 * fills in parameters and yearly policy, then apply_setup derives constants and first guesses from
 * them, so it runs last.
 */
#include "economy_fixture.h"

#include <cmath>

#include "core/model_state.h"

namespace morva::test {

void apply_setup() {
  TOL = 5.0e-5f;
  EPC0 = 4.47f;
  EPC1 = 0.033f;
  EPC2 = -0.00067f;
  POPN1 = 1.0f + POPN;
  // GAMMA and RHO are overwritten in place, so apply_setup needs freshly entered values on each
  // call. Entered 0.25 and 0.8 become 4 and -0.25, giving GAMNEG -0.25 and RHOV 0.8.
  GAMMA = 1.0f / GAMMA;
  RHO = 1.0f - 1.0f / RHO;
  GAMNEG = -(1.0f / GAMMA);
  DELTA1 = 1.0f + DELTA;
  RHOM1 = RHO / (1.0f - RHO);
  RHOV = 1.0f / (1.0f - RHO);
  VEXP = (1.0f - GAMMA - RHO) / RHO;
  HTIME = 1.0f;
  EPAGE1 = std::exp(EPC0 + EPC1 + EPC2);
  for (int32_t t = 0; t <= 150; ++t) {
    WRATE(t) = 1.0f;
    // Grossed up so that RS is left after RSTAX: 0.03 at 0.25 gives 0.04.
    MPK(t) = RS / (1.0f - RSTAX(t));
    RATE(t) = RS / (1.0f - RSTAX(t));
    BEQ(t) = 0.0f;
    DEBT(t) = 0.0f;
    EXPVAL(t) = 0.0f;
    SSTAX(t) = 0.0f;
    for (int32_t a = 1; a <= 56; ++a) {
      FCM(a, t) = FCA(a, t) = FWM(a, t) = FWA(a, t) = 1.0f;
      FYM(a, t) = FYA(a, t) = FKM(a, t) = FKA(a, t) = 1.0f;
      LEIS(a, t) = 0.5f;
      ASSET(a, t) = 0.0f;
    }
  }
  for (int32_t g = 0; g <= 204; ++g) SSRAT(g) = SSRAT0;
  for (int32_t t = 1; t <= 150; ++t) {
    TRNEW(t) = 0.0f;
    CAGG(t) = 0.0f;
  }
  for (int32_t a = 1; a <= 55; ++a) TROLD(a) = 0.0f;
}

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
    // Year 0 holds a debt ratio, later years a deficit ratio.
    DEFRAT(t) = t == 0 ? e.debt_ratio : 0.0f;
    EXPRAT(t) = 0.0f;
    REPRAT(t) = e.reprat;
    RSTAX(t) = 0.0f;
  }
  apply_setup();
}

}  // namespace morva::test
