// The edit rules of single fields: Fw.d, Ew.d, Iw and the free-format fields.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "runtime/free_fields.h"
#include "runtime/text_record.h"

namespace morva {
namespace {

std::string f(float x, int32_t w, int32_t d) {
  char buf[256];
  return std::string(buf, edit_f(buf, x, w, d));
}
std::string e(float x, int32_t w, int32_t d) {
  char buf[256];
  return std::string(buf, edit_e(buf, x, w, d));
}
std::string i(int32_t x, int32_t w) {
  char buf[256];
  return std::string(buf, edit_i(buf, x, w));
}
std::string free_real(float x) {
  char buf[32];
  return std::string(buf, edit_free_real(buf, x));
}
std::string free_int(int32_t x) {
  char buf[32];
  return std::string(buf, edit_free_int(buf, x));
}

struct FCase {
  float x;
  int32_t w, d;
  const char* out;
};

TEST(FixedField, RoundsHalfAwayFromZeroOnTheExactValue) {
  const float inf = std::numeric_limits<float>::infinity();
  const FCase cases[] = {
      {1.5f, 6, 2, "  1.50"},
      {-0.125f, 6, 2, " -0.13"},  // exactly half: away from zero
      {0.125f, 5, 2, " 0.13"},
      {2.5f, 2, 0, "3."},
      {-2.5f, 4, 0, " -3."},
      {0.005f, 6, 2, "  0.00"},   // the float lies just below 0.005
      {0.025f, 6, 2, "  0.03"},   // the float lies just above 0.025
      {0.015f, 6, 2, "  0.01"},   // the float lies just below 0.015
      {1.005f, 6, 2, "  1.00"},   // just below 1.005
      {-0.001f, 6, 2, "  0.00"},  // rounds to zero: no sign
      {-0.0f, 6, 2, "  0.00"},
      {0.0f, 3, 2, ".00"},  // no room for the leading zero
      {0.0f, 2, 2, "**"},
      {9.996f, 5, 2, "10.00"},  // the carry adds an integer digit
      {-9.996f, 6, 2, "-10.00"},
      {0.996f, 4, 2, "1.00"},
      {123.0f, 5, 2, "*****"},
      {-0.12f, 4, 2, "-.12"},  // no room for the leading zero
      {0.12f, 4, 2, "0.12"},
      {-0.12f, 5, 2, "-0.12"},
      {-1.0f, 4, 2, "****"},  // the sign counts
      {inf, 6, 2, "******"},
      {-inf, 6, 2, "******"},
      {std::nanf(""), 8, 3, "********"},
  };
  for (const FCase& c : cases)
    EXPECT_EQ(f(c.x, c.w, c.d), c.out) << "x=" << c.x << " F" << c.w << "." << c.d;
}

TEST(FixedField, ShowsAtMostSevenSignificantDigits) {
  const FCase cases[] = {
      // Three integer digits in F12.5: the fifth decimal is always 0.
      {123.456789f, 12, 5, "   123.45680"},
      {999.999999f, 12, 5, "  1000.00000"},  // float 1000.0 exactly
      {987.654321f, 12, 5, "   987.65430"},
      // Six integer digits fill all 12 columns.
      {123456.7f, 12, 5, "123456.70000"},
      {1234567.0f, 12, 5, "************"},
      // Rounding at the 7th digit left of the point.
      {12345678901.0f, 16, 2, "  12345680000.00"},
      {9999999.0f, 10, 1, " 9999999.0"},
      {99999.99f, 10, 2, "  99999.99"},
      {0.99999988f, 10, 7, " 0.9999999"},
      {-0.0000004f, 10, 6, "  0.000000"},
      {0.0000015f, 10, 6, "  0.000002"},  // float just above 1.5E-6
      {0.0000025f, 10, 6, "  0.000002"},  // float just below 2.5E-6
  };
  for (const FCase& c : cases)
    EXPECT_EQ(f(c.x, c.w, c.d), c.out) << "x=" << c.x << " F" << c.w << "." << c.d;
}

TEST(ExponentField, WritesPointDigitsAndTwoDigitExponent) {
  const FCase cases[] = {
      {1.0e5f, 8, 2, "0.10E+06"},
      {0.0f, 8, 2, "0.00E+00"},
      {-0.0f, 8, 2, "0.00E+00"},
      {-3.5e-7f, 8, 2, "-.35E-06"},
      {1.0e5f, 7, 2, ".10E+06"},
      {1.0e5f, 6, 2, "******"},
      {9.99f, 9, 2, " 0.10E+02"},  // the carry moves the exponent
      {0.05f, 11, 3, "  0.500E-01"},
      {0.5f, 8, 2, "0.50E+00"},
      {-1.25f, 9, 2, "-0.13E+01"},  // 1.25 exactly: half away from zero
      {3.0e38f, 8, 2, "0.30E+39"},
      {1.0f / 3.0f, 15, 8, " 0.33333330E+00"},  // 7 digits, then 0
      {1.0f / 3.0f, 12, 8, "************"},
      {std::nanf(""), 8, 2, "********"},
  };
  for (const FCase& c : cases)
    EXPECT_EQ(e(c.x, c.w, c.d), c.out) << "x=" << c.x << " E" << c.w << "." << c.d;
}

TEST(IntegerField, RightJustifiesOrFillsWithAsterisks) {
  struct Case {
    int32_t x, w;
    const char* out;
  };
  const Case cases[] = {
      {123, 2, "**"},
      {123, 3, "123"},
      {0, 3, "  0"},
      {-5, 3, " -5"},
      {-5, 2, "-5"},
      {-5, 1, "*"},
      {INT32_MIN, 12, " -2147483648"},
      {INT32_MAX, 10, "2147483647"},
  };
  for (const Case& c : cases) EXPECT_EQ(i(c.x, c.w), c.out) << c.x << " I" << c.w;
}

TEST(FreeFormatField, RealsTakeFifteenColumnsWithSixDigits) {
  struct Case {
    float x;
    const char* out;
  };
  const Case cases[] = {
      {123.456f, "    123.456    "},    {0.5f, "   0.500000    "},
      {0.05f, "   0.500000E-01"},       {2.5e6f, "   0.250000E+07"},
      {-2.5f, "   -2.50000    "},       {0.0f, "   0.000000    "},
      {-0.05f, "  -0.500000E-01"},      {123456.0f, "    123456.    "},
      {999999.5f, "   0.100000E+07"},    // rounds up to 10^6: exponent form
      {0.09999996f, "   0.100000    "},  // rounds up to 0.1: fixed form
      {-1.0e-30f, "  -0.100000E-29"},   {std::numeric_limits<float>::infinity(), "***************"},
  };
  for (const Case& c : cases) EXPECT_EQ(free_real(c.x), c.out) << c.x;
  EXPECT_EQ(free_int(5), "           5");
  EXPECT_EQ(free_int(-150), "        -150");
}

}  // namespace
}  // namespace morva
