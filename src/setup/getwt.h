// The year-series reader of the input file.
#pragma once

#include "model/model_state.h"

namespace morva {

// Overwrites all 151 years of the series from the next year-series block of
// the input file: records (first year, last year, first value, last value),
// each setting its years on the straight line between its two values, the
// block ending with its first record whose last year is 150. Years that no
// record covers are 0. An empty item of a record keeps the value of the same
// item in the previous record read, in this block or an earlier one. Reads
// and writes LASTWT, that previous record.
void GETWT(Year& series);

}  // namespace morva
