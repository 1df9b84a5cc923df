// Sums of a fixed number of terms added one after the other, first to last,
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
template <std::size_t I, int32_t K, int32_t N, std::size_t... J>
[[gnu::always_inline]] inline void add_term(float (&s)[K], const float (&t)[K][N],
                                            std::index_sequence<J...>) {
  ((s[J] = s[J] + t[J][I]), ...);
}
template <int32_t K, int32_t N, std::size_t... I>
[[gnu::always_inline]] inline void add_terms(float (&s)[K], const float (&t)[K][N],
                                             std::index_sequence<I...>) {
  (add_term<I>(s, t, std::make_index_sequence<K>{}), ...);
}
}  // namespace detail

// K sums side by side: s[k] = s[k] + t[k][0] + t[k][1] + ... + t[k][N - 1],
// each in that order. The additions of one sum do not wait for those of the
// others; the sums run in a local copy, which stays in registers.
template <int32_t K, int32_t N>
inline void add_in_order(float (&s)[K], const float (&t)[K][N]) {
  float acc[K];
  for (int32_t k = 0; k < K; ++k) acc[k] = s[k];
  detail::add_terms(acc, t, std::make_index_sequence<N>{});
  for (int32_t k = 0; k < K; ++k) s[k] = acc[k];
}

// Padding for terms that a shorter sum leaves out: x + (-0) is x for every
// x, the sign of a zero included.
inline constexpr float kNoTerm = -0.0f;

}  // namespace morva
