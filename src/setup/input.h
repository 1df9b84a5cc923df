// The set-up dialogue and the reading of the input file.
#pragma once

namespace morva {

// Fixes the parameters and the fiscal regime of the run from the input file
// and the dialogue, and leaves the report channel where the rest of the run
// writes: the terminal, or morva.out when the user asks for it. Writes
// PARAMS as entered (GAMMA and RHO untransformed), REGIME but SSRAT, INTRO
// and XNMM.
void INPUT();

// The two readings of the input file that INPUT makes, in file order:
// the replacement-rate and gross-up series and the five settings (read in
// every run), then the taste and technology record and the fourteen regime
// series (read when the data come from the file). The first writes REPRAT,
// RSTAX, POPN, DELTA, SSRAT0, AIN and DAMP; the second GAMMA, RHO, ALPHA,
// SIGMA, RS, ALT, BEE, XNMM, DEFRAT, EXPRAT, REVSHR and TAXPAR.
void read_input_settings();
void read_input_regime();

}  // namespace morva
