// The household's two warnings: a negative present value of resources and a
// negative consumption met by the shadow-wage update. Each is a free-format
// line on the standard output; a zero writes nothing.
#include <gtest/gtest.h>

#include <string>

#include "household/household_fixture.h"
#include "household/lifetime_resources.h"
#include "household/shadow_wage.h"
#include "runtime/channel_capture.h"

namespace morva {
namespace {

using test::capture_stdout;

TEST(HouseholdWarnings, NegativePresentValueIsOneLineWithTheValue) {
  float pv = 1.0f;
  test::set_up_state();
  ASSET0(55) = -0.5f;  // no wage, no benefit: the starting wealth alone
  EXPECT_EQ(capture_stdout([&] { pv = GETPV1(55, 1); }), "\r\n  -0.500000    \r\n");
  EXPECT_EQ(pv, -0.5f);

  test::set_up_state();
  EXPECT_EQ(capture_stdout([&] { pv = GETPV1(55, 1); }), "");
  EXPECT_EQ(pv, 0.0f);
}

TEST(HouseholdWarnings, NegativeConsumptionIsOneLineOfAgeAndValue) {
  test::retired_household_with_bad_consumption(0.0f);  // age 53: no target, and no warning
  int32_t flag = 1;
  EXPECT_EQ(capture_stdout([&] { SHAD2(flag, 50, 1); }), "\r\n          52  -0.400000    \r\n");
}

}  // namespace
}  // namespace morva
