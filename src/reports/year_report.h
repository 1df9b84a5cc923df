// The report of one year.
#pragma once

#include <cstdint>

namespace morva {

// Writes the report of year year_code (0 initial steady state, 1..150 a
// transition year, 151 the final steady state in year 150) on the report
// channel, `number` beside its label. Reads the year's paths, profiles, tax
// factors and regime, UTIL0 or UCOH (GETU(150) for the final steady state).
// Writes SAVRAT(t) and YRATIO(t), Y0 in year 0, and a zero KSTOCK of the
// year before with the year's own.
void OUTPUT(int32_t year_code, int32_t number);

}  // namespace morva
