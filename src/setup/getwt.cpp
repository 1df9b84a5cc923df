/*
 * Expands records of first and last year into a full yearly series, clearing it first and then
 * applying the records in file order, so the later one wins where two overlap.
 */
#include "setup/getwt.h"

#include <cstdio>

#include "model/model_state.h"
#include "setup/input_file.h"

namespace morva {

namespace {

[[noreturn]] void record_error(const char* what) {
  const SeriesRecord& last = LASTWT;
  char buf[200];
  std::snprintf(buf, sizeof buf, "%s (series record %d %d on line %llu)", what,
                static_cast<int>(last.Y1), static_cast<int>(last.Y2),
                static_cast<unsigned long long>(record_line()));
  input_file_error(buf);
}

}  // namespace

void GETWT(Year& series) {
  SeriesRecord& last = LASTWT;
  for (int32_t t = 0; t <= 150; ++t) series(t) = 0.0f;
  for (;;) {
    // The targets are the fields of LASTWT itself, which is how an empty item keeps its earlier
    // value.
    read_record({last.Y1, last.Y2, last.V1, last.V2});
    // A record whose first year exceeds its last writes nothing.
    if (last.Y1 <= last.Y2) {
      if (last.Y1 < 0 || last.Y2 > 150) record_error("a year outside 0..150");
      if (last.Y1 == last.Y2) {
        // One year: its first value, with no slope to form.
        series(last.Y1) = last.V1;
      } else {
        last.S = (last.V2 - last.V1) / static_cast<float>(last.Y2 - last.Y1);
        for (int32_t t = last.Y1; t <= last.Y2; ++t) {
          // Record 10, 20, 1, 2 has slope 0.1, so year 15 gets 1 + 5 * 0.1 = 1.5.
          series(t) = last.V1 + static_cast<float>(t - last.Y1) * last.S;
          // Infinity minus itself is NaN, which equals nothing, so infinity and NaN both stop
          // here.
          if (!(series(t) - series(t) == 0.0f)) record_error("a value too large");
        }
      }
    }
    // Tested for skipped records too: 151, 150 ends the block without writing.
    if (last.Y2 == 150) return;
  }
}

}  // namespace morva
