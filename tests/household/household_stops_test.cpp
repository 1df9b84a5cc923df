// Where a household routine stops: at the first check the age-by-age walk
// would meet, with the warnings of the ages before it written and none of
// the ages after. A routine that checks all ages first and then stops at the
// wrong one, or writes every warning before stopping, fails these.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "household/consumption_profile.h"
#include "household/household_fixture.h"
#include "household/life_cycle_path.h"
#include "household/shadow_wage.h"
#include "runtime/channel_capture.h"

namespace morva {
namespace {

TEST(HouseholdStopsDeath, PathStopsAtTheFirstAgeWhereAStopIsDue) {
  // A bad leisure ratio at one age and a zero cohort ratio, whose
  // inheritance enters the wealth of age 36: the earlier of the two stops.
  struct Case {
    const char* what;
    int32_t bad_age;
    const char* message;
  };
  const Case cases[] = {
      {"bad ratio before 36", 30, "GETCTR: real power of the non-positive base -"},
      {"bad ratio at 36", 36, "GETCTR: real power of the non-positive base -"},
      {"bad ratio after 36", 40, "GETCTR: inheritance divided by a zero cohort ratio"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::set_up_state();
    GETWAG(0);
    for (int32_t k = 1; k <= 55; ++k) CRAT(k) = 1.0f;
    CONS(1, 0) = 0.5f;
    POPN1 = 0.0f;
    FYM(c.bad_age, 0) = 0.15f;
    FWM(c.bad_age, 0) = 0.15f;
    EXPECT_EXIT(GETCTR(1, 0), testing::ExitedWithCode(4), c.message);
  }
}

TEST(HouseholdStopsDeath, PathStopsOnTheStartingWealthBeforeAnyAge) {
  test::set_up_state();
  GETWAG(1);
  for (int32_t k = 1; k <= 55; ++k) CRAT(k) = 1.0f;
  CONS(20, 1) = 0.5f;
  RATE(1) = 1.0f;
  FKA(20, 1) = 0.0f;
  FYA(20, 1) = 0.0f;  // the starting wealth's interest factor is 0
  FYM(30, 11) = 0.15f;
  FWM(30, 11) = 0.15f;  // and the leisure ratio of age 30 (year 11) has a bad base
  EXPECT_EXIT(GETCTR(20, 1), testing::ExitedWithCode(4), "GETCTR: net interest factor of zero");
}

TEST(HouseholdStopsDeath, PlanStopsAtTheFirstBadBaseOfAnAge) {
  // A negative marginal interest factor of age 40 makes the base of the
  // consumption ratios negative from 40 on; a zero marginal wage share at 45
  // makes the net wage base 0 there. The ratio of 40 is met first.
  test::set_up_state();
  GETWAG(0);
  RATE(0) = 1.0f;
  FKM(40, 0) = -5.0f;
  FYM(45, 0) = 0.5f;
  FWM(45, 0) = 0.5f;
  EXPECT_EXIT(GETX1(1, 0), testing::ExitedWithCode(4),
              "GETX1: real power of the non-positive base -");
}

TEST(HouseholdStopsDeath, UpdateWritesTheWarningsBeforeItsStopOnly) {
  // negative consumption at 51 and 54, a zero marginal net wage share at 53
  test::retired_household_with_bad_consumption(0.1f);
  CONS(52, 3) = 1.0f;
  CONS(53, 4) = 1.0f;
  CONS(51, 2) = -0.25f;
  CONS(54, 5) = -0.5f;
  FYM(53, 4) = 0.5f;
  FWM(53, 4) = 0.5f;
  const std::string path = test::temp_path("stops");
  EXPECT_EXIT(
      {
        if (std::freopen(path.c_str(), "wb", stdout) == nullptr) _exit(9);
        int32_t flag = 1;
        SHAD2(flag, 50, 1);
      },
      testing::ExitedWithCode(4), "SHAD2: marginal net-of-tax wage share of zero");
  // The standard output of SHAD2 up to its stop, kept in the file.
  EXPECT_EQ(test::read_file(path), "\r\n          51  -0.250000    \r\n");
  std::remove(path.c_str());
}

}  // namespace
}  // namespace morva
