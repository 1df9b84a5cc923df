#include "core/payroll_tax.h"

#include "model/int_power.h"
#include "model/model_state.h"
#include "model/popn_power.h"
#include "runtime/fatal.h"

namespace morva {

// Payroll tax of a steady state: every retired cohort has the base of
// benefit index g (0 initial, 159 final steady state); p is the payroll.
float GETSS0(int32_t benefit_index, float payroll) {
  const int32_t g = benefit_index;
  const int32_t t = g > 150 ? 150 : g;
  if (POPN1 == 0.0f) fatal_stop("GETSS0", "cohort growth factor 1 + POPN is zero");
  if (payroll == 0.0f) fatal_stop("GETSS0", "payroll is zero");

  // Size of the ten retired cohorts relative to the one aged 46. Without
  // population growth the closed form is 0/0; the sum it stands for is 10.
  const float v = 1.0f / POPN1;
  const float f = v == 1.0f ? 10.0f : (ipow(v, 10) - 1.0f) / (v - 1.0f);
  const float grow45 = popn1_power<45>();

  const float benefits = BEN(g) * REPRAT(t) * f / grow45;
  return finite_or_stop(benefits / payroll, "GETSS0", "payroll tax rate is not a finite number");
}

// Payroll tax of transition year t: the household aged 55 - k in year t has
// the base of the cohort that is 55 in year t + k.
float GETSS1(int32_t t) {
  if (POPN1 == 0.0f) fatal_stop("GETSS1", "cohort growth factor 1 + POPN is zero");
  const float payroll = WRATE(t) * LAB45(t);
  if (payroll == 0.0f) fatal_stop("GETSS1", "payroll is zero");

  float s = 0.0f;
  float grow = 1.0f;
  for (int32_t k = 0; k <= 9; ++k) {
    if (k > 0) grow = grow * POPN1;
    s = s + grow * BEN(t + k);
  }
  const float benefits = s / popn1_power<54>() * REPRAT(t);
  return finite_or_stop(benefits / payroll, "GETSS1", "payroll tax rate is not a finite number");
}

}  // namespace morva
