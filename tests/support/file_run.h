// A whole run inside the calling process, without a terminal: the state is
// set up as the path with data from file leaves it (the input file read by
// the set-up's own routines, the reports sent to a report file), then the
// stages run in the driver's order. For the allocation test and the
// benchmarks.
#pragma once

#include "core/morva.h"
#include "model/model_state.h"
#include "runtime/channels.h"
#include "setup/input.h"
#include "setup/input_file.h"
#include "setup/value_limits.h"

namespace morva::test {

// Reads `input` as INPUT does after Y to "Enter data from file?", sends the
// reports to the existing file `report`, then applies the set-up's constants
// and first guesses. The input file stays open, as in a run. A maxi-min
// switch in the file is not applied (the example's is 0).
inline void set_up_from_file(const char* input, const char* report) {
  clear_state();
  open_input_file(input);
  JUMP = 30;
  BEE = 0.0f;
  NMM = 0;
  read_input_settings();
  if (const Refusal refused = check_settings_values()) input_file_error(refused.text);
  read_input_regime();
  if (const Refusal refused = check_file_values()) input_file_error(refused.text);
  reopen_report_file(report);
  set_up_constants();
}

// Ends the run's files: the report file gets its pending lines.
inline void finish_run() {
  close_input_file();
  close_all_channels();
}

}  // namespace morva::test
