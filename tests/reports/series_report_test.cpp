// The series tables and the wealth equivalents, on hand-made series; the
// expected lines are derived by hand from the tables' layouts.
#include "reports/series_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/model_state.h"
#include "runtime/report_capture.h"

namespace morva {
namespace {

using test::expect_lines;
using test::ReportCapture;

// Income ratios 1 + t/64 and saving rates 1/8 - t/128 (negative from year 17
// on); capital 4 + t/16, with a year-150 value of three integer digits that
// shows only seven significant digits.
void fill_series() {
  // Starting from a cleared state removes what an earlier test left, including a NaN or infinity
  // put into a series on purpose.
  clear_state();
  for (int32_t t = 0; t <= 150; ++t) {
    // Dividing by powers of two keeps these values exact in a float, so the ties are real ones:
    // year 2 holds exactly 1.03125 and must print as 1.0313.
    YRATIO(t) = 1.0f + static_cast<float>(t) / 64.0f;
    SAVRAT(t) = 0.125f - static_cast<float>(t) / 128.0f;
    KSTOCK(t) = 4.0f + static_cast<float>(t) / 16.0f;
  }
  KSTOCK(0) = 99.0f;  // year 0 is not part of the capital series
  // Both single assignments have to follow the loop, which would otherwise overwrite them with 4.0
  // and 13.375. A series wrongly begun at year 0 would show 99.00000 as its first field.
  KSTOCK(150) = 123.45678f;
}

// All years are filled, but the ratio table stops at year 21, so it has 22 rows. The capital
// series runs from year 1 to year 150, which makes 30 rows of five. Between and after the tables
// there is an empty line.
TEST(SeriesReport, RatioAndCapitalTables) {
  fill_series();
  // The capture has to exist before PUTSER runs, since its constructor is what points the report
  // channel at a fresh file. Reading the lines closes the channel first, so the file is complete.
  ReportCapture out;
  PUTSER();
  // Ties at the fourth decimal (1.03125, 0.109375, ...) round away from zero.
  expect_lines(out.lines(), {
                                "     year     income ratio     saving rate",
                                "        0           1.0000          0.1250",
                                "        1           1.0156          0.1172",
                                "        2           1.0313          0.1094",
                                "        3           1.0469          0.1016",
                                "        4           1.0625          0.0938",
                                "        5           1.0781          0.0859",
                                "        6           1.0938          0.0781",
                                "        7           1.1094          0.0703",
                                "        8           1.1250          0.0625",
                                "        9           1.1406          0.0547",
                                "       10           1.1563          0.0469",
                                "       11           1.1719          0.0391",
                                "       12           1.1875          0.0313",
                                "       13           1.2031          0.0234",
                                "       14           1.2188          0.0156",
                                "       15           1.2344          0.0078",
                                "       16           1.2500          0.0000",
                                "       17           1.2656         -0.0078",
                                "       18           1.2813         -0.0156",
                                "       19           1.2969         -0.0234",
                                "       20           1.3125         -0.0313",
                                "       21           1.3281         -0.0391",
                                "",
                                " CAPITAL SERIES",
                                "     4.06250     4.12500     4.18750     4.25000     4.31250",
                                "     4.37500     4.43750     4.50000     4.56250     4.62500",
                                "     4.68750     4.75000     4.81250     4.87500     4.93750",
                                "     5.00000     5.06250     5.12500     5.18750     5.25000",
                                "     5.31250     5.37500     5.43750     5.50000     5.56250",
                                "     5.62500     5.68750     5.75000     5.81250     5.87500",
                                "     5.93750     6.00000     6.06250     6.12500     6.18750",
                                "     6.25000     6.31250     6.37500     6.43750     6.50000",
                                "     6.56250     6.62500     6.68750     6.75000     6.81250",
                                "     6.87500     6.93750     7.00000     7.06250     7.12500",
                                "     7.18750     7.25000     7.31250     7.37500     7.43750",
                                "     7.50000     7.56250     7.62500     7.68750     7.75000",
                                "     7.81250     7.87500     7.93750     8.00000     8.06250",
                                "     8.12500     8.18750     8.25000     8.31250     8.37500",
                                "     8.43750     8.50000     8.56250     8.62500     8.68750",
                                "     8.75000     8.81250     8.87500     8.93750     9.00000",
                                "     9.06250     9.12500     9.18750     9.25000     9.31250",
                                "     9.37500     9.43750     9.50000     9.56250     9.62500",
                                "     9.68750     9.75000     9.81250     9.87500     9.93750",
                                "    10.00000    10.06250    10.12500    10.18750    10.25000",
                                "    10.31250    10.37500    10.43750    10.50000    10.56250",
                                "    10.62500    10.68750    10.75000    10.81250    10.87500",
                                "    10.93750    11.00000    11.06250    11.12500    11.18750",
                                "    11.25000    11.31250    11.37500    11.43750    11.50000",
                                "    11.56250    11.62500    11.68750    11.75000    11.81250",
                                "    11.87500    11.93750    12.00000    12.06250    12.12500",
                                "    12.18750    12.25000    12.31250    12.37500    12.43750",
                                "    12.50000    12.56250    12.62500    12.68750    12.75000",
                                "    12.81250    12.87500    12.93750    13.00000    13.06250",
                                "    13.12500    13.18750    13.25000    13.31250   123.45680",
                                "",
                            });
}

// gamma = 0.25 (GAMMA = 4): the exponent is 1/3, so a utility of 1/8 of the
// reference gives 2 and one of 8 times the reference gives 1/2.
void fill_utilities() {
  // Every utility starts equal to UTIL0, which gives an equivalent of 1; the assignments after the
  // loops then pick out single generations. WEQ(1) to WEQ(55) come from UOLD with the same index
  // and WEQ(55 + t) from UCOH(t), so UCOH(75) lands in WEQ(130).
  clear_state();
  GAMMA = 4.0f;
  UTIL0 = 1.0f;
  for (int32_t k = 1; k <= 56; ++k) UOLD(k) = 1.0f;
  for (int32_t t = 1; t <= 150; ++t) UCOH(t) = 1.0f;
  UOLD(2) = 8.0f;      // born in year -53
  UOLD(55) = 0.125f;   // born in year 0
  UCOH(1) = 27.0f;     // WEQ(56)
  UCOH(75) = 0.5f;     // WEQ(130): 2^(1/3)
  UCOH(150) = 0.125f;  // WEQ(205)
  // If this entry were used for WEQ(56), the result would be (1/1000)^(1/3) = 0.1 instead of the
  // 1/3 that UCOH(1) = 27 gives.
  UOLD(56) = 1000.0f;  // the cohort born in year 1 is taken from UCOH(1)
}

// The same run is checked twice: the values left in WEQ, then the table printed from them.
TEST(WealthEquivalents, ValuesAndTable) {
  fill_utilities();
  ReportCapture out;
  PUTUTL();

  EXPECT_EQ(WEQ(1), 1.0f);
  // Utility 8 against a reference of 1 gives (1/8)^(1/3) = 0.5. Cube roots are rounded in float,
  // hence the tolerance; a ratio of 1 gives exactly 1 and is compared exactly.
  EXPECT_NEAR(WEQ(2), 0.5f, 1e-6f);
  EXPECT_NEAR(WEQ(55), 2.0f, 1e-6f);
  EXPECT_NEAR(WEQ(56), 1.0f / 3.0f, 1e-6f);
  EXPECT_NEAR(WEQ(130), std::cbrt(2.0f), 1e-6f);
  EXPECT_NEAR(WEQ(205), 2.0f, 1e-6f);
  // These are neighbours of the changed entries, so a value stored one place off shows up here.
  for (int32_t k : {3, 54, 57, 129, 131, 204}) EXPECT_EQ(WEQ(k), 1.0f) << k;

  const std::string ones = "     1.00000     1.00000     1.00000     1.00000     1.00000";
  std::vector<std::string> want(43, ones);
  want[0] = " UTILITY SERIES (WEALTH EQUIVALENTS)";
  want[1] = "     1.00000     0.50000     1.00000     1.00000     1.00000";   // born -54..-50
  want[11] = "     1.00000     1.00000     1.00000     1.00000     2.00000";  // born -4..0
  want[12] = "     0.33333     1.00000     1.00000     1.00000     1.00000";  // born 1..5
  want[26] = "     1.00000     1.00000     1.00000     1.00000     1.25992";  // born 71..75
  want[41] = "     1.00000     1.00000     1.00000     1.00000     2.00000";  // born 146..150
  want[42] = "";
  expect_lines(out.lines(), want);
}

// A reference utility other than 1, and generations whose utility differs
// from it, so that the ratio UTIL0 / U and the exponent 1 / (GAMMA - 1) both
// show: a dropped UTIL0, an inverted ratio or another exponent changes the
// values. The generations whose utility equals UTIL0 get exactly 1.
TEST(WealthEquivalents, RatioToTheReferenceUtilityToTheExponent) {
  struct Case {
    float gamma;  // GAMMA, holding 1/gamma
    float ratio;  // UTIL0 / U of the generations that differ
    double expected;
  };
  // The expected value is ratio^(1 / (GAMMA - 1)). For GAMMA 0.5 the exponent is 1 / -0.5 = -2, so
  // a ratio of 4 gives 1/16; for GAMMA 1.25 it is 4, and (1 / 1.1)^4 is about 0.68301. Together
  // the cases cover negative and positive exponents, and ratios above and below 1.
  const Case cases[] = {
      {4.0f, 8.0f, 2.0},              // gamma 0.25: exponent 1/3
      {4.0f, 0.125f, 0.5},            //
      {0.5f, 4.0f, 1.0 / 16.0},       // gamma 2: exponent -2
      {2.0f, 1.5f, 1.5},              // gamma 0.5: exponent 1
      {1.25f, 1.0f / 1.1f, 0.68301},  // gamma 0.8: exponent 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "GAMMA " << c.gamma << " ratio " << c.ratio);
    // Each case begins from a cleared state and sets all its inputs again, so no utility or
    // equivalent carries over from the case before.
    clear_state();
    GAMMA = c.gamma;
    UTIL0 = 3.1415927f;
    for (int32_t k = 1; k <= 56; ++k) UOLD(k) = UTIL0;
    for (int32_t t = 1; t <= 150; ++t) UCOH(t) = UTIL0;
    // Solving ratio = UTIL0 / U for U lets the table state the ratio directly. For a ratio of 8
    // the utility is about 0.3927.
    const float u = UTIL0 / c.ratio;
    // One generation is changed in UOLD, one in the middle of UCOH and one at its very end, so
    // both sources and the last entry of WEQ are covered.
    UOLD(20) = u;   // born in year -35
    UCOH(90) = u;   // WEQ(145)
    UCOH(150) = u;  // WEQ(205)
    // PUTUTL also prints its table, and this sends it to a file of its own for each case. Only WEQ
    // is compared here.
    ReportCapture out;
    PUTUTL();
    for (const int32_t k : {20, 145, 205}) {
      // The tolerance is relative, because the expected values range from 1/16 to 2. It also has
      // to cover the rounding of 0.68301 to five digits.
      EXPECT_NEAR(WEQ(k), c.expected, 2e-5 * c.expected) << k;
    }
    for (int32_t k = 1; k <= 205; ++k) {
      if (k != 20 && k != 145 && k != 205) {
        // Exact equality holds because UTIL0 divided by itself is exactly 1, and 1 to any of these
        // exponents stays 1.
        EXPECT_EQ(WEQ(k), 1.0f) << k;
      }
    }
  }
}

// Each case breaks one input of an otherwise valid state. A GAMMA of 1 would divide by zero in the
// exponent, a zero utility would divide by zero in the ratio, and a negative one would raise a
// negative ratio to the power 1/3. The last has a message of its own, so the two utility checks
// can be told apart.
TEST(WealthEquivalentsDeath, UndefinedValuesAreAFatalStop) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, because the lambdas capture nothing and change the model
    // state directly.
    void (*spoil)();
    const char* message;
  };
  const Case cases[] = {
      {"gamma of 1", [] { GAMMA = 1.0f; }, "gamma = 1"},
      {"zero utility of an old generation", [] { UOLD(30) = 0.0f; }, "zero lifetime utility"},
      {"zero utility of a cohort", [] { UCOH(40) = 0.0f; }, "zero lifetime utility"},
      {"negative utility", [] { UCOH(7) = -1.0f; }, "not positive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The state is filled and spoiled inside the statement, which runs in a child process, so the
    // damage does not reach the parent or the next case.
    EXPECT_EXIT(
        {
          fill_utilities();
          c.spoil();
          PUTUTL();
        },
        ::testing::ExitedWithCode(4), c.message);
  }
}

// One bad value is tried in each table: year 77 lies in the middle of the capital series, and year
// 21 is the last row of the ratio table, so a check that ended one row early would miss it.
TEST(SeriesReportDeath, ANonFiniteValueIsNotPrinted) {
  fill_series();
  KSTOCK(77) = std::nanf("");
  EXPECT_EXIT(PUTSER(), ::testing::ExitedWithCode(4), "not a finite number");
  // Refilling replaces the NaN in KSTOCK(77). Without this the second stop could still come from
  // the capital series and would prove nothing about SAVRAT.
  fill_series();
  SAVRAT(21) = INFINITY;
  EXPECT_EXIT(PUTSER(), ::testing::ExitedWithCode(4), "not a finite number");
}

// The years each report checks before it prints, at their ends: a value that
// is not finite stops the run with its reason in the first and last year
// printed, and one in a year next to them that is not printed (year 22 of
// the ratios, year 0 of the capital series, the unused UOLD(56)) changes
// nothing. A check over one year too few or too many shows.
TEST(SeriesReportDeath, TheYearsCheckedAreTheYearsPrinted) {
  struct Case {
    const char* name;
    void (*fill)();
    void (*spoil)();
    void (*report)();
    const char* message;  // nullptr: the report is printed
  };
  const char* ratio = "morva: fatal error in PUTSER: an income ratio is not a finite number";
  const char* saving = "morva: fatal error in PUTSER: a saving rate is not a finite number";
  const char* capital =
      "morva: fatal error in PUTSER: a value of the series is not a finite number";
  const char* zero = "morva: fatal error in PUTUTL: zero lifetime utility of a generation";
  const Case cases[] = {
      {"income ratio of year 0", fill_series, [] { YRATIO(0) = std::nanf(""); }, PUTSER, ratio},
      {"income ratio of year 21", fill_series, [] { YRATIO(21) = INFINITY; }, PUTSER, ratio},
      {"income ratio of year 22", fill_series, [] { YRATIO(22) = std::nanf(""); }, PUTSER, nullptr},
      {"saving rate of year 0", fill_series, [] { SAVRAT(0) = -INFINITY; }, PUTSER, saving},
      {"saving rate of year 21", fill_series, [] { SAVRAT(21) = std::nanf(""); }, PUTSER, saving},
      {"saving rate of year 22", fill_series, [] { SAVRAT(22) = INFINITY; }, PUTSER, nullptr},
      {"capital of year 0", fill_series, [] { KSTOCK(0) = std::nanf(""); }, PUTSER, nullptr},
      {"capital of year 1", fill_series, [] { KSTOCK(1) = std::nanf(""); }, PUTSER, capital},
      {"capital of year 150", fill_series, [] { KSTOCK(150) = INFINITY; }, PUTSER, capital},
      {"utility of the generation born in year -54", fill_utilities, [] { UOLD(1) = 0.0f; }, PUTUTL,
       zero},
      {"utility of the generation born in year 0", fill_utilities, [] { UOLD(55) = 0.0f; }, PUTUTL,
       zero},
      {"UOLD(56), not a generation of the table", fill_utilities, [] { UOLD(56) = 0.0f; }, PUTUTL,
       nullptr},
      {"utility of the cohort born in year 1", fill_utilities, [] { UCOH(1) = 0.0f; }, PUTUTL,
       zero},
      {"utility of the cohort born in year 150", fill_utilities, [] { UCOH(150) = 0.0f; }, PUTUTL,
       zero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.message == nullptr) {
      c.fill();
      c.spoil();
      ReportCapture out;
      c.report();
      EXPECT_FALSE(out.lines().empty());
      continue;
    }
    EXPECT_EXIT(
        {
          setsid();  // without a controlling terminal the message goes to stderr
          c.fill();
          c.spoil();
          ReportCapture out;
          c.report();
        },
        ::testing::ExitedWithCode(4), c.message);
  }
}

}  // namespace
}  // namespace morva
