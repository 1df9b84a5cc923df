// The run driver and the set-up.
#pragma once

namespace morva {

// The whole run: input file, set-up, solvers, reports, welfare gain. Ends
// the process.
[[noreturn]] void MORVA();

// The set-up: report channel, dialogue, constants and first guesses.
void INIT();

}  // namespace morva
