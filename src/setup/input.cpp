#include "setup/input.h"

namespace morva {

// Placeholder until the dialogue lands.
void INPUT() {}

}  // namespace morva
