// The price steps that open every sweep of the transition: factor prices,
// wages and tax factors of each year, the q path and the rate path.
#include <algorithm>
#include <cstdint>

#include "core/asset_prices.h"
#include "core/getax1.h"
#include "core/getprd.h"
#include "core/transition_steps.h"
#include "household/wage_profile.h"
#include "model/model_state.h"
#include "model/solver_memory.h"
#include "model/solver_settings.h"
#include "runtime/fatal.h"

namespace morva {

namespace {

constexpr const char* kWhere = "GETTRN";

// q target of year t after year p: 1 plus the marginal adjustment cost of
// the net investment rate from p to t after the firm-level net factor of
// year p, less the expensing value of year t.
float q_target(int32_t p, int32_t t) {
  if (KSTOCK(p) == 0.0f) fatal_stop(kWhere, "capital stock 0 in the q path");
  return 1.0f +
         BEE * (FKA(1, p) + FYA(1, p) - 1.0f) * ((1.0f + POPN) * KSTOCK(t) - KSTOCK(p)) /
             KSTOCK(p) -
         EXPVAL(t);
}

}  // namespace

void trn_factor_prices() {
  for (int32_t t = 1; t <= 150; ++t) {
    GETPRD(t);
    GETWAG(t);
    GETAX1(0, t);
  }
}

void trn_q_path() {
  for (int32_t j = 1; j <= 150; ++j) {
    const int32_t jp1 = std::min(j + 1, 150);
    const int32_t jp2 = std::min(j + 2, 150);
    const int32_t jm1 = std::max(j - 1, 0);
    const int32_t jm2 = std::max(j - 2, 0);
    const int32_t jm3 = std::max(j - 3, 0);

    EXPVAL(j) = expensing_value(jm1);
    const float q0 = q_target(jm1, j);
    EXPVAL(jp1) = expensing_value(j);
    EXPVAL(jp2) = expensing_value(jp1);
    const float qm2 = q_target(jm3, jm2);
    const float qm1 = q_target(jm2, jm1);
    const float qp1 = q_target(j, jp1);
    const float qp2 = q_target(jp1, jp2);

    if (trn_first_sweep()) {
      TOBQ(j) = q0;
    } else {
      // The year's own gap weighs 0.12 in all, each neighbour's gap 0.02.
      TOBQ(j) = TOBQ(j) + kQOwnWeight * (q0 - TOBQ(j)) +
                kQNeighbourWeight * ((qp2 - TOBQ(jp2)) + (qp1 - TOBQ(jp1)) + (q0 - TOBQ(j)) +
                                     (qm1 - TOBQ(jm1)) + (qm2 - TOBQ(jm2)));
    }
    finite_or_stop(TOBQ(j), kWhere, "Tobin's q is not a finite number");

    // Year 150 holds the steady-state q under the current tax factors, or
    // the final steady state's own q while its debt ratio is unchanged.
    TOBQ(150) = steady_state_q(150);
    if (DEBT(150) == DEBTF150) TOBQ(150) = QF150;
  }
}

void trn_rate_path() {
  for (int32_t j = 1; j <= 150; ++j) {
    const int32_t jp1 = std::min(j + 1, 150);
    const float net = FKA(1, j) + FYA(1, j) - 1.0f;
    if (net == 0.0f) fatal_stop(kWhere, "firm-level net-of-tax factor 0 in the rate path");
    if (KSTOCK(j) == 0.0f) fatal_stop(kWhere, "capital stock 0 in the rate path");
    if (TOBQ(j) == 0.0f) fatal_stop(kWhere, "Tobin's q 0 in the rate path");
    const float inv = ((1.0f + POPN) * KSTOCK(jp1) - KSTOCK(j)) / KSTOCK(j);
    RATE(j) = ((TOBQ(jp1) - TOBQ(j)) / net + MPK(j) + 0.5f * BEE * (inv * inv)) / TOBQ(j);
    if (RATE(j) < kRateFloor) RATE(j) = kRateFloor;
    finite_or_stop(RATE(j), kWhere, "interest rate is not a finite number");
  }
}

}  // namespace morva
