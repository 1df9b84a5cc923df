// The one list of values that the model cannot use: the taste parameters
// and settings at which later computations divide by zero or raise a
// non-positive base to a real power. Each check returns nullptr when every
// value can be used, otherwise a text naming the first value that cannot.
#pragma once

#include <cstdint>

namespace morva {

// The values the dialogue sets: gamma, rho, the maxi-min year and the
// bequest-motive strength.
const char* check_dialogue_values();
// The values taken from the input file when all data come from it: gamma,
// rho, the damping weight, the population growth rate and the gross-up rate
// of an open economy.
const char* check_file_values();
// The values the input file gives on every path (the damping weight, the
// population growth rate and the gross-up rate of an open economy), for a
// run whose taste parameters come from the dialogue.
const char* check_settings_values();

}  // namespace morva
