// Maxi-min lump-sum transfers. In each sweep the transfers are corrected so
// that the households alive in year 1 and the cohorts born before year NMM
// reach the initial steady state's utility, and the cohorts born from NMM on
// share one utility UMAX, the level at which all transfers together have a
// present value of zero. Utility is homogeneous of degree 1 - 1/gamma in
// consumption and leisure, so a utility ratio to the power 1/(1 - 1/gamma)
// is the ratio of resources that yields it.
#include "core/maxmin.h"

#include <cmath>
#include <cstdint>

#include "core/maxmin_steps.h"
#include "household/utility.h"
#include "model/int_power.h"
#include "model/model_state.h"
#include "runtime/fatal.h"

namespace morva {

namespace {

constexpr const char* kWhere = "MAXMIN";

// A real power of a utility ratio; the ratio must be positive.
float ratio_power(float base, float e, const char* what) {
  if (!(base > 0.0f) || !std::isfinite(base)) fatal_stop(kWhere, what);
  return finite_or_stop(std::pow(base, e), kWhere, what);
}

}  // namespace

// A final rate below the growth rate gives a negative factor for the years
// from 150 on, which is still defined; only equal rates leave none.
void maxmin_pv_factors(RealSeries<1, 150>& pvfac) {
  if (RATE(150) == POPN) {
    fatal_stop(kWhere,
               "the final interest rate equals the growth rate: the present value of the "
               "transfers is undefined");
  }
  pvfac(150) = finite_or_stop(1.0f / (RATE(150) - POPN), kWhere,
                              "the present-value factor of the final year is not a finite number");
  pvfac(149) = 1.0f / POPN1;
  for (int32_t t = 148; t >= 1; --t) pvfac(t) = (1.0f + RATE(t + 1)) * pvfac(t + 1) / POPN1;
}

void MAXMIN() {
  if (GAMMA == 1.0f) fatal_stop(kWhere, "gamma is 1: utility ratios give no resource ratio");
  if (NMM > 150) fatal_stop(kWhere, "no cohort is born from the maxi-min year on");
  const float expw = 1.0f / (1.0f - GAMMA);
  TR0 = 0.0f;
  GETOLD();

  // Households alive in year 1: their remaining resources are scaled so that
  // the years still to live make up what the initial steady state gave them.
  for (int32_t a = 2; a <= 55; ++a) {
    if (UTIL(a + 55) == 0.0f) fatal_stop(kWhere, "remaining utility of an old household is 0");
    const float f = ratio_power((UTIL0 - UTIL(a)) / UTIL(a + 55), expw,
                                "utility ratio of an old household is not positive");
    TROLD(a) = TROLD(a) + (f - 1.0f) * PVGEN(a);
    TR0 = TR0 + ipow(1.0f + POPN, 1 - a) * TROLD(a);
  }

  double sres = 0.0;
  double seq = 0.0;
  double sheld = 0.0;
  double strn = 0.0;
  RealSeries<1, 150> pvfac;
  maxmin_pv_factors(pvfac);

  const double eseq = static_cast<double>(1.0f / (GAMMA - 1.0f));
  for (int32_t t = 1; t <= 150; ++t) {
    strn += static_cast<double>(pvfac(t) * TRNEW(t));
    UCOH(t) = GETU(t);
    if (!(UCOH(t) > 0.0f) || !std::isfinite(UCOH(t))) {
      fatal_stop(kWhere, "lifetime utility of a cohort is not positive");
    }
    sres += static_cast<double>(PVGEN(t + 55) * pvfac(t));
    if (t < NMM) {
      const float held = ratio_power(UTIL0 / UCOH(t), expw, "utility ratio is not positive");
      sheld += static_cast<double>(PVGEN(t + 55) * pvfac(t) * held);
    } else {
      const double u = static_cast<double>(UCOH(t));
      seq += static_cast<double>(PVGEN(t + 55) * pvfac(t)) *
             std::copysign(std::pow(std::fabs(u), eseq), u);
    }
  }

  const double base = -(static_cast<double>(pvfac(1) * TR0) - sres + strn + sheld) / seq;
  if (!(base > 0.0) || !std::isfinite(base)) {
    fatal_stop(kWhere, "no common utility balances the transfers");
  }
  const float umax =
      finite_or_stop(static_cast<float>(std::pow(base, static_cast<double>(1.0f - GAMMA))), kWhere,
                     "common utility of the new cohorts is not a finite number");

  for (int32_t t = 1; t <= 150; ++t) {
    const float target = t < NMM ? UTIL0 : umax;
    const float f = ratio_power(target / UCOH(t), expw, "utility ratio is not positive");
    TRNEW(t) = TRNEW(t) + PVGEN(t + 55) * (f - 1.0f);
  }
}

}  // namespace morva
