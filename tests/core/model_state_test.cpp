/*
 * Pins the layout of the global model tables and the effect of clear_state; checked builds also
 * pin the fatal stop with exit code 4 on an index outside its range.
 */
#include "core/model_state.h"

#include <gtest/gtest.h>

namespace morva {
namespace {

TEST(ModelState, AgeYearTablesStoreOneYearContiguously) {
  clear_state();
  CONS(3, 2) = 7.0f;
  EXPECT_EQ(&CONS(1, 2) + 2, &CONS(3, 2));
  // CONS has 55 ages per year and LEIS 56, so pointer steps across years differ by table.
  EXPECT_EQ(&CONS(55, 1) + 1, &CONS(1, 2));
  EXPECT_EQ(CONS.col(2)(3), 7.0f);
  EXPECT_EQ(&LEIS(56, 0) + 1, &LEIS(1, 1));
  EXPECT_EQ(&TAXPAR(8, 0) + 1, &TAXPAR(1, 1));
  EXPECT_EQ(&AVGTAX(150, 1) + 1, &AVGTAX(0, 2));
}

TEST(ModelState, ClearStateZeroesEverything) {
  KSTOCK(5) = 1.0f;
  GAMMA = 2.0f;
  RETAGE(205) = 56;
  clear_state();
  EXPECT_EQ(KSTOCK(5), 0.0f);
  EXPECT_EQ(GAMMA, 0.0f);
  EXPECT_EQ(RETAGE(205), 0);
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
