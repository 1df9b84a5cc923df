// The transition solver: the guess, then sweeps over the whole path until no
// year's capital stock moves or 1001 sweeps have run; then each cohort's
// lifetime utility and the year reports.
#include <algorithm>
#include <cstdint>

#include "core/disco.h"
#include "core/maxmin.h"
#include "core/payroll_tax.h"
#include "core/repeat.h"
#include "core/transition.h"
#include "core/transition_steps.h"
#include "household/household_plan.h"
#include "household/utility.h"
#include "model/model_state.h"
#include "model/solver_memory.h"
#include "model/solver_settings.h"
#include "reports/year_report.h"
#include "runtime/text_record.h"

namespace morva {

namespace {

void write_capital_lines() {
  write_record(Channel::Report, R"((1X, "CAPITAL:", 6F12.5))",
               {KSTOCK(1), KSTOCK(10), KSTOCK(50), KSTOCK(100), KSTOCK(150), DEBT(150)});
  write_record(Channel::Report, R"((1X, "CAPITAL:", 6F12.5))",
               {VDEBT(1), VDEBT(10), VDEBT(25), VDEBT(50), VDEBT(100), VDEBT(149)});
}

// One solve of the cohort born in year j, whose key is (1, j).
void solve_cohort(int32_t j) {
  // Benefit base of the cohort aged 45 in year j, stored under the year in
  // which that cohort is 55 (j + 10), where every reader looks for it
  // (benefit_index in household_key.h), so that each retiring cohort draws
  // its own; the cohorts aged 45 in years 149 and 150 share index 159.
  // Indexes 1..10 are filled by the initial steady state (GETSSB).
  const float s = DISCO(1, 45, 5, 0.0f, j, &LEIS(1, j));
  BEN(std::min(j + 10, 159)) = WRATE(j) * s / 45.0f;
  PVGEN(j + 55) = plan_household(1, j, IRESET).pv;
}

// One solve of the household aged i in year 1, whose key is (i, 1).
void solve_alive(int32_t i) {
  const HouseholdPlan p = plan_household(i, 1, IRESET);
  PVGEN(i) = p.pv;
  X1OLD(i) = p.x;
}

}  // namespace

void trn_households() {
  for (int32_t j = 1; j <= 150; ++j) {
    for (int32_t n = 1; n <= SW.NPASS; ++n) solve_cohort(j);
  }
  for (int32_t i = 2; i <= 55; ++i) {
    for (int32_t n = 1; n <= SW.NPASS; ++n) solve_alive(i);
  }
}

void trn_aggregate_consumption() {
  // two years at a time, their sums in one pass
  for (int32_t j = 1; j <= 149; j += 2) {
    const auto [c, c1] = disco_sums(POPN, DiscoCall<1, 1>{55, j, &CONS(1, j)},
                                    DiscoCall<1, 1>{55, j + 1, &CONS(1, j + 1)});
    CAGG(j) = c;
    CAGG(j + 1) = c1;
  }
}

int32_t trn_clear_markets() {
  int32_t nbad = 0;
  for (int32_t j = 1; j <= 150; ++j) {
    SSTAX(j) = GETSS1(j);
    float flag = 0.0f;
    REPEAT(1, j, flag);
    nbad += static_cast<int32_t>(flag);
  }
  return nbad;
}

void trn_sweep() {
  if (!trn_first_sweep()) {
    IRESET = kShadowContinue;
    SW.NPASS = 1;
  }
  trn_factor_prices();
  trn_q_path();
  trn_rate_path();
  write_capital_lines();

  trn_households();
  if (NMM >= 1) MAXMIN();
  trn_aggregate_consumption();

  SW.ITERT = SW.ITERT + 1;
  SW.NBAD = trn_clear_markets();
  write_record(Channel::Report, "(4X, I6)", {SW.NBAD});
}

void GETTRN() {
  trn_guess();

  for (;;) {
    trn_sweep();
    if (SW.NBAD == 0) {
      write_record(Channel::Report, R"(("*******CONVERGENCE REACHED AT N= ", I3))", {SW.ITERT});
      break;
    }
    if (SW.ITERT > kLastRepeatedSweep) {
      write_record(Channel::Report, R"(("CONVERGENCE NOT REACHED", I6))", {SW.NBAD});
      break;
    }
  }

  // Years 1..21 and every JUMP-th year are reported; a JUMP below 1 reports
  // years 1..21 only.
  for (int32_t j = 1; j <= 150; ++j) {
    UCOH(j) = GETU(j);
    if (j <= 21 || (JUMP >= 1 && j % JUMP == 0)) OUTPUT(j, j);
  }
}

}  // namespace morva
