// A household's solve works on the cells along its diagonal, gathered once
// when the solver makes the solve, and on arrays of all ages at once. The
// solve must leave the very state of the routines called one by one, each
// gathering its own cells, whichever kind of household it is: a cell the
// solve holds that goes stale (consumption or leisure not taken from the
// path just stored, a wage from before the update) changes the state.
#include "household/household_cells.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "household/consumption_profile.h"
#include "household/household_fixture.h"
#include "household/life_cycle_path.h"
#include "household/lifetime_resources.h"
#include "household/shadow_wage.h"
#include "household/wage_profile.h"
#include "runtime/channel_capture.h"

namespace morva {
namespace {

using test::capture_stdout;

// Prices, tax factors, benefits, transfers, leisure and shadow wages that
// differ by age and year, so that a cell of the wrong age, year or
// household changes the result.
void random_state(uint32_t seed, float alt) {
  test::set_up_state(test::Taste{.delta = 0.02f, .popn = 0.01f, .alt = alt});
  std::mt19937 gen(seed);
  test::randomise_households(gen, {.age56 = true});
  for (int32_t s = 2; s <= 205; ++s) KSTART(s) = 40;
}

// One solve as the solvers run it, on one gathered solve; with `apart`,
// another household's lifetime resources are formed before each routine.
float solve(int32_t a0, int32_t y0, bool apart) {
  const int32_t other_a0 = a0 == 1 ? 2 : 1;
  const int32_t other_y0 = a0 == 1 ? 1 : 7;
  HouseholdSolve h;
  gather_solve(h, a0, y0);
  const float pv = GETPV1(h);
  if (apart) GETPV1(other_a0, other_y0);
  const float x = GETX1(h);
  CONS(a0, y0) = pv * x;
  if (apart) GETPV1(other_a0, other_y0);
  GETCTR(h);
  if (apart) GETPV1(other_a0, other_y0);
  int32_t reset = 0;
  SHAD2(reset, h);
  return pv;
}

// The same solve by the routines called one by one on the key.
float solve_alone(int32_t a0, int32_t y0) {
  const float pv = GETPV1(a0, y0);
  const float x = GETX1(a0, y0);
  CONS(a0, y0) = pv * x;
  GETCTR(a0, y0);
  int32_t reset = 0;
  SHAD2(reset, a0, y0);
  return pv;
}

TEST(HouseholdCells, SolveLeavesTheStateOfTheRoutinesCalledOneByOne) {
  // the initial steady state, cohorts whose late ages lie past year 150 (one
  // aged 56 in year 150 exactly), the final steady state, households alive
  // in year 1 that inherit or not, retire or not
  const int32_t keys[][2] = {{1, 0}, {1, 1},  {1, 60}, {1, 95}, {1, 140}, {1, 150},
                             {2, 1}, {35, 1}, {36, 1}, {50, 1}, {55, 1}};
  auto alone = std::make_unique<ModelState>();
  for (const float alt : {0.0f, 0.4f}) {
    for (const auto& key : keys) {
      const int32_t a0 = key[0], y0 = key[1];
      SCOPED_TRACE(testing::Message() << "key (" << a0 << "," << y0 << ") ALT " << alt);
      random_state(20240611u + static_cast<uint32_t>(a0 * 1000 + y0), alt);
      ASSERT_GT(solve_alone(a0, y0), 0.0f);
      std::memcpy(alone.get(), &M, sizeof M);

      for (const bool apart : {false, true}) {
        random_state(20240611u + static_cast<uint32_t>(a0 * 1000 + y0), alt);
        solve(a0, y0, apart);
        EXPECT_EQ(std::memcmp(alone.get(), &M, sizeof M), 0) << (apart ? "apart" : "together");
      }
    }
  }
}

// The retired household aged 50 in year 1 with wages, prices, tax factors,
// consumption and old shadow wages that differ by age.
void retired_household() {
  test::set_up_state();
  for (int32_t a = 50; a <= 55; ++a) {
    const int32_t t = a - 49;
    const float f = static_cast<float>(a - 49);
    WAGE(a, t) = 0.5f + 0.07f * f;
    FCM(a, t) = 1.0f + 0.03f * f;
    FYM(a, t) = 0.9f - 0.01f * f;
    FWM(a, t) = 0.95f - 0.02f * f;
    CONS(a, t) = 0.8f + 0.05f * f;
    LEIS(a, t) = 1.1f;
    SHADW(a, t) = 0.3f * f;
  }
}

TEST(ShadowWage, AnAgeThatWarnsLeavesTheOtherAgesAsTheyWouldBe) {
  // One age without a positive consumption warns and keeps its old value;
  // the other ages must come out the same to the bit as when no age warns.
  retired_household();
  int32_t flag = 1;
  SHAD2(flag, 50, 1);
  float together[56];
  for (int32_t a = 50; a <= 55; ++a) together[a] = SHADW(a, a - 49);

  retired_household();
  const float old52 = SHADW(52, 3);
  CONS(52, 3) = -0.4f;
  flag = 1;
  EXPECT_EQ(capture_stdout([&] { SHAD2(flag, 50, 1); }), "\r\n          52  -0.400000    \r\n");
  for (int32_t a = 50; a <= 55; ++a) {
    if (a == 52)
      EXPECT_EQ(SHADW(a, 3), old52);  // no target: the old value stays
    else
      EXPECT_EQ(SHADW(a, a - 49), together[a]) << a;
  }
  EXPECT_NE(together[52], old52);
}

struct StopCase {
  const char* what;
  int32_t zero_factor_age;  // the age whose net interest factor is zero
  const char* message;
};

TEST(LifetimeResourcesDeath, StopsAtTheFirstAgeWhereAStopIsDue) {
  // With a zero cohort ratio the inheritance at 35 cannot be valued; a zero
  // net interest factor stops at the age before it. Whichever comes first
  // in the ages stops the run, as walking the ages one by one would.
  const StopCase cases[] = {
      {"zero factor before 35", 21, "GETPV1: net interest factor of zero"},
      {"zero factor after 35", 41, "GETPV1: inheritance divided by a zero cohort ratio"},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::set_up_state();
    GETWAG(0);
    POPN1 = 0.0f;
    RATE(0) = 1.0f;
    FKA(c.zero_factor_age, 0) = 0.0f;
    FYA(c.zero_factor_age, 0) = 0.0f;
    EXPECT_EXIT(GETPV1(1, 0), testing::ExitedWithCode(4), c.message);
  }
}

}  // namespace
}  // namespace morva
