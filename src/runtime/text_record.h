// The text-record writer: every printed line of the system goes through a
// layout such as (10X, " WELFARE GAIN IS ", F12.5) and a list of values, or
// through a free-format line.
//
// Layout items: nX, "text", Fw.d, Ew.d, Iw, Aw, /, k(...) and kFw.d (also
// kEw.d, kIw, kAw); commas between items are optional. A quote inside a text
// is doubled ("say ""debt""") or the text is put in single quotes ('"').
// Pass layouts as raw strings; a layout holding )" needs a delimiter:
//   write_record(Channel::Report, R"-((1X, "Output? (Y or N)"))-");
// A malformed layout, or a value of the wrong kind for its field, is a fatal
// stop. Lines written to the report channel while it is not open are
// dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "runtime/channels.h"

namespace morva {

// One value of a record: a single-precision real, a 32-bit integer or a text.
struct Item {
  enum Kind : uint8_t { Real, Int, Text };
  Kind kind;
  float r = 0.0f;
  int32_t i = 0;
  std::string_view s;
  Item(float x) : kind(Real), r(x) {}
  Item(int32_t x) : kind(Int), i(x) {}
  Item(const char* x) : kind(Text), s(x) {}
  Item(std::string_view x) : kind(Text), s(x) {}
  Item(double) = delete;  // model quantities are single precision
};

// Writes one record: the layout walked with the values, as many lines as it
// produces. The layout is the text between and including the parentheses.
void write_record(Channel ch, std::string_view layout, std::initializer_list<Item> values = {});
void write_record(Channel ch, std::string_view layout, const Item* values, size_t n);
// The same with a run of reals, for the series tables.
void write_reals(Channel ch, std::string_view layout, const float* values, size_t n);

// Writes a free-format line of reals and integers.
void write_free(Channel ch, std::initializer_list<Item> values);

// Editing of single fields, exposed for tests of the edit rules.
// Each writes exactly w characters into out (no terminator) and returns w.
size_t edit_f(char* out, float x, int32_t w, int32_t d);
size_t edit_e(char* out, float x, int32_t w, int32_t d);
size_t edit_i(char* out, int32_t x, int32_t w);

}  // namespace morva
