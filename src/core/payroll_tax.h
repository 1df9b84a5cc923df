// The pay-as-you-go payroll tax that finances the benefits.
#pragma once

#include <cstdint>

namespace morva {

// Payroll tax rate of a steady state whose retirees draw the base of
// benefit_index (0 initial, 159 final) on `payroll`. Reads BEN, REPRAT and
// POPN1; writes nothing.
float GETSS0(int32_t benefit_index, float payroll);

// Payroll tax rate of transition year t. Reads BEN(t..t + 9), REPRAT(t),
// WRATE(t), LAB45(t) and POPN1; writes nothing.
float GETSS1(int32_t t);

}  // namespace morva
