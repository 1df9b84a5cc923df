// Market clearing of one year: labour, assets, damped capital update and the
// convergence verdict (flag 0.0 converged, 1.0 not).
#pragma once

#include <cstdint>

namespace morva {

// Reads LEIS, ASSET, SHADW, TOBQ, DEBT, RATE and the firm-level factors of
// year t, TRNEW, TR0 and VDEBT (mode 1), TOL, DAMP and RS. Writes LABOR(t),
// LAB45(t), KSTOCK(t) and, in mode 1, VDEBT(t).
void REPEAT(int32_t mode, int32_t t, float& flag);

}  // namespace morva
