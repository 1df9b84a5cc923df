// The report of one year.
#pragma once

#include <cstdint>

namespace morva {

void OUTPUT(int32_t year_code, int32_t number);

}  // namespace morva
