// The transition path, years 1..150.
#pragma once

#include <cstdint>

namespace morva {

// Solves the transition and reports it. Reads both steady states, the
// regime and the solvers' memory. Writes years 1..150 of the paths,
// profiles and tax factors, BEN, PVGEN, X1OLD, RETAGE, KSTART,
// UCOH, the transfers when NMM is set, and IRESET.
void GETTRN();

}  // namespace morva
