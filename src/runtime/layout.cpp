/*
 * Turns the text of a layout into a flat array of items in one pass from left to right.
 * parse_layout finds the opening parenthesis and hands over to list, which adds an item for each
 * element and calls itself for a group. The methods share the position i, and each moves it past
 * what it has read. Malformed text ends in bad, which does not return, so no caller checks for
 * failure.
 */
#include "runtime/layout.h"

#include <cstdio>

#include "runtime/fatal.h"

namespace morva {

namespace {

// Must stay below the 256 characters of the buffer in which put_field edits a field.
constexpr int32_t kMaxWidth = 200;
constexpr int32_t kMaxDecimals = 60;
// The walk keeps a frame for each open group in a stack of 20, so this limit must not exceed that.
constexpr int32_t kMaxDepth = 16;

struct Parser {
  std::string_view s;
  size_t i = 0;
  Layout& out;

  [[noreturn]] void bad(const char* why) const {
    char what[320];
    std::snprintf(what, sizeof what, "%s at column %d of layout %.*s", why, static_cast<int>(i + 1),
                  static_cast<int>(s.size() < 200 ? s.size() : 200), s.data());
    fatal_stop("write_record", what);
  }

  void blanks() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  }

  bool digit() const { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }

  int32_t number() {
    if (!digit()) bad("a number is missing");
    int32_t v = 0;
    while (digit()) {
      v = v * 10 + (s[i] - '0');
      // Tested after each digit, so v is at most 100000 before the next multiplication and cannot
      // overflow.
      if (v > 100000) bad("a number is too large");
      ++i;
    }
    return v;
  }

  LayoutItem& add(ItemKind k) {
    if (out.n == Layout::kMax) bad("too many items");
    LayoutItem& it = out.item[out.n++];
    it = LayoutItem{k, 0, 1, 0, 0, 0, 0, 0};
    return it;
  }

  void field(ItemKind k, int32_t count, bool decimals) {
    ++i;
    LayoutItem& it = add(k);
    it.count = count;
    it.w = number();
    if (it.w < 1 || it.w > kMaxWidth) bad("a field width is out of range");
    if (decimals) {
      if (i >= s.size() || s[i] != '.') bad("the decimals of a field are missing");
      ++i;
      it.d = number();
      if (it.d > kMaxDecimals || (k == ItemKind::E && it.d < 1)) bad("decimals out of range");
    }
  }

  // Doubled quotes stay in the range and are counted: "a""b" at i = 0 gives pos 1 and len 4, and
  // leaves i at 6.
  void text() {
    const char q = s[i++];
    LayoutItem& it = add(ItemKind::Text);
    it.quote = q;
    it.pos = static_cast<int32_t>(i);
    for (;;) {
      if (i >= s.size()) bad("a text is not closed");
      if (s[i] == q) {
        if (i + 1 < s.size() && s[i + 1] == q) {
          i += 2;  // a doubled quote stands for one
          continue;
        }
        break;
      }
      ++i;
    }
    it.len = static_cast<int32_t>(i) - it.pos;
    ++i;
  }

  // The items up to the closing parenthesis of the list that starts at i.
  void list(int32_t depth) {
    for (;;) {
      blanks();
      if (i >= s.size()) bad("a closing parenthesis is missing");
      const char c = s[i];
      if (c == ')') return;
      if (c == ',') {
        ++i;
        continue;
      }
      if (c == '/') {
        ++i;
        add(ItemKind::Slash);
        continue;
      }
      if (c == '"' || c == '\'') {
        text();
        continue;
      }
      // A count must touch its item, and one before a text or a slash is refused as an unknown
      // item.
      int32_t count = 1;
      const bool counted = digit();
      if (counted) {
        count = number();
        if (count < 1) bad("a count must be at least 1");
      }
      if (i >= s.size()) bad("an item is missing");
      switch (s[i]) {
        case 'X': {
          if (!counted) bad("nX needs its count");
          ++i;
          add(ItemKind::Skip).count = count;
          break;
        }
        case 'F':
          field(ItemKind::F, count, true);
          break;
        case 'E':
          field(ItemKind::E, count, true);
          break;
        case 'I':
          field(ItemKind::I, count, false);
          break;
        case 'A':
          field(ItemKind::A, count, false);
          break;
        case '(': {
          if (depth + 1 > kMaxDepth) bad("groups nested too deep");
          ++i;
          const int32_t open = out.n;
          add(ItemKind::Open).count = count;
          list(depth + 1);
          ++i;  // the group's ')'
          const int32_t close = out.n;
          add(ItemKind::Close).match = open;
          out.item[open].match = close;
          // A later outermost group replaces an earlier one. In (1X, 30(5F12.5, /)) the items are
          // Skip, Open, F, Slash, Close: revert is 1, and items 1 and 4 match.
          if (depth == 0) out.revert = open;
          break;
        }
        default:
          bad("unknown item");
      }
    }
  }
};

}  // namespace

void parse_layout(std::string_view text, Layout& out) {
  out.n = 0;
  out.revert = 0;
  Parser p{text, 0, out};
  p.blanks();
  if (p.i >= text.size() || text[p.i] != '(') p.bad("a layout begins with (");
  ++p.i;
  p.list(0);
  ++p.i;
  p.blanks();
  if (p.i != text.size()) p.bad("text after the layout's closing parenthesis");
}

}  // namespace morva
