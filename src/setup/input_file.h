// The records of the input file morva.inp, unit 10 (its characters come
// from the input channel).
//
// Records are read by free-format rules: each record starts on a new line
// and may run on over further lines; items are separated by blanks, tabs,
// line ends or one comma; an empty item or the items after a "/" leave their
// targets unchanged; r*v repeats v r times and r* stands for r empty items;
// the rest of a record's last line is not read. A bad item or the end of the
// file inside a record is a fatal stop naming morva.inp and unit 10.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "runtime/input_channel.h"

namespace morva {

// One target of a record: a single-precision real or a 32-bit integer. A
// value read into an integer is truncated toward zero.
struct ReadTarget {
  float* real = nullptr;
  int32_t* integer = nullptr;
  ReadTarget(float& x) : real(&x) {}
  ReadTarget(int32_t& x) : integer(&x) {}
};

// Reads the next record of the input file into the targets, in order.
void read_record(const ReadTarget* targets, size_t n);
inline void read_record(std::initializer_list<ReadTarget> targets) {
  read_record(targets.begin(), targets.size());
}

}  // namespace morva
