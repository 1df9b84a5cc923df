// A sum of a fixed number of terms added one after the other, first to last,
// written out in full. As a loop, the compiler would vectorise it into an
// in-order reduction that takes every lane out of a vector to add it alone,
// which costs more than the plain additions; written out, each term is one
// addition with the term read from memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace morva {

namespace detail {
template <std::size_t... I>
inline float add_in_order(float s, const float* t, std::index_sequence<I...>) {
  ((s = s + t[I]), ...);
  return s;
}
}  // namespace detail

// s + t[0] + t[1] + ... + t[N - 1], in that order.
template <int32_t N>
inline float add_in_order(float s, const float* t) {
  return detail::add_in_order(s, t, std::make_index_sequence<N>{});
}

// Padding for terms that a shorter sum leaves out: x + (-0) is x for every
// x, the sign of a zero included.
inline constexpr float kNoTerm = -0.0f;

}  // namespace morva
