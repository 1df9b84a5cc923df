/*
 * Defines the solvers' shared work area and registers it as a PrivateBlock.
 */
#include "core/solver_memory.h"

#include "core/model_state.h"

namespace morva {

SolverWork SW;

namespace {
PrivateBlock reg(&SW, sizeof SW);
}  // namespace

}  // namespace morva
