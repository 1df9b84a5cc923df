// Steps of the steady-state solvers GETSSB and GETSSF, each on the shared
// state.
#pragma once

#include <cstdint>

namespace morva {

// Sets ATECH to the scale at which the wage rate of the current year-0
// capital-labour ratio is exactly 1. Reads KSTOCK(0), LABOR(0) and SIGMA.
void ssb_renormalise_technology();

// Solves the steady-state household (1,0) up to npass times in a row; a
// household that the first solve finds not retiring is solved only once.
// Returns the number of solves run. Writes BEN(0) before each solve, and
// what ss_solve_household writes.
int32_t ssb_solve_households(int32_t npass);

// Solves the steady-state household (1,t) once under the benefit base just
// set: resources, first-age consumption, life-cycle path and shadow wages.
// Its first solve restarts the shadow-wage bookkeeping, the later ones of the
// steady state continue it. Writes the household's plan (plan_household)
// and sets IRESET to kShadowContinue.
void ss_solve_household(int32_t t);

}  // namespace morva
