/*
 * Prepares a run before the solvers start: it takes the parameters from the dialogue, refuses
 * values its formulas cannot take, then fills the shared model state with constants, derived taste
 * exponents and first guesses. The checks must see the parameters as entered, because the set-up
 * then overwrites GAMMA and RHO in place. Calling it again without fresh input would transform
 * them twice.
 */
#include <cmath>
#include <cstdio>

#include "core/morva.h"
#include "model/model_state.h"
#include "runtime/channels.h"
#include "runtime/fatal.h"
#include "setup/input.h"

namespace morva {

namespace {

// The values at which a formula of the set-up has no value.
void check_set_up_values() {
  if (GAMMA == 0.0f) fatal_stop("INIT", "gamma is 0: the taste parameter has no reciprocal");
  if (GAMMA == 1.0f)
    fatal_stop("INIT", "gamma is 1: the welfare gain and the wealth equivalents are undefined");
  if (RHO == 0.0f) fatal_stop("INIT", "rho is 0: the taste parameter has no reciprocal");
  if (RHO == 1.0f) fatal_stop("INIT", "rho is 1: the leisure exponent divides by 1 - 1/rho = 0");
  // A gross-up rate of 1 has no grossed-up world rate; a closed economy has
  // no world rate to gross up.
  if (RS == 0.0f) return;
  for (int32_t t = 0; t <= 150; ++t) {
    if (RSTAX(t) == 1.0f) {
      char what[96];
      std::snprintf(what, sizeof what, "the gross-up rate RSTAX is 1 in year %d",
                    static_cast<int>(t));
      fatal_stop("INIT", what);
    }
  }
}

}  // namespace

void INIT() {
  open_report_console();
  INPUT();
  set_up_constants();
}

void set_up_constants() {
  check_set_up_values();
  TOL = 5.0E-5f;
  EPC0 = 4.47f;
  EPC1 = 0.033f;
  EPC2 = -0.00067f;
  POPN1 = 1.0f + POPN;
  GAMMA = 1.0f / GAMMA;     // from here on 1/gamma
  RHO = 1.0f - 1.0f / RHO;  // from here on 1 - 1/rho
  // These exponents use the replaced values, so the order matters. With gamma 0.25 and rho 0.8
  // entered, GAMMA is 4 and RHO -0.25, giving GAMNEG -0.25, RHOM1 -0.2, RHOV 0.8 and VEXP 11.
  GAMNEG = -(1.0f / GAMMA);
  DELTA1 = 1.0f + DELTA;
  RHOM1 = RHO / (1.0f - RHO);
  RHOV = 1.0f / (1.0f - RHO);
  VEXP = (1.0f - GAMMA - RHO) / RHO;
  HTIME = 1.0f;
  EPAGE1 = std::exp(EPC0 + EPC1 + EPC2);
  // Catches inputs that pass the exact comparisons but still overflow, such as a gamma so tiny
  // that its reciprocal is infinite.
  const float derived[] = {GAMMA, RHO, GAMNEG, RHOM1, RHOV, VEXP, POPN1, DELTA1};
  for (const float x : derived)
    finite_or_stop(x, "INIT", "a taste parameter is too large or too small for the set-up");

  for (int32_t t = 0; t <= 150; ++t) {
    WRATE(t) = 1.0f;
    // Here the division would be 0/0, a NaN that the finite check below would turn into a stop.
    if (RS == 0.0f && RSTAX(t) == 1.0f) {
      MPK(t) = 0.0f;
      RATE(t) = 0.0f;
    } else {
      MPK(t) = RS / (1.0f - RSTAX(t));
      RATE(t) = RS / (1.0f - RSTAX(t));
    }
    finite_or_stop(MPK(t), "INIT", "the grossed-up world interest rate is not a finite number");
    BEQ(t) = 0.0f;
    DEBT(t) = 0.0f;
    EXPVAL(t) = 0.0f;
    SSTAX(t) = 0.0f;
  }
  for (int32_t t = 0; t <= 150; ++t) {
    for (int32_t a = 1; a <= 56; ++a) {
      FCM(a, t) = 1.0f;
      FCA(a, t) = 1.0f;
      FWM(a, t) = 1.0f;
      FWA(a, t) = 1.0f;
      FYM(a, t) = 1.0f;
      FYA(a, t) = 1.0f;
      FKM(a, t) = 1.0f;
      FKA(a, t) = 1.0f;
      // Half of the time endowment HTIME.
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

}  // namespace morva
