#include "core/getax1.h"

#include <bit>

#include "core/age_terms.h"
#include "core/disco.h"
#include "household/household_key.h"
#include "model/bulk_checks.h"
#include "model/int_power.h"
#include "model/model_state.h"
#include "model/ordered_sum.h"
#include "model/solver_settings.h"
#include "runtime/fatal.h"

namespace morva {

namespace {

// A net-of-tax factor clamped into its bounds.
inline float clamp_net(float f) {
  const float g = f <= kNetFactorLow ? kNetFactorLow : f;
  return f > kNetFactorHigh ? kNetFactorHigh : g;
}

// Working values of one call, shared by the four age sweeps.
struct Call {
  int32_t t;
  int32_t final_switch;
  float damp;         // weight of the target in the factor updates
  float keep;         // 1 - damp
  bool firm_level;    // capital income taxed at the firm
  float taxbas4;      // floored capital-income base, for the firm-level revenue
  const float* w;     // cohort weights (1 + POPN)^(1 - a)
  const float* y[4];  // the base of each tax at every age
  float earnings[55];
  float capital_income[55];
  float income[55];
  float totrev;
  float bassum[4];
};

// The bases of the four taxes at every age of year t: consumption, labour
// earnings, income (labour earnings alone when capital income is taxed at the
// firm) and capital income at the before-tax return.
void form_bases(Call& c) {
  const int32_t t = c.t;
  const float htime = HTIME;
  const float mpk = MPK(t);
  const float* leis = &LEIS(1, t);
  const float* wage = &WAGE(1, t);
  const float* asset = &ASSET(1, t);
  for (int32_t i = 0; i < 55; ++i) {
    c.earnings[i] = labour_income<1>(wage[i], htime, leis[i]);
    c.capital_income[i] = capital_income(asset[i], mpk);
  }
  if (c.firm_level) {
    for (int32_t i = 0; i < 55; ++i) c.income[i] = c.earnings[i];
  } else {
    for (int32_t i = 0; i < 55; ++i) {
      c.income[i] = total_income<1>(asset[i], mpk, wage[i], htime, leis[i]);
    }
  }
  c.y[0] = &CONS(1, t);
  c.y[1] = c.earnings;
  c.y[2] = c.income;
  c.y[3] = c.capital_income;
}

// The payroll tax's part of the marginal wage-tax target of every age: the
// tax times the linkage SSRAT - 1 of the age's generation, none from age 46.
void payroll_part(const Call& c, float* ss) {
  const int32_t t = c.t;
  const float sstax = SSTAX(t);
  const float working = sstax * 1.0f;
  const float retired = sstax * 0.0f;
  if (t == 0 || c.final_switch == 1) {
    const float r = SSRAT(generation_number(1, t, c.final_switch == 1)) - 1.0f;
    for (int32_t i = 0; i < 45; ++i) ss[i] = working * r;
    for (int32_t i = 45; i < 55; ++i) ss[i] = retired * r;
    return;
  }
  // generation t - a + 55 of age a = i + 1: SSRAT(t + 54 - i)
  const float* sr = &SSRAT(t);
  for (int32_t i = 0; i < 45; ++i) ss[i] = working * (sr[54 - i] - 1.0f);
  for (int32_t i = 45; i < 55; ++i) ss[i] = retired * (sr[54 - i] - 1.0f);
}

// One age sweep of tax J with terms alpha, beta: both factors of every age
// move one damped step toward the schedule at the age's base, the statistics
// and the household-level revenue are added up. One instance per tax, so
// the loop holds only that tax's base and factors. The ages' updates and
// terms do not depend on each other and are formed for all ages first; only
// the four sums run over the ages in order.
template <int32_t J>
void sweep_tax(Call& c, float alpha, float beta) {
  const int32_t t = c.t;
  const float d = c.damp;
  const float keep = c.keep;
  const float* y = c.y[J - 1];
  const float* w = c.w;
  float* fmt = nullptr;
  float* fat = nullptr;
  float ss[55];
  if constexpr (J == 1) {
    fmt = &FCM(1, t);
    fat = &FCA(1, t);
  } else if constexpr (J == 2) {
    fmt = &FWM(1, t);
    fat = &FWA(1, t);
    payroll_part(c, ss);
  } else if constexpr (J == 3) {
    fmt = &FYM(1, t);
    fat = &FYA(1, t);
  } else {
    fmt = &FKM(1, t);
    fat = &FKA(1, t);
  }

  float fm[55];
  float fa[55];
  // the terms of the marginal and average statistics, the base and the
  // revenue
  float terms[4][55];
  float(&tm)[55] = terms[0];
  float(&ta)[55] = terms[1];
  float(&tb)[55] = terms[2];
  float(&tr)[55] = terms[3];
  // The clamp leaves a factor within its bounds as it is (a factor on a
  // bound is the bound itself): the factors are clamped only when one of
  // them is outside the bounds or not a number.
  const uint32_t lo = std::bit_cast<uint32_t>(kNetFactorLow);
  const uint32_t hi = std::bit_cast<uint32_t>(kNetFactorHigh);
  uint32_t out = 0;
  for (int32_t i = 0; i < 55; ++i) {
    const float by = beta * y[i];
    const float half = by / 2.0f;
    if constexpr (J == 1) {
      fm[i] = keep * fmt[i] + d * (1.0f + alpha + by);
      fa[i] = keep * fat[i] + d * (1.0f + alpha + half);
    } else {
      if constexpr (J == 2) {
        fm[i] = keep * fmt[i] + d * (1.0f - alpha - by + ss[i]);
      } else {
        fm[i] = keep * fmt[i] + d * (1.0f - alpha - by);
      }
      fa[i] = keep * fat[i] + d * (1.0f - alpha - half);
      out |= outside(fm[i], lo, hi) | outside(fa[i], lo, hi);
    }
    tm[i] = (by + alpha) * y[i] * w[i];
    ta[i] = (half + alpha) * y[i] * w[i];
    tb[i] = y[i] * w[i];
  }
  if ((out & 0x80000000u) != 0) {
    for (int32_t i = 0; i < 55; ++i) {
      fm[i] = clamp_net(fm[i]);
      fa[i] = clamp_net(fa[i]);
    }
  }
  for (int32_t i = 0; i < 55; ++i) {
    if constexpr (J == 1) {
      tr[i] = (fa[i] - 1.0f) * y[i] * w[i];
    } else {
      tr[i] = (1.0f - fa[i]) * y[i] * w[i];
    }
  }
  for (int32_t i = 0; i < 55; ++i) {
    fmt[i] = fm[i];
    fat[i] = fa[i];
  }

  // The four sums side by side, each in age order; the revenue sum goes on
  // from the taxes before. Capital income taxed at the firm adds no
  // household-level revenue: that sum is formed and dropped.
  float sums[4] = {0.0f, 0.0f, 0.0f, c.totrev};
  add_in_order(sums, terms);
  const float mrg = sums[0];
  const float avg = sums[1];
  const float bas = sums[2];
  float rev = J != 4 || !c.firm_level ? sums[3] : c.totrev;

  // Firm-level revenue of the income and the capital-income tax, from the
  // age-1 factors just updated.
  if constexpr (J == 3 || J == 4) {
    if (c.firm_level) rev = rev + (1.0f - fa[0]) * c.taxbas4;
  }

  MRGTAX(t, J) = mrg;
  AVGTAX(t, J) = avg;
  c.bassum[J - 1] = bas;
  c.totrev = rev;
}

void sweep(Call& c, int32_t j, float alpha, float beta) {
  switch (j) {
    case 1:
      sweep_tax<1>(c, alpha, beta);
      break;
    case 2:
      sweep_tax<2>(c, alpha, beta);
      break;
    case 3:
      sweep_tax<3>(c, alpha, beta);
      break;
    default:
      sweep_tax<4>(c, alpha, beta);
      break;
  }
}

}  // namespace

void GETAX1(int32_t final_switch, int32_t t) {
  Call c;
  c.t = t;
  c.final_switch = final_switch;
  c.damp = kTaxFactorDamp;
  if (RS != 0.0f) c.damp = DAMP;
  c.keep = 1.0f - c.damp;

  int32_t tnext = t + 1;
  if (t == 0) tnext = 0;
  if (t + 1 == 151) tnext = 150;

  if (KSTOCK(t) == 0.0f || KSTOCK(tnext) == 0.0f) {
    fatal_stop("GETAX1", "capital stock of the year or of the next year is zero");
  }

  // Only the marker -1 leaves the deficit of a year from 1 on to the budget;
  // any other ratio, a negative one (a planned surplus) too, is given. The
  // dialogue stores none below 0, but the file's series and a gradual change
  // towards -1 (blend_regimes in setup/regime_years.cpp) can give one.
  const bool deficit_endogenous = t != 0 && DEFRAT(t) == -1.0f;

  const float gexp = RATE(t) * KSTOCK(t) * DEBT(t) + REV(0) - DEBT(tnext) * POPN * KSTOCK(tnext) +
                     DEBT(0) * KSTOCK(0) * (POPN - RATE(0));

  const float invk = (POPN1 * KSTOCK(tnext) - KSTOCK(t)) / KSTOCK(t);
  const float adjc = BEE * 0.5f * ipow(invk, 2);

  if (!deficit_endogenous) REVREQ = (1.0f - DEFRAT(t)) * gexp;
  if (t == 0) REVREQ = gexp;

  float taxbas[4];
  float taxsq[4];
  // The weighted square sums of consumption, labour income, assets and
  // total income.
  const auto [sq_cons, sq_earnings, sq_assets, sq_income] =
      disco_sums(POPN, DiscoCall<1, 2>{55, t, &CONS(1, t)}, DiscoCall<3, 2>{55, t, &LEIS(1, t)},
                 DiscoCall<1, 2>{55, t, &ASSET(1, t)}, DiscoCall<4, 2>{55, t, &ASSET(1, t)});
  taxbas[0] = CAGG(t);
  taxsq[0] = sq_cons;
  taxbas[1] = LABOR(t) * WRATE(t);
  taxsq[1] = sq_earnings;
  taxbas[3] = KSTOCK(t) * (MPK(t) + RATE(t) * DEBT(t) - adjc - EXPRAT(t) * invk);
  taxsq[3] = ipow(RATE(t), 2) * sq_assets;
  taxbas[2] = taxbas[1] + taxbas[3];
  taxsq[2] = sq_income;
  for (int32_t j = 0; j < 4; ++j) {
    if (taxbas[j] < 0.1f) taxbas[j] = 1.0f;
    if (taxsq[j] < 0.1f) taxsq[j] = 1.0f;
  }

  c.totrev = 0.0f;
  bool endogenous[4];
  for (int32_t j = 1; j <= 4; ++j) {
    c.bassum[j - 1] = 0.0f;
    AVGTAX(t, j) = 0.0f;
    MRGTAX(t, j) = 0.0f;
    endogenous[j - 1] = false;
  }
  c.firm_level = TOBQ(tnext) != 1.0f || EXPVAL(tnext) != 0.0f;
  c.taxbas4 = taxbas[3];

  c.w = cohort_weights(POPN);
  form_bases(c);

  // First pass: the taxes whose terms are both given.
  for (int32_t j = 1; j <= 4; ++j) {
    const float alpha = TAXPAR(j, t);
    const float beta = TAXPAR(j + 4, t);
    if (t != 0 && (alpha == -1.0f || beta == -1.0f)) {
      endogenous[j - 1] = true;
      continue;
    }
    sweep(c, j, alpha, beta);
  }

  // A year whose deficit is left to the budget has no requirement of its
  // own: its endogenous terms raise what is left of the last one set.
  const float revrem = REVREQ - c.totrev;

  // Second pass: each endogenous tax raises its share of what is left.
  for (int32_t j = 1; j <= 4; ++j) {
    if (!endogenous[j - 1]) continue;
    float alpha = TAXPAR(j, t);
    float beta = TAXPAR(j + 4, t);
    float s = REVSHR(j, t);
    if (alpha == -1.0f && beta == -1.0f) {
      // Both terms left open (in the dialogue, all three answers of the tax
      // empty: ask_regime in setup/regime_dialogue.cpp): a proportional tax.
      // An unspecified share takes what the given shares of the year's other
      // endogenous taxes leave, split evenly among the taxes of this kind, so
      // that together they raise the remaining revenue once.
      beta = 0.0f;
      if (s == -1.0f) {
        s = 1.0f;
        int32_t unshared = 0;
        for (int32_t k = 1; k <= 4; ++k) {
          if (!endogenous[k - 1]) continue;
          if (REVSHR(k, t) != -1.0f) {
            s = s - REVSHR(k, t);
          } else if (TAXPAR(k, t) == -1.0f && TAXPAR(k + 4, t) == -1.0f) {
            ++unshared;
          }
        }
        if (s < 0.0f) s = 0.0f;
        s = s / static_cast<float>(unshared);
      }
    }
    if (beta == -1.0f) beta = 2.0f * (revrem * s - alpha * taxbas[j - 1]) / taxsq[j - 1];
    if (alpha == -1.0f) alpha = (revrem * s - beta * taxsq[j - 1] / 2.0f) / taxbas[j - 1];
    sweep(c, j, alpha, beta);
  }

  for (int32_t j = 1; j <= 4; ++j) {
    if (c.bassum[j - 1] != 0.0f) {
      MRGTAX(t, j) = MRGTAX(t, j) / c.bassum[j - 1];
      AVGTAX(t, j) = AVGTAX(t, j) / c.bassum[j - 1];
    }
  }

  finite_or_stop(c.totrev, "GETAX1", "the revenue the taxes raise is not a finite number");
  if (t == 0) {
    REV(0) = c.totrev;
    return;
  }
  REV(t) = deficit_endogenous ? c.totrev : REVREQ;
  DEBT(tnext) = (DEBT(t) * KSTOCK(t) + gexp - REV(t)) / KSTOCK(tnext);
  finite_or_stop(REV(t), "GETAX1", "revenue requirement is not a finite number");
  finite_or_stop(DEBT(tnext), "GETAX1", "government debt is not a finite number");
}

}  // namespace morva
