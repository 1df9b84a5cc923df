// Period and lifetime utilities.
#pragma once

#include <cstdint>

namespace morva {

// Period utility at age a of consumption c and leisure l, discounted to age
// 1. Reads GAMMA, RHO (as INIT leaves them), ALPHA and DELTA1.
float UTUB(int32_t a, float c, float l);

// Lifetime utility of the cohort born in year t, along its own years. Reads
// CONS and LEIS of its ages; writes nothing.
float GETU(int32_t t);

// Lifetime utility of the steady-state household of year t. Reads CONS and
// LEIS of year t; writes UTIL(1..56), the utility of ages 1..j-1 in UTIL(j).
float GETUB(int32_t t);

// Utilities of the generations alive in year 1. Reads UTIL0, UTIL(1..55) and
// the CONS and LEIS of the transition; writes UTIL(56..110) and UOLD.
void GETOLD();

}  // namespace morva
