// The questions of the dialogue are 30-character texts, padded on the right
// with blanks, built at compile time.
#pragma once

namespace morva {

struct PromptText {
  char text[31];
  constexpr operator const char*() const { return text; }
};

// Pads s with blanks to 30 characters; a longer text does not compile.
template <unsigned N>
consteval PromptText prompt30(const char (&s)[N]) {
  static_assert(N - 1 <= 30, "a prompt holds at most 30 characters");
  PromptText p{};
  unsigned i = 0;
  for (; i + 1 < N; ++i) p.text[i] = s[i];
  for (; i < 30; ++i) p.text[i] = ' ';
  p.text[30] = '\0';
  return p;
}

}  // namespace morva
