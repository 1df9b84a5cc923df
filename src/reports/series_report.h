// The series tables and the wealth equivalents of all generations.
#pragma once

#include <cstdint>

namespace morva {

// Writes the income-ratio and saving-rate series and the capital series of
// years 1..150. Reads YRATIO, SAVRAT and KSTOCK; writes nothing.
void PUTSER();

// Writes the wealth equivalents of all generations. Reads GAMMA (as INIT
// leaves it), UOLD and UCOH; writes WEQ.
void PUTUTL();

}  // namespace morva
