// How a household's ages map to years, benefit bases and generation tables.
//
// A household being solved is named by its first planned age a0 and first
// planned year y0: (1,0) the initial steady state, (1,150) the final steady
// state, (1,t) the cohort born in year t, (a,1) the household aged a when the
// transition starts. Every routine that walks a household's ages uses these
// mappings, so they are written once here.
#pragma once

#include <cstdint>

namespace morva {

// Year in which the household (a0, y0) has age k: y0 + k - a0, capped at 150;
// 0 at every age for the initial steady state (y0 = 0).
inline int32_t year_of_age(int32_t a0, int32_t y0, int32_t k) {
  if (y0 == 0) return 0;
  const int32_t t = y0 + k - a0;
  return t > 150 ? 150 : t;
}

// Index of the household's benefit earnings base in BEN: the year in which it
// is aged 55, capped at 159; 0 for the initial steady state. The bases are
// stored under the same index (solve_cohort in transition_sweep.cpp; 1..10
// by GETSSB).
inline int32_t benefit_index(int32_t a0, int32_t y0) {
  if (y0 == 0) return 0;
  const int32_t b = y0 - a0 + 55;
  return b > 159 ? 159 : b;
}

// Generation slot of PVGEN, RETAGE and KSTART: the age in year 1 (2..55) for
// the households alive when the transition starts, year of birth + 55
// (56..205) for the cohorts born later. The initial steady state uses 55, the
// final steady state 205.
inline int32_t generation_slot(int32_t a0, int32_t y0) {
  return a0 > 1 ? a0 : y0 + 55;
}

// Generation number, the index of SSRAT, of the household aged a in year t:
// year of birth + 54, that is t - a + 55; 0 in year 0 and 204 at every age of
// the final steady state. For a household key, generation_number(a0, y0).
inline int32_t generation_number(int32_t a, int32_t t, bool final_state = false) {
  if (t == 0) return 0;
  if (final_state) return 204;
  return t - a + 55;
}

// Birth-year order of UOLD and WEQ: year of birth + 55 (1..205 for the years
// of birth -54..150).
inline int32_t birth_year_order(int32_t year_of_birth) {
  return year_of_birth + 55;
}

}  // namespace morva
