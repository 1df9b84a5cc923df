// Period and lifetime utilities.
#pragma once

#include <cstdint>

namespace morva {

float UTUB(int32_t a, float c, float l);
float GETU(int32_t t);
float GETUB(int32_t t);
void GETOLD();

}  // namespace morva
