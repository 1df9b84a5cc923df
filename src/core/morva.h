// The run driver and the set-up.
#pragma once

namespace morva {

// The whole run: input file, set-up, solvers, reports, welfare gain. Ends
// the process.
[[noreturn]] void MORVA();

// The set-up: report channel, dialogue, constants and first guesses.
void INIT();

// The part of the set-up after the dialogue: the constants, the derived taste
// exponents and the first guesses. Values the formulas cannot take (gamma or
// rho of 0 or 1, a gross-up rate of 1 in an open economy) are a fatal stop.
void set_up_constants();

// The stages after the set-up, in the run's order: both steady states, the
// transition, the old generations' utilities, the series and wealth-equivalent
// reports, then the welfare gain in WELF.
void solve_and_report();

// Sets WELF, the welfare gain of the generation born in year 150 over the
// initial steady state. Utilities of different sign, a zero utility or a
// result that is not a finite number are a fatal stop.
void welfare_gain();

}  // namespace morva
