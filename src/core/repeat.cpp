#include "core/repeat.h"

#include "core/disco.h"
#include "model/int_power.h"
#include "model/model_state.h"
#include "model/solver_settings.h"
#include "runtime/fatal.h"

namespace morva {

// One market-clearing step of year t. Mode 0: a steady state; mode 1: a
// transition year, whose assets also hold the transfer account.
void REPEAT(int32_t mode, int32_t t, float& flag) {
  float verdict = 0.0f;
  const float kold = KSTOCK(t);
  const float lold = LABOR(t);

  // Labour in efficiency units of age 1 over ages 1..55 and 1..45, and the
  // assets, per newborn.
  const auto [labour, labour45, assets] =
      disco_sums(POPN, DiscoCall<2, 1>{55, t, &LEIS(1, t)}, DiscoCall<2, 1>{45, t, &LEIS(1, t)},
                 DiscoCall<1, 1>{55, t, &ASSET(1, t)});
  LABOR(t) = labour;
  LAB45(t) = labour45;

  const float value = TOBQ(t) + DEBT(t);
  if (value == 0.0f) fatal_stop("REPEAT", "Tobin's q plus government debt is zero");

  float k = 0.0f;
  if (mode == 0) {
    k = assets / value;
  } else {
    if (POPN1 == 0.0f) fatal_stop("REPEAT", "cohort growth factor 1 + POPN is zero");
    if (t == 1) {
      VDEBT(1) = 0.0f;
    } else if (t == 2) {
      VDEBT(2) = (TR0 + TRNEW(1)) / POPN1;
    } else {
      VDEBT(t) = ((1.0f + RATE(t - 1)) * VDEBT(t - 1) + TRNEW(t - 1)) / POPN1;
    }
    if (VDEBT(t) > 150.0f) VDEBT(t) = 150.0f;
    if (VDEBT(t) < -150.0f) VDEBT(t) = -150.0f;

    const float net = 1.0f + (FKA(1, t) + FYA(1, t) - 1.0f) * RATE(t);
    if (net == 0.0f) fatal_stop("REPEAT", "net interest factor of the year is zero");
    float trpv = TRNEW(t) / net;
    if (t == 1) trpv = trpv + TR0 / net;
    k = (assets - trpv - VDEBT(t)) / value;
  }
  finite_or_stop(k, "REPEAT", "capital stock is not a finite number");
  finite_or_stop(LABOR(t), "REPEAT", "labour supply is not a finite number");

  // Verdict on the undamped capital stock: a relative change of more than TOL
  // (steady state) or 2 * TOL (transition year) against the mean.
  const float diff = k - kold;
  const float sum = k + kold;
  if ((diff < 0.0f ? -diff : diff) >
      TOL * ipow(kToleranceBase, 1 - mode) * (sum < 0.0f ? -sum : sum)) {
    verdict = 1.0f;
  }

  if (LABOR(t) < kLabourFloor) LABOR(t) = kLabourFloor;
  LABOR(t) = lold + (LABOR(t) - lold) * DAMP;

  float kmin = kCapitalFloorShare * LABOR(t);
  if (RS > 0.0f) kmin = kOpenCapitalFloor;
  if (k < kmin) k = kmin;
  KSTOCK(t) = kold + (k - kold) * DAMP;

  flag = verdict;

  // Leisure above the endowment with a positive shadow wage: not settled.
  const float hmax = HTIME + kShadowSlack;
  const float* shadw = &SHADW(1, t);
  const float* leis = &LEIS(1, t);
  int32_t unsettled = 0;
  for (int32_t i = 0; i < 55; ++i) unsettled |= (shadw[i] > kShadowSlack) & (leis[i] > hmax);
  if (unsettled != 0) flag = 1.0f;
}

}  // namespace morva
