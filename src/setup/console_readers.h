// The console questions: a number and a yes-or-no answer.
#pragma once

#include <cstdint>

namespace morva {

// A non-negative number, or -1 for an empty answer.
float RDNUM(const char* text);
// 1 for Y, 2 for N.
int32_t YESNO(const char* text);

}  // namespace morva
