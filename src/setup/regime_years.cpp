#include "setup/regime_years.h"

#include "model/model_state.h"

namespace morva {

namespace {

// The fourteen values of the regime of year t, in a fixed order.
constexpr int32_t kValues = 14;

float& regime_value(int32_t k, int32_t t) {
  if (k == 0) return DEFRAT(t);
  if (k == 1) return EXPRAT(t);
  if (k < 10) return TAXPAR(k - 1, t);
  return REVSHR(k - 9, t);
}

}  // namespace

void carry_regime(int32_t from, int32_t to) {
  for (int32_t t = from; t <= to; ++t) {
    for (int32_t k = 0; k < kValues; ++k) regime_value(k, t) = regime_value(k, from);
  }
}

// The marker -1 is blended like any number: between an endogenous deficit
// and a given ratio the years get ratios between -1 and that ratio, which
// GETAX1 (getax1.cpp) takes as given, a negative one as a planned surplus.
void blend_regimes(int32_t L, int32_t R) {
  // R = L would divide 0 by 0: the same year named twice has nothing between.
  if (R <= L) return;
  const float span = static_cast<float>(R - L);
  // The end years keep their values exactly: in single precision the line's
  // formula at an end, (n * x) / n, can miss x by a unit in the last place.
  for (int32_t t = L + 1; t < R; ++t) {
    const float wr = static_cast<float>(t - L);
    const float wl = static_cast<float>(R - t);
    for (int32_t k = 0; k < kValues; ++k) {
      regime_value(k, t) = (wr * regime_value(k, R) + wl * regime_value(k, L)) / span;
    }
  }
}

}  // namespace morva
