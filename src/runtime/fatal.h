// The one way a run stops on an error: the message goes to the terminal (to
// stderr when there is none), every channel is closed with its pending
// output, and the process ends with exit status 4.
#pragma once

#include <cstdint>

namespace morva {

// A model or internal error; `where` names the routine, `what` the error.
[[noreturn]] void fatal_stop(const char* where, const char* what);

// An input or output error on a file or on the terminal, naming the file
// and its unit number (10: morva.inp, 5: the report channel).
[[noreturn]] void fatal_io(const char* what, const char* file, int32_t unit);

// An index of a model table outside its range (the checked builds' index
// checks): a fatal stop naming the table and the index.
[[noreturn]] void index_fault(const char* table, int32_t i, int32_t j);

// Stops the run when x is not a finite number: no NaN or infinity is carried
// on into the solution or the reports.
inline float finite_or_stop(float x, const char* where, const char* what) {
  if (!(x - x == 0.0f)) fatal_stop(where, what);
  return x;
}

}  // namespace morva
