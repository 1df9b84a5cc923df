// A small model state for the household tests: the set-up's constants and
// first guesses for given taste parameters, without the dialogue.
#pragma once

#include <cstdint>
#include <random>

#include "core/morva.h"
#include "household/wage_profile.h"
#include "model/model_state.h"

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

// What a random household state fills besides the prices, tax factors,
// benefits, leisure and shadow wages of ages 41..55.
struct RandomFill {
  bool shadow_wages = true;   // else every shadow wage 0
  bool age56 = false;         // the tax factors and leisure of row 56, and wealth
  float transfer_low = 0.0f;  // least transfer to a cohort or an age
};

// Fills every year with random prices and fiscal values and every
// household-facing table with random valid entries that differ by age and
// year, so that a cell of the wrong age, year or household changes a result.
inline void randomise_households(std::mt19937& gen, const RandomFill& f = RandomFill{}) {
  auto u = [&gen](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(gen);
  };
  const int32_t rows = f.age56 ? 56 : 55;
  for (int32_t t = 0; t <= 150; ++t) {
    WRATE(t) = u(0.8f, 1.2f);
    GETWAG(t);
    RATE(t) = u(0.0f, 0.08f);
    SSTAX(t) = u(0.0f, 0.15f);
    REPRAT(t) = u(0.0f, 0.6f);
    BEQ(t) = u(0.0f, 0.5f);
    TRNEW(t) = t == 0 ? 0.0f : u(f.transfer_low, 0.2f);
    for (int32_t a = 1; a <= rows; ++a) {
      FCM(a, t) = u(1.0f, 1.3f);
      FCA(a, t) = u(1.0f, 1.2f);
      FWM(a, t) = u(0.75f, 1.05f);
      FWA(a, t) = u(0.8f, 1.05f);
      FYM(a, t) = u(0.7f, 1.0f);
      FYA(a, t) = u(0.8f, 1.0f);
      FKM(a, t) = u(0.7f, 1.05f);
      FKA(a, t) = u(0.8f, 1.05f);
      LEIS(a, t) = u(0.3f, 1.1f);
      if (f.age56) ASSET(a, t) = u(0.0f, 2.0f);
      if (a <= 55) SHADW(a, t) = f.shadow_wages && a > 40 ? u(0.0f, 0.3f) : 0.0f;
    }
  }
  for (int32_t b = 0; b <= 159; ++b) BEN(b) = u(0.3f, 1.0f);
  for (int32_t a = 1; a <= 55; ++a) {
    ASSET0(a) = u(0.0f, 5.0f);
    TROLD(a) = u(f.transfer_low, 0.2f);
  }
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
