// The fiscal-regime dialogue: the regime of the initial steady state, then
// the chain of transition regimes up to year 150.
#include <cstdint>

#include "model/model_state.h"
#include "runtime/text_record.h"
#include "setup/console_readers.h"
#include "setup/dialogue.h"
#include "setup/prompt_text.h"
#include "setup/regime_years.h"

namespace morva {

namespace {

constexpr PromptText kTaxQuestion[4] = {
    prompt30(" Want a consumption tax?"),
    prompt30(" Want a wage tax?"),
    prompt30(" Want an income tax?"),
    prompt30(" Want a capital income tax?"),
};

void write_budget_explanation() {
  // The double quotation marks around "debt" and "deficit ratio" are passed
  // as one-character texts.
  write_record(
      Channel::Report,
      R"((1X, "Since the steady state must have a balanced budget,", /, " ", A1, "debt", A1, " in year 0 is a constant amount of debt,as a fraction", /, " of the total capital stock.  During the", /, " transition, the ", A1, "deficit ratio", A1, " you will be asked for", /, " represents the fraction of government expenditures, inclusive", /, " of interest payments, financed by debt, and of course ", /, " must be constrained at 0 by year 150,and to insure", /, " convergence, it should be constrained by at most year 110.", /, /, " Since government spending is exogenous in year 0, all", /, " taxrates must be specified for the initial steady state.", /))",
      {"\"", "\"", "\"", "\""});
}

// Asks the regime beginning in year y (steps from the debt question to the
// tests of the taxes). Returns false when a tax fails its test; then the
// taxes after it are not asked. debt_exogenous tells the caller whether the
// deficit was given.
bool ask_regime(int32_t y, bool& debt_exogenous) {
  debt_exogenous = false;
  DEFRAT(y) = -1.0f;
  if (y == 0 || YESNO(prompt30("Is debt exogenous?")) == 1) {
    debt_exogenous = true;
    const float d = RDNUM(prompt30("Type deficit ratio (RETURN=0)."));
    // No negative ratio is stored here; the file's series and a gradual
    // change towards the marker -1 can give one, which GETAX1 (getax1.cpp)
    // takes as a planned surplus.
    DEFRAT(y) = d < 0.0f ? 0.0f : d;
  }
  // No default: an empty answer stores -1.
  EXPRAT(y) = RDNUM(prompt30("Expensing rate:"));
  for (int32_t j = 1; j <= 4; ++j) {
    TAXPAR(j, y) = 0.0f;
    TAXPAR(j + 4, y) = 0.0f;
    REVSHR(j, y) = 0.0f;
    if (YESNO(kTaxQuestion[j - 1]) == 2) continue;
    TAXPAR(j, y) = RDNUM(prompt30("Proportional term:"));
    TAXPAR(j + 4, y) = RDNUM(prompt30("Progressive term:"));
    if (y == 0) {
      REVSHR(j, 0) = -1.0f;
      // The initial steady state needs every levied tax fully given.
      if (TAXPAR(j, 0) == -1.0f || TAXPAR(j + 4, 0) == -1.0f) return false;
    } else if (debt_exogenous) {
      REVSHR(j, y) = RDNUM(prompt30("Proportion of revenue:"));
      // Negative exactly when one or all three of the values are empty. All
      // three empty leaves both terms to the budget: GETAX1 (getax1.cpp)
      // takes such a tax as proportional, raising an even part of what the
      // shares given to the year's other endogenous taxes leave.
      const float test = (TAXPAR(j, y) + 0.5f) * (TAXPAR(j + 4, y) + 0.5f) * (REVSHR(j, y) + 0.5f);
      if (test >= 0.0f) return false;
    }
  }
  return true;
}

bool has_endogenous_term(int32_t y) {
  for (int32_t k = 1; k <= 8; ++k) {
    if (TAXPAR(k, y) == -1.0f) return true;
  }
  return false;
}

}  // namespace

void regime_dialogue(int32_t INTRO) {
  write_record(Channel::Report, R"((1X, "Now enter debt, tax rates, and revenue ratios"))");
  write_record(Channel::Report, R"((1X, "for the initial steady state. "))");
  int32_t REGYR = 0;
  int32_t LASTYR = 0;
  for (;;) {
    // One regime, asked until it passes its checks.
    for (;;) {
      if (REGYR == 0 && INTRO == 1) write_budget_explanation();
      bool debt_exogenous = false;
      if (!ask_regime(REGYR, debt_exogenous)) {
        write_record(Channel::Report,
                     R"((1X, "Under- or over- specified tax regime; try again.", /))");
        continue;
      }
      if (debt_exogenous && REGYR > 0 && !has_endogenous_term(REGYR)) {
        write_record(
            Channel::Report,
            R"((1X, "With exogenous deficit, at least one tax rate must be ", /, " endogenously determined. Try again.", /))");
        continue;
      }
      break;
    }

    if (REGYR > 0) {
      if (REGYR >= 2) {
        write_record(Channel::Report, R"((1X, "For years between ", I4, " and ", I4, " ,"))",
                     {LASTYR, REGYR});
        if (YESNO(prompt30("do you want a gradual change? ")) == 1) blend_regimes(LASTYR, REGYR);
      }
      LASTYR = REGYR;
      // An empty change year is 150.
      REGYR = whole_answer(RDNUM(prompt30("Change regime in what year?")), 150);
      if (REGYR >= 150 && DEFRAT(LASTYR) != 0.0f) {
        write_record(
            Channel::Report,
            R"((1X, "WARNING!!!Series will not converge unless debt", /, " is constrained to be 0 for several years through year 150.", /))");
        REGYR = 0;
        LASTYR = 0;
      } else {
        // Past the year range the last regime simply holds through year 150.
        if (REGYR > 150) REGYR = 150;
        carry_regime(LASTYR, REGYR);
      }
    }

    if (REGYR == 150) return;
    if (REGYR == 0) {
      write_record(
          Channel::Report,
          R"((1X, "Now enter values for first year of transition.", /, " Hit RETURN to make a taxrate determined endogenously.", /, " If deficit is endogenous, specify all tax rates.", /))");
      REGYR = 1;
    } else {
      write_record(Channel::Report,
                   R"((1X, "Now enter data for regime beginning in year ", I4, /))", {REGYR});
    }
  }
}

}  // namespace morva
