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

// The household aged 50 in year 1, retired (leisure above the endowment)
// with consumption 1 at every age but a negative one at 52 and none at 53,
// each of its shadow wages set to `shadow`.
inline void retired_household_with_bad_consumption(float shadow) {
  set_up_state();
  for (int32_t a = 50; a <= 55; ++a) {
    const int32_t t = a - 49;
    WAGE(a, t) = 1.0f;
    CONS(a, t) = 1.0f;
    LEIS(a, t) = 1.1f;
    SHADW(a, t) = shadow;
  }
  CONS(52, 3) = -0.4f;
  CONS(53, 4) = 0.0f;
}

}  // namespace morva::test
