// Working values that the two steady-state solvers and the transition solver
// keep between their own passes and sweeps (the counters and the number of
// household solves per pass). The values they hand on to each other, IRESET,
// OLDMPK, QF150 and DEBTF150, live in the model state.
#pragma once

#include <cstdint>

namespace morva {

struct SolverWork {
  float ITERS;    // pass counter of the initial steady state
  float ITERF;    // pass counter of the final steady state
  int32_t ITERT;  // sweeps of the transition completed
  int32_t NPASS;  // household solves per pass or sweep, 1 or 2
  int32_t NBAD;   // unconverged years of the current sweep
};

extern SolverWork SW;

}  // namespace morva
