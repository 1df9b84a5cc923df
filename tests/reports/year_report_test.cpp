// The year report on a small hand-made state. The numbers are chosen so that
// the report's arithmetic is exact or far from a rounding boundary; every
// expected line is derived by hand from the report's layouts.
#include "reports/year_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/model_state.h"
#include "runtime/report_capture.h"

namespace morva {
namespace {

using test::expect_lines;
using test::ReportCapture;

// Profiles and tax factors of year t, the same in every filled year. Wages
// and assets change with age, FKA too, so a row of the wrong age shows.
void fill_profiles(int32_t t) {
  for (int32_t a = 1; a <= 55; ++a) {
    WAGE(a, t) = 0.25f * static_cast<float>(a);
    LEIS(a, t) = a < 55 ? 0.25f : 1.0f;
    CONS(a, t) = 1.0f;
    ASSET(a, t) = static_cast<float>(a - 30) * 0.5f;
    SHADW(a, t) = a < 55 ? 0.0f : 0.0625f;
    FCM(a, t) = 1.125f;
    FCA(a, t) = 1.0625f;
    FWM(a, t) = 0.75f;
    FWA(a, t) = 0.8125f;
    FYM(a, t) = 0.875f;
    FYA(a, t) = 0.9375f;
    FKM(a, t) = 0.5f;
    FKA(a, t) = 0.5f + static_cast<float>(a) / 256.0f;
  }
}

void set_taxes(int32_t t, float m1, float m2, float m3, float m4, float a1, float a2, float a3,
               float a4) {
  MRGTAX(t, 1) = m1;
  MRGTAX(t, 2) = m2;
  MRGTAX(t, 3) = m3;
  MRGTAX(t, 4) = m4;
  AVGTAX(t, 1) = a1;
  AVGTAX(t, 2) = a2;
  AVGTAX(t, 3) = a3;
  AVGTAX(t, 4) = a4;
}

// The initial steady state. Income Y = (MPK + ADJ) K + L W with
// GKP = GKM = n = 1/16, ADJ = 0.5 * 0.5 * (1/16)^2 = 1/1024:
// Y = (0.125 + 1/1024) * 4 + 2.5 * 1.5 = 1089/256 = 4.25390625.
// Government spending REV(0) + DEBT(0) K(0) (n - RATE(0)) = 0.5 + 1 * 1/32.
// Capital gap KD(0) = (1.5 / 0.125 / 3)^0.5 * 2.5 - 4 = 1.
void fill_year0() {
  POPN = 0.0625f;
  POPN1 = 1.0625f;
  BEE = 0.5f;
  SIGMA = 0.5f;
  UTIL0 = 0.75f;
  KSTOCK(0) = 4.0f;
  LABOR(0) = 2.5f;
  CAGG(0) = 2.0f;
  WRATE(0) = 1.5f;
  MPK(0) = 0.125f;
  RATE(0) = 0.03125f;
  REV(0) = 0.5f;
  DEBT(0) = 0.25f;
  REPRAT(0) = 0.6f;
  SSTAX(0) = 0.125f;
  RETAGE(55) = 46;
  set_taxes(0, 0.0625f, 0.25f, 0.1875f, 0.375f, 0.0625f, 0.125f, 0.09375f, 0.1875f);
  SSRAT(0) = 0.5f;
  BEQ(0) = 0.125f;
  TOBQ(0) = 1.0f;
  EXPVAL(0) = 0.25f;
  fill_profiles(0);
}

// A transition year with capital growing into the next year:
// GKP = (1.0625 * 4.5 - 4) / 4 = 25/128, GKM = 1/16, DQ = 0.5 * (25/128 - 1/16),
// ADJ = 0.25 * (25/128)^2; Y = 70257/16384; KD(10) = 1, KD(11) = 2 * 2.5 - 4.5.
void fill_year10() {
  KSTOCK(9) = 4.0f;
  KSTOCK(10) = 4.0f;
  KSTOCK(11) = 4.5f;
  LABOR(10) = 2.5f;
  LABOR(11) = 2.5f;
  WRATE(10) = 1.5f;
  WRATE(11) = 1.5f;
  MPK(10) = 0.125f;
  MPK(11) = 0.125f;
  CAGG(10) = 2.25f;
  UCOH(10) = 0.5f;
  RATE(10) = 0.046875f;  // a tie at the fifth decimal: rounds away from zero
  REV(10) = 0.625f;
  DEBT(10) = 0.3f;
  VDEBT(10) = -0.5f;
  REPRAT(10) = 0.5f;
  SSTAX(10) = 0.1f;
  TRNEW(10) = 0.03125f;
  RETAGE(65) = 56;
  set_taxes(10, 0.0625f, 0.3125f, 0.1875f, 0.375f, 0.0625f, 0.15625f, 0.09375f, 0.1875f);
  SSRAT(10) = 0.5f;
  BEQ(10) = 0.25f;
  TOBQ(10) = 1.0625f;
  EXPVAL(10) = 0.0f;
  fill_profiles(10);
}

// The final steady state, before the transition has filled year 149. The
// utility GETU(150) with gamma = rho = 2 (GAMMA = RHO = 0.5), ALPHA = 2 and
// no discounting is 54 * (1 + 2 * 0.25^0.5) / 25 + (1 + 2) / 25 = 4.44.
// Y = (0.0625 + 1/1024) * 5 + 3 * 0.75 = 2629/1024; KD(150) = 2 * 3 - 5 = 1.
void fill_year150() {
  GAMMA = 0.5f;
  RHO = 0.5f;
  ALPHA = 2.0f;
  DELTA1 = 1.0f;
  KSTOCK(150) = 5.0f;
  LABOR(150) = 3.0f;
  WRATE(150) = 0.75f;
  MPK(150) = 0.0625f;
  CAGG(150) = 1.5f;
  UCOH(150) = 9.0f;  // not the printed utility: that is GETU(150)
  RATE(150) = 0.0625f;
  REV(150) = 0.75f;
  DEBT(150) = 0.5f;
  REPRAT(150) = 0.4f;
  SSTAX(150) = 0.0625f;
  RETAGE(205) = 44;
  set_taxes(150, 0.0625f, 0.375f, 0.25f, 0.5f, 0.0625f, 0.1875f, 0.125f, 0.25f);
  SSRAT(150) = 0.5f;
  BEQ(150) = 0.375f;
  TOBQ(150) = 1.0f;
  EXPVAL(150) = 0.5f;
  fill_profiles(150);
}

// Lines 17 to 41 of every report of the fixture: the profile headings and
// the 22 age rows.
std::vector<std::string> age_rows() {
  const std::string f =
      "     "
      "    1.1250    1.0625    0.7500    0.8125    0.8750    0.9375    0.5000";
  return {
      " AGE     WAGE      LEIS      CONS    ASSETS    SHAD WAGE",
      "  MGNAL,AVG FOR C,W,Y,K ",
      "",
      "   5    1.2500    0.2500    1.0000  -12.5000    0.0000",
      f + "    0.5195",
      "  15    3.7500    0.2500    1.0000   -7.5000    0.0000",
      f + "    0.5586",
      "  25    6.2500    0.2500    1.0000   -2.5000    0.0000",
      f + "    0.5977",
      "  35    8.7500    0.2500    1.0000    2.5000    0.0000",
      f + "    0.6367",
      "  45   11.2500    0.2500    1.0000    7.5000    0.0000",
      f + "    0.6758",
      "  50   12.5000    0.2500    1.0000   10.0000    0.0000",
      f + "    0.6953",
      "  51   12.7500    0.2500    1.0000   10.5000    0.0000",
      f + "    0.6992",
      "  52   13.0000    0.2500    1.0000   11.0000    0.0000",
      f + "    0.7031",
      "  53   13.2500    0.2500    1.0000   11.5000    0.0000",
      f + "    0.7070",
      "  54   13.5000    0.2500    1.0000   12.0000    0.0000",
      f + "    0.7109",
      "  55   13.7500    1.0000    1.0000   12.5000    0.0625",
      f + "    0.7148",
  };
}

std::vector<std::string> report(std::vector<std::string> head) {
  for (const std::string& s : age_rows()) head.push_back(s);
  return head;
}

const char* const kHead1Iter = "              ITER     CAPITAL       LABOR CONSUMPTION     UTILITY";
const char* const kHead1Year = "              YEAR     CAPITAL       LABOR CONSUMPTION     UTILITY";
const char* const kHead2 = "              WAGE    INTEREST     REVENUE      INCOME   SAVE RATE";
const char* const kHead3 = "              DEBT       VDEBT    REP RATE      SS TAX    TRANSFER";
const char* const kHead4 = "           RET AGE     CON TAX    WAGE TAX     INC TAX    CAP TAX";

const std::vector<std::string> kYear0 = report({
    kHead1Iter,
    "                37     4.00000     2.50000     2.00000      0.75000",
    "",
    kHead2,
    "           1.50000     0.03125     0.50000     4.25391     0.40496",
    "",
    kHead3,
    "           0.25000     0.00000     0.60000     0.12500     0.00000",
    "",
    kHead4,
    "                46     0.06250     0.25000     0.18750     0.37500",
    "                       0.06250     0.12500     0.09375     0.18750",
    "",
    " SSRAT= 0.5000 BEQUEST= 0.1250 CURR. ACT.=-0.0147 YRATIO=  1.0000",
    " Q= 1.0000 B.T. RETURN=0.12216 EXPENSING RATE= 0.2500",
    "",
});

class YearReport : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_state();
    fill_year0();
  }
};

