#include "setup/getwt.h"

#include <cstdio>

#include "setup/input_file.h"

namespace morva {

namespace {

// The last series record read and its slope; they persist from one call to
// the next because an empty item takes the previous record's value.
struct LastRecord {
  int32_t y1, y2;
  float v1, v2, s;
};
LastRecord last;
PrivateBlock reg(&last, sizeof last);

[[noreturn]] void record_error(const char* what) {
  char buf[200];
  std::snprintf(buf, sizeof buf, "%s (series record %d %d on line %llu)", what,
                static_cast<int>(last.y1), static_cast<int>(last.y2),
                static_cast<unsigned long long>(record_line()));
  input_file_error(buf);
}

}  // namespace

void GETWT(Year& series) {
  for (int32_t t = 0; t <= 150; ++t) series(t) = 0.0f;
  for (;;) {
    read_record({last.y1, last.y2, last.v1, last.v2});
    // A record whose first year exceeds its last writes nothing.
    if (last.y1 <= last.y2) {
      if (last.y1 < 0 || last.y2 > 150) record_error("a year outside 0..150");
      if (last.y1 == last.y2) {
        // One year: its first value, with no slope to form.
        series(last.y1) = last.v1;
      } else {
        last.s = (last.v2 - last.v1) / static_cast<float>(last.y2 - last.y1);
        for (int32_t t = last.y1; t <= last.y2; ++t) {
          series(t) = last.v1 + static_cast<float>(t - last.y1) * last.s;
          if (!(series(t) - series(t) == 0.0f)) record_error("a value too large");
        }
      }
    }
    if (last.y2 == 150) return;
  }
}

}  // namespace morva
