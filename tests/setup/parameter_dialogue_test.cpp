// The taste and technology parameters the dialogue leaves, driven through a
// pseudo-terminal with typed answers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "model/model_state.h"
#include "setup/dialogue.h"
#include "setup/scripted_console.h"

namespace morva {
namespace {

using test::count_of;
using test::ScriptedConsole;

// A regime that ends the dialogue at once: year 0 with a wage tax, year 1
// with an endogenous income tax and deficit 0, carried to year 150.
const std::string kRegime = "\n0\nN\nY\n0.2\n0\nN\nN\nY\n0\n0\nN\nN\nY\n\n0\n1\nN\n\n";

class ParameterDialogue : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_state();
    // What the set-up has done before the dialogue.
    JUMP = 30;
    BEE = 0.0f;
    NMM = 0;
  }

  std::string run(const std::string& answers) {
    ScriptedConsole console(answers);
    parameter_dialogue(intro_);
    return console.finish();
  }

  int32_t intro_ = 0;
};

TEST_F(ParameterDialogue, DefaultsWithoutTasteParameters) {
  // Stale values from before are replaced by the defaults.
  GAMMA = 9.0f;
  RHO = 9.0f;
  ALT = 9.0f;
  const std::string out = run("N\nN\nY\n" + kRegime);
  EXPECT_EQ(intro_, 2);
  EXPECT_EQ(GAMMA, 0.25f);
  EXPECT_EQ(RHO, 0.8f);
  EXPECT_EQ(ALPHA, 1.5f);
  EXPECT_EQ(SIGMA, 1.0f);
  EXPECT_EQ(NMM, 0);
  EXPECT_EQ(JUMP, 30);
  EXPECT_EQ(BEE, 0.0f);
  EXPECT_EQ(RS, 0.0f);
  EXPECT_EQ(ALT, 0.0f);
  EXPECT_EQ(count_of(out, "Gamma:"), 0);
  EXPECT_EQ(count_of(out, "Welcome to the Hollerin-Vantremer"), 0);
  EXPECT_EQ(count_of(out, "Since the steady state must have a balanced budget,"), 0);
  // The regime dialogue ran and reached year 150.
  EXPECT_EQ(TAXPAR(3, 150), -1.0f);
}

TEST_F(ParameterDialogue, IntroductionShowsWelcomeAndBudgetTexts) {
  const std::string out = run("Y\nN\nY\n" + kRegime);
  EXPECT_EQ(intro_, 1);
  EXPECT_EQ(count_of(out, "Welcome to the Hollerin-Vantremer"), 1);
  EXPECT_EQ(count_of(out, "Since the steady state must have a balanced budget,"), 1);
}