TEST_F(YearReport, InitialSteadyStateLinesAndRatios) {
  ReportCapture out;
  OUTPUT(0, 37);
  const std::vector<std::string> got = out.lines();
  expect_lines(got, kYear0);
  EXPECT_EQ(got.size(), 41u);

  // SAVRAT = 1 - (2 + 0.53125) / (1089/256) = 441/1089; income ratio 1.
  EXPECT_FLOAT_EQ(SAVRAT(0), 441.0f / 1089.0f);
  EXPECT_EQ(YRATIO(0), 1.0f);
}

TEST_F(YearReport, TransitionYearUsesItsNeighboursAndTheIncomeOfYearZero) {
  fill_year10();
  ReportCapture out;
  OUTPUT(0, 37);
  OUTPUT(10, 10);
  const std::vector<std::string> got = out.lines();
  expect_lines(got,
               report({
                   kHead1Year,
                   "                10     4.00000     2.50000     2.25000      0.50000",
                   "",
                   kHead2,
                   "           1.50000     0.04688     0.62500     4.28815     0.35141",
                   "",
                   kHead3,
                   "           0.30000    -0.50000     0.50000     0.10000     0.03125",
                   "",
                   kHead4,
                   "                56     0.06250     0.31250     0.18750     0.37500",
                   "                       0.06250     0.15625     0.09375     0.18750",
                   "",
                   " SSRAT= 0.5000 BEQUEST= 0.2500 CURR. ACT.= 0.1093 YRATIO=  1.0080",
                   " Q= 1.0625 B.T. RETURN=0.19485 EXPENSING RATE= 0.0000",
                   "",
               }),
               41);

  // Y = 70257/16384 against Y0 = 1089/256; spending stays at its year-0
  // level: SAVRAT = 1 - (2.25 + 0.53125) / Y.
  EXPECT_FLOAT_EQ(YRATIO(10), 70257.0f / 69696.0f);
  EXPECT_FLOAT_EQ(SAVRAT(10), 1.0f - 45568.0f / 70257.0f);
  EXPECT_EQ(KSTOCK(9), 4.0f);
}

