// Integer powers of the cohort growth factor POPN1, which the set-up fixes
// and several routines raise to the same powers at every call: each power is
// formed once by ipow and again only when POPN1 changes (compared bit for
// bit).
#pragma once

#include <bit>
#include <cstdint>

#include "model/int_power.h"
#include "model/model_state.h"

namespace morva {

template <int32_t N>
inline float popn1_power() {
  struct Kept {
    bool filled;
    uint32_t key;
    float value;
  };
  static Kept kept;
  const uint32_t key = std::bit_cast<uint32_t>(POPN1);
  if (!kept.filled || kept.key != key) {
    kept.value = ipow(POPN1, N);
    kept.key = key;
    kept.filled = true;
  }
  return kept.value;
}

}  // namespace morva
