// The one list of values that the model cannot use: the taste parameters
// and settings at which later computations divide by zero or raise a
// non-positive base to a real power. Each check returns an empty refusal
// when every value can be used, otherwise one whose text names the first
// value that cannot.
#pragma once

#include <cstdint>

namespace morva {

// The outcome of a check, held by the caller: its text is empty when every
// value can be used.
struct Refusal {
  char text[160];
  explicit operator bool() const { return text[0] != '\0'; }
};

// The values the dialogue sets: gamma, rho, the maxi-min year, the
// bequest-motive strength, and the world interest rate against the file's
// gross-up rates. Reads GAMMA, RHO, NMM, ALT, RS and RSTAX; writes nothing.
Refusal check_dialogue_values();
// The values taken from the input file when all data come from it: gamma,
// rho, the damping weight, the population growth rate and the world
// interest rate against the gross-up rates. Reads GAMMA, RHO, DAMP, POPN, RS
// and RSTAX; writes nothing.
Refusal check_file_values();
// The values the input file gives on every path, checked before the first
// question: the damping weight and the population growth rate. Reads DAMP
// and POPN; writes nothing.
Refusal check_settings_values();

}  // namespace morva
