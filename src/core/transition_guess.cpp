// First guess of the transition path.
#include <cmath>
#include <cstdint>

#include "core/transition_steps.h"
#include "model/model_state.h"
#include "model/solver_memory.h"
#include "runtime/fatal.h"

namespace morva {

namespace {

// Growth rate g with (1 + g)^151 = x(150) / x(0): the geometric path reaches
// the final value one year after year 150.
float growth(const Year& x, const char* what) {
  const float ratio = x(150) / x(0);
  if (!(ratio > 0.0f) || !std::isfinite(ratio)) fatal_stop("GETTRN", what);
  return std::exp(std::log(ratio) / 151.0f) - 1.0f;
}

}  // namespace

void trn_guess() {
  SW.ITERT = 0;

  const float gk = growth(KSTOCK, "capital stocks of the two steady states of opposite sign or 0");
  const float gc = growth(CAGG, "consumption of the two steady states of opposite sign or 0");
  const float gl = growth(LABOR, "labour of the two steady states of opposite sign or 0");
  // The paths of the return and the interest rate are guessed only in a
  // closed economy; an open one keeps the world return.
  const bool closed = RS == 0.0f;
  float gm = 0.0f;
  float gr = 0.0f;
  if (closed) {
    gm = growth(MPK, "returns to capital of the two steady states of opposite sign or 0");
    gr = growth(RATE, "interest rates of the two steady states of opposite sign or 0");
  }

  for (int32_t j = 1; j <= 149; ++j) {
    const float fj = static_cast<float>(j);
    if (closed) {
      RATE(j) = (1.0f + gr) * RATE(j - 1);
      MPK(j) = (1.0f + gm) * MPK(j - 1);
    }
    EXPVAL(j) = (fj * EXPVAL(150) + static_cast<float>(150 - j) * EXPVAL(0)) / 150.0f;
    KSTOCK(j) = (1.0f + gk) * KSTOCK(j - 1);
    CAGG(j) = (1.0f + gc) * CAGG(j - 1);
    LABOR(j) = (1.0f + gl) * LABOR(j - 1);
    LAB45(j) = (1.0f + gl) * LAB45(j - 1);
    const float rest = static_cast<float>(150 - j);
    for (int32_t a = 1; a <= 55; ++a) {
      LEIS(a, j) = (fj * LEIS(a, 150) + rest * LEIS(a, 0)) / 150.0f;
      CONS(a, j) = (fj * CONS(a, 150) + rest * CONS(a, 0)) / 150.0f;
      ASSET(a, 1) = ASSET(a, 0);
      // Assets run on a line from the year-1 value at year 0 to the final
      // value at year 149.
      if (j >= 2) {
        ASSET(a, j) = (fj * ASSET(a, 150) + static_cast<float>(149 - j) * ASSET(a, 1)) / 149.0f;
      }
      SHADW(a, j) = 0.0f;
    }
  }
  KSTOCK(1) = KSTOCK(0);
  IRESET = kShadowResetTransition;
  SW.NPASS = 2;
}

}  // namespace morva
