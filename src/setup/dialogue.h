// The dialogue without data from file: introduction, taste parameters, echo,
// confirmation and the fiscal regime.
#pragma once

#include <cstdint>

namespace morva {

// Asks for the introduction (INTRO: 1 = Y, 2 = N), the taste and technology
// parameters, echoes and checks them, and on confirmation runs the
// fiscal-regime dialogue. Writes GAMMA, RHO, ALPHA, SIGMA, NMM, JUMP, RS,
// ALT and BEE as entered, and what regime_dialogue writes.
void parameter_dialogue(int32_t& INTRO);

// Fills DEFRAT, EXPRAT, TAXPAR and REVSHR for years 0..150 from the user's
// regimes; returns when the last regime holds through year 150 with a
// deficit ratio of 0. Writes nothing else.
void regime_dialogue(int32_t INTRO);

}  // namespace morva