TEST_F(ParameterDialogue, NineQuestionRules) {
  struct Case {
    const char* answers;  // the nine answers, one a line
    float gamma, rho, alpha, sigma;
    int32_t nmm;
    float bee;
    int32_t jump;
    float rs, alt;
  };
  const Case cases[] = {
      // Empty answers give the defaults.
      {"\n\n\n\n\n\n\n\n\n", 0.25f, 0.8f, 1.5f, 1.0f, 0, 0.0f, 30, 0.0f, 0.0f},
      // Typed values; Nmm and the report interval are truncated, a report
      // interval of 0 is kept, the bequest answer is a decimal exponent.
      {"0.5\n2\n0.3\n0.7\n20.7\n0.1\n0\n0.04\n2\n", 0.5f, 2.0f, 0.3f, 0.7f, 20, 0.1f, 0, 0.04f,
       100.0f},
      {"3\n0.5\n0\n0\n150\n0\n12.9\n0\n0.5\n", 3.0f, 0.5f, 0.0f, 0.0f, 150, 0.0f, 12, 0.0f,
       std::pow(10.0f, 0.5f)},
      // A bequest exponent of 0 is a strength of 1, which means none.
      {"\n\n\n\n\n\n\n\n0\n", 0.25f, 0.8f, 1.5f, 1.0f, 0, 0.0f, 30, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    SetUp();
    run(std::string("N\nY\n") + c.answers + "Y\n" + kRegime);
    EXPECT_EQ(GAMMA, c.gamma);
    EXPECT_EQ(RHO, c.rho);
    EXPECT_EQ(ALPHA, c.alpha);
    EXPECT_EQ(SIGMA, c.sigma);
    EXPECT_EQ(NMM, c.nmm);
    EXPECT_EQ(BEE, c.bee);
    EXPECT_EQ(JUMP, c.jump);
    EXPECT_EQ(RS, c.rs);
    EXPECT_EQ(ALT, c.alt);
  }
}

TEST_F(ParameterDialogue, NotCorrectAsksAllNineAgain) {
  // N to "Are these data correct?" after N to " taste parameters?" leads to
  // the nine questions, not back to " taste parameters?"; the second answers
  // replace the first.
  const std::string out = run("N\nN\nN\n0.5\n\n\n\n\n\n\n\n\nY\n" + kRegime);
  EXPECT_EQ(count_of(out, "taste parameters?"), 1);
  EXPECT_EQ(count_of(out, "Gamma:"), 1);
  EXPECT_EQ(count_of(out, "Are these data correct?"), 2);
  EXPECT_EQ(count_of(out, "GAMMA= "), 2);
  EXPECT_EQ(GAMMA, 0.5f);
}

TEST_F(ParameterDialogue, UnusableValuesAreAskedAgain) {
  // Each first set holds one value the model cannot use: the echo, a message,
  // and the nine questions again without "Are these data correct?".
  const char* bad[] = {
      "1\n\n\n\n\n\n\n\n\n",               // gamma 1
      "0\n\n\n\n\n\n\n\n\n",               // gamma 0
      "\n1\n\n\n\n\n\n\n\n",               // rho 1
      "\n0\n\n\n\n\n\n\n\n",               // rho 0
      "\n\n\n\n151\n\n\n\n\n",             // maxi-min year above 150
      "\n\n\n\n99999999999999\n\n\n\n\n",  // beyond the integer range
      "\n\n\n\n\n\n\n\n99\n",              // a bequest strength of 1E99
  };
  for (const char* first : bad) {
    SCOPED_TRACE(first);
    SetUp();
    const std::string out = run(std::string("N\nY\n") + first + "\n\n\n\n\n\n\n\n\nY\n" + kRegime);
    EXPECT_EQ(count_of(out, "Gamma:"), 2);
    EXPECT_EQ(count_of(out, "GAMMA= "), 2);
    EXPECT_EQ(count_of(out, "Are these data correct?"), 1);
    EXPECT_EQ(GAMMA, 0.25f);
    EXPECT_EQ(NMM, 0);
    EXPECT_EQ(ALT, 0.0f);
  }
}

TEST_F(ParameterDialogue, WorldRateAgainstAGrossUpOfOneIsAskedAgain) {
  // The file's gross-up rate is 1 in year 100 alone: an open economy is
  // refused at the echo and the nine questions come again, a closed one is
  // taken. With every gross-up rate below 1 the same answer is taken.
  for (int32_t t = 0; t <= 150; ++t) RSTAX(t) = 0.2f;
  RSTAX(100) = 1.0f;
  const std::string open = "\n\n\n\n\n\n\n0.03\n\n";
  const std::string out = run("N\nY\n" + open + "\n\n\n\n\n\n\n\n\nY\n" + kRegime);
  EXPECT_EQ(count_of(out, "Gamma:"), 2);
  EXPECT_EQ(count_of(out, "GAMMA= "), 2);
  EXPECT_EQ(count_of(out, "cannot be used: the gross-up rate RSTAX is 1 in year 100"), 1);
  EXPECT_EQ(count_of(out, "Are these data correct?"), 1);
  EXPECT_EQ(RS, 0.0f);

  SetUp();
  for (int32_t t = 0; t <= 150; ++t) RSTAX(t) = 0.2f;
  const std::string taken = run("N\nY\n" + open + "Y\n" + kRegime);
  EXPECT_EQ(count_of(taken, "Gamma:"), 1);
  EXPECT_EQ(count_of(taken, "cannot be used"), 0);
  EXPECT_EQ(RS, 0.03f);
}

// The maxi-min year at the end of its range: 150 (and 150.9, truncated) is
// taken, 151 is refused with its reason and the nine questions come again.
TEST_F(ParameterDialogue, MaxiMinYearAtTheEndOfItsRange) {
  struct Case {
    const char* nmm;
    bool refused;
  };
  const Case cases[] = {{"150", false}, {"150.9", false}, {"151", true}};
  const char* reason = "Nmm = 151 cannot be used: the maxi-min year is at most 150";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nmm);
    SetUp();
    const std::string nine = std::string("\n\n\n\n") + c.nmm + "\n\n\n\n\n";
    const std::string again = c.refused ? "\n\n\n\n\n\n\n\n\n" : "";
    // An end of input stops a dialogue that asks for more than is answered.
    const std::string out = run("N\nY\n" + nine + again + "Y\n" + kRegime + "\x04");
    EXPECT_EQ(count_of(out, reason), c.refused ? 1 : 0);
    EXPECT_EQ(count_of(out, "Gamma:"), c.refused ? 2 : 1);
    EXPECT_EQ(NMM, c.refused ? 0 : 150);
  }
}

}  // namespace
}  // namespace morva
