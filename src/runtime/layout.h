// A layout such as (1X, "CAPITAL SERIES", /, 30(5F12.5, /)) taken apart into
// its items. Texts are written in double quotes, a quote inside doubled
// (""), or in single quotes ('"').
#pragma once

#include <cstdint>
#include <string_view>

namespace morva {

enum class ItemKind : uint8_t { Skip, Text, Slash, F, E, I, A, Open, Close };

struct LayoutItem {
  ItemKind kind;
  char quote;        // Text: the quote character
  int32_t count;     // Skip: columns; F/E/I/A: repeat count; Open: group count
  int32_t w, d;      // field width and decimals
  int32_t pos, len;  // Text: the quoted characters within the layout
  int32_t match;     // Open: index of its Close; Close: index of its Open
};

struct Layout {
  static constexpr int32_t kMax = 256;
  LayoutItem item[kMax];
  int32_t n;
  int32_t revert;  // where the walk resumes: the last outermost group, or 0
};

// Takes the layout apart; a malformed layout is a fatal stop.
void parse_layout(std::string_view text, Layout& out);

}  // namespace morva
