// The fiscal regime the dialogue leaves for years 0..150, driven through a
// pseudo-terminal with typed answers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/model_state.h"
#include "setup/dialogue.h"
#include "setup/regime_years.h"
#include "setup/scripted_console.h"

namespace morva {
namespace {

using test::count_of;
using test::ScriptedConsole;

// Year 0: debt empty (0), expensing 0.25, only a wage tax 0.2 + 0*y.
const std::string kYear0 = "\n0.25\nN\nY\n0.2\n0\nN\nN\n";
// A transition regime with exogenous deficit d and expensing e: a wage tax
// w + 0*y with its share left empty, and an income tax with an endogenous
// proportional term raising the whole share.
std::string exo(const std::string& d, const std::string& e, const std::string& w) {
  return "Y\n" + d + "\n" + e + "\nN\nY\n" + w + "\n0\n\nY\n\n0\n1\nN\n";
}
const std::string kEnd = "\n";  // empty change year: 150

const char* kRetry = "Under- or over- specified tax regime; try again.";
const char* kNoEndog = "With exogenous deficit, at least one tax rate must be ";
const char* kWarning = "WARNING!!!Series will not converge unless debt";
const char* kFirstYear = "Now enter values for first year of transition.";
const char* kBudget = "Since the steady state must have a balanced budget,";

class RegimeDialogue : public ::testing::Test {
 protected:
  void SetUp() override { clear_state(); }

  std::string run(const std::string& answers, int32_t intro = 2) {
    ScriptedConsole console(answers);
    regime_dialogue(intro);
    return console.finish();
  }

