#include "model/model_state.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "model/solver_memory.h"

namespace morva {
namespace {

TEST(ModelState, AgeYearTablesStoreOneYearContiguously) {
  clear_state();
  CONS(3, 2) = 7.0f;
  EXPECT_EQ(&CONS(1, 2) + 2, &CONS(3, 2));
  EXPECT_EQ(&CONS(55, 1) + 1, &CONS(1, 2));
  EXPECT_EQ(CONS.col(2)(3), 7.0f);
  EXPECT_EQ(&LEIS(56, 0) + 1, &LEIS(1, 1));
  EXPECT_EQ(&TAXPAR(8, 0) + 1, &TAXPAR(1, 1));
  EXPECT_EQ(&AVGTAX(150, 1) + 1, &AVGTAX(0, 2));
}

// Every byte of the model state, to the last field of the last record, the
// solvers' and the set-up's memory included. Slips caught: a clear of only
// part of the state, a kept value left as it is (here the solvers' pass
// counters; tests/core checks that the budget's kept revenue requirement is
// forgotten too).
TEST(ModelState, ClearStateZeroesTheWholeStateAndTheKeptValues) {
  std::memset(static_cast<void*>(&M), 0x5a, sizeof M);
  SW.ITERS = 7.0f;
  SW.ITERF = 9.0f;
  SW.NPASS = 2;
  clear_state();
  const auto* bytes = reinterpret_cast<const unsigned char*>(&M);
  size_t nonzero = 0;
  for (size_t i = 0; i < sizeof M; ++i) nonzero += bytes[i] != 0;
  EXPECT_EQ(nonzero, 0u);
  EXPECT_EQ(DEBTF150, 0.0f);
  EXPECT_EQ(SW.ITERS, 0.0f);
  EXPECT_EQ(SW.ITERF, 0.0f);
  EXPECT_EQ(SW.NPASS, 0);
}

#ifdef MORVA_CHECKED
TEST(ModelStateDeath, IndexOutsideItsRangeIsAFatalStop) {
  EXPECT_EXIT(CONS(56, 0) = 1.0f, testing::ExitedWithCode(4), "outside");
  EXPECT_EXIT(KSTOCK(151) = 1.0f, testing::ExitedWithCode(4), "outside");
  EXPECT_EXIT(PVGEN(1) = 1.0f, testing::ExitedWithCode(4), "outside");
}

// Each table's checked range at its ends: the first and last index of every
// kind of table are read, and one past each end is a fatal stop naming the
// index and the kind of table. A bound moved by one (55 rows taken as 56, a
// year 151, a slot or benefit index shifted) shows.
TEST(ModelStateDeath, EachRangeAtItsEnds) {
  struct Case {
    const char* name;
    void (*touch)();
    const char* refused;  // the index and table named, nullptr when in range
  };
  const Case cases[] = {
      {"CONS(1, 0)", [] { CONS(1, 0) = 1.0f; }, nullptr},
      {"CONS(55, 150)", [] { CONS(55, 150) = 1.0f; }, nullptr},
      {"CONS(0, 0)", [] { CONS(0, 0) = 1.0f; }, "index (0, 0) outside the age-by-year table"},
      {"CONS(56, 0)", [] { CONS(56, 0) = 1.0f; }, "index (56, 0) outside the age-by-year table"},
      {"CONS(1, -1)", [] { CONS(1, -1) = 1.0f; }, "index (1, -1) outside the age-by-year table"},
      {"CONS(1, 151)", [] { CONS(1, 151) = 1.0f; }, "index (1, 151) outside the age-by-year table"},
      {"LEIS(56, 150)", [] { LEIS(56, 150) = 1.0f; }, nullptr},
      {"LEIS(57, 0)", [] { LEIS(57, 0) = 1.0f; }, "index (57, 0) outside the age-by-year table"},
      {"TAXPAR(8, 150)", [] { TAXPAR(8, 150) = 1.0f; }, nullptr},
      {"TAXPAR(0, 5)", [] { TAXPAR(0, 5) = 1.0f; }, "index (0, 5) outside the age-by-year table"},
      {"TAXPAR(9, 5)", [] { TAXPAR(9, 5) = 1.0f; }, "index (9, 5) outside the age-by-year table"},
      {"REVSHR(4, 150)", [] { REVSHR(4, 150) = 1.0f; }, nullptr},
      {"REVSHR(5, 0)", [] { REVSHR(5, 0) = 1.0f; }, "index (5, 0) outside the age-by-year table"},
      {"CONS column of year 150", [] { CONS.col(150)(55) = 1.0f; }, nullptr},
      {"CONS column of year 151", [] { CONS.col(151)(1) = 1.0f; },
       "index (1, 151) outside the age-by-year table"},
      {"CONS column of year -1", [] { CONS.col(-1)(1) = 1.0f; },
       "index (1, -1) outside the age-by-year table"},
      {"age 0 of a CONS column", [] { CONS.col(0)(0) = 1.0f; }, "index (0, 0) outside the column"},
      {"age 56 of a CONS column", [] { CONS.col(0)(56) = 1.0f; },
       "index (56, 0) outside the column"},
      {"age 56 of a LEIS column", [] { LEIS.col(0)(56) = 1.0f; }, nullptr},
      {"age 57 of a LEIS column", [] { LEIS.col(0)(57) = 1.0f; },
       "index (57, 0) outside the column"},
      {"KSTOCK(0) and KSTOCK(150)", [] { KSTOCK(0) = KSTOCK(150) = 1.0f; }, nullptr},
      {"KSTOCK(-1)", [] { KSTOCK(-1) = 1.0f; }, "index (-1, 0) outside the series"},
      {"KSTOCK(151)", [] { KSTOCK(151) = 1.0f; }, "index (151, 0) outside the series"},
      {"WRATE(205)", [] { WRATE(205) = 1.0f; }, nullptr},
      {"WRATE(206)", [] { WRATE(206) = 1.0f; }, "index (206, 0) outside the series"},
      {"SSRAT(204)", [] { SSRAT(204) = 1.0f; }, nullptr},
      {"SSRAT(205)", [] { SSRAT(205) = 1.0f; }, "index (205, 0) outside the series"},
      {"BEN(0) and BEN(159)", [] { BEN(0) = BEN(159) = 1.0f; }, nullptr},
      {"BEN(160)", [] { BEN(160) = 1.0f; }, "index (160, 0) outside the series"},
      {"PVGEN(2) and PVGEN(205)", [] { PVGEN(2) = PVGEN(205) = 1.0f; }, nullptr},
      {"PVGEN(1)", [] { PVGEN(1) = 1.0f; }, "index (1, 0) outside the series"},
      {"RETAGE(206)", [] { RETAGE(206) = 1; }, "index (206, 0) outside the series"},
      {"X1OLD(2) and X1OLD(55)", [] { X1OLD(2) = X1OLD(55) = 1.0f; }, nullptr},
      {"X1OLD(1)", [] { X1OLD(1) = 1.0f; }, "index (1, 0) outside the series"},
      {"TROLD(1) and TROLD(55)", [] { TROLD(1) = TROLD(55) = 1.0f; }, nullptr},
      {"TROLD(56)", [] { TROLD(56) = 1.0f; }, "index (56, 0) outside the series"},
      {"ASSET0(0)", [] { ASSET0(0) = 1.0f; }, "index (0, 0) outside the series"},
      {"CRAT(56)", [] { CRAT(56) = 1.0f; }, "index (56, 0) outside the series"},
      {"UOLD(1) and UOLD(56)", [] { UOLD(1) = UOLD(56) = 1.0f; }, nullptr},
      {"UOLD(57)", [] { UOLD(57) = 1.0f; }, "index (57, 0) outside the series"},
      {"UCOH(1) and UCOH(150)", [] { UCOH(1) = UCOH(150) = 1.0f; }, nullptr},
      {"UCOH(0)", [] { UCOH(0) = 1.0f; }, "index (0, 0) outside the series"},
      {"UCOH(151)", [] { UCOH(151) = 1.0f; }, "index (151, 0) outside the series"},
      {"WEQ(1) and WEQ(205)", [] { WEQ(1) = WEQ(205) = 1.0f; }, nullptr},
      {"WEQ(206)", [] { WEQ(206) = 1.0f; }, "index (206, 0) outside the series"},
      {"AVGTAX(0, 1) and AVGTAX(150, 4)", [] { AVGTAX(0, 1) = AVGTAX(150, 4) = 1.0f; }, nullptr},
      {"AVGTAX(151, 1)", [] { AVGTAX(151, 1) = 1.0f; },
       "index (151, 1) outside the year-by-tax table"},
      {"AVGTAX(-1, 1)", [] { AVGTAX(-1, 1) = 1.0f; },
       "index (-1, 1) outside the year-by-tax table"},
      {"AVGTAX(0, 0)", [] { AVGTAX(0, 0) = 1.0f; }, "index (0, 0) outside the year-by-tax table"},
      {"AVGTAX(0, 5)", [] { AVGTAX(0, 5) = 1.0f; }, "index (0, 5) outside the year-by-tax table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.refused == nullptr) {
      c.touch();
      continue;
    }
    std::string pattern;
    for (const char* p = c.refused; *p; ++p) {
      if (*p == '(' || *p == ')') pattern += '\\';
      pattern += *p;
    }
    EXPECT_EXIT(
        {
          setsid();  // without a controlling terminal the message goes to stderr
          c.touch();
        },
        testing::ExitedWithCode(4), "morva: fatal error in array access: " + pattern);
  }
  clear_state();
}
#endif

}  // namespace
}  // namespace morva
