// The standard input, output and error of the process, descriptors 0, 1 and
// 2, before the run opens any file.
#pragma once

namespace morva {

// Opens each of the descriptors 0, 1 and 2 that is closed on /dev/null.
// Otherwise the first files the run opens would take those numbers, and the
// welfare line or a message meant for the standard output or error would be
// written into one of them (morva.out among them). Failing to open
// /dev/null is a fatal stop.
void open_standard_descriptors();

}  // namespace morva
