#include "household/shadow_wage.h"

#include "household/household_key.h"
#include "household/powers.h"
#include "model/model_state.h"
#include "model/solver_settings.h"
#include "runtime/fatal.h"
#include "runtime/text_record.h"

namespace morva {

namespace {

constexpr const char* kWhere = "SHAD2";

}  // namespace

void SHAD2(int32_t& reset, const HouseholdSolve& h) {
  const int32_t a0 = h.a0;
  const int32_t s = generation_slot(a0, h.y0);
  const float* cons = h.cons;
  const float htime = HTIME;

  // Retirement age: the first age whose leisure exceeds the endowment. With a
  // zero flag the search ends at 55 whatever the leisure there.
  int32_t r = 56;
  for (int32_t a = a0; a <= kLastAge; ++a) {
    const int32_t retired = h.leis[a] > htime ? a : 56;
    r = retired < r ? retired : r;
  }
  if (r == 56) r = reset == 0 ? kLastAge : 0;
  if (r == 0) {
    RETAGE(s) = 56;
    KSTART(s) = kLastAge;
    return;
  }

  // Between resets the update only extends to lower ages.
  if (reset > 0) KSTART(s) = r;
  if (r < KSTART(s)) KSTART(s) = r;

  // Move the shadow wages towards the value at which leisure equals the
  // endowment at the current consumption, damped, never below 0. The
  // household plans no age below a0, so the update starts there at the
  // earliest. An age without a positive consumption has no target and keeps
  // its old value.
  const float e = -1.0f / RHOV;
  const float alpha = ALPHA;
  const int32_t first = KSTART(s) < a0 ? a0 : KSTART(s);
  float base[kAgeSlots] = {};  // read by the powers only at the ages set
  float pw[kAgeSlots];
  float sw[kAgeSlots];
  for (int32_t a = first; a <= kLastAge; ++a) base[a] = htime / cons[a];
  powers(base, e, pw, first, kLastAge);
  // whether an age warns, keeps its value or stops
  int32_t flagged = 0;
  for (int32_t a = first; a <= kLastAge; ++a) {
    const float target = alpha * h.fcm[a] / h.mnet[a] * pw[a] - h.wage[a];
    const float w = kShadowWageDamp * target + (1.0f - kShadowWageDamp) * h.shadw[a];
    const bool kept = !(cons[a] > 0.0f);
    sw[a] = kept ? h.shadw[a] : w < 0.0f ? 0.0f : w;
    flagged |= kept | (h.mnet[a] == 0.0f) | !(base[a] > 0.0f) | !(sw[a] - sw[a] == 0.0f);
  }
  if (flagged) {
    for (int32_t a = first; a <= kLastAge; ++a) {
      if (cons[a] < 0.0f) write_free(Channel::Stdout, {a, cons[a]});
      if (!(cons[a] > 0.0f)) continue;
      if (h.mnet[a] == 0.0f) fatal_stop(kWhere, "marginal net-of-tax wage share of zero");
      if (!(base[a] > 0.0f)) bad_power_base(kWhere, base[a]);
      finite_or_stop(sw[a], kWhere, "shadow wage is not a finite number");
    }
  }
  store_shadow_wages(h, first, sw);

  RETAGE(s) = r;

  // A household that still works at 55 does not retire. Not tested when it
  // is 55 after year 150 (the final steady state, the late cohorts).
  if (h.y0 - a0 + kLastAge > 150) return;
  if (h.leis[kLastAge] < HTIME - 0.0002f) RETAGE(s) = 56;
}

void SHAD2(int32_t& reset, int32_t a0, int32_t y0) {
  HouseholdSolve h;
  gather_solve(h, a0, y0);
  SHAD2(reset, h);
}

}  // namespace morva
