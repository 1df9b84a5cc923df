// The steps of the transition solver GETTRN, each on the shared state.
#pragma once

#include <cstdint>

#include "model/model_state.h"

namespace morva {

// Whether the sweep under way is the transition's first (no sweep completed
// yet): it sets q to its targets and solves each household twice.
inline bool trn_first_sweep() {
  return SW.ITERT == 0;
}

// First guess of the path: geometric growth of the aggregates, straight
// lines for the profiles; resets the sweep counter and asks the first sweep
// for two solves per household with a fresh shadow-wage bookkeeping. Reads
// years 0 and 150; writes years 1..149 of RATE and MPK (closed economy),
// EXPVAL, KSTOCK, CAGG, LABOR, LAB45, LEIS, CONS, ASSET and SHADW, and
// SW.ITERT, SW.NPASS and IRESET.
void trn_guess();

// Factor prices, wages and tax factors of every year 1..150: writes what
// GETPRD, GETWAG and GETAX1 write for each year.
void trn_factor_prices();

// The path of Tobin's q, in place: set to its targets in the first sweep,
// moved by a damped and smoothed step in later ones. Reads KSTOCK, the
// firm-level factors, EXPRAT, BEE, POPN, DEBT(150), QF150 and DEBTF150;
// writes TOBQ(1..150) and EXPVAL(1..150).
void trn_q_path();

// The interest rate earned on assets in every year, floored at -0.5. Reads
// TOBQ, KSTOCK, MPK, the firm-level factors, BEE and POPN; writes
// RATE(1..150).
void trn_rate_path();

// The plans of every household of the transition: the cohorts born in years
// 1..150, then the households alive in year 1, SW.NPASS times each. Writes
// BEN(11..159), PVGEN, X1OLD and each household's plan (plan_household).
void trn_households();

// Aggregate consumption CAGG of every year 1..150, from CONS.
void trn_aggregate_consumption();

// Payroll tax and market clearing of every year; returns the number of years
// that have not converged. Writes SSTAX(1..150) and what REPEAT writes.
int32_t trn_clear_markets();

// One whole sweep: prices, q and rate paths, capital lines, every household,
// the transfers, aggregate consumption, payroll tax and market clearing with
// the count line. The first sweep (ITERT = 0) keeps the guess's reset and
// double solve; later sweeps solve each household once. Writes IRESET,
// SW.NPASS, SW.ITERT and SW.NBAD besides what the steps write.
void trn_sweep();

}  // namespace morva
