// Fuzzes the reading of the input file: the fixed part that every run reads,
// then the taste record and the regime series, in the order and with the
// value checks of the set-up. A fatal stop of the reader is an expected
// outcome; a crash, a sanitizer report, a hang or a non-finite value taken
// into the model state is a fault.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fatal_hook.h"
#include "model/model_state.h"
#include "setup/input.h"
#include "setup/input_file.h"
#include "setup/value_limits.h"

namespace {

char g_path[64];

void check_finite(float x, const char* name, int32_t i, int32_t t) {
  if (std::isfinite(x)) return;
  std::fprintf(stderr, "non-finite %s (%d, %d) taken from the input file\n", name,
               static_cast<int>(i), static_cast<int>(t));
  std::abort();
}

void check_regime() {
  using namespace morva;
  for (int32_t t = 0; t <= 150; ++t) {
    check_finite(REPRAT(t), "REPRAT", 0, t);
    check_finite(RSTAX(t), "RSTAX", 0, t);
    check_finite(DEFRAT(t), "DEFRAT", 0, t);
    check_finite(EXPRAT(t), "EXPRAT", 0, t);
    for (int32_t j = 1; j <= 4; ++j) check_finite(REVSHR(j, t), "REVSHR", j, t);
    for (int32_t k = 1; k <= 8; ++k) check_finite(TAXPAR(k, t), "TAXPAR", k, t);
  }
  const float params[] = {POPN, DELTA, SSRAT0, AIN, DAMP, GAMMA, RHO, ALPHA, SIGMA, RS, ALT, BEE};
  for (float x : params) check_finite(x, "parameter", 0, 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* dir = std::getenv("TMPDIR");
  std::snprintf(g_path, sizeof g_path, "%s/morva-fuzz-XXXXXX", dir != nullptr ? dir : "/tmp");
  const int fd = mkstemp(g_path);
  if (fd < 0) std::abort();
  close(fd);
  std::atexit([] { unlink(g_path); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(g_path, "wb");
  if (f == nullptr || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0) std::abort();

  morva::clear_state();
  try {
    morva::open_input_file(g_path);
    morva::read_input_settings();
    if (const morva::Refusal refused = morva::check_settings_values())
      morva::input_file_error(refused.text);
    morva::read_input_regime();
    if (const morva::Refusal refused = morva::check_file_values())
      morva::input_file_error(refused.text);
    check_regime();
  } catch (const morva::fuzz::Stop&) {
    // The reader stopped the run with a message: the orderly outcome of a
    // bad file.
  }
  morva::close_input_file();
  return 0;
}
