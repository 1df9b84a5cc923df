// Steps of the initial steady-state solver GETSSB, each on the shared state.
#pragma once

#include <cstdint>

namespace morva {

// Sets ATECH to the scale at which the wage rate of the current year-0
// capital-labour ratio is exactly 1.
void ssb_renormalise_technology();

// Solves the steady-state household (1,0) up to npass times in a row; a
// household that the first solve finds not retiring is solved only once.
// Returns the number of solves run.
int32_t ssb_solve_households(int32_t npass);

}  // namespace morva
