// The government's side of one year: revenue, debt, endogenous tax terms and
// the damped tax factors of every age.
#pragma once

#include <cstdint>

namespace morva {

// Year t (final_switch 1: the final steady state in year 150). Reads the
// year's profiles, paths and regime, the next year's capital, q, expensing
// value and debt ratio, REV(0), DEBT(0), KSTOCK(0), RATE(0), SSRAT, SSTAX(t),
// DAMP and RS. Writes the eight tax factors of ages 1..55 of year t,
// AVGTAX(t, .), MRGTAX(t, .), REVREQ and REV(t); from year 1 on also
// DEBT(t + 1) (year 150 its own).
void GETAX1(int32_t final_switch, int32_t t);

}  // namespace morva
