// The past-labour sum (mode 5) to the bit: the household aged n in year t
// was aged a in year t - n + a (year 0 before that); each age adds
// WAGE(a, t) / WAGE(1, t) * (HTIME - LEIS(a, y)) times the weight
// 1 / (1 + r)^(a - 1), in age order, in single precision, with no power.
// Every cell of the leisure table and every year's wage profile is
// distinct, so a slip in the year read (off by one along the diagonal, the
// clip at year 0, the wages of the leisure's year), in the weight or in the
// order of the additions changes the bits.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "core/cleared_state.h"
#include "core/disco.h"
#include "model/model_state.h"

namespace morva {
namespace {

using namespace test;

// The sum straight from its definition, one age at a time.
float past_labour(int32_t n, float r, int32_t t) {
  float s = 0.0f;
  float grow = 1.0f;
  for (int32_t a = 1; a <= n; ++a) {
    if (a > 1) grow = grow * (1.0f + r);
    int32_t y = t - n + a;
    if (y < 0) y = 0;
    const float f = WAGE(a, t) / WAGE(1, t);
    const float q = HTIME - LEIS(a, y);
    s = s + f * q * (1.0f / grow);
  }
  return s;
}

TEST(DiscoPastLabour, AgreesToTheBitWithTheSumOverTheCohortsOwnYears) {
  fresh_state();
  for (int32_t y = 0; y <= 150; ++y) {
    set_wages(y, 1.0f + 0.01f * static_cast<float>(y));
    for (int32_t a = 1; a <= 56; ++a) {
      LEIS(a, y) = 0.3f + 0.011f * static_cast<float>(a) + 0.0017f * static_cast<float>(y % 37);
    }
  }
  // Year 150's wages are not a rescaled profile: a wrong year of wages
  // changes the ratios.
  for (int32_t a = 2; a <= 55; ++a) WAGE(a, 150) = WAGE(a, 150) * (1.0f + 0.001f * a);

  const int32_t years[] = {0, 1, 2, 9, 10, 44, 45, 46, 54, 55, 56, 100, 149, 150};
  const int32_t ages[] = {45, 55, 1, 2, 30};
  const float rates[] = {0.0f, 0.013f};
  for (const int32_t t : years) {
    for (const int32_t n : ages) {
      for (const float r : rates) {
        const float want = past_labour(n, r, t);
        for (const int32_t p : {1, 2}) {  // mode 5 takes no power
          const float got = DISCO(p, n, 5, r, t, &LEIS(1, t));
          ASSERT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(want))
              << "year " << t << " ages " << n << " rate " << r << " power " << p << ": " << got
              << " against " << want;
        }
      }
    }
  }
}

}  // namespace
}  // namespace morva
