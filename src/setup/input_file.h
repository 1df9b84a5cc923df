// The input file morva.inp, unit 10: opened by the driver before the set-up,
// read by the set-up, closed after the welfare line.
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

namespace morva {

// Opens morva.inp in the current directory; a file that is missing, cannot
// be opened or is a directory is a fatal stop naming it, the reason and
// unit 10. Reading starts at the first line.
void open_input_file(const char* path = "morva.inp");
void close_input_file();

// The descriptor of the open input file, -1 when it is not open: the report
// file must not be the same file.
int input_file_descriptor();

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

// The line of the input file on which the last record read began (1-based),
// for messages about its values.
uint64_t record_line();

// Sets the number of the line the next character read is on: lets a test
// take the counter past 2^32 without reading so many lines.
void set_input_line(uint64_t line);

// Stops the run with a message about the input file (unit 10).
[[noreturn]] void input_file_error(const char* what);

}  // namespace morva
