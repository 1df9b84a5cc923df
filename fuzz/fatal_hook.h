// The fuzz targets' fatal stops: an orderly stop of the program (exit status
// 4) is an expected outcome of a bad input, so it throws this instead of
// ending the process. An index out of range is a fault and aborts.
#pragma once

namespace morva::fuzz {

struct Stop {
  const char* text;
};

}  // namespace morva::fuzz
