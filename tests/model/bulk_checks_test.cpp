#include "model/bulk_checks.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace morva {
namespace {

// The bit-pattern tests must agree with the float comparisons they replace
// at the values where an integer trick goes wrong: the bounds and their
// neighbours, both zeros, subnormals, negatives, infinities and NaNs.
TEST(BulkChecks, BitPatternTestsAgreeWithFloatComparisons) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float lo = 0.15f;
  const float hi = 1.05f;
  const float cases[] = {lo,
                         hi,
                         std::nextafter(lo, 0.0f),
                         std::nextafter(lo, 1.0f),
                         std::nextafter(hi, 0.0f),
                         std::nextafter(hi, 2.0f),
                         0.0f,
                         -0.0f,
                         std::numeric_limits<float>::denorm_min(),
                         -lo,
                         -hi,
                         -0.5f,
                         -2.0f,
                         -std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::max(),
                         inf,
                         -inf,
                         nan,
                         -nan,
                         0.6f,
                         1.0f};
  const uint32_t blo = std::bit_cast<uint32_t>(lo);
  const uint32_t bhi = std::bit_cast<uint32_t>(hi);
  for (const float x : cases) {
    const bool within = x >= lo && x <= hi;
    EXPECT_EQ((outside(x, blo, bhi) & 0x80000000u) == 0, within) << x;
    const float one[1] = {x};
    EXPECT_EQ(all_finite(one, 1), x - x == 0.0f) << x;
  }
}

TEST(BulkChecks, OneNonFiniteValueAnywhereIsFound) {
  float x[55];
  for (float& v : x) v = 1.0f;
  EXPECT_TRUE(all_finite(x, 55));
  for (int32_t i : {0, 31, 54}) {
    x[i] = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(all_finite(x, 55)) << i;
    EXPECT_TRUE(all_finite(x, i)) << i;  // the values before it
    x[i] = 1.0f;
  }
}

}  // namespace
}  // namespace morva
