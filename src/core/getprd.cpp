#include "core/getprd.h"

#include <cmath>

#include "model/model_state.h"
#include "model/solver_settings.h"
#include "runtime/fatal.h"

namespace morva {

namespace {

constexpr float kThird = 1.0f / 3.0f;
constexpr float kMinusThird = -1.0f / 3.0f;
constexpr float kFourThirds = 4.0f / 3.0f;

}  // namespace

float ces_wage(float scale, float x) {
  if (SIGMA == 1.0f) return scale * 0.75f * std::pow(x, 0.25f);
  return scale * 0.75f *
         std::pow(0.25f * std::pow(x, 1.0f - 1.0f / SIGMA) + 0.75f, 1.0f / (SIGMA - 1.0f));
}

// Wage rate and return to capital of year t: marginal products of the CES
// technology at the year's capital-labour ratio (closed economy), or the wage
// that the factor-price frontier gives at the world return (open economy).
void GETPRD(int32_t t) {
  if (KSTOCK(t) < kCapitalRestart && RS == 0.0f) KSTOCK(t) = KSTOCK(0);
  WRATE(t) = 1.0f;

  if (RS == 0.0f) {
    if (!(LABOR(t) > 0.0f)) fatal_stop("GETPRD", "labour supply of the year is not positive");
    if (!(KSTOCK(t) > 0.0f)) fatal_stop("GETPRD", "capital stock of the year is not positive");
    const float x = KSTOCK(t) / LABOR(t);
    if (SIGMA == 0.0f) fatal_stop("GETPRD", "elasticity of substitution SIGMA is zero");
    WRATE(t) = ces_wage(ATECH, x);
    if (SIGMA == 1.0f) {
      MPK(t) = ATECH * 0.25f * std::pow(x, -0.75f);
    } else {
      MPK(t) = WRATE(t) * std::pow(LABOR(t) / KSTOCK(t), 1.0f / SIGMA) / 3;
    }
    finite_or_stop(WRATE(t), "GETPRD", "wage rate is not a finite number");
    finite_or_stop(MPK(t), "GETPRD", "return to capital is not a finite number");
    return;
  }

  // Open economy: the initial steady state keeps the wage rate at 1.
  if (t == 0) return;

  const float m = MPK(t);
  if (!(m > 0.0f)) fatal_stop("GETPRD", "world return to capital is not positive");
  if (!(ATECH > 0.0f)) fatal_stop("GETPRD", "technology scale is not positive");
  if (SIGMA == 1.0f) {
    WRATE(t) =
        std::pow(m, kMinusThird) * std::pow(ATECH, kFourThirds) * std::pow(0.25f, kThird) * 0.75f;
  } else {
    const float base = std::pow(0.25f, -SIGMA) * std::pow(m / ATECH, SIGMA - 1.0f) - 1.0f;
    if (!(base > 0.0f)) {
      fatal_stop("GETPRD", "the technology reaches the world return at no positive capital");
    }
    WRATE(t) = std::pow(3.0f, SIGMA / (SIGMA - 1.0f)) * m * std::pow(base, 1.0f / (1.0f - SIGMA));
  }
  finite_or_stop(WRATE(t), "GETPRD", "wage rate is not a finite number");
}

}  // namespace morva
