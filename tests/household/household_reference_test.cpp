// The household routines work on the cells of a household gathered into
// arrays, with every age's terms formed in loops of their own. On states
// with bequests, inheritances, benefits, transfers, shadow wages and tax
// factors whose marginal and average values differ, they must give to the
// bit what working the household's ages one by one gives, within an opened
// solve and stand-alone alike.
#include "household/household_reference.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "household/consumption_profile.h"
#include "household/household_cells.h"
#include "household/household_fixture.h"
#include "household/life_cycle_path.h"
#include "household/lifetime_resources.h"

namespace morva {
namespace {

namespace ref = test::reference;

struct Key {
  int32_t a0, y0;
};

// The initial and final steady states, cohorts whose ages stay on the
// diagonal, end on it in year 150, or run past it, and households alive in
// year 1 that inherit at 35, have inherited, draw benefits or live one age.
const Key kKeys[] = {{1, 0},   {1, 1}, {1, 40}, {1, 94}, {1, 95}, {1, 96}, {1, 100}, {1, 131},
                     {1, 150}, {2, 1}, {20, 1}, {35, 1}, {36, 1}, {46, 1}, {54, 1},  {55, 1}};

void random_state(uint32_t seed, float alt = 2.5f) {
  test::set_up_state(test::Taste{.delta = 0.02f, .popn = 0.01f, .alt = alt});
  std::mt19937 gen(seed);
  test::randomise_households(gen, {.age56 = true, .transfer_low = -0.1f});
}

uint32_t seed_of(const Key& k, int32_t round) {
  return 7919u * static_cast<uint32_t>(round) + static_cast<uint32_t>(k.a0 * 1000 + k.y0);
}

// A slip in forming any term of any age (a dropped or swapped tax factor, a
// wrong year or age of a cell, an operation out of order) changes bits here.
TEST(HouseholdArrayForms, AgreeToTheBitWithTheAgesWorkedOneByOne) {
  for (const bool opened : {false, true}) {
    for (int32_t round = 0; round < 3; ++round) {
      for (const Key& k : kKeys) {
        SCOPED_TRACE(testing::Message() << (opened ? "opened" : "stand-alone") << " round " << round
                                        << " key (" << k.a0 << "," << k.y0 << ")");
        random_state(seed_of(k, round));
        const float pv_ref = ref::lifetime_resources(k.a0, k.y0);
        const ref::Profile plan = ref::consumption_profile(k.a0, k.y0);
        ASSERT_GT(pv_ref, 0.0f);
        ASSERT_GT(plan.bequest, 0.0f);

        if (opened) open_household(k.a0, k.y0);
        EXPECT_EQ(GETPV1(k.a0, k.y0), pv_ref);
        EXPECT_EQ(GETX1(k.a0, k.y0), plan.x1);
        for (int32_t a = k.a0; a <= 55; ++a) EXPECT_EQ(CRAT(a), plan.crat[a]) << "age " << a;

        CONS(k.a0, k.y0) = plan.x1 * pv_ref;
        const ref::Path path = ref::life_cycle_path(k.a0, k.y0, CONS(k.a0, k.y0), plan.crat);
        GETCTR(k.a0, k.y0);
        if (opened) close_household();
        for (int32_t a = k.a0; a <= 55; ++a) {
          const int32_t t = ref::year_at(k.a0, k.y0, a);
          EXPECT_EQ(CONS(a, t), path.cons[a]) << "consumption at age " << a;
          EXPECT_EQ(LEIS(a, t), path.leis[a]) << "leisure at age " << a;
          EXPECT_EQ(ASSET(a, t), path.asset[a]) << "wealth at age " << a;
        }
        EXPECT_EQ(BEQ(ref::year_at(k.a0, k.y0, 55)), path.bequest);
      }
    }
  }
}

// The interest factor after age 55 (row 56 of the tax factors, the rate of
// that year) enters only the bequest term of GETX1, which it both divides
// and multiplies: only the bits of X1 show its year. That year is the year
// after age 55 along the household's diagonal while the diagonal lasts
// (the household aged a in year 1: 57 - a; the cohort born in year 94:
// 149), then the year-150 column. For each key some state shows each slip
// whose year differs from the right one, and GETX1 matches the right year.
// The bequest motive is so strong that the bequest outweighs the rest of
// the spending, so that its last bits show in X1.
TEST(HouseholdCells, InterestFactorAfterAge55IsReadInTheYearAfterIt) {
  struct SlipCase {
    const char* what;
    ref::Slip slip;
  };
  const SlipCase slips[] = {
      {"the year of age 55", {.age56_in_year_of_55 = true}},
      {"the last column", {.age56_in_column = true}},
  };
  const Key keys[] = {{1, 0},   {1, 1},   {1, 94}, {1, 95}, {1, 96},
                      {1, 120}, {1, 150}, {2, 1},  {30, 1}, {55, 1}};
  for (const Key& k : keys) {
    for (const SlipCase& s : slips) {
      SCOPED_TRACE(testing::Message() << "key (" << k.a0 << "," << k.y0 << ") slip: " << s.what);
      const bool differs =
          ref::year_after_55(k.a0, k.y0, s.slip) != ref::year_after_55(k.a0, k.y0, {});
      int32_t shown = 0;
      for (int32_t round = 0; round < 40 && shown == 0; ++round) {
        random_state(seed_of(k, round + 100), 1e20f);
        const float right = ref::consumption_profile(k.a0, k.y0).x1;
        EXPECT_EQ(GETX1(k.a0, k.y0), right) << "round " << round;
        if (ref::consumption_profile(k.a0, k.y0, s.slip).x1 != right) shown = 1;
        if (!differs) break;
      }
      // Where the slip reads another year, some state must show it.
      if (differs) {
        EXPECT_EQ(shown, 1);
      }
    }
  }
}

}  // namespace
}  // namespace morva
