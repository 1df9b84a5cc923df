#include "household/lifetime_resources.h"

#include "core/fatal.h"
#include "core/model_state.h"
#include "core/popn_power.h"
#include "household/household_key.h"
#include "household/powers.h"
#include "household/wage_profile.h"
#include "reports/text_record.h"

namespace morva {

float GETPV1(int32_t a0, int32_t y0) {
  // Starting wealth, valued at the end of the first planned age.
  float pv = 0.0f;
  if (a0 > 1) {
    pv = (1.0f + (FKA(a0, 1) + FYA(a0, 1) - 1.0f) * RATE(1)) * ASSET0(a0) + TROLD(a0);
  } else if (y0 >= 1) {
    pv = TRNEW(y0);
  }

  float d = 1.0f;  // net interest factors of the ages a0+1..k
  const int32_t b = benefit_index(a0, y0);
  for (int32_t k = a0; k <= 55; ++k) {
    const int32_t t = year_of_age(a0, y0, k);
    const int32_t tn = next_age_year(a0, y0, k);
    // time endowment at the effective wage, net of average taxes
    pv = pv + HTIME * SUMWAG(t, k) * (FYA(k, t) + FWA(k, t) - 1.0f) / d;
    if (k >= 46) pv = pv + BEN(b) * REPRAT(t) / d;
    // payroll tax on labour earnings at the leisure of the latest solve
    pv = pv - (HTIME - LEIS(k, t)) * SSTAX(t) * WAGE(k, t) / d;
    if (k == 35) {
      const float cohort_ratio = popn1_power<20>();
      if (cohort_ratio == 0.0f) fatal_stop("GETPV1", "inheritance divided by a zero cohort ratio");
      pv = pv + BEQ(t) / d / cohort_ratio;
    }
    d = d * (1.0f + (FKA(k + 1, tn) + FYA(k + 1, tn) - 1.0f) * RATE(tn));
    if (d == 0.0f && k < 55) fatal_stop("GETPV1", "net interest factor of zero");
  }

  finite_or_stop(pv, "GETPV1", "present value of resources is not a finite number");
  if (pv < 0.0f) write_free(Channel::Stdout, {pv});
  return pv;
}

}  // namespace morva
