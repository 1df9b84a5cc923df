#include "household/shadow_wage.h"

#include <cmath>

#include "core/fatal.h"
#include "core/model_state.h"
#include "household/household_cells.h"
#include "household/household_key.h"
#include "household/powers.h"
#include "reports/text_record.h"

namespace morva {

namespace {

constexpr const char* kWhere = "SHAD2";

// The update age by age from `first`, with every warning and stop where it
// arises: the same values as the array form in SHAD2, used when an age has
// no positive consumption or a stop is due.
void checked_update(int32_t a0, int32_t y0, int32_t first, float e) {
  for (int32_t a = first; a <= 55; ++a) {
    const int32_t t = year_of_age(a0, y0, a);
    const float s0 = SHADW(a, t);
    const float c = CONS(a, t);
    if (c < 0.0f) write_free(Channel::Stdout, {a, c});
    // No target without a positive consumption: the age keeps its old value.
    if (!(c > 0.0f)) continue;
    const float net = FYM(a, t) + FWM(a, t) - 1.0f;
    if (net == 0.0f) fatal_stop(kWhere, "marginal net-of-tax wage share of zero");
    const float target = ALPHA * FCM(a, t) / net * rpow(HTIME / c, e, kWhere) - WAGE(a, t);
    float sw = 0.6f * target + (1.0f - 0.6f) * s0;
    if (sw < 0.0f) sw = 0.0f;
    SHADW(a, t) = finite_or_stop(sw, kWhere, "shadow wage is not a finite number");
  }
}

}  // namespace

void SHAD2(int32_t& reset, int32_t a0, int32_t y0) {
  const int32_t s = generation_slot(a0, y0);
  HouseholdCells own;
  HouseholdCells& cells = cells_for(a0, y0, own);
  // the consumption and leisure just stored by GETCTR
  if (!cells.path) gather(CONS, cells.diag, 55, cells.cons);
  const float* cons = cells.cons;
  const float htime = HTIME;

  // Retirement age: the first age whose leisure exceeds the endowment. With a
  // zero flag the search ends at 55 whatever the leisure there.
  int32_t r = 56;
  for (int32_t a = a0; a <= 55; ++a) {
    const int32_t retired = cells.leis[a] > htime ? a : 56;
    r = retired < r ? retired : r;
  }
  if (r == 56) r = reset == 0 ? 55 : 0;
  if (r == 0) {
    RETAGE(s) = 56;
    KSTART(s) = 55;
    return;
  }

  // Between resets the update only extends to lower ages.
  if (reset > 0) KSTART(s) = r;
  if (r < KSTART(s)) KSTART(s) = r;

  // Move the shadow wages towards the value at which leisure equals the
  // endowment at the current consumption, damped, never below 0. The
  // household plans no age below a0, so the update starts there at the
  // earliest. All ages at once while every age has a positive consumption
  // and every power a positive base.
  const float e = -1.0f / RHOV;
  const float alpha = ALPHA;
  const int32_t first = KSTART(s) < a0 ? a0 : KSTART(s);
  float base[57];
  int32_t bad = 0;
  for (int32_t a = first; a <= 55; ++a) {
    base[a] = htime / cons[a];
    bad |= !(cons[a] > 0.0f) | (cells.mnet[a] == 0.0f) | !(base[a] > 0.0f);
  }
  float sw[57];
  if (!bad) {
    float pw[57];
    powers(base, e, pw, first, 55);
    for (int32_t a = first; a <= 55; ++a) {
      const float target = alpha * cells.fcm[a] / cells.mnet[a] * pw[a] - cells.wage[a];
      const float w = 0.6f * target + (1.0f - 0.6f) * cells.shadw[a];
      sw[a] = w < 0.0f ? 0.0f : w;
      bad |= !(sw[a] - sw[a] == 0.0f);
    }
  }
  if (!bad) {
    scatter(SHADW, cells.diag, first, 55, sw);
  } else {
    checked_update(a0, y0, first, e);
  }

  RETAGE(s) = r;

  // A household that still works at 55 does not retire. Not tested when it
  // is 55 after year 150 (the final steady state, the late cohorts).
  const int32_t t55 = y0 - a0 + 55;
  if (t55 > 150) return;
  const float l55 = y0 >= 1 ? LEIS(55, t55) : LEIS(55, 0);
  if (l55 < HTIME - 0.0002f) RETAGE(s) = 56;
}

}  // namespace morva
