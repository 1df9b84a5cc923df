// The input file morva.inp, unit 10: opened by the driver before the set-up,
// read by the set-up, closed after the welfare line.
#pragma once

namespace morva {

// Opens morva.inp in the current directory; a missing file is a fatal stop
// naming it and unit 10.
void open_input_file(const char* path = "morva.inp");
void close_input_file();

}  // namespace morva
