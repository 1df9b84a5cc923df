/*
 * Defines the shared state and its reset.
 */
#include "model/model_state.h"

#include <cstring>

namespace morva {

ModelState M;

void clear_state() {
  // Zeroing in place keeps the field references valid.
  std::memset(static_cast<void*>(&M), 0, sizeof M);
}

}  // namespace morva