TEST_F(YearReport, FinalSteadyStateTakesYear150AndFillsTheZeroCapitalBeforeIt) {
  fill_year150();
  ReportCapture out;
  OUTPUT(0, 37);
  OUTPUT(151, 12);
  const std::vector<std::string> got = out.lines();
  // KSTOCK(149) = 0 becomes KSTOCK(150), so GKM = n and DQ = 0:
  // B.T. RETURN = (0.0625 + 1/1024) / (1 + 0.5/16).
  expect_lines(got,
               report({
                   kHead1Iter,
                   "                12     5.00000     3.00000     1.50000      4.44000",
                   "",
                   kHead2,
                   "           0.75000     0.06250     0.75000     2.56738     0.20882",
                   "",
                   kHead3,
                   "           0.50000     0.00000     0.40000     0.06250     0.00000",
                   "",
                   kHead4,
                   "                44     0.06250     0.37500     0.25000     0.50000",
                   "                       0.06250     0.18750     0.12500     0.25000",
                   "",
                   " SSRAT= 0.5000 BEQUEST= 0.3750 CURR. ACT.=-0.0243 YRATIO=  0.6035",
                   " Q= 1.0000 B.T. RETURN=0.06155 EXPENSING RATE= 0.5000",
                   "",
               }),
               41);
  EXPECT_EQ(KSTOCK(149), 5.0f);
  EXPECT_FLOAT_EQ(YRATIO(150), 2629.0f / 4356.0f);
  EXPECT_FLOAT_EQ(SAVRAT(150), 1.0f - 2080.0f / 2629.0f);
}

