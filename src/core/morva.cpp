#include "core/morva.h"

#include <cmath>
#include <cstdlib>

#include "core/steady_state.h"
#include "core/transition.h"
#include "household/utility.h"
#include "model/model_state.h"
#include "reports/series_report.h"
#include "runtime/channels.h"
#include "runtime/fatal.h"
#include "runtime/standard_descriptors.h"
#include "runtime/text_record.h"
#include "setup/input_file.h"

namespace morva {

void MORVA() {
  open_standard_descriptors();
  install_interrupt_handler();
  open_input_file();
  INIT();
  solve_and_report();
  // The reports are written out before the run reports its success, so that
  // a refused write (a full disk) stops it first.
  flush_report_channel();
  // The standard output, not the report channel: the line goes there even
  // when the reports go to morva.out.
  write_record(Channel::Stdout, R"((10X, " WELFARE GAIN IS ", F12.5))", {WELF});
  close_input_file();
  close_all_channels();
  std::exit(0);
}

void solve_and_report() {
  GETSSB();
  GETSSF();
  GETTRN();
  GETOLD();
  PUTSER();
  PUTUTL();
  welfare_gain();
}

void welfare_gain() {
  // GAMMA holds 1/gamma since the set-up, so e = 1 / (1/gamma - 1).
  const float e = 1.0f / (GAMMA - 1.0f);
  const float u150 = UCOH(150);
  if (u150 == 0.0f)
    fatal_stop("MORVA", "the lifetime utility of the generation born in year 150 is 0");
  const float ratio = UTIL0 / u150;
  if (!(ratio > 0.0f))
    fatal_stop("MORVA",
               "the utilities of the initial steady state and of the generation born in year 150 "
               "are not of the same sign");
  WELF = std::exp(e * std::log(ratio));
  finite_or_stop(WELF, "MORVA", "the welfare gain is not a finite number");
}

}  // namespace morva
