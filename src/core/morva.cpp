#include "core/morva.h"

#include <cstdlib>

#include "reports/channels.h"
#include "setup/input.h"
#include "setup/input_file.h"

namespace morva {

void MORVA() {
  install_interrupt_handler();
  open_input_file();
  INIT();
  close_input_file();
  close_all_channels();
  std::exit(0);
}

void INIT() {
  open_report_console();
  INPUT();
}

}  // namespace morva
