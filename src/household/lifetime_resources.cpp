#include "household/lifetime_resources.h"

#include "core/fatal.h"
#include "core/model_state.h"
#include "core/popn_power.h"
#include "household/household_key.h"
#include "household/powers.h"
#include "household/wage_profile.h"
#include "reports/text_record.h"

namespace morva {

// The net interest factors are compounded over the ages first, so that the
// per-age terms of all ages are independent of each other; they are then
// added in age order, each by the same operations as age by age.
float GETPV1(int32_t a0, int32_t y0) {
  // Starting wealth, valued at the end of the first planned age.
  float pv = 0.0f;
  if (a0 > 1) {
    pv = (1.0f + (FKA(a0, 1) + FYA(a0, 1) - 1.0f) * RATE(1)) * ASSET0(a0) + TROLD(a0);
  } else if (y0 >= 1) {
    pv = TRNEW(y0);
  }

  const float htime = HTIME;
  const float ben = BEN(benefit_index(a0, y0));
  float d[56];     // net interest factors of the ages a0+1..k
  float earn[56];  // time endowment at the effective wage, net of average taxes
  float pens[56];  // benefits
  float ptax[56];  // payroll tax on labour earnings at the leisure of the latest solve
  float sw[56], net[56], rep[56], leis[56], sst[56], wage[56];
  float beq = 0.0f;

  float dk = 1.0f;
  for (int32_t k = a0; k <= 55; ++k) {
    const int32_t t = year_of_age(a0, y0, k);
    const int32_t tn = next_age_year(a0, y0, k);
    d[k] = dk;
    sw[k] = SUMWAG(t, k);
    net[k] = FYA(k, t) + FWA(k, t) - 1.0f;
    rep[k] = REPRAT(t);
    leis[k] = LEIS(k, t);
    sst[k] = SSTAX(t);
    wage[k] = WAGE(k, t);
    if (k == 35) {
      if (popn1_power<20>() == 0.0f) {
        fatal_stop("GETPV1", "inheritance divided by a zero cohort ratio");
      }
      beq = BEQ(t);
    }
    dk = dk * (1.0f + (FKA(k + 1, tn) + FYA(k + 1, tn) - 1.0f) * RATE(tn));
    if (dk == 0.0f && k < 55) fatal_stop("GETPV1", "net interest factor of zero");
  }
  for (int32_t k = a0; k <= 55; ++k) {
    earn[k] = htime * sw[k] * net[k] / d[k];
    pens[k] = ben * rep[k] / d[k];
    ptax[k] = (htime - leis[k]) * sst[k] * wage[k] / d[k];
  }

  for (int32_t k = a0; k <= 55; ++k) {
    pv = pv + earn[k];
    if (k >= 46) pv = pv + pens[k];
    pv = pv - ptax[k];
    if (k == 35) pv = pv + beq / d[35] / popn1_power<20>();
  }

  finite_or_stop(pv, "GETPV1", "present value of resources is not a finite number");
  if (pv < 0.0f) write_free(Channel::Stdout, {pv});
  return pv;
}

}  // namespace morva
