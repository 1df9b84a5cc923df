#include "setup/input.h"

#include "model/model_state.h"
#include "runtime/channels.h"
#include "setup/console_readers.h"
#include "setup/dialogue.h"
#include "setup/getwt.h"
#include "setup/input_file.h"
#include "setup/value_limits.h"

namespace morva {

void read_input_settings() {
  GETWT(REPRAT);
  GETWT(RSTAX);
  float popn = 0.0f, delta = 0.0f, ssrat0 = 0.0f, ain = 0.0f, damp = 0.0f;
  read_record({popn, delta, ssrat0, ain, damp});
  POPN = popn;
  DELTA = delta;
  SSRAT0 = ssrat0;
  AIN = ain;
  DAMP = damp;
}

// Stored as they stand: ALT is the bequest-motive strength itself, the
// markers -1 are kept, and no test of the dialogue is made.
void read_input_regime() {
  float gamma = 0.0f, rho = 0.0f, alpha = 0.0f, sigma = 0.0f;
  float rs = 0.0f, alt = 0.0f, bee = 0.0f, xnmm = 0.0f;
  read_record({gamma, rho, alpha, sigma, rs, alt, bee, xnmm});
  GAMMA = gamma;
  RHO = rho;
  ALPHA = alpha;
  SIGMA = sigma;
  RS = rs;
  ALT = alt;
  BEE = bee;
  XNMM = xnmm;

  GETWT(DEFRAT);
  GETWT(EXPRAT);

  // For each tax in tax order: revenue share, proportional, progressive term.
  Year scratch;
  for (int32_t j = 1; j <= 4; ++j) {
    GETWT(scratch);
    for (int32_t t = 0; t <= 150; ++t) REVSHR(j, t) = scratch(t);
    GETWT(scratch);
    for (int32_t t = 0; t <= 150; ++t) TAXPAR(j, t) = scratch(t);
    GETWT(scratch);
    for (int32_t t = 0; t <= 150; ++t) TAXPAR(j + 4, t) = scratch(t);
  }
}

void INPUT() {
  JUMP = 30;
  BEE = 0.0f;
  NMM = 0;

  read_input_settings();
  // Values the model cannot use stop the run before anything is solved (the
  // dialogue refuses its own values at their echo); the settings are
  // checked at once so that no dialogue is run in vain.
  if (const Refusal refused = check_settings_values()) input_file_error(refused.text);

  if (YESNO(" Enter data from file?(Y or N)") == 1) {
    read_input_regime();
    if (const Refusal refused = check_file_values()) input_file_error(refused.text);
  } else {
    parameter_dialogue(INTRO);
  }

  if (YESNO(" Output to morva.out? (Y or N)") == 1)
    reopen_report_file("morva.out", input_file_descriptor());
  if (XNMM > 0.0f) NMM = 1;
}

}  // namespace morva
