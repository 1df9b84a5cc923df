// The government's side of one year: revenue, debt, endogenous tax terms and
#pragma once

#include <cstdint>

namespace morva {

// the damped tax factors of every age.
void GETAX1(int32_t final_switch, int32_t t);

}  // namespace morva
