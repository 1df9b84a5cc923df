// The final steady state, year 150: the scheme of the initial steady state
// seeded from the solved year 0, with factor prices at the start of each
// pass, the final regime's tax factors, and no progress line. It leaves
// Tobin's q and the debt ratio of year 150 for the transition's end value.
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
#include "household/wage_profile.h"
#include "model/model_state.h"
#include "model/solver_memory.h"
#include "model/solver_settings.h"
#include "reports/year_report.h"
#include "runtime/fatal.h"
#include "runtime/text_record.h"

namespace morva {

namespace {

constexpr const char* kWhere = "GETSSF";

// One solve of the final household (1,150).
void solve_household() {
  const float s = DISCO(1, 45, 2, 0.0f, 150, &LEIS(1, 150));
  BEN(159) = s / 45.0f * WRATE(150);
  ss_solve_household(150);
}

}  // namespace

void GETSSF() {
  SW.ITERF = 0.0f;
  IRESET = kShadowResetSteadyState;
  // The debt ratio and payroll tax of year 0 start the whole path.
  for (int32_t t = 0; t <= 150; ++t) {
    DEBT(t) = DEFRAT(0);
    SSTAX(t) = SSTAX(0);
  }
  for (int32_t a = 1; a <= 55; ++a) {
    SHADW(a, 150) = SHADW(a, 0);
    LEIS(a, 150) = LEIS(a, 0);
  }
  KSTOCK(150) = KSTOCK(0);
  LABOR(150) = LABOR(0);
  LAB45(150) = LAB45(0);
  write_record(Channel::Report, R"((/, " AP= ", F9.6, /))", {ATECH});

  for (;;) {
    GETPRD(150);
    GETWAG(150);
    GETAX1(1, 150);
    EXPVAL(150) = expensing_value(150);
    TOBQ(150) = steady_state_q(150);
    if (TOBQ(150) == 0.0f) fatal_stop(kWhere, "Tobin's q of year 150 is 0");
    RATE(150) = steady_state_rate(150);
    finite_or_stop(RATE(150), kWhere, "interest rate of year 150 is not a finite number");

    SW.NPASS = 2;
    if (std::fabs(MPK(150) - OLDMPK) < kSecondSolveRateGap) SW.NPASS = 1;
    OLDMPK = MPK(150);

    for (int32_t i = 1; i <= SW.NPASS; ++i) solve_household();

    CAGG(150) = DISCO(1, 55, 1, POPN, 150, &CONS(1, 150));
    SW.ITERF = SW.ITERF + 1.0f;
    const float payrol = WRATE(150) * LAB45(150);
    SSTAX(150) = GETSS0(159, payrol);

    float flag = 0.0f;
    REPEAT(0, 150, flag);
    if (flag == 0.0f) break;
    if (SW.ITERF > kSteadyStatePassCap) break;
  }

  write_record(Channel::Report, R"((/, "*", 8X, "REV=", F9.4, "      L=", F9.4))",
               {REV(0), LABOR(150)});
  write_record(Channel::Report, R"((15X, "FINAL STEADY STATE"))");
  OUTPUT(151, static_cast<int32_t>(SW.ITERF));
  QF150 = TOBQ(150);
  DEBTF150 = DEBT(150);
}

}  // namespace morva
