/*
 * Compares the digits that exact_decimal produces with the C library's own printed expansion of
 * the same float. Each value goes through expect_exact, first from a hand-picked list and then
 * from a repeatable pseudo-random sweep of bit patterns.
 */
#include "runtime/decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace morva {
namespace {

// The exact expansion as the C library prints |x| widened to double.
std::string printed(float x) {
  // The smallest float step, 2^-149, ends at the 149th decimal, so 150 decimals lose nothing. With
  // at most 39 integer digits the text fits easily.
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.150f", std::fabs(static_cast<double>(x)));
  return std::string("0") + buf;
}

// The first ip digits are the integer part. Matching printed() requires one leading zero there and
// exactly 150 decimals.
std::string digits(const Decimal& v) {
  std::string s(v.d, static_cast<size_t>(v.ip));
  s += '.';
  s.append(v.d + v.ip, static_cast<size_t>(v.len - v.ip));
  return s;
}

void expect_exact(float x) {
  Decimal v;
  exact_decimal(x, v);
  EXPECT_EQ(digits(v), printed(x)) << std::bit_cast<uint32_t>(x);
}

TEST(Decimal, ExactDigitsOfValuesOfEveryRange) {
  const float values[] = {0.0f,          -0.0f,     1.0f,           0.5f,           0.1f,
                          -0.1f,         12.34567f, 99999.99f,      1.0e-5f,        5.0e-6f,
                          4.9999997e-6f, 0.025f,    -1234.5f,       16777216.0f,    16777215.0f,
                          3.0e11f,       1.0e12f,   5.4975581e11f,  1.1e12f,        1.0e30f,
                          3.4028235e38f, 1.0e-20f,  1.8807909e-37f, 1.1754944e-38f, 1.0e-40f,
                          1.4e-45f,      2.0e-37f,  2.3509887e-38f};
  for (float x : values) expect_exact(x);
  // a pseudo-random spread over every exponent, both signs
  uint32_t s = 12345u;
  for (int32_t i = 0; i < 200000; ++i) {
    s = s * 1664525u + 1013904223u;
    const uint32_t bits = s;
    if (((bits >> 23) & 0xffu) == 0xffu) continue;  // not finite
    expect_exact(std::bit_cast<float>(bits));
  }
}

}  // namespace
}  // namespace morva
