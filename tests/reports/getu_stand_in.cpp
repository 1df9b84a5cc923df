// Lifetime utility of a cohort, for the report tests while the household
// library's GETU is not linked into them: the sum over ages 1..55, in rising
// order, of the period utility of the cohort's consumption and leisure.
#include <cmath>

#include "core/model_state.h"
#include "household/utility.h"

namespace morva {

__attribute__((weak)) float GETU(int32_t t) {
  const float e1 = RHO;
  const float e2 = (1.0f - GAMMA) / RHO;
  float sum = 0.0f;
  for (int32_t a = 1; a <= 55; ++a) {
    const int32_t y = t + a - 1 < 150 ? t + a - 1 : 150;
    float disc = 1.0f;
    for (int32_t k = 1; k < a; ++k) disc = disc / DELTA1;
    const float agg = std::pow(CONS(a, y), e1) + ALPHA * std::pow(LEIS(a, y), e1);
    sum = sum + std::pow(agg, e2) * disc / 25.0f;
  }
  return sum;
}

}  // namespace morva
