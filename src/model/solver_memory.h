// The solvers' memory: values the two steady-state solvers, the transition
// solver and the budget keep from one call to the next. Both records are part
// of the model state (model_state.h), so they start at zero and clear_state()
// clears them with the rest.
#pragma once

#include <cstdint>

namespace morva {

// Values the solvers hand on to each other.
struct SolverMemory {
  // Shadow-wage reset switch (see below): GETSSB, GETSSF, trn_guess and
  // trn_sweep write it; SHAD2 reads it through the household solves.
  int32_t IRESET;
  // MPK of the last steady-state pass: GETSSB and GETSSF write and read it
  // (GETSSF starts from GETSSB's last).
  float OLDMPK;
  // TOBQ(150) and DEBT(150) when the final steady state ends: GETSSF writes
  // them, trn_q_path reads them.
  float QF150, DEBTF150;
  // Revenue requirement of the last budget year whose deficit was given:
  // GETAX1 writes it, and reads it back in a later year (whichever solver
  // runs it) whose deficit is left to the budget.
  float REVREQ;
};

// The values of IRESET: the shadow wages continue from the household's last
// solve, or restart at the next solve of a steady state or of the
// transition's first sweep.
constexpr int32_t kShadowContinue = 0;
constexpr int32_t kShadowResetSteadyState = 1;
constexpr int32_t kShadowResetTransition = 150;

// Working values that each solver keeps between its own passes and sweeps.
struct SolverWork {
  float ITERS;    // pass counter of the initial steady state: GETSSB's own
  float ITERF;    // pass counter of the final steady state: GETSSF's own
  int32_t ITERT;  // sweeps of the transition completed: trn_guess, trn_sweep
  // Household solves per pass or sweep, 1 or 2: the steady-state solvers set
  // it for their own passes; trn_guess and trn_sweep set it, trn_households
  // reads it.
  int32_t NPASS;
  int32_t NBAD;  // unconverged years of the last sweep: trn_sweep, GETTRN
};

}  // namespace morva
