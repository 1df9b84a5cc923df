#include "model/model_state.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/budget_year.h"
#include "core/getax1.h"
#include "model/solver_memory.h"

namespace morva {
namespace {

TEST(ModelState, AgeYearTablesStoreOneYearContiguously) {
  clear_state();
  CONS(3, 2) = 7.0f;
  EXPECT_EQ(&CONS(1, 2) + 2, &CONS(3, 2));
  EXPECT_EQ(&CONS(55, 1) + 1, &CONS(1, 2));
  EXPECT_EQ(CONS.col(2)(3), 7.0f);
  EXPECT_EQ(&LEIS(56, 0) + 1, &LEIS(1, 1));
  EXPECT_EQ(&TAXPAR(8, 0) + 1, &TAXPAR(1, 1));
  EXPECT_EQ(&AVGTAX(150, 1) + 1, &AVGTAX(0, 2));
}

// Every byte of the model state, to the last field of the last record, the
// solvers' and the set-up's memory included. Slips caught: a clear of only
// part of the state, a kept value left as it is (here the solvers' pass
// counters and the revenue requirement of the budget, which a year with an
// endogenous deficit solves from).
TEST(ModelState, ClearStateZeroesTheWholeStateAndTheKeptValues) {
  std::memset(static_cast<void*>(&M), 0x5a, sizeof M);
  SW.ITERS = 7.0f;
  SW.ITERF = 9.0f;
  SW.NPASS = 2;
  clear_state();
  const auto* bytes = reinterpret_cast<const unsigned char*>(&M);
  size_t nonzero = 0;
  for (size_t i = 0; i < sizeof M; ++i) nonzero += bytes[i] != 0;
  EXPECT_EQ(nonzero, 0u);
  EXPECT_EQ(DEBTF150, 0.0f);
  EXPECT_EQ(SW.ITERS, 0.0f);
  EXPECT_EQ(SW.ITERF, 0.0f);
  EXPECT_EQ(SW.NPASS, 0);

  // A requirement of 5 left by a budget year, then cleared: the open
  // consumption tax of a year whose deficit is left to the budget solves
  // from a requirement of 0 and raises nothing.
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
  testing_fixture::open_consumption_tax_year(5);
  GETAX1(0, 5);
  EXPECT_EQ(FCM(1, 5), 1.0f);
  EXPECT_EQ(REV(5), 0.0f);
}

#ifdef MORVA_CHECKED
TEST(ModelStateDeath, IndexOutsideItsRangeIsAFatalStop) {
  EXPECT_EXIT(CONS(56, 0) = 1.0f, testing::ExitedWithCode(4), "outside");
  EXPECT_EXIT(KSTOCK(151) = 1.0f, testing::ExitedWithCode(4), "outside");
  EXPECT_EXIT(PVGEN(1) = 1.0f, testing::ExitedWithCode(4), "outside");
}
#endif

}  // namespace
}  // namespace morva
