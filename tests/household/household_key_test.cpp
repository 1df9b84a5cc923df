#include "household/household_key.h"

#include <gtest/gtest.h>

namespace morva {
namespace {

// Year of an age, of the age after it (where interest is compounded; at 55
// the year after the last age) and of the age before it, for every kind of
// key.
struct AgeCase {
  int32_t a0, y0, k;
  int32_t year, next, prev;
};

TEST(HouseholdKey, YearsOfAnAgeAndItsNeighbours) {
  const AgeCase cases[] = {
      // initial steady state: year 0 throughout
      {1, 0, 1, 0, 0, 0},
      {1, 0, 30, 0, 0, 0},
      {1, 0, 55, 0, 0, 0},
      // final steady state: year 150 throughout
      {1, 150, 1, 150, 150, 149},
      {1, 150, 2, 150, 150, 150},
      {1, 150, 55, 150, 150, 150},
      // cohort born in year 100 crosses year 150 at age 51
      {1, 100, 1, 100, 101, 99},
      {1, 100, 50, 149, 150, 148},
      {1, 100, 51, 150, 150, 149},
      {1, 100, 52, 150, 150, 150},
      {1, 100, 55, 150, 150, 150},
      // the last cohorts whose age 55 falls in year 149 and year 150, and
      // the first whose age 55 lies past it (151, capped)
      {1, 95, 55, 149, 150, 148},
      {1, 96, 55, 150, 150, 149},
      {1, 97, 55, 150, 150, 150},
      // the first cohort of the transition, at its first and last ages
      {1, 1, 1, 1, 2, 0},
      {1, 1, 55, 55, 56, 54},
      // households alive in year 1
      {55, 1, 55, 1, 2, 0},
      {2, 1, 2, 1, 2, 0},
      {2, 1, 3, 2, 3, 1},
      {2, 1, 55, 54, 55, 53},
      {35, 1, 36, 2, 3, 1},
  };
  for (const AgeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "key (" << c.a0 << "," << c.y0 << ") age " << c.k);
    EXPECT_EQ(year_of_age(c.a0, c.y0, c.k), c.year);
    EXPECT_EQ(year_of_age(c.a0, c.y0, c.k + 1), c.next);
    EXPECT_EQ(year_of_age(c.a0, c.y0, c.k - 1), c.prev);
  }
}

// Benefit index, generation slot and generation number of a key.
struct KeyCase {
  int32_t a0, y0;
  int32_t benefit, slot, generation;
};

TEST(HouseholdKey, BenefitIndexSlotAndGenerationNumber) {
  const KeyCase cases[] = {
      {1, 0, 0, 55, 0},         // initial steady state
      {1, 150, 159, 205, 204},  // final steady state: 204 capped at 159
      {1, 1, 55, 56, 55},      {1, 100, 154, 155, 154}, {1, 104, 158, 159, 158},
      {1, 105, 159, 160, 159},  // 159 without capping
      {1, 106, 159, 161, 160},  // 160 capped
      {55, 1, 1, 55, 1},       {46, 1, 10, 46, 10},     {2, 1, 54, 2, 54},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "key (" << c.a0 << "," << c.y0 << ")");
    EXPECT_EQ(benefit_index(c.a0, c.y0), c.benefit);
    EXPECT_EQ(generation_slot(c.a0, c.y0), c.slot);
    EXPECT_EQ(generation_number(c.a0, c.y0), c.generation);
  }
}

TEST(HouseholdKey, GenerationNumberByAgeAndYear) {
  EXPECT_EQ(generation_number(30, 0), 0);
  EXPECT_EQ(generation_number(30, 150, true), 204);
  EXPECT_EQ(generation_number(1, 150), 204);  // year 150 of the transition
  EXPECT_EQ(generation_number(55, 150), 150);
  EXPECT_EQ(generation_number(55, 1), 1);
}

TEST(HouseholdKey, BirthYearOrder) {
  EXPECT_EQ(birth_year_order(-54), 1);
  EXPECT_EQ(birth_year_order(1), 56);
  EXPECT_EQ(birth_year_order(150), 205);
}

}  // namespace
}  // namespace morva
