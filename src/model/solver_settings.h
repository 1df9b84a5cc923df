// The solvers' fixed settings: iteration caps, damping weights, tolerances,
// bounds and floors, each written once here.
#pragma once

#include <cstdint>

namespace morva {

// A steady-state solver stops after the pass whose counter exceeds this,
// converged or not (at most 201 passes).
constexpr float kSteadyStatePassCap = 200.0f;

// The transition stops after the sweep whose count exceeds this, converged or
// not (at most 1001 sweeps).
constexpr int32_t kLastRepeatedSweep = 1000;

// A steady-state pass solves its household twice while MPK has moved by at
// least this since the pass before, once when it moved less.
constexpr float kSecondSolveRateGap = 0.01f;

// Weight of the target in the damped tax-factor updates of a closed economy
// (an open one takes DAMP).
constexpr float kTaxFactorDamp = 0.6f;

// The six net-of-tax factors stay within [kNetFactorLow, kNetFactorHigh].
constexpr float kNetFactorLow = 0.15f;
constexpr float kNetFactorHigh = 1.05f;

// Weight of the target in the damped shadow-wage update.
constexpr float kShadowWageDamp = 0.6f;

// A later sweep moves q by this share of its own year's gap to the target,
// plus kQNeighbourWeight of each gap of the years from two before to two
// after (its own included again).
constexpr float kQOwnWeight = 0.1f;
constexpr float kQNeighbourWeight = 0.02f;

// The interest rate of a transition year is at least this.
constexpr float kRateFloor = -0.5f;

// REPEAT's convergence test compares the change of the capital stock with
// TOL x kToleranceBase^(1 - mode) x |k + kold|: TOL of the mean in a steady
// state (mode 0), twice TOL of it in a transition year (mode 1).
constexpr float kToleranceBase = 0.5f;

// GETPRD takes the capital stock of year 0 for a closed economy's year whose
// capital stock is below this.
constexpr float kCapitalRestart = 0.01f;

// REPEAT's floors: labour is at least kLabourFloor before its damped step;
// a closed economy's capital stock is at least kCapitalFloorShare of labour,
// an open one's at least kOpenCapitalFloor.
constexpr float kLabourFloor = 5.0f;
constexpr float kCapitalFloorShare = 0.5f;
constexpr float kOpenCapitalFloor = -999.0f;

// A year is not settled while an age has a shadow wage above this and
// leisure above HTIME by more than this.
constexpr float kShadowSlack = 5.0e-5f;

}  // namespace morva
