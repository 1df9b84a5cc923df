// A small model state for the household tests: the set-up's constants and
// first guesses for given taste parameters, without the dialogue.
#pragma once

#include <cstdint>

#include "core/model_state.h"
#include "core/morva.h"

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
  set_up_constants();
}

}  // namespace morva::test
