#include "household/powers.h"

#include <cstdio>

namespace morva {

void bad_power_base(const char* where, float base) {
  // A base that is not a number is named as such: no "nan" in a message.
  if (base != base) fatal_stop(where, "real power of a base that is not a number");
  char buf[96];
  std::snprintf(buf, sizeof buf, "real power of the non-positive base %g",
                static_cast<double>(base));
  fatal_stop(where, buf);
}

}  // namespace morva
