#include "reports/year_report.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "household/utility.h"
#include "model/model_state.h"
#include "runtime/fatal.h"
#include "runtime/text_record.h"

namespace morva {

namespace {

constexpr const char* kWhere = "OUTPUT";

// The ages whose profiles the report shows.
constexpr int32_t kAges[] = {5, 15, 25, 35, 45, 50, 51, 52, 53, 54, 55};

void need_finite(float x) {
  finite_or_stop(x, kWhere, "a value of the year report is not a finite number");
}

void need_finite(const Item* v, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (v[i].kind == Item::Real) need_finite(v[i].r);
}

// Capital that firms employ at the factor prices of year s, less the capital
// stock: the capital-labour ratio of the CES technology with weights 0.25
// and 0.75 is (WRATE / (3 MPK))^SIGMA.
float capital_gap(int32_t s) {
  if (MPK(s) == 0.0f) fatal_stop(kWhere, "zero return to capital in the capital gap");
  const float base = WRATE(s) / MPK(s) / 3.0f;
  if (!(base > 0.0f)) fatal_stop(kWhere, "non-positive wage-return ratio in the capital gap");
  return std::pow(base, SIGMA) * LABOR(s) - KSTOCK(s);
}

// One age row: the age, its five profile values and its eight tax factors.
std::array<Item, 14> age_row(int32_t a, int32_t t) {
  return {{a, WAGE(a, t), LEIS(a, t), CONS(a, t), ASSET(a, t), SHADW(a, t), FCM(a, t), FCA(a, t),
           FWM(a, t), FWA(a, t), FYM(a, t), FYA(a, t), FKM(a, t), FKA(a, t)}};
}

}  // namespace

void OUTPUT(int32_t year_code, int32_t number) {
  const int32_t c = year_code;
  if (c < 0 || c > 151) fatal_stop(kWhere, "year code outside 0..151");
  const int32_t t = c == 151 ? 150 : c;

  const char* LABEL = (c == 0 || c == 151) ? "ITER" : "YEAR";
  float UPRT;
  if (c == 0) {
    UPRT = UTIL0;
  } else if (c == 151) {
    UPRT = GETU(150);
  } else {
    UPRT = UCOH(t);
  }

  // Year 0 takes itself as both neighbours.
  int32_t JP = t + 1 < 150 ? t + 1 : 150;
  int32_t JM = t - 1 > 0 ? t - 1 : 0;
  if (t == 0) {
    JP = 0;
    JM = 0;
  }

  if (KSTOCK(t) == 0.0f) fatal_stop(kWhere, "zero capital stock in the reported year");
  const float GKP = (POPN1 * KSTOCK(JP) - KSTOCK(t)) / KSTOCK(t);
  // The final steady state is reported before the transition has filled the
  // years before 150; its year before then takes the capital of year 150.
  if (KSTOCK(JM) == 0.0f) KSTOCK(JM) = KSTOCK(t);
  const float GKM = (POPN1 * KSTOCK(t) - KSTOCK(JM)) / KSTOCK(JM);

  const float DQ = BEE * (GKP - GKM);
  const float ADJ = BEE * 0.5f * (GKP * GKP);
  const float denom = 1.0f + BEE * GKM;
  if (denom == 0.0f) fatal_stop(kWhere, "zero denominator of the before-tax return");
  const float BTRET = (MPK(t) + ADJ + DQ) / denom;
  const float Y = (MPK(t) + ADJ) * KSTOCK(t) + LABOR(t) * WRATE(t);
  if (Y == 0.0f) fatal_stop(kWhere, "zero income in the reported year");

  const float save = 1.0f - (CAGG(t) + REV(0) + DEBT(0) * KSTOCK(0) * (POPN - RATE(0))) / Y;
  // The report of year 0 comes first in every run and keeps its income.
  if (c == 0) Y0 = Y;
  if (Y0 == 0.0f) fatal_stop(kWhere, "year reported before the initial steady state");
  const float yratio = Y / Y0;
  const float CURACT = -(POPN1 * capital_gap(JP) - capital_gap(t)) / Y;

  need_finite(save);
  need_finite(yratio);
  SAVRAT(t) = save;
  YRATIO(t) = yratio;

  const Item w1[] = {LABEL, number, KSTOCK(t), LABOR(t), CAGG(t), UPRT};
  const Item w2[] = {WRATE(t), RATE(t), REV(t), Y, SAVRAT(t)};
  const Item w3[] = {DEBT(t), VDEBT(t), REPRAT(t), SSTAX(t), TRNEW(t)};
  const Item w4[] = {RETAGE(t + 55), MRGTAX(t, 1), MRGTAX(t, 2), MRGTAX(t, 3), MRGTAX(t, 4),
                     AVGTAX(t, 1),   AVGTAX(t, 2), AVGTAX(t, 3), AVGTAX(t, 4)};
  const Item w5[] = {SSRAT(t), BEQ(t), CURACT, YRATIO(t)};
  const Item w6[] = {TOBQ(t), BTRET, EXPVAL(t)};

  // Nothing is printed unless every value of the report is a finite number.
  need_finite(w1, std::size(w1));
  need_finite(w2, std::size(w2));
  need_finite(w3, std::size(w3));
  need_finite(w4, std::size(w4));
  need_finite(w5, std::size(w5));
  need_finite(w6, std::size(w6));
  for (int32_t a : kAges) {
    const auto row = age_row(a, t);
    need_finite(row.data(), row.size());
  }

  write_record(
      Channel::Report,
      R"((14X, A4, 5X, "CAPITAL", 7X, "LABOR", 1X, "CONSUMPTION", 5X, "UTILITY", /, 6X, I12, 3F12.5, 1X, F12.5, /))",
      w1, std::size(w1));
  write_record(
      Channel::Report,
      R"((14X, "WAGE", 4X, "INTEREST", 5X, "REVENUE", 6X, "INCOME", 3X, "SAVE RATE", /, 6X, 5F12.5, /))",
      w2, std::size(w2));
  write_record(
      Channel::Report,
      R"((14X, "DEBT", 7X, "VDEBT", 4X, "REP RATE", 6X, "SS TAX", 4X, "TRANSFER", /, 6X, 5F12.5, /))",
      w3, std::size(w3));
  write_record(
      Channel::Report,
      R"((11X, "RET AGE", 5X, "CON TAX", 4X, "WAGE TAX", 5X, "INC TAX", 4X, "CAP TAX", /, 6X, I12, 4F12.5, /, 18X, 4F12.5, /))",
      w4, std::size(w4));
  write_record(
      Channel::Report,
      R"((1X, "SSRAT=", F7.4, 1X, "BEQUEST=", F7.4, 1X, "CURR. ACT.=", F7.4, 1X, "YRATIO= ", F7.4))",
      w5, std::size(w5));
  write_record(Channel::Report,
               R"((1X, "Q=", F7.4, 1X, "B.T. RETURN=", F7.5, 1X, "EXPENSING RATE=", F7.4, /))", w6,
               std::size(w6));
  write_record(
      Channel::Report,
      R"((1X, "AGE", 5X, "WAGE", 6X, "LEIS", 6X, "CONS", 4X, "ASSETS", 4X, "SHAD WAGE", /, "  MGNAL,AVG FOR C,W,Y,K ", /))");
  for (int32_t a : kAges) {
    const auto row = age_row(a, t);
    write_record(Channel::Report, R"((I4, 5F10.4, /, 5X, 8F10.4))", row.data(), row.size());
  }
}

}  // namespace morva