  // The fourteen values of year t against an expected regime.
  static void expect_year(int32_t t, float d, float e, const float (&terms)[8],
                          const float (&shares)[4]) {
    SCOPED_TRACE("year " + std::to_string(t));
    EXPECT_EQ(DEFRAT(t), d);
    EXPECT_EQ(EXPRAT(t), e);
    for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(TAXPAR(k, t), terms[k - 1]) << "term " << k;
    for (int32_t j = 1; j <= 4; ++j) EXPECT_EQ(REVSHR(j, t), shares[j - 1]) << "tax " << j;
  }
};

TEST_F(RegimeDialogue, InitialStateAndOneRegimeThroughYear150) {
  // Year 0 with a typed debt ratio and an empty expensing rate, which stores -1.
  const std::string out = run("0.3\n\nN\nY\n0.2\n0\nN\nN\n" + exo("0", "0.5", "0.1") + kEnd);
  expect_year(0, 0.3f, -1.0f, {0, 0.2f, 0, 0, 0, 0, 0, 0}, {0, -1, 0, 0});
  for (int32_t t = 1; t <= 150; ++t) {
    expect_year(t, 0.0f, 0.5f, {0, 0.1f, -1, 0, 0, 0, 0, 0}, {0, -1, 1, 0});
  }
  EXPECT_EQ(count_of(out, kFirstYear), 1);
  // The regime of year 1 has no gradual-change question.
  EXPECT_EQ(count_of(out, "gradual"), 0);
  EXPECT_EQ(count_of(out, "Is debt exogenous?"), 1);
}

TEST_F(RegimeDialogue, Year0EmptyDebtIsZeroAndEmptyTermRetries) {
  // The first attempt leaves the wage tax's proportional term empty: the retry
  // comes at once (the later taxes are not asked) and, with the introduction
  // chosen, the budget explanation is written again.
  const std::string out = run("\n0\nN\nY\n\n0\n" + kYear0 + exo("0", "0", "0.1") + kEnd, 1);
  EXPECT_EQ(count_of(out, kRetry), 1);
  EXPECT_EQ(count_of(out, kBudget), 2);
  // Asked in the second year-0 attempt and in year 1, not in the first.
  EXPECT_EQ(count_of(out, "Want an income tax?"), 2);
  expect_year(0, 0.0f, 0.25f, {0, 0.2f, 0, 0, 0, 0, 0, 0}, {0, -1, 0, 0});

  clear_state();
  const std::string quiet = run(kYear0 + exo("0", "0", "0.1") + kEnd, 2);
  EXPECT_EQ(count_of(quiet, kBudget), 0);
  EXPECT_EQ(count_of(quiet, "Is debt exogenous?"), 1);  // never in year 0
}

// With an exogenous deficit a tax passes when exactly one, or all three, of
// its proportional term, progressive term and revenue share are empty.
TEST_F(RegimeDialogue, ProductTestOfOneTax) {
  struct Case {
    const char* prop;
    const char* prog;
    const char* share;
    int retries;
    int no_endogenous;
  };
  const Case cases[] = {
      {"", "0", "1", 0, 0}, {"0.1", "", "1", 0, 0},  {"0.1", "0", "", 0, 1},
      {"", "", "", 0, 0},   {"0.1", "0", "1", 1, 0}, {"", "", "1", 1, 0},
      {"", "0", "", 1, 0},  {"0.1", "", "", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("answers '") + c.prop + "' '" + c.prog + "' '" + c.share + "'");
    clear_state();
    // Only a consumption tax; a refused tax ends the attempt, so the later
    // taxes are answered only when it passes. A refused regime is followed
    // by one that passes.
    const bool passes = c.retries == 0 && c.no_endogenous == 0;
    std::string first =
        std::string("Y\n0\n0\nY\n") + c.prop + "\n" + c.prog + "\n" + c.share + "\n";
    if (c.retries == 0) first += "N\nN\nN\n";
    const std::string out = run(kYear0 + first + (passes ? "" : exo("0", "0", "0.1")) + kEnd);
    EXPECT_EQ(count_of(out, kRetry), c.retries);
    EXPECT_EQ(count_of(out, kNoEndog), c.no_endogenous);
    // Asked in year 0, in every attempt whose consumption tax passes and in
    // the regime that follows a refused one.
    EXPECT_EQ(count_of(out, "Want a wage tax?"), 2 + c.no_endogenous);
    if (passes) {
      EXPECT_EQ(TAXPAR(1, 150), c.prop[0] ? 0.1f : -1.0f);
      EXPECT_EQ(REVSHR(1, 150), c.share[0] ? 1.0f : -1.0f);
    }
  }
}

TEST_F(RegimeDialogue, EndogenousDeficitAsksNoShareAndTestsNothing) {
  // N to "Is debt exogenous?": every term given, no share asked, no test;
  // then the empty change year gives the warning (the deficit is not 0) and
  // the transition starts again from year 1.
  const std::string endog = "N\n0.1\nN\nY\n0.2\n0\nN\nY\n0.3\n0.01\n";
  const std::string out = run(kYear0 + endog + kEnd + exo("0", "0", "0.1") + kEnd);
  EXPECT_EQ(count_of(out, kRetry), 0);
  EXPECT_EQ(count_of(out, kNoEndog), 0);
  EXPECT_EQ(count_of(out, "Proportion of revenue:"), 2);  // only the second regime
  EXPECT_EQ(count_of(out, kWarning), 1);
  EXPECT_EQ(count_of(out, kFirstYear), 2);
  for (int32_t t = 1; t <= 150; ++t) {
    expect_year(t, 0.0f, 0.0f, {0, 0.1f, -1, 0, 0, 0, 0, 0}, {0, -1, 1, 0});
  }
}

TEST_F(RegimeDialogue, EndogenousDeficitIsStoredAsMarker) {
  // An endogenous deficit in year 1 followed by a regime with deficit 0 from
  // year 30: years 1..29 keep the marker and the unasked shares of 0.
  const std::string endog = "N\n0.1\nN\nY\n0.2\n0\nN\nN\n";
  run(kYear0 + endog + "30\n" + exo("0", "0", "0.1") + "N\n" + kEnd);
  for (int32_t t = 1; t <= 29; ++t) {
    expect_year(t, -1.0f, 0.1f, {0, 0.2f, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0});
  }
  for (int32_t t = 30; t <= 150; ++t) {
    expect_year(t, 0.0f, 0.0f, {0, 0.1f, -1, 0, 0, 0, 0, 0}, {0, -1, 1, 0});
  }
}

// An empty deficit ratio is 0 in every year it is asked, as it is for the
// debt of year 0; only N to "Is debt exogenous?" leaves the deficit to the
// budget (-1). Were an empty answer after year 0 the marker, the last regime
// would not end the dialogue (the warning instead). A trailing end of input
// stops a dialogue that asks for more than the cases answer.
TEST_F(RegimeDialogue, EmptyDeficitRatioIsZeroAfterYear0) {
  struct Case {
    const char* what;
    std::string answers;
    float year0, year1, year40;
  };
  const Case cases[] = {
      {"empty in year 1", "0.3\n0\nN\nY\n0.2\n0\nN\nN\n" + exo("", "0", "0.1") + kEnd, 0.3f, 0.0f,
       0.0f},
      {"empty in year 40 after 0.2 from year 1",
       kYear0 + exo("0.2", "0", "0.1") + "40\n" + exo("", "0", "0.1") + "N\n" + kEnd, 0.0f, 0.2f,
       0.0f},
      {"endogenous from year 1, empty from year 40",
       kYear0 + "N\n0\nN\nY\n0.2\n0\nN\nN\n" + "40\n" + exo("", "0", "0.1") + "N\n" + kEnd, 0.0f,
       -1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_state();
    const std::string out = run(c.answers + "\x04");
    EXPECT_EQ(count_of(out, kWarning), 0);
    EXPECT_EQ(DEFRAT(0), c.year0);
    for (int32_t t = 1; t <= 39; ++t) EXPECT_EQ(DEFRAT(t), c.year1) << "year " << t;
    for (int32_t t = 40; t <= 150; ++t) EXPECT_EQ(DEFRAT(t), c.year40) << "year " << t;
  }
}

TEST_F(RegimeDialogue, ExogenousDeficitNeedsAnEndogenousTerm) {
  // Both terms given and the share empty passes the product test but leaves
  // nothing to the budget: the message, then the regime again from its debt
  // question (the second time with N to it).
  const std::string given = "Y\n0\n0\nN\nY\n0.2\n0\n\nN\nN\n";
  const std::string endog = "N\n0\nN\nY\n0.2\n0\nN\nN\n";
  const std::string out =
      run(kYear0 + given + endog + "10\n" + exo("0", "0", "0.1") + "N\n" + kEnd);
  EXPECT_EQ(count_of(out, kNoEndog), 1);
  EXPECT_EQ(count_of(out, "endogenously determined. Try again."), 1);
  EXPECT_EQ(count_of(out, "Is debt exogenous?"), 3);
  EXPECT_EQ(DEFRAT(1), -1.0f);
  EXPECT_EQ(REVSHR(2, 1), 0.0f);
}

TEST_F(RegimeDialogue, GradualChangeGivesStraightLine) {
  // Year 1: deficit 0.1, expensing 0, wage tax 0.1; year 11: deficit 0,
  // expensing 0.5, wage tax 0.2; gradual change between them.
  const std::string out =
      run(kYear0 + exo("0.1", "0", "0.1") + "11\n" + exo("0", "0.5", "0.2") + "Y\n" + kEnd);
  EXPECT_EQ(count_of(out, "Now enter data for regime beginning in year   11"), 1);
  EXPECT_EQ(count_of(out, "For years between    1 and   11 ,"), 1);
  EXPECT_EQ(TAXPAR(2, 1), 0.1f);
  EXPECT_EQ(TAXPAR(2, 11), 0.2f);
  for (int32_t t = 1; t <= 11; ++t) {
    SCOPED_TRACE("year " + std::to_string(t));
    const float k = static_cast<float>(t - 1);
    EXPECT_NEAR(TAXPAR(2, t), 0.1f + 0.01f * k, 1e-6f);
    EXPECT_NEAR(DEFRAT(t), 0.1f - 0.01f * k, 1e-6f);
    EXPECT_NEAR(EXPRAT(t), 0.05f * k, 1e-6f);
    // Equal ends stay as they are: the marker and the share.
    EXPECT_EQ(TAXPAR(3, t), -1.0f);
    EXPECT_EQ(REVSHR(3, t), 1.0f);
    EXPECT_EQ(REVSHR(2, t), -1.0f);
  }
  for (int32_t t = 12; t <= 150; ++t) {
    expect_year(t, 0.0f, 0.5f, {0, 0.2f, -1, 0, 0, 0, 0, 0}, {0, -1, 1, 0});
  }
  expect_year(0, 0.0f, 0.25f, {0, 0.2f, 0, 0, 0, 0, 0, 0}, {0, -1, 0, 0});
}

// Each year between is ((t - L) * x(R) + (R - t) * x(L)) / (R - L) in single
// precision, in that order: from 0.1 in year 1 to 0.2 in year 11 the digits
// of years 5, 7 and 10 differ from other ways of writing the same line.
TEST_F(RegimeDialogue, BlendInTheOrderOfItsFormula) {
  TAXPAR(2, 1) = 0.1f;
  TAXPAR(2, 11) = 0.2f;
  carry_regime(1, 10);
  blend_regimes(1, 11);
  const float expected[9] = {0x1.c28f5cp-4f, 0x1.eb852p-4f,  0x1.0a3d7p-3f,
                             0x1.1eb854p-3f, 0x1.333334p-3f, 0x1.47ae14p-3f,
                             0x1.5c28f6p-3f, 0x1.70a3d8p-3f, 0x1.851ebap-3f};
  for (int32_t t = 2; t <= 10; ++t) EXPECT_EQ(TAXPAR(2, t), expected[t - 2]) << "year " << t;
}

TEST_F(RegimeDialogue, BlendTowardsTheMarker) {
  // Only one end holds -1: the years between get plain numbers on the line
  // towards it, and the marker stays in that end year alone.
  TAXPAR(3, 5) = 0.0f;
  TAXPAR(3, 9) = -1.0f;
  carry_regime(5, 8);
  blend_regimes(5, 9);
  EXPECT_EQ(TAXPAR(3, 5), 0.0f);
  EXPECT_EQ(TAXPAR(3, 6), -0.25f);
  EXPECT_EQ(TAXPAR(3, 7), -0.5f);
  EXPECT_EQ(TAXPAR(3, 8), -0.75f);
  EXPECT_EQ(TAXPAR(3, 9), -1.0f);
  // A reversed or empty span changes nothing.
  blend_regimes(9, 5);
  blend_regimes(7, 7);
  EXPECT_EQ(TAXPAR(3, 6), -0.25f);
  EXPECT_EQ(TAXPAR(3, 7), -0.5f);
}

// The end years keep the values the user entered, to the last bit: 0.45
// over a span of 3 is a value whose (3 * x) / 3 is not x in single precision.
TEST_F(RegimeDialogue, BlendKeepsTheEndYearsExactly) {
  TAXPAR(2, 4) = 0.45f;
  TAXPAR(2, 7) = 0.45f;
  carry_regime(4, 6);
  blend_regimes(4, 7);
  EXPECT_EQ(TAXPAR(2, 4), 0.45f);
  EXPECT_EQ(TAXPAR(2, 7), 0.45f);
}

// The fourteen values of a regime, each named by its field.
struct RegimeField {
  const char* name;
  float& (*at)(int32_t t);
};
const RegimeField kFields[14] = {
    {"DEFRAT", [](int32_t t) -> float& { return DEFRAT(t); }},
    {"EXPRAT", [](int32_t t) -> float& { return EXPRAT(t); }},
    {"TAXPAR(1)", [](int32_t t) -> float& { return TAXPAR(1, t); }},
    {"TAXPAR(2)", [](int32_t t) -> float& { return TAXPAR(2, t); }},
    {"TAXPAR(3)", [](int32_t t) -> float& { return TAXPAR(3, t); }},
    {"TAXPAR(4)", [](int32_t t) -> float& { return TAXPAR(4, t); }},
    {"TAXPAR(5)", [](int32_t t) -> float& { return TAXPAR(5, t); }},
    {"TAXPAR(6)", [](int32_t t) -> float& { return TAXPAR(6, t); }},
    {"TAXPAR(7)", [](int32_t t) -> float& { return TAXPAR(7, t); }},
    {"TAXPAR(8)", [](int32_t t) -> float& { return TAXPAR(8, t); }},
    {"REVSHR(1)", [](int32_t t) -> float& { return REVSHR(1, t); }},
    {"REVSHR(2)", [](int32_t t) -> float& { return REVSHR(2, t); }},
    {"REVSHR(3)", [](int32_t t) -> float& { return REVSHR(3, t); }},
    {"REVSHR(4)", [](int32_t t) -> float& { return REVSHR(4, t); }},
};
// Distinct values for the two ends of a span, each one whose (3 * x) / 3 is
// not x in single precision, so that an end year put through the line's
// formula over a span of 3 shows.
const float kLeft[14] = {0.11f, 0.22f, 0.43f, 0.44f, 0.45f, 0.85f, 0.86f,
                         0.87f, 0.88f, 0.89f, 0.90f, 1.45f, 1.47f, 1.49f};
const float kRight[14] = {1.51f, 1.53f, 1.55f, 1.70f, 1.72f, 1.74f, 1.76f,
                          1.78f, 1.80f, 1.95f, 1.97f, 1.99f, 2.69f, 2.73f};
// Marks a year nothing may write.
float untouched(int32_t k) {
  return 9.0f + static_cast<float>(k);
}

// Every one of the fourteen values is carried into each year from the first
// to the last and into no other: a dropped value (a loop over 13), a value
// copied into its neighbour's field, or a range that stops before its last
// year or runs one past either end.
TEST(RegimeYears, CarryCopiesAllFourteenValuesIntoEveryYearOfItsRange) {
  struct Span {
    int32_t from, to;
  };
  const Span spans[] = {{0, 0}, {0, 1}, {1, 1}, {1, 149}, {1, 150}, {149, 150}, {150, 150}, {5, 4}};
  for (const Span& s : spans) {
    SCOPED_TRACE(testing::Message() << "carry " << s.from << ".." << s.to);
    clear_state();
    for (int32_t t = 0; t <= 150; ++t) {
      for (int32_t k = 0; k < 14; ++k) kFields[k].at(t) = untouched(k);
    }
    for (int32_t k = 0; k < 14; ++k) kFields[k].at(s.from) = kLeft[k];
    carry_regime(s.from, s.to);
    for (int32_t t = 0; t <= 150; ++t) {
      const bool inside = t == s.from || (t > s.from && t <= s.to);
      for (int32_t k = 0; k < 14; ++k) {
        EXPECT_EQ(kFields[k].at(t), inside ? kLeft[k] : untouched(k))
            << kFields[k].name << " year " << t;
      }
    }
  }
}

// The years strictly between L and R get the line, each of the fourteen
// values by its own ends; L and R keep their values to the bit and the years
// outside are not written: a loop from L or up to R, or one that stops a year
// short, a value blended from another field's ends or left out.
TEST(RegimeYears, BlendPutsAllFourteenValuesOnTheLineStrictlyBetweenTheEnds) {
  struct Span {
    int32_t L, R;
  };
  const Span spans[] = {{0, 3}, {1, 4}, {1, 2}, {60, 63}, {147, 150}, {1, 150}};
  for (const Span& s : spans) {
    SCOPED_TRACE(testing::Message() << "blend " << s.L << ".." << s.R);
    clear_state();
    for (int32_t t = 0; t <= 150; ++t) {
      for (int32_t k = 0; k < 14; ++k) kFields[k].at(t) = untouched(k);
    }
    // What the dialogue leaves before the blend: the regime of L carried up
    // to R, where the next regime has been entered.
    for (int32_t k = 0; k < 14; ++k) kFields[k].at(s.L) = kLeft[k];
    carry_regime(s.L, s.R - 1);
    for (int32_t k = 0; k < 14; ++k) kFields[k].at(s.R) = kRight[k];
    blend_regimes(s.L, s.R);
    const float span = static_cast<float>(s.R - s.L);
    for (int32_t t = 0; t <= 150; ++t) {
      for (int32_t k = 0; k < 14; ++k) {
        float want = untouched(k);
        if (t == s.L) want = kLeft[k];
        if (t == s.R) want = kRight[k];
        if (t > s.L && t < s.R) {
          want =
              (static_cast<float>(t - s.L) * kRight[k] + static_cast<float>(s.R - t) * kLeft[k]) /
              span;
        }
        EXPECT_EQ(kFields[k].at(t), want) << kFields[k].name << " year " << t;
      }
    }
  }
}

// The answers of a transition regime with an exogenous deficit that sets all
// fourteen values: every tax is levied, and in each exactly one of its three
// answers is empty (the marker -1), which passes the product test.
std::string all_fields(const char* d, const char* e, const char* const (&tax)[4][3]) {
  std::string a = std::string("Y\n") + d + "\n" + e + "\n";
  for (const auto& t : tax) a += std::string("Y\n") + t[0] + "\n" + t[1] + "\n" + t[2] + "\n";
  return a;
}

// A regime from year 1 and one from year 149, the last start a regime can
// have, blended: year 1 and year 149 keep what was typed, years 2..148 are
// on the line, year 150 is carried from 149 and year 0 is untouched. Each of
// the fourteen values differs between the two regimes.
TEST_F(RegimeDialogue, GradualChangeFromYear1ToYear149CarriesAndBlendsAllFourteenValues) {
  const char* const first[4][3] = {
      {"", "0.02", "0.4"}, {"0.15", "", "0.3"}, {"0.1", "0.01", ""}, {"", "0.03", "0.2"}};
  const char* const last[4][3] = {
      {"0.05", "", "0.1"}, {"", "0.04", "0.6"}, {"0.2", "", "0.25"}, {"0.12", "0.06", ""}};
  const float a[14] = {0.1f, 0.3f,  -1,    0.15f, 0.1f, -1, 0.02f,
                       -1,   0.01f, 0.03f, 0.4f,  0.3f, -1, 0.2f};
  const float b[14] = {0,     0.5f, 0.05f, -1,   0.2f, 0.12f, -1,
                       0.04f, -1,   0.06f, 0.1f, 0.6f, 0.25f, -1};
  const std::string out = run(kYear0 + all_fields("0.1", "0.3", first) + "149\n" +
                              all_fields("0", "0.5", last) + "Y\n" + kEnd);
  EXPECT_EQ(count_of(out, kRetry), 0);
  EXPECT_EQ(count_of(out, kNoEndog), 0);
  EXPECT_EQ(count_of(out, "Now enter data for regime beginning in year  149"), 1);
  EXPECT_EQ(count_of(out, "For years between    1 and  149 ,"), 1);
  expect_year(0, 0.0f, 0.25f, {0, 0.2f, 0, 0, 0, 0, 0, 0}, {0, -1, 0, 0});
  for (int32_t t = 1; t <= 150; ++t) {
    for (int32_t k = 0; k < 14; ++k) {
      float want = t == 1 ? a[k] : b[k];
      if (t > 1 && t < 149) {
        want = (static_cast<float>(t - 1) * b[k] + static_cast<float>(149 - t) * a[k]) / 148.0f;
      }
      EXPECT_EQ(kFields[k].at(t), want) << kFields[k].name << " year " << t;
    }
  }
}

// The first change year that asks for a gradual change is 2 (none from year
// 1): with nothing between years 1 and 2, Y keeps both regimes as typed.
TEST_F(RegimeDialogue, ChangeYear2IsTheFirstWithAGradualChange) {
  const std::string out =
      run(kYear0 + exo("0", "0", "0.1") + "2\n" + exo("0", "0.5", "0.2") + "Y\n" + kEnd);
  EXPECT_EQ(count_of(out, "For years between    1 and    2 ,"), 1);
  EXPECT_EQ(count_of(out, "do you want a gradual change?"), 1);
  expect_year(1, 0.0f, 0.0f, {0, 0.1f, -1, 0, 0, 0, 0, 0}, {0, -1, 1, 0});
  for (int32_t t = 2; t <= 150; ++t) {
    expect_year(t, 0.0f, 0.5f, {0, 0.2f, -1, 0, 0, 0, 0, 0}, {0, -1, 1, 0});
  }
}

// The year from which a deficit is refused: a change year of 149 after a
// regime with a deficit enters the regime of year 149; 150 gives the warning
// (as does an endogenous deficit); after a deficit ratio of 0, 150 ends.
TEST_F(RegimeDialogue, ChangeYearsAroundTheEndAfterADeficit) {
  struct Case {
    const char* what;
    std::string first;  // the regime of year 1
    const char* year;
    bool warns;
  };
  const std::string endog = "N\n0\nN\nY\n0.2\n0\nN\nN\n";
  const Case cases[] = {
      {"deficit 0.1, 149", exo("0.1", "0", "0.1"), "149", false},
      {"deficit 0.1, 150", exo("0.1", "0", "0.1"), "150", true},
      {"endogenous deficit, 150", endog, "150", true},
      {"deficit 0, 150", exo("0", "0", "0.1"), "150", false},
  };
  // On the terminal the first blank of each line is its carriage control.
  const std::string warning =
      "WARNING!!!Series will not converge unless debt\n"
      "is constrained to be 0 for several years through year 150.\n\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_state();
    const bool enters_149 = std::string(c.year) == "149";
    std::string answers = kYear0 + c.first + c.year + "\n";
    // After the warning the transition starts again from year 1.
    if (c.warns) answers += exo("0", "0.5", "0.3") + kEnd;
    if (enters_149) answers += exo("0", "0.5", "0.3") + "N\n" + kEnd;
    const std::string out = run(answers + "\x04");
    std::string plain;  // the terminal's line ends as plain '\n'
    for (char ch : out) {
      if (ch != '\r') plain += ch;
    }
    EXPECT_EQ(count_of(plain, warning), c.warns ? 1 : 0);
    EXPECT_EQ(count_of(out, kFirstYear), c.warns ? 2 : 1);
    EXPECT_EQ(count_of(out, "Now enter data for regime beginning in year  149"),
              enters_149 ? 1 : 0);
    EXPECT_EQ(DEFRAT(148), c.warns ? 0.0f : DEFRAT(1));
    EXPECT_EQ(TAXPAR(2, 149), c.warns || enters_149 ? 0.3f : 0.1f);
    EXPECT_EQ(TAXPAR(2, 150), TAXPAR(2, 149));
    EXPECT_EQ(DEFRAT(150), 0.0f);
  }
}

TEST_F(RegimeDialogue, ChangeYears) {
  struct Case {
    const char* answer;
    int32_t second;  // start of the second regime, 0 when the answer ends
  };
  // 20.9 is year 20; anything from 150 up, however large, ends the chain.
  const Case cases[] = {{"20.9", 20}, {"150", 0}, {"151", 0}, {"99999999999999", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    clear_state();
    std::string answers = kYear0 + exo("0", "0", "0.1") + c.answer + "\n";
    if (c.second > 0) answers += exo("0", "0.5", "0.2") + "N\n" + kEnd;
    const std::string out = run(answers);
    const int32_t last = c.second > 0 ? c.second - 1 : 150;
    for (int32_t t = 1; t <= last; ++t) {
      expect_year(t, 0.0f, 0.0f, {0, 0.1f, -1, 0, 0, 0, 0, 0}, {0, -1, 1, 0});
    }
    for (int32_t t = last + 1; t <= 150; ++t) {
      expect_year(t, 0.0f, 0.5f, {0, 0.2f, -1, 0, 0, 0, 0, 0}, {0, -1, 1, 0});
    }
    EXPECT_EQ(count_of(out, "Now enter data for regime beginning in year   20"),
              c.second == 20 ? 1 : 0);
  }
}

TEST_F(RegimeDialogue, LargeChangeYearAfterDeficitWarns) {
  // A change year from 150 up after a regime with a deficit gives the warning,
  // then year 1 again; a change year of 0 gives year 1 again without it.
  const std::string out = run(kYear0 + exo("0.1", "0", "0.1") + "99999999999999\n" +
                              exo("0", "0", "0.1") + "0\n" + exo("0", "0", "0.3") + kEnd);
  EXPECT_EQ(count_of(out, kWarning), 1);
  EXPECT_EQ(count_of(out, "is constrained to be 0 for several years through year 150."), 1);
  EXPECT_EQ(count_of(out, kFirstYear), 3);
  for (int32_t t = 1; t <= 150; ++t) {
    expect_year(t, 0.0f, 0.0f, {0, 0.3f, -1, 0, 0, 0, 0, 0}, {0, -1, 1, 0});
  }
}

TEST_F(RegimeDialogue, ChangeYearBelowStartCarriesNothing) {
  // Regimes from 1 and 10, then a change year of 5: nothing is carried, the
  // regime of year 5 is entered and its gradual change (between 10 and 5)
  // changes nothing.
  const std::string out = run(kYear0 + exo("0", "0", "0.1") + "10\n" + exo("0", "0", "0.2") +
                              "N\n5\n" + exo("0", "0", "0.3") + "Y\n" + kEnd);
  EXPECT_EQ(count_of(out, "For years between   10 and    5 ,"), 1);
  for (int32_t t = 1; t <= 4; ++t) EXPECT_EQ(TAXPAR(2, t), 0.1f) << t;
  for (int32_t t = 5; t <= 150; ++t) EXPECT_EQ(TAXPAR(2, t), 0.3f) << t;
}

TEST_F(RegimeDialogue, SameChangeYearTwiceGradualChangesNothing) {
  // The regime of year 10 entered twice, then Y to the gradual change between
  // 10 and 10: no division by zero, the second entry holds.
  const std::string out = run(kYear0 + exo("0", "0", "0.1") + "10\n" + exo("0", "0", "0.2") +
                              "N\n10\n" + exo("0", "0", "0.3") + "Y\n" + kEnd);
  EXPECT_EQ(count_of(out, "For years between   10 and   10 ,"), 1);
  for (int32_t t = 1; t <= 9; ++t) EXPECT_EQ(TAXPAR(2, t), 0.1f) << t;
  for (int32_t t = 10; t <= 150; ++t) {
    expect_year(t, 0.0f, 0.0f, {0, 0.3f, -1, 0, 0, 0, 0, 0}, {0, -1, 1, 0});
  }
}

TEST_F(RegimeDialogue, ChangeYearOneReentersYearOne) {
  // A change year of 1 enters the regime of year 1 again, without the
  // gradual-change question.
  const std::string out = run(kYear0 + exo("0", "0", "0.1") + "1\n" + exo("0", "0", "0.2") + kEnd);
  EXPECT_EQ(count_of(out, "Now enter data for regime beginning in year    1"), 1);
  EXPECT_EQ(count_of(out, "gradual"), 0);
  for (int32_t t = 1; t <= 150; ++t) EXPECT_EQ(TAXPAR(2, t), 0.2f) << t;
}

}  // namespace
}  // namespace morva
