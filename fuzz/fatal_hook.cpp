// Replaces core/fatal.cpp in the fuzz targets.
#include "fatal_hook.h"

#include <cstdio>
#include <cstdlib>

#include "model/tables.h"
#include "runtime/fatal.h"

namespace morva {

namespace {

// One static buffer backs the thrown text, so the pointer outlives the stack unwinding, but the
// next fatal stop overwrites it.
char g_text[512];

}  // namespace

void fatal_stop(const char* where, const char* what) {
  std::snprintf(g_text, sizeof g_text, "fatal error in %s: %s", where, what);
  throw fuzz::Stop{g_text};
}

void fatal_io(const char* what, const char* file, int32_t unit) {
  std::snprintf(g_text, sizeof g_text, "I/O error on unit %d, file %s: %s", static_cast<int>(unit),
                file, what);
  throw fuzz::Stop{g_text};
}

// Aborts rather than throwing, so a target's handler for Stop cannot swallow a bad index as an
// ordinary outcome.
void index_fault(const char* table, int32_t i, int32_t j) {
  std::fprintf(stderr, "index (%d, %d) outside the %s\n", static_cast<int>(i), static_cast<int>(j),
               table);
  std::abort();
}

}  // namespace morva
