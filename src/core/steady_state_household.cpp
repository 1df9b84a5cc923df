// One solve of a steady-state household, shared by the initial and the final
// steady state.
#include <cstdint>

#include "core/steady_state_steps.h"
#include "household/household_plan.h"
#include "model/model_state.h"
#include "model/solver_memory.h"

namespace morva {

void ss_solve_household(int32_t t) {
  plan_household(1, t, IRESET);
  IRESET = kShadowContinue;
}

}  // namespace morva
