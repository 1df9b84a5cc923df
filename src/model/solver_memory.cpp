/*
 * Defines the shared solver counters and registers them as a PrivateBlock.
 */
#include "model/solver_memory.h"

#include "model/model_state.h"

namespace morva {

SolverWork SW;

namespace {
PrivateBlock reg(&SW, sizeof SW);
}  // namespace

}  // namespace morva
