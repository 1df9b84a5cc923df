// The one list of values that the model cannot use (taste parameters and
#pragma once

#include <cstdint>

namespace morva {

// settings). Each returns nullptr when every value can be used, otherwise a
// text naming the first value that cannot.
const char* check_dialogue_values();
const char* check_file_values();

}  // namespace morva
