// The initial and final steady states: convergence from a realistic economy
// and the identities a converged steady state satisfies.
#include "core/steady_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/disco.h"
#include "core/set_up_economy.h"
#include "core/steady_state_steps.h"
#include "household/utility.h"
#include "model/model_state.h"
#include "model/solver_memory.h"

namespace morva {
namespace {

using test::Economy;
using test::set_up_economy;

float weight(int32_t a) {
  float p = 1.0f;
  for (int32_t k = 1; k < a; ++k) p *= POPN1;
  return 1.0f / p;
}

// Aggregates of one steady-state year, per newborn, summed in double.
struct Totals {
  double assets = 0, cons = 0, payroll = 0, benefits = 0, revenue = 0;
  double payroll_tax_old = 0;  // paid on the earnings of ages 46..55
};

// The revenue is what the households pay at their tax factors (only the
// income tax is levied, at the household level).
Totals totals(int32_t t, int32_t ben_index) {
  Totals s;
  for (int32_t a = 1; a <= 55; ++a) {
    const double w = weight(a);
    const double earn = (HTIME - LEIS(a, t)) * WAGE(a, t);
    s.assets += w * ASSET(a, t);
    s.cons += w * CONS(a, t);
    if (a <= 45) s.payroll += w * earn;
    if (a >= 46) s.payroll_tax_old += w * SSTAX(t) * earn;
    if (a >= 46) s.benefits += w * REPRAT(t) * BEN(ben_index);
    s.revenue += w * (1.0 - FYA(a, t)) * (ASSET(a, t) * MPK(t) + earn);
  }
  return s;
}

// Purchases per newborn, fixed at the initial steady state.
double purchases() {
  return REV(0) + DEBT(0) * KSTOCK(0) * (POPN - RATE(0));
}

void expect_rel(double got, double want, double tol, const char* what) {
  EXPECT_NEAR(got, want, tol * std::fabs(want)) << what;
}

// Checks the identities of the steady state held in year t.
void expect_steady_state_identities(int32_t t, int32_t ben_index) {
  const Totals s = totals(t, ben_index);
  const double k = KSTOCK(t);
  // Households hold the capital stock at q and the government debt.
  expect_rel(s.assets, k * (TOBQ(t) + DEBT(t)), 5e-4, "assets = K (q + debt)");
  // Tax revenue covers purchases and the interest on debt net of growth.
  expect_rel(s.revenue, purchases() + (RATE(t) - POPN) * DEBT(t) * k, 2e-3,
             "revenue = purchases + (r - n) debt");
  // The payroll tax finances the benefits.
  expect_rel(SSTAX(t) * s.payroll, s.benefits, 2e-3, "payroll tax = benefits");
  // Closed economy, no adjustment costs: saving is n times the capital. The
  // households pay the payroll tax at every age they work, but only the
  // earnings of ages 1..45 finance benefits; what ages 46..55 pay leaves the
  // economy like a purchase.
  const double output = WRATE(t) * LABOR(t) + MPK(t) * k;
  expect_rel(output - s.cons - purchases() - s.payroll_tax_old, POPN * k, 3e-3, "saving = n K");
}

TEST(InitialSteadyState, ConvergesToASteadyState) {
  set_up_economy(Economy{});
  GETSSB();
  EXPECT_LE(SW.ITERS, 200.0f) << "no convergence";
  expect_steady_state_identities(0, 0);
  // The technology is scaled so that the wage rate is 1.
  EXPECT_NEAR(WRATE(0), 1.0f, 1e-3f);
  // Seeds of the transition.
  EXPECT_EQ(UTIL0, UTIL(56));
  EXPECT_GT(UTIL0, 0.0f);
  for (int32_t a : {1, 20, 55}) EXPECT_EQ(ASSET0(a), ASSET(a, 0));
  for (int32_t t : {1, 75, 150}) {
    EXPECT_EQ(TOBQ(t), TOBQ(0));
    EXPECT_EQ(REV(t), REV(0));
  }
  for (int32_t t = 1; t <= 10; ++t) EXPECT_EQ(BEN(t), BEN(0)) << t;
  EXPECT_EQ(BEN(11), 0.0f);
  EXPECT_EQ(IRESET, 0);
  EXPECT_EQ(OLDMPK, MPK(0));
}

TEST(InitialSteadyState, TechnologyScaleMakesTheWageRateOne) {
  set_up_economy(Economy{});
  KSTOCK(0) = 100.0f;
  LABOR(0) = 20.0f;
  struct Case {
    float sigma, atech;
  } cases[] = {
      // Unit elasticity: 1 / (0.75 * 5^0.25).
      {1.0f, 0.891654f},
      // sigma 0.5: 1 / (0.75 * (0.25 * 5^-1 + 0.75)^-2) = 0.64 / 0.75.
      {0.5f, 0.853333f},
  };
  for (const Case& c : cases) {
    SIGMA = c.sigma;
    ssb_renormalise_technology();
    EXPECT_NEAR(ATECH, c.atech, 2e-6f) << c.sigma;
  }
}

TEST(InitialSteadyState, TechnologyScaleOutsideItsDomainIsAFatalStop) {
  set_up_economy(Economy{});
  struct Case {
    float k, sigma;
  } cases[] = {{-10.0f, 1.0f}, {0.0f, 0.5f}, {100.0f, 0.0f}};
  for (const Case& c : cases) {
    KSTOCK(0) = c.k;
    LABOR(0) = 20.0f;
    SIGMA = c.sigma;
    EXPECT_EXIT(ssb_renormalise_technology(), testing::ExitedWithCode(4), "GETSSB")
        << c.k << " " << c.sigma;
  }
}

TEST(InitialSteadyState, TechnologyIsKeptUnlessNormalisationIsAskedFor) {
  struct Case {
    float ain, rs;
  } cases[] = {{1.2f, 0.0f}, {1.0f, 0.04f}};
  for (const Case& c : cases) {
    Economy e;
    e.ain = c.ain;
    e.rs = c.rs;
    set_up_economy(e);
    GETSSB();
    EXPECT_EQ(ATECH, c.ain) << c.ain << " " << c.rs;
  }
}

// Each household solve sets the benefit base from the leisure it starts from
// (the first guesses, then the leisure the solve before left) and ends the
// reset; a pass with NPASS 2 runs the second solve only for a household that
// retires, and is two single solves in a row. Slips caught: the benefit base
// set once per pass, the reset switch left at 1, a second solve for a
// household marked as not retiring, npass ignored.
TEST(InitialSteadyState, SecondSolveOnlyForAHouseholdThatRetires) {
  struct Case {
    float alpha;  // weight of leisure: a low one keeps the household working
    int32_t retage, solves;
  } cases[] = {{1.5f, 51, 2}, {0.5f, 56, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alpha);
    Economy e;
    e.alpha = c.alpha;
    set_up_economy(e);
    GETSSB();
    for (int32_t a = 1; a <= 55; ++a) {  // back to the first guesses
      LEIS(a, 0) = 0.5f;
      SHADW(a, 0) = 0.0f;
    }
    IRESET = 1;
    const auto before = std::make_unique<ModelState>(M);
    auto base_from = [](const ModelState& s) {
      return WRATE(0) * DISCO(1, 45, 2, 0.0f, 0, &s.PROFILES.LEIS(1, 0)) / 45.0f;
    };

    EXPECT_EQ(ssb_solve_households(1), 1);
    EXPECT_EQ(IRESET, 0);
    EXPECT_EQ(BEN(0), base_from(*before));
    if (c.solves == 2) {
      const auto after_one = std::make_unique<ModelState>(M);
      EXPECT_EQ(ssb_solve_households(1), 1);
      EXPECT_EQ(BEN(0), base_from(*after_one));
      EXPECT_NE(BEN(0), after_one->COHORTS.BEN(0));
    }
    const auto singles = std::make_unique<ModelState>(M);

    M = *before;
    EXPECT_EQ(ssb_solve_households(2), c.solves);
    EXPECT_EQ(RETAGE(55), c.retage);
    EXPECT_EQ(BEN(0), singles->COHORTS.BEN(0));
    EXPECT_EQ(KSTART(55), singles->COHORTS.KSTART(55));
    for (int32_t a = 1; a <= 55; ++a) {
      ASSERT_EQ(CONS(a, 0), singles->PROFILES.CONS(a, 0)) << a;
      ASSERT_EQ(LEIS(a, 0), singles->PROFILES.LEIS(a, 0)) << a;
      ASSERT_EQ(ASSET(a, 0), singles->PROFILES.ASSET(a, 0)) << a;
      ASSERT_EQ(SHADW(a, 0), singles->PROFILES.SHADW(a, 0)) << a;
    }
  }
}

TEST(FinalSteadyState, SameRegimeGivesTheInitialSteadyState) {
  set_up_economy(Economy{});
  GETSSB();
  const float k0 = KSTOCK(0);
  GETSSF();
  EXPECT_LE(SW.ITERF, 200.0f) << "no convergence";
  EXPECT_NEAR(KSTOCK(150), k0, 1e-3f * k0);
  EXPECT_NEAR(GETU(150), UTIL0, 1e-3f * UTIL0);
  expect_steady_state_identities(150, 159);
  // The year-0 debt ratio and payroll tax start the whole path.
  for (int32_t t = 1; t <= 149; ++t) {
    ASSERT_EQ(DEBT(t), DEFRAT(0)) << t;
    ASSERT_EQ(SSTAX(t), SSTAX(0)) << t;
  }
  EXPECT_EQ(QF150, TOBQ(150));
  EXPECT_EQ(DEBTF150, DEBT(150));
  EXPECT_EQ(IRESET, 0);
}

TEST(FinalSteadyState, HigherBenefitsFinancedByAnEndogenousIncomeTax) {
  set_up_economy(Economy{});
  test::raise_benefits_by_income_tax(0.6f);
  GETSSB();
  const float k0 = KSTOCK(0);
  const float sstax0 = SSTAX(0);
  GETSSF();
  EXPECT_LE(SW.ITERF, 200.0f) << "no convergence";
  expect_steady_state_identities(150, 159);
  // A larger pay-as-you-go system crowds out capital.
  EXPECT_GT(SSTAX(150), sstax0);
  EXPECT_LT(KSTOCK(150), k0);
}

}  // namespace
}  // namespace morva
