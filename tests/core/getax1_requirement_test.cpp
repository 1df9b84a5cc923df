// The revenue requirement of year 0: the outlays themselves, whatever
// DEFRAT(0) holds (in year 0 it is the debt ratio, not a deficit). Year 0
// marks no term endogenous, so its requirement shows only in a later year
// whose deficit is left to the budget, which solves its endogenous terms
// from the requirement of the call before.
#include <gtest/gtest.h>

#include "core/budget_year.h"
#include "core/cleared_state.h"
#include "core/getax1.h"
#include "model/model_state.h"

namespace morva {
namespace {

using namespace test;

// Slips caught: (1 - DEFRAT(0)) applied in year 0 (a requirement of 1.8 at
// a ratio of 0.4, 6 at the marker -1), the year-0 requirement set only for a
// ratio of 0 or more (the stale 5 of the call before), or not at all.
TEST(Getax1Requirement, YearZeroRequiresItsOutlaysWhateverItsDebtRatio) {
  for (float ratio : {0.4f, -1.0f, -0.25f, 0.0f}) {
    fresh_state();
    RS = 0.03f;  // open, DAMP 1: the factors land on their targets
    DAMP = 1.0f;
    all_factors(1.0f);
    for (int32_t y = 0; y <= 150; ++y) {
      KSTOCK(y) = 10.0f;
      TOBQ(y) = 1.0f;
    }
    for (int32_t t : {0, 5, 7}) {
      set_flat_wages(t, 1.0f);
      fill_column(&LEIS(1, t), 56, 1.0f);
    }
    // A stale requirement of 5 from an earlier call.
    REV(0) = 5.0f;
    GETAX1(0, 7);
    // Year 0 with debt: the outlays are the purchases 3 (the interest on the
    // debt is what the debt term of the purchases takes off again).
    REV(0) = 3.0f;
    DEFRAT(0) = ratio;
    DEBT(0) = ratio == -1.0f ? 0.0f : ratio;
    RATE(0) = 0.05f;
    GETAX1(0, 0);
    EXPECT_EQ(REV(0), 0.0f) << ratio;  // no tax levied in year 0
    // Year 5: endogenous deficit, a proportional consumption tax open on a
    // base of 10, alpha = requirement / 10.
    open_consumption_tax_year(5);
    GETAX1(0, 5);
    for (int32_t a : {1, 2, 55}) {
      EXPECT_NEAR(FCM(a, 5), 1.3f, 1e-6f) << "debt ratio " << ratio << " age " << a;
      EXPECT_NEAR(FCA(a, 5), 1.3f, 1e-6f) << "debt ratio " << ratio << " age " << a;
    }
  }
}

// A requirement of 5 left by a budget year, then the state cleared: the open
// consumption tax of a year whose deficit is left to the budget solves from
// a requirement of 0 and raises nothing. Slip caught: the kept requirement
// held outside the state that clear_state() resets.
TEST(Getax1Requirement, ClearedStateForgetsTheKeptRequirement) {
  clear_state();
  auto budget_year = [](int32_t t) {
    HTIME = 1.0f;
    RS = 0.03f;  // open, DAMP 1: the factors land on their targets
    DAMP = 1.0f;
    for (int32_t y = 0; y <= 150; ++y) {
      KSTOCK(y) = 10.0f;
      TOBQ(y) = 1.0f;
    }
    for (int32_t a = 1; a <= 56; ++a) {
      LEIS(a, t) = 1.0f;
      FCM(a, t) = FCA(a, t) = FWM(a, t) = FWA(a, t) = 1.0f;
      FYM(a, t) = FYA(a, t) = FKM(a, t) = FKA(a, t) = 1.0f;
    }
  };
  budget_year(7);
  REV(0) = 5.0f;
  GETAX1(0, 7);
  clear_state();
  budget_year(5);
  open_consumption_tax_year(5);
  GETAX1(0, 5);
  EXPECT_EQ(FCM(1, 5), 1.0f);
  EXPECT_EQ(REV(5), 0.0f);
}

}  // namespace
}  // namespace morva
