#include "setup/console_readers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace morva {
namespace {

struct NumberCase {
  const char* line;
  bool legal;
  float value;
};

// The answer line as typed (line end removed).
const NumberCase kNumberCases[] = {
    {"0.25", true, 0.25f},
    {"   12   ", true, 12.0f},
    {"007", true, 7.0f},
    {"1 5", true, 15.0f},
    {"1.5 5", true, 1.55f},
    {"1. 25", true, 1.25f},
    {"5.", true, 5.0f},
    {".5", true, 0.5f},
    {".", true, 0.0f},
    {"1.2.3", true, 2.3f},
    // The fraction and the integer part joined with one rounding: in single
    // precision 111 / 1000 + 1 would round twice and land one unit higher.
    {"1.111", true, 1.111f},
    {"0", true, 0.0f},
    {"", true, -1.0f},
    {"              ", true, -1.0f},
    {"              123", true, -1.0f},
    {"             7x", true, 7.0f},
    // Fourteen digits, each step rounded to single precision: not the
    // nearest single-precision number to 12345678901234.
    {"12345678901234567", true, 12345680068608.0f},
    {"-1", false, 0.0f},
    {"+5", false, 0.0f},
    {"1E3", false, 0.0f},
    {"1,5", false, 0.0f},
    {"0.5x", false, 0.0f},
    {"\t", false, 0.0f},
    {"1\t2", false, 0.0f},
};

TEST(NumberAnswer, ReadsTheFirst14Characters) {
  for (const NumberCase& c : kNumberCases) {
    float v = 99.0f;
    bool legal = number_answer(c.line, std::strlen(c.line), v);
    EXPECT_EQ(legal, c.legal) << '"' << c.line << '"';
    if (c.legal) {
      EXPECT_EQ(v, c.value) << '"' << c.line << '"';
    }
  }
}

TEST(YesNoAnswer, OnlyUpperCaseYAndNAtTheStart) {
  struct {
    const char* line;
    int32_t answer;
  } cases[] = {
      {"Y", 1}, {"Yes", 1}, {"YES", 1}, {"N", 2}, {"No", 2}, {"y", 0},
      {"n", 0}, {" Y", 0},  {"", 0},    {"X", 0}, {"1", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(yes_no_answer(c.line, std::strlen(c.line)), c.answer) << '"' << c.line << '"';
  }
}

// A whole-number answer at the ends of its range: the empty answer (any
// value below 0) gives the question's default, a fraction is dropped, the
// largest single-precision value below 2^31 is kept, and from 2^31 up the
// answer is held at the largest 32-bit integer.
TEST(WholeAnswer, EndsOfItsRange) {
  struct Case {
    float x;
    int32_t whole;
  };
  const Case cases[] = {
      {-1.0f, 150},
      {0.0f, 0},
      {0.99f, 0},
      {20.9f, 20},
      {2147483520.0f, 2147483520},
      {2147483648.0f, INT32_MAX},
      {1e30f, INT32_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(whole_answer(c.x, 150), c.whole) << c.x;
}

}  // namespace
}  // namespace morva
