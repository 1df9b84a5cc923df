// The run driver and the set-up.
#pragma once

namespace morva {

// The whole run: input file, set-up, solvers, reports, welfare gain. Ends
// the process.
[[noreturn]] void MORVA();

// The set-up: report channel, dialogue, constants and first guesses. Writes
// what INPUT and set_up_constants write.
void INIT();

// The part of the set-up after the dialogue: the constants, the derived taste
// exponents and the first guesses. Values the formulas cannot take (gamma or
// rho of 0 or 1, a gross-up rate of 1 in an open economy) are a fatal stop.
// Reads the parameters and the regime as entered. Writes TOL, HTIME, the
// age-efficiency coefficients, EPAGE1, POPN1, DELTA1, GAMNEG, VEXP, RHOM1 and
// RHOV, replaces GAMMA by 1/gamma and RHO by 1 - 1/rho, fills SSRAT, and
// writes the first guesses of the paths, profiles, tax factors and transfers.
void set_up_constants();

// The stages after the set-up, in the run's order: both steady states, the
// transition, the old generations' utilities, the series and wealth-equivalent
// reports, then the welfare gain in WELF.
void solve_and_report();

// Sets WELF, the welfare gain of the generation born in year 150 over the
// initial steady state. Utilities of different sign, a zero utility or a
// result that is not a finite number are a fatal stop. Reads UCOH(150), UTIL0
// and GAMMA (as INIT leaves it).
void welfare_gain();

}  // namespace morva
