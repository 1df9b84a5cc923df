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

namespace detail {
template <std::size_t... I>
inline void add_in_order4(float* s, const float* t0, const float* t1, const float* t2,
                          const float* t3, std::index_sequence<I...>) {
  ((s[0] = s[0] + t0[I], s[1] = s[1] + t1[I], s[2] = s[2] + t2[I], s[3] = s[3] + t3[I]), ...);
}
}  // namespace detail

// Four such sums side by side, each in its own order, so that the additions
// of one sum do not wait for those of the sum before.
template <int32_t N>
inline void add_in_order4(float* s, const float* t0, const float* t1, const float* t2,
                          const float* t3) {
  detail::add_in_order4(s, t0, t1, t2, t3, std::make_index_sequence<N>{});
}

// Padding for terms that a shorter sum leaves out: x + (-0) is x for every
// x, the sign of a zero included.
inline constexpr float kNoTerm = -0.0f;

}  // namespace morva
