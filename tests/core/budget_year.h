// The budget year the GETAX1 tests start from.
#pragma once

#include <cstdint>

#include "core/cleared_state.h"
#include "model/model_state.h"

namespace morva::test {

inline void all_factors(float v) {
  for (auto* f : {&FCM, &FCA, &FWM, &FWA, &FYM, &FYA, &FKM, &FKA}) fill_column(f->v, 56 * 151, v);
}

// Year t of a small economy without population growth, debt, expensing or
// adjustment costs: flat wage 1 at every age, no profiles, capital 10 in every
// year, q = 1 (capital income taxed at the household level), the factors at
// their first guess 1.0, no tax levied. An open economy with DAMP 1, so that
// every factor lands on its target in one call. REV(0) = purchases.
inline void budget_year(int32_t t, float purchases) {
  fresh_state();
  set_popn(0.0f);
  RS = 0.03f;
  DAMP = 1.0f;
  all_factors(1.0f);
  for (int32_t y = 0; y <= 150; ++y) {
    KSTOCK(y) = 10.0f;
    TOBQ(y) = 1.0f;
  }
  set_flat_wages(t, 1.0f);
  fill_column(&LEIS(1, t), 56, 1.0f);
  REV(0) = purchases;
}

// Year t with its deficit left to the budget and a proportional consumption
// tax left open on consumption 10 (one household at age 1), raising all the
// revenue: GETAX1 solves its rate from the requirement of the call before,
// so the factors show that requirement / 10.
inline void open_consumption_tax_year(int32_t t) {
  DEFRAT(t) = -1.0f;
  CAGG(t) = 10.0f;
  CONS(1, t) = 10.0f;
  TAXPAR(1, t) = -1.0f;
  REVSHR(1, t) = 1.0f;
}

}  // namespace morva::test
