#include "household/wage_profile.h"

#include <cmath>

#include "core/fatal.h"

namespace morva {

void GETWAG(int32_t t) {
  const float scale = 1.0f / EPAGE1;
  const float w = WRATE(t);
  for (int32_t a = 1; a <= 55; ++a) {
    const float fa = static_cast<float>(a);
    WAGE(a, t) = finite_or_stop(scale * w * std::exp((EPC0 + EPC1 * fa) + (EPC2 * fa * fa)),
                                "GETWAG", "wage is not a finite number");
  }
}

}  // namespace morva
