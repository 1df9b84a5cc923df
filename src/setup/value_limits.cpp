#include "setup/value_limits.h"

#include <cmath>
#include <cstdio>

#include "model/model_state.h"

namespace morva {

namespace {

// Where a value comes from: the dialogue, the input file's taste record, or
// the input file's settings (read on every path).
enum Source : uint8_t { Dialogue = 1, FileTaste = 2, Settings = 4 };

struct Limit {
  uint8_t sources;
  Refusal (*refused)();  // empty when the value can be used
};

constexpr Refusal kUsable{};

Refusal refuse(const char* name, float x, const char* rule) {
  Refusal r;
  std::snprintf(r.text, sizeof r.text, "%s = %g cannot be used: %s", name, static_cast<double>(x),
                rule);
  return r;
}

Refusal gamma_limit() {
  if (GAMMA == 0.0f || GAMMA == 1.0f) return refuse("gamma", GAMMA, "it must be neither 0 nor 1");
  return kUsable;
}
Refusal rho_limit() {
  if (RHO == 0.0f || RHO == 1.0f) return refuse("rho", RHO, "it must be neither 0 nor 1");
  return kUsable;
}
Refusal nmm_limit() {
  if (NMM > 150) return refuse("Nmm", static_cast<float>(NMM), "the maxi-min year is at most 150");
  return kUsable;
}
Refusal alt_limit() {
  if (!std::isfinite(ALT)) return refuse("the bequest motive", ALT, "it must be a finite number");
  return kUsable;
}
// A weight of 0 or below never moves the iteration toward a solution; one
// above 1 over-relaxes it, which is the user's choice.
Refusal damp_limit() {
  if (DAMP > 0.0f) return kUsable;
  return refuse("the damping weight", DAMP, "it must lie above 0");
}
Refusal popn_limit() {
  if (POPN > -1.0f) return kUsable;
  return refuse("the population growth rate", POPN, "it must lie above -1");
}
// The world rate is grossed up by 1 / (1 - RSTAX): a gross-up rate of 1 in
// any year leaves an open economy no interest rate. The series comes from
// the file's first part, the world rate from the dialogue or the file.
Refusal rstax_limit() {
  if (RS == 0.0f) return kUsable;
  for (int32_t t = 0; t <= 150; ++t) {
    if (RSTAX(t) == 1.0f) {
      Refusal r;
      std::snprintf(r.text, sizeof r.text,
                    "the world interest rate = %g cannot be used: the gross-up rate RSTAX is 1 "
                    "in year %d",
                    static_cast<double>(RS), static_cast<int>(t));
      return r;
    }
  }
  return kUsable;
}

constexpr Limit kLimits[] = {
    {Dialogue | FileTaste, gamma_limit},
    {Dialogue | FileTaste, rho_limit},
    {Dialogue, nmm_limit},
    {Dialogue, alt_limit},
    {Settings, damp_limit},
    {Settings, popn_limit},
    {Dialogue | FileTaste, rstax_limit},
};

Refusal first_refused(uint8_t sources) {
  for (const Limit& l : kLimits) {
    if ((l.sources & sources) == 0) continue;
    if (const Refusal r = l.refused()) return r;
  }
  return kUsable;
}

}  // namespace

Refusal check_dialogue_values() {
  return first_refused(Dialogue);
}

Refusal check_file_values() {
  return first_refused(FileTaste | Settings);
}

Refusal check_settings_values() {
  return first_refused(Settings);
}

}  // namespace morva
