#include "household/wage_profile.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "model/bulk_checks.h"
#include "runtime/fatal.h"

namespace morva {

namespace {

// The age-efficiency exponentials exp((EPC0 + EPC1 a) + EPC2 a^2) are the
// same in every year; they are formed once for the coefficients they were
// formed from and again whenever a coefficient changes (compared bit for bit).
struct Efficiency {
  bool filled;
  uint32_t c0, c1, c2;
  float e[55];
};
Efficiency eff;

const float* efficiency() {
  const uint32_t c0 = std::bit_cast<uint32_t>(EPC0);
  const uint32_t c1 = std::bit_cast<uint32_t>(EPC1);
  const uint32_t c2 = std::bit_cast<uint32_t>(EPC2);
  if (!eff.filled || eff.c0 != c0 || eff.c1 != c1 || eff.c2 != c2) {
    for (int32_t a = 1; a <= 55; ++a) {
      const float fa = static_cast<float>(a);
      eff.e[a - 1] = std::exp((EPC0 + EPC1 * fa) + (EPC2 * fa * fa));
    }
    eff.c0 = c0;
    eff.c1 = c1;
    eff.c2 = c2;
    eff.filled = true;
  }
  return eff.e;
}

}  // namespace

void GETWAG(int32_t t) {
  const float scale = 1.0f / EPAGE1;
  const float w = WRATE(t);
  const float* e = efficiency();
  float* wage = &WAGE(1, t);
  for (int32_t i = 0; i < 55; ++i) wage[i] = scale * w * e[i];
  if (all_finite(wage, 55)) return;
  // stop at the first age whose wage is not a finite number
  for (int32_t a = 1; a <= 55; ++a) {
    finite_or_stop(WAGE(a, t), "GETWAG", "wage is not a finite number");
  }
}

}  // namespace morva
