// A small model state for the household tests: the set-up's constants and
// first guesses for given taste parameters, without the dialogue.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/model_state.h"

namespace morva::test {

struct Taste {
  float gamma = 0.25f;  // intertemporal elasticity
  float rho = 0.8f;     // elasticity between consumption and leisure
  float alpha = 1.5f;   // leisure weight
  float delta = 0.0f;   // time preference
  float popn = 0.0f;    // population growth
  float alt = 0.0f;     // bequest weight
};

// Clears the state and fills what the set-up would: the transformed taste
// parameters and derived exponents, the wage profile constants, wage rate 1,
// tax factors 1, leisure 0.5, assets 0, closed economy.
inline void set_up_state(const Taste& p = Taste{}) {
  clear_state();
  GAMMA = p.gamma;
  RHO = p.rho;
  ALPHA = p.alpha;
  DELTA = p.delta;
  POPN = p.popn;
  ALT = p.alt;
  TOL = 5.0e-5f;
  EPC0 = 4.47f;
  EPC1 = 0.033f;
  EPC2 = -0.00067f;
  POPN1 = 1.0f + POPN;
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
    for (int32_t a = 1; a <= 56; ++a) {
      FCM(a, t) = FCA(a, t) = FWM(a, t) = FWA(a, t) = 1.0f;
      FYM(a, t) = FYA(a, t) = FKM(a, t) = FKA(a, t) = 1.0f;
      LEIS(a, t) = 0.5f;
      ASSET(a, t) = 0.0f;
    }
  }
}

}  // namespace morva::test
