// The government's side of one year: revenue, debt, endogenous tax terms and
// the damped tax factors of every age.
#pragma once

#include <cstdint>

namespace morva {

void GETAX1(int32_t final_switch, int32_t t);

}  // namespace morva
