#include "household/powers.h"

#include <cstdio>

namespace morva {

void bad_power_base(const char* where, float base) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "real power of the non-positive base %g",
                static_cast<double>(base));
  fatal_stop(where, buf);
}

}  // namespace morva
