#include "model/popn_power.h"

#include <gtest/gtest.h>

#include "model/int_power.h"
#include "model/model_state.h"

namespace morva {
namespace {

// The kept powers follow every change of the growth factor, back and forth.
TEST(PopnPower, FollowsTheGrowthFactor) {
  clear_state();
  const float factors[] = {1.01f, 1.01f, 1.02f, 1.0f, 1.01f, 0.99f, 1.02f};
  for (float f : factors) {
    POPN1 = f;
    EXPECT_EQ(popn1_power<20>(), ipow(f, 20)) << f;
    EXPECT_EQ(popn1_power<54>(), ipow(f, 54)) << f;
  }
}

}  // namespace
}  // namespace morva
