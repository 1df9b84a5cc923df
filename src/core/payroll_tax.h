// The pay-as-you-go payroll tax that finances the benefits.
#pragma once

#include <cstdint>

namespace morva {

float GETSS0(int32_t benefit_index, float payroll);
float GETSS1(int32_t t);

}  // namespace morva
