#include "setup/input_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/model_state.h"
#include "setup/getwt.h"

namespace morva {
namespace {

// Writes the text as the input file and opens it on unit 10.
void open_text(const std::string& text) {
  std::string path =
      testing::TempDir() + "morva_input_file_test_" + std::to_string(getpid()) + ".inp";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  open_input_file(path.c_str());
}

float all_06(int32_t) {
  return 0.6f;
}

struct SeriesCase {
  const char* name;
  const char* text;  // the blocks; the file gets a line "42 trailer" after them
  int32_t blocks;    // GETWT calls; the last one's series is checked
  float (*expected)(int32_t t);
};

const SeriesCase kSeriesCases[] = {
    {"one record for every year", "0 150 0.6 0.6\n", 1, all_06},
    {"a ramp then a flat line", "0 10 0 1\n11 150 1 1\n", 1,
     [](int32_t t) { return t <= 10 ? static_cast<float>(t) / 10.0f : 1.0f; }},
    {"the endogenous marker from year 1", "1 150 -1 -1\n", 1,
     [](int32_t t) { return t == 0 ? 0.0f : -1.0f; }},
    {"a record with first year above its last writes nothing and ends the block",
     "0 50 0.5 0.5\n151 150 0 0\n", 1, [](int32_t t) { return t <= 50 ? 0.5f : 0.0f; }},
    {"a record running on over two lines", "0 150 0.5\n0.7\n", 1,
     [](int32_t t) { return 0.5f + static_cast<float>(t) * (0.2f / 150.0f); }},
    {"words after the last item are not read", "0 150 0.5 0.7 words, 1 2 / here\n", 1,
     [](int32_t t) { return 0.5f + static_cast<float>(t) * (0.2f / 150.0f); }},
    {"a repeat count", "0 150 2*0.5\n", 1, [](int32_t) { return 0.5f; }},
    {"repetitions left over are dropped", "0 150 5*0.25\n", 1, [](int32_t) { return 0.25f; }},
    {"a slash keeps the last value of the previous record", "0 150 0.2 0.9\n0 150 0.3 /\n", 2,
     [](int32_t t) { return 0.3f + static_cast<float>(t) * (0.6f / 150.0f); }},
    {"a year is truncated toward zero", "10.7 150 1 1\n", 1,
     [](int32_t t) { return t < 10 ? 0.0f : 1.0f; }},
    {"a record of one year sets its first value", "5 5 0.4 0.9\n6 150 0 0\n", 1,
     [](int32_t t) { return t == 5 ? 0.4f : 0.0f; }},
    {"a later record overwrites the years it shares", "0 100 0.6 0.6\n20 150 0.1 0.1\n", 1,
     [](int32_t t) { return t < 20 ? 0.6f : 0.1f; }},
    {"blank lines, tabs, commas and CR LF line ends",
     "\r\n  \r\n0 ,\t10,0\r\n\r\n , 1\r\n11,150,1,1\r\n", 1,
     [](int32_t t) { return t <= 10 ? static_cast<float>(t) / 10.0f : 1.0f; }},
    {"the value syntax: E, D, either case, a sign-only exponent",
     "0 150 1.5E-1 15d-2\n0 150 +.15e0 0.015D+1\n0 150 1.5-1 150.0-3\n", 3,
     [](int32_t) { return 0.15f; }},
    {"30 digits before the exponent", "0 150 0.15000000000000000000000000000 15e-2\n", 1,
     [](int32_t) { return 0.15f; }},
    {"empty items keep the previous record's items", "0 150 0.3 0.3\n,, 0.4 0.4\n", 2,
     [](int32_t) { return 0.4f; }},
    {"r* stands for r empty items", "0 150 0.3 0.3\n2* 0.4 0.4\n", 2, [](int32_t) { return 0.4f; }},
    {"an empty item before the first record read is 0", ",150,0.7,0.7\n", 1,
     [](int32_t) { return 0.7f; }},
    // The first and last years a record may name, each alone; a record ending
    // in year 149 does not end the block.
    {"single records of years 0 and 150 around one ending in 149",
     "0 0 0.4 0.9\n1 149 0.5 0.5\n150 150 0.7 0.2\n", 1,
     [](int32_t t) { return t == 0     ? 0.4f
                            : t == 150 ? 0.7f
                                       : 0.5f; }},
};

class SeriesTable : public testing::TestWithParam<SeriesCase> {};

TEST_P(SeriesTable, FillsTheSeriesAndStopsAfterTheBlock) {
  const SeriesCase& c = GetParam();
  clear_state();
  open_text(std::string(c.text) + "42 trailer\n");
  Year s;
  for (int32_t b = 0; b < c.blocks; ++b) GETWT(s);
  for (int32_t t = 0; t <= 150; ++t) EXPECT_FLOAT_EQ(s(t), c.expected(t)) << "year " << t;
  // The file is left at the line after the block's last record.
  float next = 0.0f;
  read_record({next});
  EXPECT_EQ(next, 42.0f);
  close_input_file();
}

INSTANTIATE_TEST_SUITE_P(Blocks, SeriesTable, testing::ValuesIn(kSeriesCases),
                         [](const testing::TestParamInfo<SeriesCase>& info) {
                           std::string n;
                           for (const char* p = info.param.name; *p; ++p) {
                             n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           }
                           return n;
                         });

TEST(Getwt, FirstAndLastYearsOfALineTowardTheMarker) {
  clear_state();
  open_text("1 150 0.1 -1\n");
  Year s;
  GETWT(s);
  EXPECT_EQ(s(0), 0.0f);
  EXPECT_EQ(s(1), 0.1f);
  EXPECT_FLOAT_EQ(s(150), -1.0f);
  for (int32_t t = 2; t <= 150; ++t) EXPECT_LT(s(t), s(t - 1)) << "year " << t;
  EXPECT_GT(s(149), -1.0f);
  close_input_file();
}

// The line is first value + (t - first year) * slope, the slope formed in
// single precision first: year 9 of 0 10 0 1 is then 0.900000036, two units
// in the last place above 0.9 (a line formed as (t * (1 - 0)) / 10 gives 0.9).
TEST(Getwt, LineByItsSinglePrecisionSlope) {
  clear_state();
  open_text("0 10 0 1\n11 150 1 1\n");
  Year s;
  GETWT(s);
  const float expected[11] = {
      0.0f,    0x1.99999ap-4f, 0x1.99999ap-3f, 0x1.333334p-2f, 0x1.99999ap-2f,
      0x1p-1f, 0x1.333334p-1f, 0x1.666666p-1f, 0x1.99999ap-1f, 0x1.cccccep-1f,
      1.0f};
  for (int32_t t = 0; t <= 10; ++t) EXPECT_EQ(s(t), expected[t]) << "year " << t;
  close_input_file();
}

TEST(FreeFormat, FixedRecords) {
  clear_state();
  // The settings record with an empty second item, a record ended early, a
  // record on several lines, a last line without line end.
  open_text("0.01,,0.5,1,0.6 rest\n1 2 / 3 4\n\n5\n6 ,\n7\n8 9");
  float a[5] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  read_record({a[0], a[1], a[2], a[3], a[4]});
  EXPECT_EQ(a[0], 0.01f);
  EXPECT_EQ(a[1], 0.0f);
  EXPECT_EQ(a[2], 0.5f);
  EXPECT_EQ(a[3], 1.0f);
  EXPECT_EQ(a[4], 0.6f);
  float b[4] = {-7.0f, -7.0f, -7.0f, -7.0f};
  read_record({b[0], b[1], b[2], b[3]});
  EXPECT_EQ(b[0], 1.0f);
  EXPECT_EQ(b[1], 2.0f);
  EXPECT_EQ(b[2], -7.0f);
  EXPECT_EQ(b[3], -7.0f);
  float c[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  read_record({c[0], c[1], c[2], c[3]});
  EXPECT_EQ(c[0], 5.0f);
  EXPECT_EQ(c[1], 6.0f);
  EXPECT_EQ(c[2], 7.0f);
  EXPECT_EQ(c[3], 8.0f);
  EXPECT_EQ(record_line(), 4);
  close_input_file();
}

// Only the items of a record are values: a NUL or a control byte in the
// remark after its last item, or on the remark after a "/", is never read.
TEST(FreeFormat, BytesInARemarkAreNotRead) {
  using namespace std::string_literals;
  clear_state();
  open_text("0.5 0.25 ! a NUL \0 and an escape \x1b[2J\n1 / \0\n7\n"s);
  float a[2] = {0.0f, 0.0f};
  read_record({a[0], a[1]});
  EXPECT_EQ(a[0], 0.5f);
  EXPECT_EQ(a[1], 0.25f);
  float b[2] = {-7.0f, -7.0f};
  read_record({b[0], b[1]});
  EXPECT_EQ(b[0], 1.0f);
  EXPECT_EQ(b[1], -7.0f);
  float c = 0.0f;
  read_record({c});
  EXPECT_EQ(c, 7.0f);
  close_input_file();
}

// A NUL in an item is a byte of the item, not its end: 0.3<NUL>5 is no value.
void read_two_values(const std::string& text) {
  setsid();  // without a controlling terminal the message goes to stderr
  clear_state();
  open_text(text);
  float a = 0.0f, b = 0.0f;
  read_record({a, b});
}

TEST(FreeFormat, ANulInsideAValueStopsTheRun) {
  using namespace std::string_literals;
  EXPECT_EXIT(read_two_values("0.3\0"
                              "5 1\n"s),
              testing::ExitedWithCode(4), "unit 10.*morva\\.inp.*\"0\\.3\\\\x005\"");
}

// The line counter past 2^32 (2^32 + 7 is line 4294967303): a 32-bit signed
// counter shows it negative, an unsigned one as 7, a counter cut to int
// when printed likewise. Each message that names a line is checked.
TEST(FreeFormat, LineNumbersPastTwoToTheThirtySecondAreShownWhole) {
  struct Case {
    const char* name;
    std::string text;
    void (*read)();
    const char* message;
  };
  const Case cases[] = {
      {"a bad item", "1 2x\n",
       [] {
         float a = 0.0f, b = 0.0f;
         read_record({a, b});
       },
       "\"2x\" on line 4294967303"},
      {"the end of the file inside a record", "1\n",
       [] {
         float a = 0.0f, b = 0.0f;
         read_record({a, b});
       },
       "end of file inside a record \\(line 4294967304\\)"},
      {"a series record's year out of range", "0 151 1 1\n",
       [] {
         Year y;
         GETWT(y);
       },
       "series record 0 151 on line 4294967303\\)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(
        {
          clear_state();
          open_text(c.text);
          set_input_line(4294967303ull);
          c.read();
        },
        testing::ExitedWithCode(4), c.message);
  }
}

TEST(FreeFormat, IntegerTargetsTruncateTowardZero) {
  clear_state();
  open_text("-3.9 7.99 2147483647 -2147483648.5\n");
  int32_t y[4] = {0, 0, 0, 0};
  read_record({y[0], y[1], y[2], y[3]});
  EXPECT_EQ(y[0], -3);
  EXPECT_EQ(y[1], 7);
  EXPECT_EQ(y[2], 2147483647);
  EXPECT_EQ(y[3], -2147483647 - 1);
  close_input_file();
}

// Every error of the reading rules stops the run with exit status 4 and a
// message naming the input file and its unit.
struct ErrorCase {
  const char* name;
  const char* text;
};

const ErrorCase kErrorCases[] = {
    {"empty_file", ""},
    {"end_of_file_inside_a_record", "0 150 0.5"},
    {"end_of_file_in_a_block_without_year_150", "0 10 1 1\n11 20 1 1\n"},
    {"bad_character_after_a_value", "0 150 0.5x 0.5\n"},
    {"a_word_for_a_value", "0 150 half 0.5\n"},
    {"more_than_30_digits", "0 150 0.150000000000000000000000000000 0.5\n"},
    {"an_exponent_without_digits", "0 150 1E 0.5\n"},
    {"two_signs", "0 150 --1 0.5\n"},
    {"a_second_point", "0 150 1.2.3 0.5\n"},
    {"a_lone_point", "0 150 . 0.5\n"},
    {"a_repeat_count_of_0", "0 150 0*0.5 0.5\n"},
    {"a_value_beyond_single_precision", "0 150 1E39 0.5\n"},
    {"a_year_above_150", "0 151 1 1\n"},
    {"a_year_below_0", "-1 150 1 1\n"},
    {"a_year_beyond_32_bits", "3000000000 150 1 1\n"},
    {"a_lone_CR_in_a_line", "0 150 0.5\r0.5\n"},
};

class ReadErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ReadErrors, StopTheRunNamingTheFileAndUnit10) {
  const ErrorCase& c = GetParam();
  EXPECT_EXIT(
      {
        // Without a controlling terminal the message goes to stderr.
        setsid();
        clear_state();
        open_text(c.text);
        Year s;
        GETWT(s);
        GETWT(s);
      },
      testing::ExitedWithCode(4), "unit 10.*morva\\.inp");
}

INSTANTIATE_TEST_SUITE_P(Records, ReadErrors, testing::ValuesIn(kErrorCases),
                         [](const testing::TestParamInfo<ErrorCase>& info) {
                           return std::string(info.param.name);
                         });

// A literal text as a pattern of the death tests' regular expressions.
std::string literal(const std::string& text) {
  std::string re;
  for (const char c : text) {
    if (std::strchr(".[]{}()\\*+?^$|", c) != nullptr) re += '\\';
    re += c;
  }
  return re;
}

void read_series(const std::string& text) {
  setsid();  // without a controlling terminal the message goes to stderr
  clear_state();
  open_text(text);
  Year s;
  GETWT(s);
}

// The reason each stop gives, at the ends of the ranges the reader keeps:
// years 0..150, at most 30 digits, items of at most 128 bytes, of which a
// message shows at most the first 40.
TEST(ReadErrorsDeath, TheReasonAtTheEndsOfEachRange) {
  const std::string digits31(31, '1');
  const std::string bytes128(128, '1');
  const std::string bytes129(129, '1');
  const std::string shown40(40, '1');
  struct Case {
    const char* name;
    std::string text;
    std::string reason;
  };
  const Case cases[] = {
      {"year 151", "0 151 1 1\n", "a year outside 0..150 (series record 0 151 on line 1)"},
      {"year -1", "0 10 1 1\n\n-1 150 1 1\n",
       "a year outside 0..150 (series record -1 150 on line 3)"},
      {"year -1 alone", "-1 -1 1 1\n", "a year outside 0..150 (series record -1 -1 on line 1)"},
      {"year 151 alone", "151 151 1 1\n",
       "a year outside 0..150 (series record 151 151 on line 1)"},
      {"31 digits", "0 150 " + digits31 + " 1\n",
       "more than 30 digits in the value \"" + digits31 + "\" on line 1"},
      {"an item of 128 bytes", "0 150 " + bytes128 + " 1\n",
       "more than 30 digits in the value \"" + shown40 + "\" on line 1"},
      {"an item of 129 bytes", "0 150 " + bytes129 + " 1\n",
       "item too long \"" + shown40 + "\" on line 1"},
      {"end of file inside a record", "0 150\n0.5", "end of file inside a record (line 2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(read_series(c.text), testing::ExitedWithCode(4),
                literal("morva: I/O error on unit 10, file morva.inp: " + c.reason));
  }
}

// A bad item is shown with printable ASCII (0x21..0x7e; a blank ends an item)
// as it is, a backslash doubled and every other byte as \xNN: the bytes on
// each side of the printable range, the top byte, and a cut after 40 bytes
// that holds when every byte takes four characters.
TEST(ReadErrorsDeath, TheBytesAMessageShowsEscaped) {
  using namespace std::string_literals;
  struct Case {
    std::string item;
    std::string shown;
  };
  std::string escaped40;
  for (int k = 0; k < 40; ++k) escaped40 += "\\x80";
  const Case cases[] = {
      {"5\x1f", "5\\x1f"},
      {"5!", "5!"},
      {"5~", "5~"},
      {"5\x7f", "5\\x7f"},
      {"5\x80", "5\\x80"},
      {"5\xff", "5\\xff"},
      {"5\\", "5\\\\"},
      {"5\x01\x00"s, "5\\x01\\x00"},
      {std::string(40, '\x80') + "Z", escaped40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EXIT(read_series("0 150 " + c.item + " 1\n"), testing::ExitedWithCode(4),
                literal("morva: I/O error on unit 10, file morva.inp: not a number, or a bad "
                        "character after a value: \"" +
                        c.shown + "\" on line 1"));
  }
}

}  // namespace
}  // namespace morva
