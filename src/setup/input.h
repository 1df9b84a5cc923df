// The set-up dialogue and the reading of the input file.
#pragma once

namespace morva {

void INPUT();

}  // namespace morva
