// The parameter dialogue: introduction, taste and technology parameters,
// their echo and confirmation, then the fiscal regime.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "model/model_state.h"
#include "runtime/text_record.h"
#include "setup/console_readers.h"
#include "setup/dialogue.h"
#include "setup/prompt_text.h"
#include "setup/value_limits.h"

namespace morva {

namespace {

void write_welcome() {
  write_record(
      Channel::Report,
      R"((" Welcome to the Hollerin-Vantremer life-cycle social-security", /, " savings-investment government-debt maxi-min optimal-taxation", /, " economics-model.  Taxation may be on wage income, capital", /, " income, all income, and consumption. Each tax is progressive", /, " with the marginal tax rate linear in the tax base.", /, " The formula for the marginal tax rate is alpha+beta*(base).", /, " You must specify the regime for the initial steady state", /, " and the transition.  You may change the regime", /, " suddenly or gradually at any point in the transition.", /, " You may also specify taste parameters to be used in lieu", /, " of the defaults in the CES utility function, and the", /, " elasticity of substitution in the production function.", /))");
}

// A real answer, or `empty` for any answer below 0 (the empty answer).
float real_or(float x, float empty) {
  // RDNUM returns no negative number but -1, so the sign alone marks an empty answer.
  return x < 0.0f ? empty : x;
}

// An empty answer brings back the fixed default, not the value entered in an earlier round.
void ask_nine_questions() {
  GAMMA = real_or(RDNUM(prompt30("Gamma:")), 0.25f);
  RHO = real_or(RDNUM(prompt30("Rho:")), 0.8f);
  ALPHA = real_or(RDNUM(prompt30("Alpha:")), 1.5f);
  SIGMA = real_or(RDNUM(prompt30("Sigma:")), 1.0f);
  NMM = whole_answer(RDNUM(prompt30("Nmm:")), 0);
  const float bee = RDNUM(prompt30("Constant for adjustment costs:"));
  BEE = bee == -1.0f ? 0.0f : bee;
  JUMP = whole_answer(RDNUM(prompt30("Print out series how often?")), 30);
  RS = real_or(RDNUM(prompt30("open economy? (no=0; yes=rs)")), 0.0f);
  // The answer is a decimal exponent; a strength of at most 1 means none.
  const float alt = std::pow(10.0f, RDNUM(prompt30("bequest motive? (format:1Exx;)")));
  // Empty gives 10^-1 = 0.1 and 0 gives 1, both stored as 0; 5 gives 1E5. From 39 on the power
  // overflows to infinity, which check_dialogue_values refuses.
  ALT = alt <= 1.0f ? 0.0f : alt;
}

void echo_values() {
  write_record(Channel::Report, R"((1X, "GAMMA= ", F8.2, "  RHO= ", F8.2, "  ALPHA= ", F8.2))",
               {GAMMA, RHO, ALPHA});
  write_record(Channel::Report, R"((1X, "SIGMA= ", F8.2, "  NMM= ", I8, "  JUMP=  ", I8))",
               {SIGMA, NMM, JUMP});
  write_record(Channel::Report, R"((1X, "BEE=   ", F8.2, "  RS=  ", F8.3, "  ALT=   ", E8.2))",
               {BEE, RS, ALT});
}

// Names a value the model cannot use, on one line.
void write_unusable(const char* what) {
  // The field width is the text's own length: 60 characters give "(1X, A60)".
  char layout[32];
  std::snprintf(layout, sizeof layout, "(1X, A%zu)", std::strlen(what));
  write_record(Channel::Report, layout, {what});
}

}  // namespace

// Sets defaults, optionally asks for replacements, and repeats echo, check and confirmation until
// the user accepts. The regime questions come last, once these values are settled.
void parameter_dialogue(int32_t& INTRO) {
  INTRO = YESNO(prompt30(" Introduction? (Y or N)"));
  if (INTRO == 1) write_welcome();

  // These stand when the user declines the taste questions. NMM, JUMP and BEE are not set here and
  // keep what the caller stored; INPUT gives them 0, 30 and 0.
  GAMMA = 0.25f;
  ALT = 0.0f;
  RS = 0.0f;
  RHO = 0.8f;
  ALPHA = 1.5f;
  SIGMA = 1.0f;

  write_record(Channel::Report, R"((1X, "Do you want to enter"))");
  bool ask = YESNO(prompt30(" taste parameters?")) == 1;
  for (;;) {
    if (ask) ask_nine_questions();
    // Declining the questions holds for the first pass only; after a refusal or an N the sole way
    // on is to enter the values again.
    ask = true;
    echo_values();
    // Checked before the confirmation, so an unusable value can never be confirmed; the echo above
    // has already shown it.
    if (const Refusal what = check_dialogue_values()) {
      write_unusable(what.text);
      continue;
    }
    if (YESNO(prompt30("Are these data correct?")) == 1) break;
  }
  // INTRO is passed on because it also decides whether the budget explanation is shown there.
  regime_dialogue(INTRO);
}

}  // namespace morva
