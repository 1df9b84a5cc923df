/*
 * Solves one household's plan by passing a single set of gathered cells through steps that depend
 * on their order.
 */
#include "household/household_plan.h"

#include "household/consumption_profile.h"
#include "household/household_cells.h"
#include "household/life_cycle_path.h"
#include "household/lifetime_resources.h"
#include "household/shadow_wage.h"
#include "model/model_state.h"

namespace morva {

HouseholdPlan plan_household(int32_t a0, int32_t y0, int32_t& reset) {
  HouseholdSolve h;
  gather_solve(h, a0, y0);
  const float pv = GETPV1(h);
  const float x = GETX1(h);
  // GETCTR scales every age's consumption from this cell, so it is stored first.
  CONS(a0, y0) = pv * x;
  GETCTR(h);
  SHAD2(reset, h);
  return HouseholdPlan{pv, x};
}

}  // namespace morva
