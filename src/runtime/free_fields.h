// The fields of a free-format line: a real in 15 columns, an integer in 12.
#pragma once

#include <cstddef>
#include <cstdint>

namespace morva {

constexpr size_t kFreeRealWidth = 15;
constexpr size_t kFreeIntWidth = 12;

// Each writes exactly its width into out (no terminator) and returns it.
size_t edit_free_real(char* out, float x);
size_t edit_free_int(char* out, int32_t x);

}  // namespace morva