TEST_F(YearReport, WithoutAdjustmentCostsTheBeforeTaxReturnIsTheReturnToCapital) {
  BEE = 0.0f;
  ReportCapture out;
  OUTPUT(0, 1);
  const std::vector<std::string> got = out.lines();
  ASSERT_GE(got.size(), 15u);
  // Y = 0.125 * 4 + 3.75 = 4.25; SAVRAT = 1 - 2.53125 / 4.25.
  EXPECT_EQ(got[4], "           1.50000     0.03125     0.50000     4.25000     0.40441");
  EXPECT_EQ(got[14], " Q= 1.0000 B.T. RETURN=0.12500 EXPENSING RATE= 0.2500");
}

// Values at which the report cannot be computed stop the run before any
// line is written.
TEST(YearReportDeath, UndefinedValuesAreAFatalStop) {
  struct Case {
    const char* name;
    int32_t code;
    void (*spoil)();
    const char* message;
  };
  const Case cases[] = {
      {"zero capital", 0, [] { KSTOCK(0) = 0.0f; }, "zero capital stock"},
      {"zero return to capital", 0, [] { MPK(0) = 0.0f; }, "zero return to capital"},
      {"negative wage", 0, [] { WRATE(0) = -1.5f; }, "non-positive wage-return ratio"},
      {"zero income", 0,
       [] {
         MPK(0) = -0.0009765625f;  // cancels the adjustment cost exactly
         LABOR(0) = 0.0f;
       },
       "zero income"},
      {"year before year 0", 10, [] { fill_year10(); }, "before the initial steady state"},
      {"year code", 152, [] {}, "year code"},
      {"NaN profile", 0, [] { ASSET(25, 0) = std::numeric_limits<float>::quiet_NaN(); },
       "not a finite number"},
      {"infinite utility", 0, [] { UTIL0 = std::numeric_limits<float>::infinity(); },
       "not a finite number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(
        {
          clear_state();
          fill_year0();
          c.spoil();
          OUTPUT(c.code, 1);
        },
        ::testing::ExitedWithCode(4), c.message);
  }
}

TEST(YearReportDeath, NothingIsPrintedBeforeAFatalStop) {
  clear_state();
  fill_year0();
  ReportCapture out;
  CONS(55, 0) = std::numeric_limits<float>::infinity();
  EXPECT_EXIT(OUTPUT(0, 1), ::testing::ExitedWithCode(4), "not a finite number");
  EXPECT_EQ(out.bytes(), "");
}

}  // namespace
}  // namespace morva
