// The set-up dialogue on the terminal, compared with reviewed transcripts.
// Most runs stop with the end of terminal input (Ctrl-D) at the question
// after the behaviour they show, so their transcripts hold the dialogue alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/pty_harness.h"

namespace morva::test {
namespace {

const char* kEof = "\x04";

bool names(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

std::vector<Answer> operator+(std::vector<Answer> a, const std::vector<Answer>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// From the start to the confirmed defaults, without the introduction.
const std::vector<Answer> kDefaults = {
    {"Enter data from file?", "N\n"},
    {"Introduction?", "N\n"},
    {"taste parameters?", "N\n"},
    {"Are these data correct?", "Y\n"},
};

// The initial steady state: no debt, no expensing, an income tax of 15 percent.
const std::vector<Answer> kYear0 = {
    {"Type deficit ratio", "\n"},       {"Expensing rate:", "0\n"},
    {"Want a consumption tax?", "N\n"}, {"Want a wage tax?", "N\n"},
    {"Want an income tax?", "Y\n"},     {"Proportional term:", "0.15\n"},
    {"Progressive term:", "0\n"},       {"Want a capital income tax?", "N\n"},
};

// A transition regime with the given deficit ratio and a consumption tax whose
// proportional term the budget determines, raising all the revenue.
std::vector<Answer> consumption_regime(const char* deficit) {
  return {
      {"Is debt exogenous?", "Y\n"},     {"Type deficit ratio", deficit},
      {"Expensing rate:", "0\n"},        {"Want a consumption tax?", "Y\n"},
      {"Proportional term:", "\n"},      {"Progressive term:", "0\n"},
      {"Proportion of revenue:", "1\n"}, {"Want a wage tax?", "N\n"},
      {"Want an income tax?", "N\n"},    {"Want a capital income tax?", "N\n"},
  };
}

RunResult run(const std::vector<Answer>& answers, bool with_output_file = false) {
  RunSpec job;
  job.files["morva.inp"] = read_fixture("dialogue.inp");
  if (with_output_file) job.files["morva.out"] = "old content\r\n";
  job.answers = answers;
  return run_program(job);
}

// A run stopped by Ctrl-D at a question: exit status 4, the message names
// the report channel's unit 5, all answers were typed.
void expect_stopped(const RunResult& r, size_t answers) {
  EXPECT_EQ(r.exit_code, 4) << escaped(r.terminal);
  EXPECT_EQ(r.answers_sent, answers);
  EXPECT_TRUE(names(r.terminal, "unit 5")) << escaped(r.terminal);
  EXPECT_EQ(r.out, "");
}

TEST(Dialogue, DefaultEchoWithoutTasteParameters) {
  const std::vector<Answer> a = {
      {"Enter data from file?", "N\n"},
      {"Introduction?", "N\n"},
      {"taste parameters?", "N\n"},
      {"Are these data correct?", kEof},
  };
  const RunResult r = run(a);
  expect_stopped(r, a.size());
  expect_golden("dialogue_default_echo.terminal", r.terminal);
}

TEST(Dialogue, IntroductionShowsWelcomeAndBudgetExplanation) {
  const std::vector<Answer> a = {
      {"Enter data from file?", "N\n"}, {"Introduction?", "Y\n"},
      {"taste parameters?", "N\n"},     {"Are these data correct?", "Y\n"},
      {"Type deficit ratio", kEof},
  };
  const RunResult r = run(a);
  expect_stopped(r, a.size());
  expect_golden("dialogue_introduction.terminal", r.terminal);
}

TEST(Dialogue, IllegalCharacterAsksTheNumberAgain) {
  // A sign, an exponent and a comma are refused; the fourth answer is taken.
  // The echo shows the answers kept: gamma 0.5, and Nmm 20.7 taken as 20.
  const std::vector<Answer> a = {
      {"Enter data from file?", "N\n"},
      {"Introduction?", "N\n"},
      {"taste parameters?", "Y\n"},
      // Each answer waits for the question asked again after the message, so
      // that its echo never lands between the two.
      {"Gamma:", "-1\n"},
      {"Gamma:", "1E3\n"},
      {"Gamma:", "0,5\n"},
      {"Gamma:", "0.5\n"},
      {"Rho:", "\n"},
      {"Alpha:", "\n"},
      {"Sigma:", "\n"},
      {"Nmm:", "20.7\n"},
      {"Constant for adjustment costs:", "\n"},
      {"Print out series how often?", "\n"},
      {"open economy?", "0.04\n"},
      {"bequest motive?", "2\n"},
      {"Are these data correct?", kEof},
  };
  const RunResult r = run(a);
  expect_stopped(r, a.size());
  expect_golden("dialogue_illegal_character.terminal", r.terminal);
}

TEST(Dialogue, TypeYOrNReadsAgainWithoutTheQuestion) {
  // Lower case, a leading blank and an empty line are refused.
  const std::vector<Answer> a = {
      {"Enter data from file?", "N\n"}, {"Introduction?", "y\n"},
      {"Type Y or N", " Y\n"},          {"Type Y or N", "\n"},
      {"Type Y or N", "No\n"},          {"taste parameters?", "yes\n"},
      {"Type Y or N", "N\n"},           {"Are these data correct?", kEof},
  };
  const RunResult r = run(a);
  expect_stopped(r, a.size());
  expect_golden("dialogue_type_y_or_n.terminal", r.terminal);
}

TEST(Dialogue, UnusableGammaAsksTheNineQuestionsAgain) {
  // A gamma of 1 is echoed, named, and all nine questions come again.
  std::vector<Answer> a = {
      {"Enter data from file?", "N\n"},
      {"Introduction?", "N\n"},
      {"taste parameters?", "Y\n"},
      {"Gamma:", "1\n"},
  };
  for (const char* q : {"Rho:", "Alpha:", "Sigma:", "Nmm:", "Constant for adjustment costs:",
                        "Print out series how often?", "open economy?", "bequest motive?"}) {
    a.push_back({q, "\n"});
  }
  a.push_back({"Gamma:", kEof});
  const RunResult r = run(a);
  expect_stopped(r, a.size());
  expect_golden("dialogue_unusable_gamma.terminal", r.terminal);
}

TEST(Dialogue, Year0TaxWithEmptyTermIsTriedAgain) {
  const std::vector<Answer> a =
      kDefaults + std::vector<Answer>{
                      {"Type deficit ratio", "\n"},       {"Expensing rate:", "0\n"},
                      {"Want a consumption tax?", "Y\n"}, {"Proportional term:", "\n"},
                      {"Progressive term:", "0\n"},       {"Type deficit ratio", kEof},
                  };
  const RunResult r = run(a);
  expect_stopped(r, a.size());
  expect_golden("dialogue_year0_retry.terminal", r.terminal);
}

TEST(Dialogue, ExogenousDeficitWithoutEndogenousTerm) {
  // Year 1: every term given and the share left empty passes the test of the
  // tax, but leaves nothing to the budget.
  const std::vector<Answer> a =
      kDefaults + kYear0 +
      std::vector<Answer>{
          {"Is debt exogenous?", "Y\n"},    {"Type deficit ratio", "0\n"},
          {"Expensing rate:", "0\n"},       {"Want a consumption tax?", "Y\n"},
          {"Proportional term:", "0.1\n"},  {"Progressive term:", "0\n"},
          {"Proportion of revenue:", "\n"}, {"Want a wage tax?", "N\n"},
          {"Want an income tax?", "N\n"},   {"Want a capital income tax?", "N\n"},
          {"Is debt exogenous?", kEof},
      };
  const RunResult r = run(a);
  expect_stopped(r, a.size());
  expect_golden("dialogue_no_endogenous_term.terminal", r.terminal);
}

TEST(Dialogue, LastRegimeWithDeficitWarnsAndStartsAgain) {
  const std::vector<Answer> a = kDefaults + kYear0 + consumption_regime("0.1\n") +
                                std::vector<Answer>{
                                    {"Change regime in what year?", "\n"},
                                    {"Is debt exogenous?", kEof},
                                };
  const RunResult r = run(a);
  expect_stopped(r, a.size());
  expect_golden("dialogue_deficit_warning.terminal", r.terminal);
}

TEST(Dialogue, GradualChangeAndChangeYears) {
  // Regimes from year 1 and from the change year 20.9, taken as year 20, with
  // a gradual change between them.
  const std::vector<Answer> a = kDefaults + kYear0 + consumption_regime("0.1\n") +
                                std::vector<Answer>{{"Change regime in what year?", "20.9\n"}} +
                                consumption_regime("\n") +
                                std::vector<Answer>{
                                    {"do you want a gradual change?", "Y\n"},
                                    {"Change regime in what year?", kEof},
                                };
  const RunResult r = run(a);
  expect_stopped(r, a.size());
  expect_golden("dialogue_gradual_change.terminal", r.terminal);
}

// The whole dialogue, ending with the given answer to the output question.
std::vector<Answer> whole_dialogue(const char* output) {
  return kDefaults + kYear0 + consumption_regime("0\n") +
         std::vector<Answer>{
             {"Change regime in what year?", "\n"},
             {"Output to morva.out?", output},
         };
}

TEST(Dialogue, WholeDialogueThenReportsToMorvaOut) {
  const std::vector<Answer> a = whole_dialogue("Y\n");
  const RunResult r = run(a, true);
  EXPECT_EQ(r.exit_code, 0) << escaped(r.terminal) << r.err;
  EXPECT_EQ(r.answers_sent, a.size());
  // Nothing more reaches the terminal after the last answer.
  expect_golden("dialogue_whole.terminal", r.terminal);
  ASSERT_EQ(r.files.count("morva.out"), 1u);
  const std::string& out = r.files.at("morva.out");
  // The old content is replaced by the reports, written whole with CR LF.
  EXPECT_FALSE(names(out, "old content"));
  EXPECT_TRUE(names(out, "INITIAL STEADY STATE")) << out.substr(0, 400);
  EXPECT_EQ(out.substr(out.size() - 2), "\r\n");
  EXPECT_TRUE(names(r.out, "WELFARE GAIN IS")) << r.out;
}

TEST(Dialogue, OutputFileMissingStopsAfterTheDialogue) {
  const std::vector<Answer> a = whole_dialogue("Y\n");
  const RunResult r = run(a, false);
  EXPECT_EQ(r.exit_code, 4);
  EXPECT_EQ(r.answers_sent, a.size());
  EXPECT_TRUE(names(r.terminal, "morva.out")) << escaped(r.terminal);
  EXPECT_TRUE(names(r.terminal, "unit 5")) << escaped(r.terminal);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.files.count("morva.out"), 0u);
  expect_golden("dialogue_output_file_missing.terminal", r.terminal);
}

TEST(Dialogue, EndOfTerminalInputAtAQuestion) {
  // At a yes-or-no question and at a number question alike.
  const std::vector<std::vector<Answer>> runs = {
      {{"Enter data from file?", "N\n"}, {"Introduction?", kEof}},
      kDefaults + std::vector<Answer>{{"Type deficit ratio", "\n"}, {"Expensing rate:", kEof}},
  };
  for (const auto& a : runs) {
    const RunResult r = run(a);
    expect_stopped(r, a.size());
    EXPECT_EQ(r.files.size(), 1u) << "only morva.inp";
  }
  expect_golden("dialogue_end_of_input.terminal", run(runs[0]).terminal);
}

}  // namespace
}  // namespace morva::test
