// One solve of a steady-state household, shared by the initial and the final
// steady state.
#include <cstdint>

#include "core/steady_state_steps.h"
#include "household/consumption_profile.h"
#include "household/household_cells.h"
#include "household/life_cycle_path.h"
#include "household/lifetime_resources.h"
#include "household/shadow_wage.h"
#include "model/model_state.h"

namespace morva {

void ss_solve_household(int32_t t) {
  HouseholdSolve h;
  gather_solve(h, 1, t);
  const float pv = GETPV1(h);
  const float xf = GETX1(h);
  CONS(1, t) = xf * pv;
  GETCTR(h);
  SHAD2(IRESET, h);
  IRESET = kShadowContinue;
}

}  // namespace morva
