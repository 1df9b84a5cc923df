// Fuzzes the parser of a typed number answer. An answer is accepted exactly
// when its first 14 characters (blank-padded) hold only digits, points and
// blanks; fourteen blanks give -1, every other accepted answer a finite
// non-negative number of at most 10^14.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "setup/console_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* line = reinterpret_cast<const char*>(data);
  bool legal = true;
  bool blank = true;
  for (size_t i = 0; i < 14 && i < size; ++i) {
    const char c = line[i];
    if (c != ' ') blank = false;
    if (!((c >= '0' && c <= '9') || c == '.' || c == ' ')) legal = false;
  }

  float value = -2.0f;
  const bool accepted = morva::number_answer(line, size, value);
  if (accepted != legal) {
    std::fprintf(stderr, "answer %s though its first 14 characters are %s\n",
                 accepted ? "accepted" : "refused", legal ? "legal" : "not");
    std::abort();
  }
  if (!accepted) return 0;
  if (blank ? value != -1.0f : !(std::isfinite(value) && value >= 0.0f && value <= 1e14f)) {
    std::fprintf(stderr, "answer parsed as %.9g\n", static_cast<double>(value));
    std::abort();
  }
  return 0;
}
