// The dialogue without data from file: introduction, taste parameters, echo,
#pragma once

#include <cstdint>

namespace morva {

// confirmation and the fiscal regime.
void parameter_dialogue(int32_t& INTRO);
void regime_dialogue(int32_t INTRO);

}  // namespace morva
