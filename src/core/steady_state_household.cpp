// One solve of a steady-state household, shared by the initial and the final
// steady state.
#include <cstdint>

#include "core/model_state.h"
#include "core/steady_state_steps.h"
#include "household/consumption_profile.h"
#include "household/household_cells.h"
#include "household/life_cycle_path.h"
#include "household/lifetime_resources.h"
#include "household/shadow_wage.h"

namespace morva {

void ss_solve_household(int32_t t) {
  open_household(1, t);
  const float pv = GETPV1(1, t);
  const float xf = GETX1(1, t);
  CONS(1, t) = xf * pv;
  GETCTR(1, t);
  SHAD2(IRESET, 1, t);
  close_household();
  IRESET = 0;
}

}  // namespace morva
