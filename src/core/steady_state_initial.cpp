// The initial steady state, year 0: damped passes over technology, wages,
// q and the interest rate, the tax factors, the steady-state household, the
// payroll tax and the market clearing, until the capital stock settles or
// 201 passes have run. Then the reference utility, the seeds of the
// transition path and the report of year 0.
#include <cmath>
#include <cstdint>

#include "core/asset_prices.h"
#include "core/disco.h"
#include "core/getax1.h"
#include "core/getprd.h"
#include "core/payroll_tax.h"
#include "core/repeat.h"
#include "core/steady_state.h"
#include "core/steady_state_steps.h"
#include "household/utility.h"
#include "household/wage_profile.h"
#include "model/model_state.h"
#include "model/solver_memory.h"
#include "model/solver_settings.h"
#include "reports/year_report.h"
#include "runtime/fatal.h"
#include "runtime/text_record.h"

namespace morva {

namespace {

constexpr const char* kWhere = "GETSSB";

// One solve of the steady-state household (1,0).
void solve_household() {
  const float s = DISCO(1, 45, 2, 0.0f, 0, &LEIS(1, 0));
  BEN(0) = WRATE(0) * s / 45.0f;
  ss_solve_household(0);
}

}  // namespace

void ssb_renormalise_technology() {
  const float x = KSTOCK(0) / LABOR(0);
  if (!(x > 0.0f) || !std::isfinite(x)) {
    fatal_stop(kWhere, "capital-labour ratio not positive when the technology is normalised");
  }
  if (SIGMA == 0.0f) fatal_stop(kWhere, "elasticity of substitution SIGMA is 0");
  // The scale at which the wage rate is 1.
  ATECH = 1.0f / ces_wage(1.0f, x);
  finite_or_stop(ATECH, kWhere, "technology scale is not a finite number");
}

int32_t ssb_solve_households(int32_t npass) {
  int32_t solves = 0;
  for (int32_t i = 1; i <= npass; ++i) {
    if (i == 2 && RETAGE(55) == 56) break;
    solve_household();
    ++solves;
  }
  return solves;
}

void GETSSB() {
  REV(0) = 10.0f;
  OLDMPK = 0.0f;
  KSTOCK(0) = 100.0f;
  LABOR(0) = 20.0f;
  LAB45(0) = 20.0f;
  SW.ITERS = 0.0f;
  IRESET = kShadowResetSteadyState;
  SSTAX(0) = 2.0f * REPRAT(0) / 9.0f;
  if (RS == 0.0f) MPK(0) = 0.072f;
  DEBT(0) = DEFRAT(0);
  ATECH = AIN;

  for (;;) {
    if (AIN == 1.0f && RS == 0.0f) ssb_renormalise_technology();
    GETWAG(0);
    EXPVAL(0) = expensing_value(0);
    TOBQ(0) = steady_state_q(0);
    if (TOBQ(0) == 0.0f) fatal_stop(kWhere, "Tobin's q of year 0 is 0");
    RATE(0) = steady_state_rate(0);
    finite_or_stop(RATE(0), kWhere, "interest rate of year 0 is not a finite number");
    GETAX1(0, 0);

    SW.NPASS = 2;
    if (std::fabs(MPK(0) - OLDMPK) < kSecondSolveRateGap) SW.NPASS = 1;
    OLDMPK = MPK(0);

    ssb_solve_households(SW.NPASS);

    CAGG(0) = DISCO(1, 55, 1, POPN, 0, &CONS(1, 0));
    const float payrol = WRATE(0) * LAB45(0);
    SSTAX(0) = GETSS0(0, payrol);
    SW.ITERS = SW.ITERS + 1.0f;

    float flag = 0.0f;
    REPEAT(0, 0, flag);
    if (flag == 0.0f) break;
    if (SW.ITERS > kSteadyStatePassCap) break;

    write_free(Channel::Report, {SW.ITERS, KSTOCK(0), LABOR(0)});
    GETPRD(0);
  }

  UTIL0 = GETUB(0);
  for (int32_t a = 1; a <= 55; ++a) ASSET0(a) = ASSET(a, 0);
  for (int32_t t = 1; t <= 150; ++t) {
    TOBQ(t) = TOBQ(0);
    REV(t) = REV(0);
  }
  // The households aged 46..55 in year 1 reach 55 in years 1..10; they
  // worked all their working years in the initial steady state and draw its
  // base. The transition stores each later cohort's own base from index 11
  // on (solve_cohort in transition_sweep.cpp).
  for (int32_t t = 1; t <= 10; ++t) BEN(t) = BEN(0);

  write_record(Channel::Report, R"((15X, "INITIAL STEADY STATE"))");
  OUTPUT(0, static_cast<int32_t>(SW.ITERS));
}

}  // namespace morva
