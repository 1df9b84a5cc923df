/*
 * Discards records without looking at layout or values. The edit functions return the requested
 * width but leave the output buffer as it was, so its contents remain the caller's.
 */
#include "reports/text_record.h"

namespace morva {

// Placeholder writer until the record editor lands.
void write_record(Channel, std::string_view, std::initializer_list<Item>) {}
void write_record(Channel, std::string_view, const Item*, size_t) {}
void write_reals(Channel, std::string_view, const float*, size_t) {}
void write_free(Channel, std::initializer_list<Item>) {}
size_t edit_f(char*, float, int32_t w, int32_t) {
  return static_cast<size_t>(w);
}
size_t edit_e(char*, float, int32_t w, int32_t) {
  return static_cast<size_t>(w);
}
size_t edit_i(char*, int32_t, int32_t w) {
  return static_cast<size_t>(w);
}

}  // namespace morva
